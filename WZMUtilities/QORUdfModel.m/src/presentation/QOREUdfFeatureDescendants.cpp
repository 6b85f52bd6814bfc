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

    /// Unlike a set, a user feature is not searched below a child that does not answer.
    QORListValQORISpecObject_var GetAllChildren(QORInterfaceId answering) override {
        QORListValQORISpecObject_var found;
        for (const auto& child : GetDirectChildren(answering)) {
            found.Append(child);
            if (const QORIDescendants_var below = child) found.AppendAll(below->GetAllChildren(answering));
        }
        return found;
    }
};

const auto registration = QORRegister<QOREUdfFeatureDescendants>("QOREUdfFeatureDescendants")
                              .On(kUdfFeature, kUserFeatureSpec)
                              .As<QORIDescendants>();

}  // namespace
