/*
 * Copies features into a container in steps that share the record `work_`, which holds the
 * sources, the table from source to copy, the copies and the inputs. SetListToDuplicate fills in
 * the sources, ValidateListToDuplicate makes the copies, Duplicate places them and calls
 * ValidateReplace, and ValidateDuplicate marks them as kept. Until that last step `pending` stays
 * set, and Reset takes the copies away again. For a result format no copies are made in advance;
 * Duplicate pastes through the clipboard instead.
 */
#include "WZMUtilities/QORUdfDuplicateAgentFormat.h"

#include "knowledge/QORICkeParm.h"
#include "knowledge/QORLqeServices.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORUdfServices.h"

using Context = QORIIdentifyContext::Context;

// Appends to what is there, so the objects of several calls add up.
QORResult QORUdfDuplicateAgentFormat::SetListToDuplicate(const QORListValQORBaseUnknown_var& objects) {
    QOREnsure(work_.sources).AppendAll(objects);
    QOREnsure(work_.selection).AppendAll(objects);
    return QORResult::Ok;
}

QORResult QORUdfDuplicateAgentFormat::SetListToDuplicate(Features features) {
    // A list that is already set wins, even an empty one: the new features are dropped and the
    // answer is still Ok.
    if (work_.sources) return QORResult::Ok;
    QORUdfOrderShapes(features);
    work_.sources = work_.selection = std::move(features);
    return QORResult::Ok;
}

QORResult QORUdfDuplicateAgentFormat::SetElementToDuplicate(const QORISpecObject_var& feature) {
    return feature ? SetListToDuplicate(QORListValQORBaseUnknown_var{feature}) : QORResult::Ok;
}

QORResult QORUdfDuplicateAgentFormat::SetCurrentFormat(const QORFormat* format) {
    if (!format || format == format_) return QORResult::False;
    // Reset clears the sources too, so they have to be set after the format. A null or unchanged
    // format returns before this and leaves the work as it is.
    Reset();
    format_ = format;
    return QORResult::Ok;
}

void QORUdfDuplicateAgentFormat::GetAvailableFormats(QORListPtrQORFormat& formats) const {
    formats.Append(format_);
    if (format_->GetName() != QORFormat::kLinked) return;
    for (const auto name : {QORFormat::kResult, QORFormat::kResultWithoutLink})
        formats.Append(QORFormat::GetRegisteredFormat(name));
}

void QORUdfDuplicateAgentFormat::SetUseInstantiateForDuplication(Route route) {
    route_ = EffectiveRoute(route, container_);
}

QORUdfDuplicateAgentFormat::Route QORUdfDuplicateAgentFormat::EffectiveRoute(Route route,
                                                                             const QORIContainer_var& container) {
    // The switch is applied before the test for a destination, so its outcome is tested as well:
    // CopyProtocol with the switch on and no paste target becomes MovableContents here and
    // CopyProtocol again below.
    if (route == Route::CopyProtocol && QORMmrLevelManagerCommon::SET_USE_INSTANTIATE_FOR_DUPLICATION.IsOn())
        route = Route::MovableContents;
    // Outside a part, too, there is no paste destination to move contents to.
    const QORIPrtContCCPManagement_var paste = container;
    if (route == Route::MovableContents && !(paste && paste->GetPasteDestination().target)) route = Route::CopyProtocol;
    return route;
}

QORResult QORUdfDuplicateAgentFormat::SetProductToDeleteDuringReset(const QORBaseUnknown_var& father,
                                                                    const QORBaseUnknown_var& product) {
    if (!father || !product) return QORResult::InvalidArgument;
    // Only noted here; it is Reset that removes the product.
    productToDelete_ = {father, product};
    return QORResult::Ok;
}

bool QORUdfDuplicateAgentFormat::IsSetUp() const {
    return container_ && work_.sources && !QORThoseAnswering<QORISpecObject>(*work_.sources).IsEmpty();
}

