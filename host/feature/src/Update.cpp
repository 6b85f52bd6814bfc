#include "Feature.h"
#include "Messages.h"
#include "feature/QORIUpdateGate.h"
#include "geometry/QORTopoOperators.h"
#include "runtime/QORFaultSwitch.h"
#include "runtime/QORScopeExit.h"

QORUpdateError::QORUpdateError(const QORISpecObject_var& feature, QORUnicodeString diagnostic)
    : QORError{kUpdateFailed(feature->GetDisplayName(), diagnostic)},
      feature_{feature},
      diagnostic_{std::move(diagnostic)} {}

QORSpecCycleError::QORSpecCycleError(const QORISpecObject_var& feature) : QORUpdateError{feature, kCycle()} {}

namespace {

using Stage = Feature::Stage;
using Features = std::vector<QORBaseUnknown_var>;

/// Builds may put inputs out of date again, through events; past this many rounds they chase each other.
constexpr int kMaxRounds = 8;

template <class Error>
[[noreturn]] void Raise(Feature& feature, const Error& error) {
    feature.SetUpdateError(error);
    throw error;
}

/// The direct inputs that are out of date. Links that lead to none of them stop being pending.
std::vector<Feature*> StaleInputs(Feature& feature) {
    std::vector<Feature*> stale;
    for (Link* link : feature.pendingLinks.Snapshot()) {
        bool settled = true;
        const auto look = [&](Link& held) {
            Feature* input = held.Resolve();
            if (input && !input->upToDate) stale.push_back(input);
            settled = settled && !held.far && (!input || input->upToDate);
        };
        if (link->designated) {
            for (const Item& item : feature.Find(link->key)->Through().items) look(*LinkOf(item));
        } else {
            look(*link);
        }
        if (settled) link->pending.Leave();
    }
    return stale;
}

/// What is out of date among all that `root` and its components take from outside, as seen from `feature` downwards.
void AppendOutsideInputs(const Feature& root, Feature& feature, Features& inputs) {
    // A component is often linked as well; entering it twice would double the work at each level of nesting.
    std::unordered_set<const Feature*> entered;
    for (Feature* input : StaleInputs(feature)) {
        if (!input->IsAtOrUnder(root)) {
            inputs.push_back(input->Handle());
        } else if (input->Father() == &feature && entered.insert(input).second) {
            AppendOutsideInputs(root, *input, inputs);
        }
    }
}

/// Updates features, inputs first.
///
/// Inputs from outside a feature are ordered on an explicit stack, since their chains can be very long. Its
/// components are left to the feature's own update, which thus sees their errors; so recursion only follows nesting.
class UpdateWalk {
public:
    ~UpdateWalk() {
        for (const Visit& visit : stack_) {
            if (Feature* feature = Feature::Find(visit.feature); feature && visit.waiting) feature->stage = Stage::Idle;
        }
    }

    void Run(const Features& features) {
        Push(features);
        while (!stack_.empty()) {
            const Visit visit = stack_.back();
            Feature* feature = Feature::Find(visit.feature);
            if (feature && !feature->upToDate && !visit.waiting) {
                WaitForInputs(*feature);
                continue;
            }
            stack_.pop_back();
            if (!feature || !visit.waiting) continue;
            feature->stage = Stage::Idle;
            if (!feature->upToDate) UpdateOne(*feature);
        }
    }

private:
    struct Visit {
        QORBaseUnknown_var feature;
        bool waiting = false;
    };

    void Push(const Features& features) {
        for (const auto& feature : std::views::reverse(features)) stack_.push_back({feature});
    }

    void WaitForInputs(Feature& feature) {
        if (feature.stage != Stage::Idle) Raise(feature, QORSpecCycleError{feature.Handle()});
        feature.stage = Stage::WaitingForInputs;
        stack_.back().waiting = true;
        Features inputs;
        AppendOutsideInputs(feature, feature, inputs);
        Push(inputs);
    }

    static void UpdateOne(Feature& feature) {
        if (Failed(QORISpecUpdate_var(feature)->Update()))
            Raise(feature, QORMfErrUpdate{feature.Handle(), kBuildFailed()});
        feature.upToDate = true;
    }

    std::vector<Visit> stack_;
};

void UpdateInputs(Feature& feature) {
    for (int round = 0; round < kMaxRounds; ++round) {
        Features inputs;
        for (const Feature* input : StaleInputs(feature)) inputs.push_back(input->Handle());
        if (inputs.empty()) return;
        UpdateWalk{}.Run(inputs);
    }
    Raise(feature, QORSpecCycleError{feature.Handle()});
}

void Build(Feature& feature) {
    const QORIBuild_var builder{feature};
    try {
        if (builder && QORFaultAt(QORFaultSite::Build)) QORThrowInjectedFault(QORFaultSite::Build);
        if (builder && Failed(builder->Build())) throw QORError{kBuildFailed()};
    } catch (const QORUpdateError& error) {
        if (error.GetAssociatedFeature() == feature.Handle()) feature.SetUpdateError(error);
        throw;
    } catch (const QORBRXInputError&) {
        throw;
    } catch (const QORError& error) {
        Raise(feature, QORMfErrUpdate{feature.Handle(), error.GetNLSMessage()});
    }
}

const auto registration =
    QORRegister<QORSpecUpdateAdapter>("QORSpecUpdateAdapter").On(kSpecObject).As<QORISpecUpdate>();

}  // namespace

QORResult QORSpecUpdateAdapter::Update() {
    Feature& feature = Feature::Of(Self());
    if (feature.upToDate) return QORResult::Ok;
    if (feature.stage != Stage::Idle) Raise(feature, QORSpecCycleError{Self()});
    feature.stage = Stage::Updating;
    const QORScopeExit finish{[&feature] { feature.stage = Stage::Idle; }};

    feature.UnsetUpdateError();
    QOREvents::Raise(Self(), QORSpecNewEvents::UpdateEvent);
    if (const QORIUpdateGate_var gate = Self()) gate->Pass();
    UpdateInputs(feature);
    Build(feature);
    feature.upToDate = true;
    return QORResult::Ok;
}

QORResult QORSpecUpdateAdapter::SetUpToDate(bool upToDate) {
    Feature& feature = Feature::Of(Self());
    if (upToDate) {
        feature.upToDate = true;
    } else {
        feature.MarkOutOfDate();
    }
    return QORResult::Ok;
}

QORResult QORISpecObject::Update() {
    UpdateWalk{}.Run({QORBaseUnknown_var{Carrier()}});
    return QORResult::Ok;
}
