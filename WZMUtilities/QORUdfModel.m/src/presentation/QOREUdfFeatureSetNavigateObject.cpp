/*
 * Supplies the tree with the identificators and children of a set. The children are the elements
 * as GetSetElements gives them, unfiltered, and a set without a value passes that absence on to
 * the tree.
 */
#include "presentation/Identificators.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORUdfTypes.h"
#include "view/QORINavigateObject.h"

namespace {

class QOREUdfFeatureSetNavigateObject final : public QORExtension<QORINavigateObject> {
public:
    QOROptionalTexts GetIdentificators() override { return IdentificatorsOf(Self()); }
    QOROptionalObjects GetChildren() override { return QORIUdfFeatureSet_var(Self())->GetSetElements(); }
};

const auto registration = QORRegister<QOREUdfFeatureSetNavigateObject>("QOREUdfFeatureSetNavigateObject")
                              .On(kUdfFeatureSet, kUdfGenericSet)
                              .As<QORINavigateObject>();

}  // namespace
