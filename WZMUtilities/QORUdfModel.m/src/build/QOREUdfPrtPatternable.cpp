/*
 * Finds the one component of a user feature that a pattern can repeat. Both public methods start
 * from ShapeComponent: IsPatternable asks that component, while GetPatternableElement may go one
 * step further, to the operand of an operation.
 */
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORIShapeFeatureProperties.h"
#include "mechanical/QORMechanicalTypes.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"

namespace {

/// A user feature can be patterned when it has just one solid, and that one can.
class QOREUdfPrtPatternable final : public QORExtension<QORIPrtPatternable> {
public:
    bool IsPatternable() override {
        const QORIShapeFeatureProperties_var component = ShapeComponent();
        return component && component->IsPatternable();
    }

    QORResult GetPatternableElement(QORBaseUnknown_var& element) override {
        element = ShapeComponent();
        // An assemble operation hands over its operand. Any other boolean operation gives null and
        // so Fail, and a component that is no boolean operation is returned as it is.
        if (const QORIPrtBooleanOperation_var operation = element)
            element = operation.IsAKindOf(kAssemble) ? operation->GetOperand() : nullptr;
        return OkOrFail(element != nullptr);
    }

private:
    QORBaseUnknown_var ShapeComponent() const {
        QOROptionalObjects stored;
        QORIUdfFeatureUser_var(Self())->GetComponents(stored);
        auto components = QOROrEmpty(std::move(stored));
        // The filter runs only when there is not exactly one component, so a lone component is
        // taken whatever it is. A sketch with one solid leaves the solid; two solids leave null.
        if (components.Size() != 1) components = QORThoseAnswering<QORIShapeFeatureBody>(components);
        return components.Size() == 1 ? components[1] : nullptr;
    }
};

const auto registration =
    QORRegister<QOREUdfPrtPatternable>("QOREUdfPrtPatternable").On(kUdfFeature).As<QORIPrtPatternable>();

}  // namespace
