#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "feature/QORIDescendants.h"
#include "templates/QORUdfTypes.h"

namespace {

/// A search finds the outputs of a user feature behind its children; they have no position among them.
class QOREUdfFeatureDescendants final : public QORDescendantsAdapter {
public:
    QORListValQORISpecObject_var GetDirectChildren(QORInterfaceId answering) override {
        auto children = QORDescendantsAdapter::GetDirectChildren(answering);
        children.AppendAll(QORThoseAnswering(answering, QORSpecAttribute{Self(), strUdfOutputsElts}.GetSpecObjects()));
        return children;
    }
};

const auto registration = QORRegister<QOREUdfFeatureDescendants>("QOREUdfFeatureDescendants")
                              .On(kUdfFeature, kUserFeatureSpec)
                              .As<QORIDescendants>();

}  // namespace
