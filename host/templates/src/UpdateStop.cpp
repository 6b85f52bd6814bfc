#include "feature/QORIDescendants.h"
#include "feature/QORISpecUpdate.h"
#include "feature/QORIUpdateGate.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORMechanicalTypes.h"
#include "templates/QORIUdfFactory.h"

namespace {

/// Stops the update of a body, or of any other geometrical element with children, at an active stop-update feature.
class QOREUpdateStop final : public QORExtension<QORIUpdateGate> {
public:
    static bool Applies(const QORBaseUnknown_var& element) { return element.Answers<QORIDescendants>(); }

    void Pass() override {
        for (const auto& stop : QORIDescendants_var(Self())->GetDirectChildren(QORIdOf<QORIStopUpdateFeature>())) {
            QORIUpdateError_var(stop)->UnsetUpdateError();
            if (!QORIsInactive(stop)) StopAt(stop);
        }
    }

private:
    [[noreturn]] void StopAt(const QORISpecObject_var& stop) const {
        for (const auto& child : QORIDescendants_var(Self())->GetDirectChildren()) {
            if (child == stop) break;
            child->Update();
        }
        QORUnicodeString message;
        QORIStopUpdateFeature_var(stop)->GetMessage(message);
        QORIUpdateError_var(stop)->SetUpdateError({stop, message});
        throw QORUpdateError{stop, message};
    }
};

const auto registration = QORRegister<QOREUpdateStop>("QOREUpdateStop")
                              .On(kMechanicalTool, kGeometricalElement3D)
                              .AsWhen<QORIUpdateGate>(QOREUpdateStop::Applies);

}  // namespace
