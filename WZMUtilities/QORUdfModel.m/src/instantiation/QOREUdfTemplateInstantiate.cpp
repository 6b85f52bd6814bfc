/*
 * Adds to the generic instantiation what a placement in a part needs: modes, the place of
 * insertion, ordered sets, the current feature and the update reports. Instantiate adjusts the
 * paste place before the base class copies, and the base class calls back to restore activity and
 * set the current feature. OnOk runs the update and keeps it, and EndInstantiate reports it after
 * the insertion and the final updates. The mode and destination_ steer these steps, so they are
 * cleared only near the end.
 */
#include "instantiation/QOREUdfTemplateInstantiate.h"

#include "Messages.h"
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "instantiation/InsertionPlace.h"
#include "mechanical/QORICst.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORMfGraphServices.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORUdfInstantiationError.h"
#include "templates/QORUdfTypes.h"
#include "view/QORApplicationFrame.h"

namespace {

using Sets = QORMmrSetServices;

void ShowAtOnce(const QORMessage& message, QORUdfSeverity severity) {
    QORUdfInstantiationError::Report(message(), severity);
    if (const auto* error = QORUdfInstantiationError::GetInstance()) error->DisplayError();
}

// The finished update is returned so that the caller can report on it at once, as OnPreview does,
// or later, as EndInstantiate does.
QORUpdateUI Updated(const QORISpecObject_var& feature) {
    QORUpdateUI update;
    update.AddElement(feature);
    update.Run();
    return update;
}

const auto registration = QORRegister<QOREUdfTemplateInstantiate>("QOREUdfTemplateInstantiate")
                              .On(kUdfTemplate)
                              .As<QORIUdfInstantiate, QORIUdfInstantiatePrivate, QORIUdfUIInstantiate>();

}  // namespace