QORResult QORUdfDuplicateAgentFormat::ValidateListToDuplicate(Purpose purpose) {
    if (!IsSetUp()) return QORResult::Fail;
    const KnowledgePhase phase{KnowledgePhase::Copying};
    work_.placed = false;
    if (format_->IsResult()) return QORResult::Ok;

    ComputeExternalReference(purpose);
    // Set first, so that `Reset` also removes what a failed attempt has made.
    work_.pending = true;
    if (Failed(CreateCopies())) return QORResult::Fail;
    work_.copies = CopiesOf(QOROrEmpty(work_.sources));
    work_.selectionCopies = CopiesOf(QOROrEmpty(work_.selection));
    for (Entry& entry : work_.entries)
        entry.copyAttribute = {GetDuplicated(entry.attribute.GetOwner()), entry.attribute.GetName()};
    // Taken last, because LatestChange reads the copies as well as the sources. An earlier value
    // could make the copying itself look like a change to CanKeepCopies.
    work_.lastChange = LatestChange();
    return QORResult::Ok;
}

// Sources and copies must both be set, since they are read without a test; CanKeepCopies checks
// them before it calls this.
std::uint64_t QORUdfDuplicateAgentFormat::LatestChange() const {
    QORListValQORBaseUnknown_var features{*work_.sources};
    features.AppendAll(QORListValQORBaseUnknown_var{*work_.copies});
    return QORLatestChangeUnder(features);
}

bool QORUdfDuplicateAgentFormat::CanKeepCopies(const QORIContainer_var& container, Route route,
                                               Features features) const {
    if (!container || container != container_ || !work_.pending || !work_.sources || !work_.copies || work_.placed ||
        // A source, a copy or an input that has been deleted since leaves a gap that the lists do not show.
        std::ranges::any_of(*work_.sources, [](const auto& source) { return !source; }) ||
        std::ranges::any_of(*work_.copies, [](const auto& copy) { return !copy; }) ||
        std::ranges::any_of(work_.entries, [](const Entry& entry) { return !entry.oldInput; }) ||
        route_ != EffectiveRoute(route, container) ||
        std::ranges::any_of(work_.entries, [](const Entry& entry) { return entry.newInput || entry.replaced; }))
        return false;
    // In the order that `SetListToDuplicate` gives them.
    QORUdfOrderShapes(features);
    // Both the selection and the time of the last change must match what ValidateListToDuplicate
    // worked with; an edit to a source or to a copy makes the copies unfit for keeping.
    return work_.selection == features && work_.lastChange == LatestChange();
}

QORResult QORUdfDuplicateAgentFormat::CreateCopies() {
    QORBaseUnknown_Associations& table = work_.table ? *work_.table : work_.table.emplace();
    const Features sources = QORThoseAnswering<QORISpecObject>(QOROrEmpty(work_.sources));
    // GetDuplicated reads this same table, so it must exist by now. A source that has a copy from
    // before keeps it, and any other is entered with null.
    for (const auto& source : sources) table.Associate(source, GetDuplicated(source));

    const QORCopyContext context{container_, Context::TemplateCopy};
    // The copies get tags above all of their source's, which stored texts may still name.
    if (const auto origin = sources[1]->GetFeatContainer(); origin != container_)
        container_->SetMaxContainerSharpTag(origin->GetMaxContainerSharpTag() + 1);
    if (route_ != Route::CopyProtocol) return MechanicalInstantiate(QOROrEmpty(work_.selection));
    QORICutAndPastable_var(container_)->Create(table);
    return QORResult::Ok;
}

QORUdfDuplicateAgentFormat::Features QORUdfDuplicateAgentFormat::CopiesOf(const Features& sources) const {
    Features copies;
    for (const auto& source : sources) {
        // Sources without a copy are skipped, so positions may differ from those of the sources:
        // if the second of three has no copy, the copy of the third comes second.
        if (const auto copy = GetDuplicated(source)) copies.Append(copy);
    }
    return copies;
}

QORBaseUnknown_var QORUdfDuplicateAgentFormat::GetDuplicated(const QORBaseUnknown_var& source) const {
    if (!work_.table || !source) return nullptr;
    // Such a parameter is found through its father: the father's copy is looked up in the table
    // and asked for the parameter of the same attribute name. If that gives nothing, the
    // parameter's own entry counts.
    if (const QORICkeParm_var parameter = source; QORCke_IsNewLitt(parameter)) {
        const QORUnicodeString name = QORISpecObject_var(parameter)->GetOwningAttribute().GetName();
        if (auto copy = QORCke_GetParm(work_.table->IsAssociatedTo(QORCke_GetFather(parameter)), name)) return copy;
    }
    return work_.table->IsAssociatedTo(source);
}

