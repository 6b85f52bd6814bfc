#include "WZMUtilities/QOREUserResult.h"
#include "definition/LiteralCopies.h"
#include "feature/QORISpecUpdate.h"
#include "knowledge/QORICkeParm.h"
#include "knowledge/QORICkeRelation.h"
#include "templates/QORUdfKeys.h"
#include "view/QORModelEvents.h"

namespace {

QORString Purpose(const char* kind, int position) {
    return QORString{"QOREUserResultPrivate."} + kind + std::to_string(position);
}

/// Lowers the flag of the result's coupling for as long as it lives, so that a copy does not call its way back.
class [[nodiscard]] Silenced {
public:
    explicit Silenced(QORIUserResultPrivate_var coupling) : coupling_{std::move(coupling)} {
        if (coupling_) coupling_->DeactivateParamOnChangeCallback();
    }
    Silenced(const Silenced&) = delete;
    Silenced& operator=(const Silenced&) = delete;
    ~Silenced() {
        if (coupling_) coupling_->ActivateParamOnChangeCallback();
    }

private:
    QORIUserResultPrivate_var coupling_;
};

/// Gives the spec instance the value that the result shows. A value that the spec instance refuses is taken back on
/// the result too, so that the two never disagree.
void PassShownValueInside(const QORICkeParm_var& shown, const QORICkeParm_var& inside) {
    if (!shown || !inside || inside->Value() == shown->Value()) return;
    if (Failed(inside->Valuate(shown->Value()))) shown->Valuate(inside->Value());
}

}  // namespace

QOREUserResultPrivate::Lists QOREUserResultPrivate::ReadLists(const QORBaseUnknown_var& result) {
    Lists lists;
    lists.spec = QORUserServicesResult::GetSpecInstance(result);
    const QORIUdfFeature_var definition = lists.spec;
    const QORIUdfFeatureInstance_var instance = result;
    if (!definition || !instance) return lists;
    QOROptionalObjects internal;
    QOROptionalObjects external;
    const QORResult first = definition->GetParameters(internal);
    const QORResult second = instance->GetParameters(external);
    lists.internal = QOROrEmpty(internal);
    lists.external = QOROrEmpty(external);
    lists.inStep = Succeeded(first) && first == second && lists.internal.Size() == lists.external.Size();
    return lists;
}

QORResult QOREUserResultPrivate::CacheParametersAndSpecInstance(const QORBaseUnknown_var& result) {
    if (cached_ && cached_->spec && cached_->inStep) return QORResult::Ok;
    cached_ = ReadLists(result);
    if (cached_->inStep) return QORResult::Ok;
    cached_.reset();
    return QORResult::Fail;
}

QORResult QOREUserResultPrivate::GetCachedParameters(const QORListValQORBaseUnknown_var*& external,
                                                     const QORListValQORBaseUnknown_var*& internal) {
    if (Failed(CacheParametersAndSpecInstance(Self())) || !cached_) return QORResult::Fail;
    external = &cached_->external;
    internal = &cached_->internal;
    return QORResult::Ok;
}

QORResult QOREUserResultPrivate::ActivateParamOnChangeCallback() {
    active_ = true;
    return QORResult::Ok;
}

QORResult QOREUserResultPrivate::DeactivateParamOnChangeCallback() {
    active_ = false;
    return QORResult::Ok;
}

QORResult QOREUserResultPrivate::CreateParametersCallbacks(const QORBaseUnknown_var& result) {
    // The subscriptions belong to the result, and so outlive this object; the flag and the cache must stay with them.
    KeepWithImpl();
    cached_.reset();
    const QORISpecEvents_var events = result;
    if (!events || Failed(CacheParametersAndSpecInstance(result))) return QORResult::Ok;
    for (int position = 1; position <= cached_->internal.Size(); ++position) {
        events->Subscribe(Purpose("Internal", position), cached_->internal[position], kValueChanged,
                          [position](const QORBaseUnknown_var& owner) { OnChangeValueInternal(owner, position); });
        events->Subscribe(Purpose("External", position), cached_->external[position], kValueChanged,
                          [position](const QORBaseUnknown_var& owner) { OnChangeValueExternal(owner, position); });
        // What constrains the parameter inside constrains the result's, so that a value is refused where it is set.
        for (const auto& [purpose, event] :
             {std::pair{"Range", kRangeSet}, {"Tolerances", kTolerancesSet}, {"Permitted", kPermittedValuesSet}}) {
            events->Subscribe(
                Purpose(purpose, position), cached_->internal[position], event,
                [position](const QORBaseUnknown_var& owner) { OnChangeConstraintsInternal(owner, position); });
        }
    }
    events->Subscribe("QOREUserResultPrivate.Update", cached_->spec, QORSpecNewEvents::UpdateEvent,
                      [](const QORBaseUnknown_var& owner) { OnChangeUpdate(owner); });
    return QORResult::Ok;
}

