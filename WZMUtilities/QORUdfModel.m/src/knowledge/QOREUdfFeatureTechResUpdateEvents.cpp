/*
 * Turns changes of parameters into rebuilds of a feature's technological results. Watch fills a
 * map from parameter to subscriptions, either with one parameter or, given null, with those that
 * the feature propagates; StopWatching removes one or clears the map in the same way. The object
 * holds a reference to itself through keepAlive_ as long as the map has entries, so the map and
 * that subscription must change together.
 */
#include "WZMUtilities/QORITerTechResUpdateEvents.h"
#include "drafting/QORTechnologicalResults.h"
#include "feature/QORISpecUpdate.h"
#include "knowledge/QORICkeParm.h"
#include "runtime/QORDictionary.h"
#include "templates/QORUdfTypes.h"

bool QORUdfFeatureTechResUpdatePrecond(const QORBaseUnknown_var& object) {
    return QORTerTechnoResultFlags::TR_PROPAGATE_USERFEATURE.IsOn() && object.Answers<QORITerTechResGenerator>();
}

namespace {

constexpr std::string_view kMechanicalShapeFeature = "UserFeatureMechanicalShapeFeature";

QORIParmTolerance::Tolerances TolerancesOf(const QORIParmTolerance_var& parameter) {
    // No parameter and no tolerances both give the default value, so going from none to none is no
    // change.
    return (parameter ? parameter->GetTolerances() : std::nullopt).value_or(QORIParmTolerance::Tolerances{});
}

/// Has the technological results of a feature built again when a watched parameter changes. It stays alive while it
/// watches and its feature lives; a feature with nothing to watch keeps nothing.
class QOREUdfFeatureTechResUpdateEvents final : public QORExtension<QORITerTechResUpdateEvents> {
public:
    QORResult Watch(const QORBaseUnknown_var& parameter) override {
        if (parameter) return OkOrFail(Add(parameter));
        QORListValQORBaseUnknown_var parameters;
        if (const QORITerTechResParameterSetToPropagate_var source = Self())
            source->GetParametersToPropagate(parameters);
        bool done = true;
        // Add comes first in the expression, so one parameter that cannot be watched does not keep
        // the later ones from being added.
        for (const auto& propagated : parameters) done = Add(propagated) && done;
        return OkOrFail(done);
    }

    QORResult StopWatching(const QORBaseUnknown_var& parameter) override {
        // A reference that has an identity but tests null fails, instead of being taken for the
        // null that clears the map.
        if (!parameter.Identity()) {
            watched_.clear();
        } else if (!parameter || watched_.erase(parameter) == 0) {
            return QORResult::Fail;
        }
        if (watched_.empty()) keepAlive_ = {};
        return QORResult::Ok;
    }

private:
    struct Watched {
        std::vector<QORSubscription> subscriptions;
        QORIParmTolerance::Tolerances lastSeen;
    };

    bool Add(const QORBaseUnknown_var& parameter) {
        if (watched_.contains(parameter)) return true;
        if (!parameter.Answers<QORIParmEvents>()) return false;
        if (watched_.empty()) KeepAlive();
        // The map does not move its entries when it grows, so the callback below can keep a
        // reference to this one.
        Watched& entry = watched_[parameter];
        entry.lastSeen = TolerancesOf(parameter);
        for (const QOREvent event : {kValueChanged, kRangeSet, kUserNameSet})
            entry.subscriptions.push_back(QOREvents::Subscribe(parameter, event, [this](const auto&) { Rebuild(); }));
        entry.subscriptions.push_back(QOREvents::Subscribe(parameter, kTolerancesSet, [this, &entry](const auto& set) {
            // Setting the same tolerances again causes no rebuild: 0.1 over 0.1 is passed over,
            // 0.2 over 0.1 rebuilds.
            if (std::exchange(entry.lastSeen, TolerancesOf(set)) != TolerancesOf(set)) Rebuild();
        }));
        return true;
    }

    /// The subscription holds this object, so ending it lets go of both.
    void KeepAlive() {
        keepAlive_ =
            QOREvents::Subscribe(Self(), QORSpecNewEvents::DisposeEvent,
                                 [this, held = QORBaseUnknown_var{*this}](const auto&) { StopWatching(nullptr); });
    }

    void Rebuild() const { QORForceCorrespondingTechnologicalResultsToBeRebuilt(Self()); }

    std::unordered_map<QORBaseUnknown_var, Watched> watched_;
    QORSubscription keepAlive_;
};

const auto registration = QORRegister<QOREUdfFeatureTechResUpdateEvents>("QOREUdfFeatureTechResUpdateEvents")
                              .On(kUdfFeature, kMechanicalShapeFeature)
                              .As<QORITerTechResUpdateEvents>();

}  // namespace