QORResult QORUdfDuplicateAgentFormat::Duplicate(const QORPathElement& destination) {
    if (destination.IsEmpty() || !IsSetUp()) return QORResult::Fail;
    const KnowledgePhase phase{KnowledgePhase::Copying};
    if (format_->IsResult()) {
        PasteResults(destination);
        return QORResult::Ok;
    }
    // With either switch on, the copies are handled once before ValidateReplace and once after it;
    // otherwise the single call with Phase::Only does all the placing.
    const bool placesTwice = QORUdfLevelManager::CLONSET_QZM9.IsOn() || QORUdfLevelManager::CLONSET_QZM9SP1.IsOn();
    if (!work_.copies ||
        Failed(UpdateAssociationList(destination, placesTwice ? Phase::BeforeReplacement : Phase::Only)))
        return QORResult::Fail;
    ValidateReplace();
    return placesTwice ? UpdateAssociationList(destination, Phase::AfterReplacement) : QORResult::Ok;
}

void QORUdfDuplicateAgentFormat::PasteResults(const QORPathElement& destination) const {
    const Features sources = QORThoseAnswering<QORISpecObject>(QOROrEmpty(work_.sources));
    QORClipboard::Set(*format_, QORICutAndPastable_var(sources[1]->GetFeatContainer())->Extract(sources));
    QORICutAndPastable_var(container_)->Paste(QORClipboard::Get(*format_).BoundaryExtract(), destination, *format_);
}

QORResult QORUdfDuplicateAgentFormat::UpdateAssociationList(const QORPathElement& destination, Phase phase) {
    // Copies that are already placed are not placed again, and the call still succeeds.
    if (work_.placed) return QORResult::Ok;
    if (!work_.table) return QORResult::Fail;
    const KnowledgePhase copying{KnowledgePhase::Copying};
    const QORIPrtContCCPManagement_var paste = container_;
    const bool advanced = QORUdfLevelManager::CLONSET_QZM9SP1.IsOn();

    // With CLONSET_QZM9SP1 the second call only finishes the paste. With CLONSET_QZM9 alone it
    // takes the other branch and places the copies again.
    if (advanced && phase == Phase::AfterReplacement) {
        const QORCopyContext context{container_, Context::TemplateCompletion};
        if (const QORICutAndPastableAdvanced_var protocol = container_)
            protocol->FinishPaste(*work_.table, format_, destination);
    } else {
        // Comes before PlaceCopies, which may read the paste destination.
        if (paste) advanced ? PrepareRepeatedPaste(*paste) : paste->Synchronize();
        if (Failed(PlaceCopies(destination))) return QORResult::Fail;
        if (paste && !(advanced && repeats_)) paste->Synchronize();
    }
    // Stays false after the first of two calls; otherwise the second would return at the top
    // without doing its part.
    work_.placed = phase != Phase::BeforeReplacement;
    return QORResult::Ok;
}

void QORUdfDuplicateAgentFormat::PrepareRepeatedPaste(QORIPrtContCCPManagement& paste) const {
    // A destination that already has a target is kept and not synchronized again. The current
    // feature becomes the repeat target only if none is set, so later repeats do not move it.
    if (!paste.GetPasteDestination().target) {
        paste.Synchronize();
        if (repeats_ && !paste.GetRepeatTarget()) paste.SetRepeatTarget(QORPartOf(container_)->GetCurrentFeature());
    }
    paste.SetLeadingCopies(QOROrEmpty(work_.selectionCopies));
}

QORResult QORUdfDuplicateAgentFormat::PlaceCopies(const QORPathElement& destination) {
    const QORCopyContext context{container_, Context::TemplateCopy};
    if (route_ == Route::CopyProtocol) {
        if (!work_.table) return QORResult::Fail;
        QORICutAndPastable_var(container_)->Update(*work_.table, destination);
        return QORResult::Ok;
    }
    // Relies on EffectiveRoute, which grants MovableContents only to a container with a paste
    // target. Imports are updated only after the insertion has succeeded.
    const QORResult inserted = MechanicalInsert(QORIPrtContCCPManagement_var(container_)->GetPasteDestination());
    return Failed(inserted) ? inserted : MechanicalUpdateImports(QOROrEmpty(work_.selectionCopies));
}

QORResult QORUdfDuplicateAgentFormat::ValidateDuplicate() {
    // From here on Reset no longer removes the copies, EndDuplicate may drop the table and the
    // list of copies, and CanKeepCopies answers no.
    work_.pending = false;
    ForgetProductToDelete();
    return QORResult::Ok;
}