QORResult QOREUdfTemplateInstantiate::GetDuplicationLists(QOROptionalObjects& copies, QOROptionalObjects& sources) {
    if (!agent_) return QORResult::Fail;
    copies = agent_->GetListDuplicated();
    sources = agent_->GetListToDuplicate();
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstantiate::GetInstantiationModes(QOROptionalTexts& modes, QOROptionalTexts& texts) {
    modes = QORListValQORUnicodeString{kClassicalMode};
    texts = QORListValQORUnicodeString{msg::kClassical()};
    if (AreStepModesAllowed()) {
        modes->AppendAll({kInstanceMode, kPartComparisonMode});
        texts->AppendAll({msg::kInstance(), msg::kPartComparison()});
    }
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstantiate::SetInstantiationMode(const QORUnicodeString& mode) {
    QOROptionalTexts modes;
    QOROptionalTexts texts;
    // Called by its qualified name, so a mode is judged by this class's own list whatever a
    // derived class offers. A refused mode leaves the current one in place.
    QOREUdfTemplateInstantiate::GetInstantiationModes(modes, texts);
    if (!modes || !modes->Contains(mode)) return QORResult::Fail;
    mode_ = mode;
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstantiate::GetInstantiationMode(QORUnicodeString& mode) {
    mode = mode_;
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstantiate::SetRepeatMode(bool repeat) {
    repeats_ = repeat;
    return QORResult::Ok;
}

bool QOREUdfTemplateInstantiate::AreStepModesAllowed() const {
    const QORDocument_var own = QORDocumentOf(Self());
    const QORDocument_var target = QORDocumentOf(destination_.part);
    const auto components = Components();
    const auto isInOrderedRoot = [](const QORBaseUnknown_var& feature) {
        return Sets::IsInsideOrderedRoot(feature) == QORResult::Ok;
    };
    // The step modes need two different documents and a component list that is not empty and lies
    // wholly inside ordered roots.
    if (!own || !target || own == target || components.IsEmpty() || !std::ranges::all_of(components, isInOrderedRoot))
        return false;
    // A single ordered set qualifies wherever the current feature is. Two features, or one that is
    // not such a set, also need the current feature to be inside an ordered root.
    return (components.Size() == 1 && Sets::IsAnOrderedSet(components[1]) == QORResult::Ok) ||
           isInOrderedRoot(CurrentFeature());
}

QORISpecObject_var QOREUdfTemplateInstantiate::CurrentFeature() const {
    return destination_.part ? destination_.part->GetCurrentFeature() : nullptr;
}

QORResult QOREUdfTemplateInstantiate::Instantiate(const QORBaseUnknown_var& destination) {
    if (!agent_) return QORResult::Fail;
    agent_->SetRepeatMode(repeats_);
    // Has to come before the base call, which makes the copies at the paste destination.
    FollowFeaturesMadeAtThePlace();
    return QOREUdfGenericInstantiate::Instantiate(destination);
}

void QOREUdfTemplateInstantiate::FollowFeaturesMadeAtThePlace() const {
    const QORIPrtContCCPManagement_var paste = destination_.Container();
    if (!paste || chosenPlace_.position != QORMmiPositioning::After || !chosenPlace_.target) return;
    const auto place = paste->GetPasteDestination();
    // If the paste destination is no longer the chosen place, it has been moved since and is left
    // alone.
    if (place.target != chosenPlace_.target || place.position != chosenPlace_.position) return;
    // Say A was chosen with B behind it, and input P was then made after A. The order is A, P, B,
    // the feature before B is P, and the copies go after P. If A itself is still before B, nothing
    // was added. A copy found there is not followed either, as it belongs to the placement.
    const auto before = QORFeatureBefore(chosenPlace_.target->GetFather(), successor_);
    const auto copies = QOROrEmpty(agent_->GetListDuplicated());
    if (!before || before == chosenPlace_.target || copies.Contains(QORBaseUnknown_var{before})) return;
    paste->SetPasteDestination({before, QORMmiPositioning::After});
}

void QOREUdfTemplateInstantiate::RestoreCopiedActivity() {
    for (const auto& component : QORThoseAnswering<QORISpecScan>(Components())) {
        for (const auto& source : QORThoseAnswering<QORIMechanicalProperties>(component->Scan())) {
            const QORIMechanicalProperties_var copy = agent_->GetDuplicated(source);
            // Only a difference is repaired: a copy is activated if its source is active, and one
            // whose source is inactive stays as it is.
            if (copy && copy->IsInactive() && !source->IsInactive()) copy->Activate();
        }
    }
}

void QOREUdfTemplateInstantiate::SetCurrentAfterInstantiation() {
    if (mode_ == kInstanceMode || !destination_.part) return;
    const auto current =
        QORMmrInWorkObjectServices::FindFeatureToBeSetCurrent(QOROrEmpty(agent_->GetListSelectedDuplicated()));
    if (current) QORIPrtManagement_var(destination_.part)->SetCurrentFeature(current);
}

QORResult QOREUdfTemplateInstantiate::GetPreviewObject(QORBaseUnknown_var& object) {
    object = QORPartOf(Self());
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstantiate::OnOk() {
    if (mode_ != kClassicalMode) return QORResult::Ok;
    // Updating the body around the current feature is enough when there is one; otherwise the
    // whole part is updated.
    const auto body = QORMuiShapeBodyServices::GetShapeBodyFather(CurrentFeature());
    update_ = Updated(body ? body : QORISpecObject_var{destination_.part});
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstantiate::OnPreview() {
    if (mode_ == kClassicalMode) Updated(destination_.part).CreateReport(QORUpdateUI::Report::Preview);
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstantiate::EndInstantiate() {
    // Taken out of the member at once, so that no way out of this method leaves an old update to
    // be reported by a later end.
    const auto update = std::exchange(update_, std::nullopt);
    if (!CanEnd()) {
        // The update of OnOk has already run, so its report is due even though the end is refused.
        if (update) update->CreateReport(QORUpdateUI::Report::Final);
        return QORResult::Fail;
    }
    // An insertion that fails leaves the placement for the reset, as any failure before the copies are kept does.
    if (Failed(InsertIntoOrderedSet())) return QORResult::Fail;
    // Must follow the insertion, which still reads the mode that this call sets back to classical.
    FinishCopies();
    if (update) update->CreateReport(QORUpdateUI::Report::Final);
    // Last of all that can fail, as the reset does not know them: the selection sets, which come whole or not at all.
    CopySelectionSets();
    // Cleared only now, because FinishCopies and CopySelectionSets both read it.
    destination_ = {};
    EndPaste();
    KeepPlacement();
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstantiate::Reset() {
    EndPaste();
    return QOREUdfGenericInstantiate::Reset();
}

QORResult QOREUdfTemplateInstantiate::InsertIntoOrderedSet() const {
    const QOROptionalObjects copies = agent_->GetListDuplicated();
    const QORISpecObject_var root = Sets::GetRootSet(CurrentFeature());
    QORMmiInsertionOperation insertion;
    // No copies, no ordered root or features that the operation does not take mean that there is
    // nothing to insert, which is not an error.
    if (!copies || Sets::IsAnOrderedSet(root) != QORResult::Ok || Failed(insertion.SetFeatures(*copies)))
        return QORResult::Ok;
    if (QORUdfLevelManager::REPLACE_WITHOUTUPDATE_AT_LINEARIZATION.IsOn()) insertion.SkipUpdate();

    const QORResult result = insertion.Run();
    if (Failed(result)) {
        ShowAtOnce(msg::kErrorInsertionFailed, QORUdfSeverity::Fatal);
    } else if (result == QORResult::False) {
        // False is not a failure: the user is warned, and EndInstantiate goes on to keep the
        // copies.
        ShowAtOnce(msg::kWarningLinksDevaluated, QORUdfSeverity::Warning);
    } else if (mode_ == kClassicalMode) {
        TryToUpdate({root});
    }
    return result;
}

void QOREUdfTemplateInstantiate::FinishCopies() {
    // Listed before EndDuplicate, while the agent can still find the copies by their sources.
    auto toUpdate = CopiedComponents();
    toUpdate.RemoveIf(
        [](const QORISpecObject_var& copy) { return !copy.Answers<QORICst>() && !copy.Answers<QORICkeRelation>(); });
    // The part is appended last, so it is updated after the copies it contains.
    if (mode_ == kClassicalMode && destination_.product && destination_.fatherProduct)
        toUpdate.Append(destination_.part);

    agent_->EndDuplicate(Agent::Purpose::Instantiation);
    TryToUpdate(toUpdate);
    // The next placement starts in the classical mode unless another is set.
    mode_ = kClassicalMode;
}

void QOREUdfTemplateInstantiate::CopySelectionSets() const {
    bool wanted = false;
    QOREUdfFeatureCommon{Self()}.GetAllowSelectionSetsPostProcessing(wanted);
    if (!wanted || !agent_->GetListDuplicated() || !QORUdfLevelManager::SELECTIONSET_CLONSET.IsOn()) return;
    const bool asks = QORUdfLevelManager::SELECTIONSET_CLONSET_ASK_INSTANTIATE.IsOn();
    // The question is put only when its flag is on. Without the flag the sets are copied unasked,
    // and any answer but Yes leaves them out.
    if (asks && QORAskQuestion(msg::kSelectionSetAsk(), msg::kSelectionSetAskTitle()) != QORDlgNotify::Answer::Yes)
        return;
    agent_->DuplicateSelectionSet(QORDocumentOf(Self()), QORDocumentOf(destination_.part), Components());
}
