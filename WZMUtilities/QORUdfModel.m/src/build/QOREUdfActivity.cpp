/*
 * Switches a user feature on and off together with its components. Activate and InActivate only
 * set a Boolean parameter; the change of its value then calls OnActivityChanged, which switches
 * the components and tells the feature and its outputs. That link exists only after
 * RestoreActivity has subscribed to the parameter. A list attribute on the feature remembers which
 * components were switched off, so that activation leaves alone those that were off before.
 */
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "feature/QORISpecUpdate.h"
#include "knowledge/QORICkeRelation.h"
#include "knowledge/QORLqeServices.h"
#include "mechanical/QORICst.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"
#include "view/QORModelEvents.h"

namespace {

QORListValQORBaseUnknown_var ComponentsOf(const QORBaseUnknown_var& feature) {
    auto components = QOROrEmpty(
        QOREUdfFeatureCommon{feature}.GetInternalComponents(QOREUdfFeatureCommon::Components::WithDescendants));
    // Duplicates must go, or a component listed twice would be switched and evaluated twice.
    components.RemoveDuplicates();
    return components;
}

/// What a sketch holds is left to that sketch.
QORIMechanicalProperties_var Switchable(const QORBaseUnknown_var& component) {
    return component.Answers<QORISketchElement>() || component.Answers<QORI2DConstraint>() ? nullptr : component;
}

/// The components that the last deactivation switched off, as against those that were off already.
QORSpecAttribute ImpactsOf(const QORBaseUnknown_var& feature) {
    return QORISpecAttrAccess_var(feature)->AddAttribute(
        QORISpecAttrKey::ListOf(strUdfActivityImpacts, QORAttrKind::Link));
}

void DeactivateComponents(const QORBaseUnknown_var& feature) {
    for (const auto& component : ComponentsOf(feature)) {
        // Only a component that is still active is recorded, and this test has to come before
        // InActivate. With A active and B already off, A alone is recorded, so the next activation
        // brings back A and leaves B off.
        if (const auto shape = Switchable(component); shape && !shape->IsInactive()) {
            ImpactsOf(feature).SetSpecObject(component);
            shape->InActivate();
        }
        if (const QORICkeRelation_var relation = component; relation && relation->IsActive()) {
            ImpactsOf(feature).SetSpecObject(component);
            relation->Deactivate();
        }
    }
}

void ActivateComponents(const QORBaseUnknown_var& feature) {
    const auto components = ComponentsOf(feature);
    if (components.IsEmpty()) return;
    {
        // The phase must cover the switching only. It closes with Finished at the end of this
        // block, before the relations are evaluated below.
        const KnowledgePhase phase{KnowledgePhase::Copying, /*closeWith=*/KnowledgePhase::Finished};
        const QORSpecAttribute impacts = ImpactsOf(feature);
        const QORListValQORBaseUnknown_var recorded = impacts.GetSpecObjects();
        for (const auto& component : components) {
            // An empty record lifts the filter, and then every component is activated.
            if (!recorded.IsEmpty() && !recorded.Contains(component)) continue;
            if (const auto shape = Switchable(component)) shape->Activate();
            if (const QORICkeRelation_var relation = component) relation->Activate();
        }
        // Clears the record, so that the next deactivation starts a new one and does not add to
        // components from this round.
        impacts.Unset();
    }
    // Evaluation waits until all components are switched on, since a relation may read values that
    // belong to a component further on in the list.
    for (const auto& relation : QORThoseAnswering<QORICkeRelation>(components)) relation->Evaluate();
}

void OnActivityChanged(const QORBaseUnknown_var& feature) {
    // Reads the state back from the feature, so the parameter must already hold its new value when
    // this is called.
    const bool inactive = QORIsInactive(feature);
    inactive ? DeactivateComponents(feature) : ActivateComponents(feature);

    const QOREvent news = inactive ? kNotifiedInactive : kNotifiedActive;
    QOREvents::Raise(feature, news);
    QOROptionalObjects outputs;
    if (const QORIUdfFeatureUser_var user = feature) user->GetOutputElements(outputs);
    for (const QORISpecObject_var output : QOROrEmpty(outputs)) {
        // An output has no activity of its own, so the change must mark it out of date for it to
        // be built again in the new state.
        output->SetUpToDate(false);
        QOREvents::Raise(output, news);
    }
}

/// The activity of a user feature is a Boolean parameter, which the components follow. An output has that of its
/// user feature.
class QOREUdfActivity final : public QORExtension<QORIMechanicalProperties, QORIMfActivityRestore> {
public:
    bool IsInactive() override {
        // The output asks its father, which reads its own parameter; nothing is stored on the
        // output that could disagree with it.
        if (IsOutput()) return QORIsInactive(QORISpecObject_var(Self())->GetFather());
        const QORICkeParm_var activity = Parameter();
        // A feature without the parameter counts as active, so the parameter need not exist until
        // the activity is first set.
        return activity && !activity->AsBoolean();
    }

    void Activate() override { SetActive(true); }
    void InActivate() override { SetActive(false); }

    void RestoreActivity() override {
        // Without a parameter there is nothing to listen to, and no subscription is made.
        if (const QORICkeParm_var activity = Parameter())
            QORISpecEvents_var(Self())->Subscribe("Activity", activity, kValueChanged, OnActivityChanged);
    }

private:
    bool IsOutput() const { return QORMmiUdfServices::IsAUserFeatureOutput(Self()); }
    QORICkeParm_var Parameter() const { return QORSpecAttribute{Self(), strUdfActivity}.GetSpecObject(); }

    void SetActive(bool active) const {
        if (const QORICkeParm_var activity = Parameter()) {
            // Setting the value is all that happens here; the components follow through the
            // subscription made in RestoreActivity.
            activity->Valuate(active);
        } else if (!IsOutput()) {
            // The first change creates the parameter with the wanted value. Outputs are kept out,
            // because their state is that of the father.
            QOREUdfFeatureCommon{Self()}.CreateActivity(active);
        }
    }
};

const auto registration = QORRegister<QOREUdfActivity>("QOREUdfActivity")
                              .On(kUdfFeature, kUdfStopUpdate, kUdfFeatureOutput)
                              .As<QORIMechanicalProperties, QORIMfActivityRestore>();

}  // namespace
