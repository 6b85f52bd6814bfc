#include "feature/QORIDescendants.h"
#include "feature/QORISpecUpdate.h"
#include "feature/QORIUpdateGate.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORMechanicalTypes.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORUdfTypes.h"

namespace {

/// Stops the update of a body, or of any other geometrical element with children, at an active stop-update feature.
class QOREUpdateStop final : public QORExtension<QORIUpdateGate> {
public:
    static bool Applies(const QORBaseUnknown_var& element) { return element.Answers<QORIDescendants>(); }

    void Pass() override {
        for (const auto& stop : StopsAmongChildren()) {
            QORIUpdateError_var(stop)->UnsetUpdateError();
            if (!QORIsInactive(stop)) StopAt(stop);
        }
    }

private:
    /// In the order of the children. They are found through the container, since a body may have many children and
    /// hardly ever a stop among them.
    QORListValQORISpecObject_var StopsAmongChildren() const {
        const QORISpecObject_var self = Self();
        const QORIDescendants_var members = self;
        std::vector<std::pair<int, QORISpecObject_var>> stops;
        for (const auto& feature : self->GetFeatContainer()->FindByType(kUdfStopUpdate)) {
            const int position = members->GetPosition(feature);
            if (position != 0 && feature.Answers<QORIStopUpdateFeature>()) stops.emplace_back(position, feature);
        }
        std::ranges::sort(stops, {}, &std::pair<int, QORISpecObject_var>::first);
        QORListValQORISpecObject_var ordered;
        for (auto& [position, stop] : stops) ordered.Append(std::move(stop));
        return ordered;
    }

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
