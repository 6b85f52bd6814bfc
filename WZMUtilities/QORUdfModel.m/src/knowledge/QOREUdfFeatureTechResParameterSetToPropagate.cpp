/*
 * Finds the parameters that a user feature propagates. It goes from the feature's components to
 * the first assemble operation, from there to the operand, and collects the parameters published
 * directly under it. The list is what Watch in QOREUdfFeatureTechResUpdateEvents subscribes to
 * when it is given no parameter.
 */
#include "WZMUtilities/QORITerTechResUpdateEvents.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORMechanicalTypes.h"
#include "runtime/QORDictionary.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"

namespace {

/// Names the parameters that only steer the propagation.
constexpr char kPropagationSwitch[] = "PropagateTR";

/// A user feature propagates the parameters of the first body that it assembles.
class QOREUdfFeatureTechResParameterSetToPropagate final : public QORExtension<QORITerTechResParameterSetToPropagate> {
public:
    QORResult GetParametersToPropagate(QORListValQORBaseUnknown_var& parameters) override {
        const QORIPrtBooleanOperation_var assemble = FindAssemble();
        if (!assemble) return QORResult::Fail;
        for (const auto& parameter : QORPublished<QORICkeParm>(assemble->GetOperand(), QORVisitDepth::DirectChildren)) {
            // The match is on part of the name, so a parameter with a longer name around the
            // switch is left out too.
            if (!parameter->Name().Contains(kPropagationSwitch)) parameters.Append(parameter);
        }
        return OkOrFail(!parameters.IsEmpty());
    }

private:
    QORIPrtBooleanOperation_var FindAssemble() const {
        QOROptionalObjects components;
        if (const QORIUdfFeatureUser_var user = Self()) user->GetComponents(components);
        for (const auto& component : QOROrEmpty(std::move(components))) {
            // Both tests are needed: a boolean operation that is no assemble is passed over.
            if (component.Answers<QORIPrtBooleanOperation>() && component.IsAKindOf(kAssemble)) return component;
        }
        return nullptr;
    }
};

const auto registration =
    QORRegister<QOREUdfFeatureTechResParameterSetToPropagate>("QOREUdfFeatureTechResParameterSetToPropagate")
        .On(kUdfFeature)
        .As<QORITerTechResParameterSetToPropagate>();

}  // namespace
