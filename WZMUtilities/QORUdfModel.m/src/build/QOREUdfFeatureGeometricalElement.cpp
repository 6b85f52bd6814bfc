/*
 * Runs the update of a user feature or of an output through the base class and turns failures from
 * inside into one update error on the feature itself. Update clears the old error before it
 * starts, and Raise records the new one before throwing it. Where geometry removal applies, Update
 * also drops the results of the elements inside once they have served, and OnUpdateEvent later
 * marks those same elements out of date. RemovesGeometry takes that decision once for both sides.
 */
#include "Messages.h"
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfChkRuleInputs.h"
#include "geometry/QORTopoOperators.h"
#include "mechanical/QORMf3DGeometricalElement.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORUdfConfiguration.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"

namespace {

/// The update of a user feature and of its outputs. What fails inside is told as the user feature's own failure.
class QOREUdfFeatureGeometricalElement final : public QORMf3DGeometricalElement {
public:
    // The callback captures this object, so the subscription is kept as a member. It is made
    // before it is known whether the feature qualifies; RemovesGeometry ends it when the answer is
    // no.
    QOREUdfFeatureGeometricalElement() {
        if (QORUdfLevelManager::USERFEATURE_REMOVEGEOM.IsOn()) {
            updateSubscription_ =
                QOREvents::Subscribe(Self(), QORSpecNewEvents::UpdateEvent, [this](const auto&) { OnUpdateEvent(); });
        }
    }

    QORResult Update() override {
        // The exchange is reached only with the level on, so the cleaning runs at most once for
        // each extension object. It stands before the up-to-date test and therefore also reaches a
        // feature that needs no update.
        if (QORUdfLevelManager::AUTOCLEAN_UPDATE_CORRUPT_UDF.IsOn() && !std::exchange(autoCleanDone_, true))
            QORUdfChkRuleInputs::CleanUserFeatureInstanceWithVoidInput(Self());
        if (IsUpToDate()) return QORResult::Ok;
        QORIUpdateError_var(Self())->UnsetUpdateError();
        QORUserServicesKnowledge::AdviseSpecificEvent(Self(), QORUserServicesKnowledge::kBeforeUpdate);
        try {
            const QORResult result = QORMf3DGeometricalElement::Update();
            if (RemovesGeometry()) ReleaseInternalGeometry();
            return result;
        } catch (const QORMfErrUpdate& error) {
            // An error tied to a feature outside this one, or to none, goes on unchanged. Only an
            // error from inside is told again as this feature's own.
            if (!error.GetAssociatedFeature() || !error.GetAssociatedFeature()->IsUnder(Self())) throw;
            // Switched off, it needs nothing from inside; but it must still hand on the body that enters it.
            if (QORIsInactive(Self())) return QORIBuild_var(Self())->Build();
            // A text of the user feature's own wins; the diagnostic of the inner error is used
            // only when that text is empty.
            const QORUnicodeString ownText = GetNlsUpdateError(Self());
            Raise(ownText.IsEmpty() ? error.GetDiagnostic() : ownText);
        } catch (const QORSpecCycleError&) {
            // A cycle error passes through as it is: Raise is not called, so nothing is recorded
            // on the feature.
            throw;
        } catch (const QORBRXInputError& error) {
            Raise(error.GetMsgId() == QORBRXInputError::kInterrupted ? msg::kStopUpdateError() : error.GetNLSMessage());
        } catch (const QORError& error) {
            Raise(error.GetNLSMessage());
        }
    }

    QORBrpScope_var GetScope() override {
        QORUdfConfigData configuration;
        GetConfigUDF(Self(), configuration);
        // A solid below level Solids has no scope of its own to offer, so its last shape feature
        // answers for it, or null when there is none.
        if (!QORIsASolid(Self()) || configuration.level >= QORUdfConfigLevel::Solids)
            return QORMf3DGeometricalElement::GetScope();
        const QORIGeometricalElement_var last = QOREUdfFeatureCommon{Self()}.GetLastShapeFeature();
        return last ? last->GetScope() : nullptr;
    }

private:
    [[noreturn]] void Raise(const QORUnicodeString& diagnostic) const {
        const QORMfErrUpdate error{Self(), diagnostic};
        // The report and scope of the failed run go first. The error is then stored on the
        // feature, so that it is still there after a caller has handled the exception.
        QORUserServicesBuild::DeleteProcReportAndScope(Self());
        QORIUpdateError_var(Self())->SetUpdateError(error);
        throw error;  // NOLINT(misc-throw-by-value-catch-by-reference): the error that the feature keeps
    }

    /// To save memory, a placed user feature that is no solid may drop the geometry inside it after each update.
    bool RemovesGeometry() {
        // The answer is kept after the first call, so a later change of the level or of the
        // feature's kind is not noticed by this object.
        if (!removesGeometry_)
            removesGeometry_ = QORUdfLevelManager::USERFEATURE_REMOVEGEOM.IsOn() && QORUdfIsAInstance(Self()) &&
                               !QORUdfIsAShapeFeature(Self());
        // Assigning an empty subscription ends the one made in the constructor, so a feature that
        // keeps its geometry gets no further update events.
        if (!*removesGeometry_) updateSubscription_ = {};
        return *removesGeometry_;
    }

    QORList<QORIGeometricalElement_var> InternalElements() const {
        auto elements = QORThoseAnswering<QORIGeometricalElement>(QORISpecScan_var(Self())->Scan());
        // Outputs lie under the feature as well and would turn up in the scan. They are taken out
        // because their results must outlive the release.
        elements.RemoveIf(QORMmiUdfServices::IsAUserFeatureOutput);
        return elements;
    }

    void ReleaseInternalGeometry() const {
        for (const auto& element : InternalElements()) {
            // An element without a scope has nothing to release and is skipped. For the others,
            // each result value is removed from the scope that holds it, while the element's
            // up-to-date mark stays as it was.
            const QORBrpScope_var scope = element->GetScope();
            if (!scope) continue;
            for (const auto& value :
                 QORListValQORBaseUnknown_var{QORISpecObject_var(element)->GetImplementationValue()})
                scope->RemoveAssociatedObject(value);
        }
    }

    /// What was dropped must all be built again.
    void OnUpdateEvent() {
        if (!RemovesGeometry()) return;
        // The release leaves the elements marked as up to date; without this step they would be
        // passed over although their geometry is gone.
        for (const QORISpecObject_var element : InternalElements()) element->SetUpToDate(false);
    }

    bool autoCleanDone_ = false;
    // Empty means not decided yet, which differs from a stored false.
    std::optional<bool> removesGeometry_;
    QORSubscription updateSubscription_;
};

const auto registration = QORRegister<QOREUdfFeatureGeometricalElement>("QOREUdfFeatureGeometricalElement")
                              .On(kUdfFeature, kUdfFeatureOutput)
                              .As<QORISpecObject, QORISpecUpdate, QORIGeometricalElement, QORI3DGeometricalElement,
                                  QORIMechanicalFeature, QORIMfScopeAccess, QORISlaveGeometry>();

}  // namespace