void QOREUserResultPrivate::OnChangeValueExternal(const QORBaseUnknown_var& result, int position) {
    const QORIUserResultPrivate_var coupling = result;
    const Silenced silenced{coupling};
    for (const auto& output : QORSpecAttribute{result, QORUdfKeys::strUserFeatureOutputs}.GetSpecObjects())
        QOREvents::Raise(output, QORModify);
    const Lists lists = ReadLists(result);
    if (!lists.inStep || position > lists.internal.Size()) return;
    PassShownValueInside(lists.external[position], lists.internal[position]);
}

void QOREUserResultPrivate::OnChangeValueInternal(const QORBaseUnknown_var& result, int position) {
    const QORIUserResultPrivate_var coupling = result;
    if (coupling && !coupling->AreCallbacksActivated()) return;
    const Lists lists = ReadLists(result);
    if (!lists.inStep || position > lists.internal.Size()) return;
    const QORICkeParm_var inside = lists.internal[position];
    const QORICkeParm_var shown = lists.external[position];
    if (!inside || !shown) return;
    const Silenced silenced{coupling};
    if (inside->Relation()) {
        // The result's parameter is read-only while a relation drives the one inside, so that nobody else sets it;
        // this copy is its one writer. The access is set again below.
        shown->SetAccess(QORCkeAccess::User);
        shown->Valuate(inside->Value());
    } else {
        // What the result shows wins over a value set inside directly.
        PassShownValueInside(shown, inside);
    }
    OnChangeVisuInternal(result, position);
}

void QOREUserResultPrivate::OnChangeVisuInternal(const QORBaseUnknown_var& result, int position) {
    const Lists lists = ReadLists(result);
    if (!lists.inStep || position > lists.internal.Size()) return;
    const QORICkeParm_var inside = lists.internal[position];
    const QORICkeParm_var shown = lists.external[position];
    if (!inside || !shown) return;
    // A value that a relation computes inside cannot be set on the result.
    shown->SetAccess(inside->Relation() ? QORCkeAccess::ReadOnly : QORCkeAccess::User);
}

void QOREUserResultPrivate::OnChangeConstraintsInternal(const QORBaseUnknown_var& result, int position) {
    const Lists lists = ReadLists(result);
    if (!lists.inStep || position > lists.internal.Size()) return;
    const QORICkeParm_var inside = lists.internal[position];
    const QORICkeParm_var shown = lists.external[position];
    if (inside && shown) CopyTypedLiteral(inside, shown);
}

void QOREUserResultPrivate::OnChangeUpdate(const QORBaseUnknown_var& result) {
    const QORISpecObject_var spec = QORUserServicesResult::GetSpecInstance(result);
    if (spec && !spec->IsUpToDate()) QORISpecObject_var(result)->SetUpToDate(false);
}

QORResult QOREUserResultOutputUpdate::ReplugParameters() {
    const QORISpecObject_var result = QORISpecObject_var(Self())->GetFather();
    specInstance_ = QORUserServicesResult::GetSpecInstance(result);
    const QORIUdfFeature_var definition = specInstance_;
    if (!result || !definition) return QORResult::Fail;
    QOROptionalObjects internal;
    definition->GetParameters(internal);
    const auto external = QORSpecAttribute{result, QORUdfKeys::strUserFeatureParameters}.GetSpecObjects();
    const auto inside = QOROrEmpty(internal);
    if (inside.Size() != external.Size()) return QORResult::Ok;
    for (int position = 1; position <= inside.Size(); ++position)
        PassShownValueInside(external[position], inside[position]);
    return QORResult::Ok;
}

QORResult QOREUserResultOutputUpdate::Update() {
    if (Failed(ReplugParameters())) return QORResult::Fail;
    const QORISpecObject_var component = QORSpecAttribute{Self(), QORUdfKeys::strUserFeatureComponent}.GetSpecObject();
    if (!component || Failed(component->Update())) return QORResult::Fail;
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): an output is built by its component, not as a user feature
    return QORSpecUpdateAdapter::Update();
}

namespace {

const auto coupling = QORRegister<QOREUserResultPrivate>("QOREUserResultPrivate")
                          .On(kNullLateType)
                          .As<QORIUserResultPrivate, QORIUserResultCallbacks>();
const auto outputUpdate =
    QORRegister<QOREUserResultOutputUpdate>("QOREUserResultOutputUpdate").On(kNullLateType).As<QORISpecUpdate>();

}  // namespace
