/*
 * Takes one template through its placement: checks of the destination, renewal of the documents,
 * insertion, replacement of inputs, and then either completion or cancellation. SetDestination
 * fills work_, which Preview, Instantiate and End need and which Clean empties again. stage_
 * outlives work_ and decides whether a later SetDestination begins, merely confirms or refuses.
 * End and Cancel are the two ways out, and both restore the catalog link and finish with Clean.
 */
#include "DocumentPlacement.h"

#include "Messages.h"
#include "WZMUtilities/QORDocTemplateServices.h"
#include "document/QORDocumentServices.h"
#include "knowledge/QORICkeRelation.h"
#include "runtime/QOREnvironment.h"
#include "runtime/QORLevelFlags.h"
#include "runtime/QORScopeExit.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORUdfInstantiationError.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"
#include "view/QORFrmEditor.h"
#include "view/QORModelEvents.h"
#include "view/QORRecord.h"

namespace {

using Services = QORDocTemplateServices;
using Pass = PartNumberRenaming::Pass;

// When this is set, the destination is redrawn right after the insertion, and Reset leaves the
// templates of an ended placement in place.
constinit QOREnvironmentSwitch debugDte{"DebugDte"};

QORResult Refuse(const QORUnicodeString& reason) {
    QORUdfInstantiationError::Report(reason, QORUdfSeverity::Fatal);
    return QORResult::Fail;
}

/// A parameter that belongs to a feature goes only with that feature.
bool IsPieceOfAFeature(const QORICkeParm_var& parameter) {
    // Gives false for an object that is no parameter, for a parameter directly under a parameter
    // set, and for one that the user may delete.
    const QORISpecObject_var father = parameter ? QORCke_GetFather(parameter) : nullptr;
    return father && !father.Answers<QORICkeParameterSet>() && parameter->GetAccess() != QORCkeAccess::UserDeletable;
}

}  // namespace

namespace {

/// Closes those of the documents renewed for a cancelled placement that nothing else holds: that have no file and no
/// name, no lock and no editor, and that no other open document links into.
void CloseUnheld(const QORListPtrQORDocument& renewed) {
    const QORListPtrQORDocument open = QORDocumentServices::ListDocuments();
    QORListPtrQORDocument closing = renewed;
    closing.RemoveIf([&](const QORDocument_var& document) {
        // The test against the open documents comes first, so that one closed in the meantime is
        // not asked for anything further.
        return !open.Contains(document) || !document->GetStorageName().empty() || !document->GetName().IsEmpty() ||
               document->IsLocked() || QORFrmEditor::IsOpen(document);
    });
    // A document that stays keeps those that it links into.
    for (bool dropped = true; dropped;) {
        // Held means that some document outside the closing list points at this one. If an open X
        // links to A and A to B, A is dropped because of X, and B because of A, in the next pass
        // at the latest.
        const auto isHeld = [&](const QORDocument_var& document) {
            return std::ranges::any_of(QORDocumentsPointingAt(document),
                                       [&](const QORDocument_var& pointing) { return !closing.Contains(pointing); });
        };
        // The loop ends with the first pass that drops nothing. The list can only shrink, so that
        // pass is sure to come.
        const int before = closing.Size();
        closing.RemoveIf(isHeld);
        dropped = closing.Size() != before;
    }
    for (const auto& document : closing) QORDocumentServices::Close(document);
}

}  // namespace

DocumentPlacement::~DocumentPlacement() {
    // Cancel has to come first, because it adds the renewed documents to the list that is closed
    // below.
    if (work_) QORTry([this] { Cancel(); });
    // The template that was placed is among them, so they can go only with this object.
    try {
        // An exception that left a destructor would end the program, so it is caught here.
        CloseUnheld(cancelled_);
    } catch (...) {
        // They stay loaded until the session closes them.
    }
}

QORResult DocumentPlacement::SetDestination(const QORPathElement& pick) {
    if (pick.IsEmpty()) return QORResult::Fail;
    // Once a placement has begun, the documents are not renewed again; a further call only checks
    // that the pick is the same.
    if (stage_ != Stage::NotBegun) return Confirm(pick);
    DetachCatalogDescription();
    // Runs on each refusal and exception below. After a success it is dismissed, and the catalog
    // link stays detached until End or Cancel puts it back.
    QORScopeExit undo{[this] {
        RestoreCatalogDescription();
        documents_.Clean();
    }};

    if (QORUnicodeString failedPath; !documents_.Load(failedPath)) return Refuse(msg::kLoadFailed(failedPath));
    if (const auto refusal = RefusalOfDestination(pick)) return Refuse(*refusal);
    DocumentInputs inputs = ReadInputs();
    // Built while the parts still have their original contexts and inputs, since the sorting
    // depends on both.
    DesignContexts contexts{pick, owner_.GetTemplateProduct(), inputs, documents_};
    if (contexts.LacksContext()) return Refuse(msg::kSafeSaveInput());
    if (const auto refusal = RefusalOfRenewal(pick)) return Refuse(*refusal);

    // A beginning that fails part-way is taken back whole, so that the next placement can begin afresh.
    try {
        BeginInstanciate(pick, std::move(inputs), std::move(contexts));
    } catch (...) {
        // Does nothing if the failure came before work_ was filled; the guard above then does the
        // restoring and cleaning. If both run, the second restoring finds no saved link and has no
        // effect.
        Cancel();
        // Without this the next call would end in Confirm instead of beginning afresh.
        stage_ = Stage::NotBegun;
        throw;
    }
    undo.Dismiss();
    return QORResult::Ok;
}

QORResult DocumentPlacement::Confirm(const QORPathElement& pick) const {
    if (pick != path_) return Refuse("You have to restart the command, something wrong happened");
    // After a reset even the same pick is refused; while the placement is under way or has ended,
    // it is accepted without further work.
    return stage_ == Stage::WasReset ? Refuse(msg::kComboBoxError()) : QORResult::Ok;
}

std::optional<QORUnicodeString> DocumentPlacement::RefusalOfDestination(const QORPathElement& pick) {
    const QORIProduct_var destination = pick.GetLeaf();
    const QORIProduct_var product = owner_.GetTemplateProduct();
    if (!destination || !destination->GetReferenceProduct()) return msg::kProductLevel();
    // A part can take no component. The message depends on whether the pick led to the reference
    // itself or to an instance of it.
    if (Services::GetProductPart(destination))
        return destination->IsReference() ? msg::kProductLevel() : msg::kPartProduct();
    if (!product || !product->IsReference()) return msg::kComponent();
    return std::nullopt;
}

std::optional<QORUnicodeString> DocumentPlacement::RefusalOfRenewal(const QORPathElement& pick) {
    using enum DocumentSet::Status;
    // Collects the documents of all products from the root down to the pick, not just that of the
    // destination itself.
    DocumentSet::Documents destination;
    for (const auto& product : QORThoseAnswering<QORIProduct>(pick.FromRoot()))
        destination.Append(QORDocumentOf(product->GetReferenceProduct()));

    documents_.ForceExternalDocumentLinksResolution();
    const DocumentSet::Status status = documents_.CheckRegeneratePossible(destination);
    if (status == TemplateOpen) return msg::kOpenedTemplate();
    if (status == DocumentOpen) return msg::kOpenedDoc(DisplayPathsOf(documents_.Added()));
    if (status == Unavailable) return "Internal Error in Document Template Instanciation!!!";
    // The loaded documents are used up, so that what exists only in memory would be lost.
    if (std::ranges::any_of(documents_.GetDocumentsToRegenerate(),
                            [](const auto& it) { return it->GetStorageName().empty(); }))
        return msg::kUnsavedTemplate();
    // At this point the added documents are only reported, and the placement goes on.
    if (!documents_.Added().IsEmpty())
        QORUdfInstantiationError::Report(msg::kSameDocumentKO(DisplayPathsOf(documents_.Added())),
                                         QORUdfSeverity::None);
    return std::nullopt;
}

DocumentInputs DocumentPlacement::ReadInputs() const {
    QOROptionalObjects objects;
    QOROptionalTexts roles;
    DocumentInputs inputs;
    // A failed reading counts as a template without inputs.
    if (Failed(owner_.GetOldInputs(objects, roles))) return inputs;
    // Objects and roles are parallel lists that count from one. The reference kind is noted now,
    // while the old link is still there to be asked.
    for (int number = 1; number <= objects->Size(); ++number)
        inputs.Append({(*objects)[number], (*roles)[number], IsRefRef((*objects)[number])});
    return inputs;
}

void DocumentPlacement::BeginInstanciate(const QORPathElement& pick, DocumentInputs inputs, DesignContexts contexts) {
    stage_ = Stage::Begun;
    path_ = pick;
    // Asked before the renewal and used after it, so that the answer describes the template as it
    // was loaded.
    const bool isFileBased = documents_.WholeTemplateFileBased();
    documents_.RegenerateUUIDs();
    if (const QORIDtePDMIntegration_var manager = owner_.Feature(); manager && !isFileBased)
        manager->OnDocumentsRenewed();

    const QORIProduct_var product = owner_.GetTemplateProduct();
    QOROptionalObjects partNumbers;
    owner_.GetPartNumbers(partNumbers);
    // The part numbers of the root product are noted here, before AddComponent, so the new
    // instance is not yet among them.
    work_.emplace(Work{std::move(inputs),
                       std::move(contexts),
                       {QOROrEmpty(partNumbers), RootProduct()},
                       QORDteRerouteHelper{product}});
    // A part assembles nothing, so it holds no constraints.
    if (!Services::GetProductPart(product)) work_->reroute.GatherBlocs(product);
    // The clashes are resolved before the product enters the destination.
    RenamePartNumbers(Pass::First);

    newInstance_ = QORIAProducts_var(Destination())->AddComponent(product);
    if (debugDte.IsSet()) QORRedraw(Destination());
    // Has to follow the insertion, because contextual parts move to the reference product of the
    // new instance.
    work_->contexts.ChangeContext(newInstance_, owner_.unusedLinks_);
}

void DocumentPlacement::RenamePartNumbers(Pass pass) const {
    bool renamesAll = false;
    QORUnicodeString suffix;
    owner_.GetAutoRenamePartNumbers(renamesAll);
    owner_.GetAutoRenamePartNumbersSuffix(suffix);
    using enum PartNumberRenaming::Which;
    // The first pass always runs, if only for clashes. The later one runs only when all numbers
    // are to be renamed, and starts from the noted numbers with the suffix as it is by then.
    if (renamesAll || pass == Pass::First)
        Underway().partNumbers.Rename(renamesAll ? All : Clashing, suffix, pass, documents_);
}

void DocumentPlacement::DetachCatalogDescription() {
    const QORSpecAttribute link{options.catalogDescription, strExternalObject};
    // The link is kept here for RestoreCatalogDescription. Without one, the description is left
    // untouched.
    catalogLink_ = QORFarLinkOf(link);
    if (catalogLink_) QORDocumentServices::WithoutDirtying(link.GetOwner(), [&] { link.Unset(); });
}

void DocumentPlacement::RestoreCatalogDescription() {
    const QORSpecAttribute link{options.catalogDescription, strExternalObject};
    // The exchange makes a second call harmless, which matters because the guard in
    // SetDestination, End and Cancel can each get here.
    if (auto saved = std::exchange(catalogLink_, nullptr); saved && link)
        QORDocumentServices::WithoutDirtying(link.GetOwner(), [&] { link.SetFarLink(saved); });
}

void DocumentPlacement::ProcessVisu() const { QOREvents::Raise(Destination(), QORCreate, newInstance_); }

QORResult DocumentPlacement::Update() const {
    // Switched-off updates count as success, so End does not report a failure for them.
    if (!options.updates) return QORResult::Ok;
    const QORISpecObject_var product = QORUdfLevelManager::DTE_UPDATE.IsOn() ? RootProduct() : Destination();
    return OkOrFail(QORTry([&] { product->Update(); }));
}

void DocumentPlacement::Preview() {
    if (!work_) return;
    // The creation event is raised by the first preview only; later previews just update.
    if (!std::exchange(work_->wasPreviewed, true)) ProcessVisu();
    Update();
}

QORResult DocumentPlacement::Instantiate() {
    int acceptsMissing = 0;
    owner_.GetAcceptInstantiationWithNotAllInputs(acceptsMissing);
    const auto isMissing = [](const DocumentInput& input) { return !input.chosen; };
    // A missing input stops the instantiation unless the owner accepts that. Nothing has been
    // changed up to here, so the caller can supply the input and try again.
    if (!work_ || (acceptsMissing == 0 && std::ranges::any_of(work_->inputs, isMissing))) return QORResult::Fail;

    RenamePartNumbers(Pass::Later);
    // An input that was left open loses its link and keeps its old object as the chosen one. Each
    // old object is listed as obsolete all the same, and DeleteObsoleteObjects spares those still
    // in use.
    for (DocumentInput& input : work_->inputs) {
        if (isMissing(input)) {
            Isolate({input.old});
            input.chosen = input.old;
        }
        work_->obsolete.Append(input.old);
    }
    return QORResult::Ok;
}

QORResult DocumentPlacement::End() {
    if (!work_) return QORResult::Fail;
    // The names derive from the part numbers, which Instantiate has settled by now.
    RenameDocuments(documents_);
    ProcessVisu();
    QORUserServicesKnowledge::AdviseSpecificEvent(owner_.Feature(), QORUserServicesKnowledge::kInstantiation);
    RestoreCatalogDescription();
    // Has to precede the deletion, because it finds the inputs of a part through the documents of
    // their old objects.
    work_->contexts.ChangeContextForOptimalContext(RootProduct(), work_->inputs);
    DeleteObsoleteObjects();
    // A failed update does not stop the end of the placement; it only turns the result into False.
    const QORResult updated = Update();

    if (!documents_.External().IsEmpty()) {
        const QORUnicodeString opened = documents_.OpenExternalDocuments();
        if (!options.isSilent && !QORRecord::IsRunning())
            documents_.Post(QORCkeDelayedMessage::Kind::Information, msg::kExternal(opened));
    }
    // Comes last, because the steps above still read work_ and the external documents.
    Clean();
    stage_ = Stage::Ended;
    return OkOrFalse(Succeeded(updated));
}

void DocumentPlacement::DeleteObsoleteObjects() const {
    for (const auto& object : Underway().obsolete) {
        const auto uses = [&](const DocumentInput& input) { return input.chosen == object; };
        // If A was replaced by X while B was left open, A and B are both listed, but B is still
        // the chosen object of its input, so only A is deleted.
        if (!IsPieceOfAFeature(object) && std::ranges::none_of(Underway().inputs, uses)) Services::DeleteObject(object);
    }
}

void DocumentPlacement::Reset() {
    // What the clean-up and the update of the root would report tells of nothing that the user asked for.
    const QORCkeDelayedMessage::Silence quiet;
    // The stage is kept because the next line overwrites it. A placement that never began stays
    // NotBegun and can still be given a destination.
    const Stage stage = stage_;
    if (stage != Stage::NotBegun) stage_ = Stage::WasReset;
    if (work_) Cancel();
    // Only a placement that had ended leaves templates to remove; one that was under way has been
    // cancelled above.
    if (stage != Stage::Ended || debugDte.IsSet()) return;
    // Fetched first, because RemoveTemplates may take away the very feature that the owner stands
    // for.
    const QORISpecObject_var root = owner_.Root();
    RemoveTemplates();
    if (!root->IsUpToDate()) QORTry([&] { root->Update(); });
}

/// The renewed documents stay loaded, without a name and without any hold on the destination, as long as this object.
void DocumentPlacement::Cancel() {
    if (!work_) return;
    bool renamesAll = false;
    owner_.GetAutoRenamePartNumbers(renamesAll);
    // When all numbers are renamed automatically, the renewed documents keep their new ones.
    if (!renamesAll) work_->partNumbers.Restore();

    QORListValQORBaseUnknown_var chosen;
    for (const DocumentInput& input : work_->inputs) {
        if (input.chosen) chosen.Append(input.chosen);
    }
    // The old objects go in as well, since those that were replaced are no longer among the chosen
    // ones.
    chosen.AppendAll(work_->obsolete);
    // The new documents of an assembly keep no link at all, so that none of them holds the destination or another
    // document; a part keeps those that it had before it was placed.
    const bool rootIsPart = Services::GetProductPart(owner_.GetTemplateProduct()) != nullptr;
    Isolate(chosen, rootIsPart ? IsolationMode::Objects : IsolationMode::WholeDocuments);
    // The parts are reached through the new instance, so their contexts have to be cleared before
    // it is removed.
    for (const auto& part : QOROrEmpty(Services::GetAllParts(newInstance_)))
        if (documents_.HasOutsideContext(part))
            QORIPrdContext_var(PrdGiveDocRootProduct(QORDocumentOf(part)))->SetContext(std::nullopt);
    RemoveUdfFeature(newInstance_);
    QORRedraw(Destination());
    RestoreCatalogDescription();
    // Taken before Clean, which resets the document set that they come from. The destructor
    // decides later which of them to close.
    cancelled_.AppendAll(documents_.RenewedDocuments());
    Clean();
}

/// The new documents are no templates. The set goes too when it held nothing else.
void DocumentPlacement::RemoveTemplates() const {
    const QORIUdfFeatureSet_var set = owner_.Feature()->GetFather();
    if (!set) return;
    // The loop runs over a list taken beforehand, as each removal changes the set; the test for
    // emptiness below asks the set anew.
    const auto elements = QOROrEmpty(set->GetSetElements());
    for (const auto& element : elements) {
        if (element.IsAKindOf(kDocTemplate)) RemoveUdfFeature(element);
    }
    if (QOROrEmpty(set->GetSetElements()).IsEmpty()) RemoveUdfFeature(set);
}

void DocumentPlacement::Clean() {
    // The helper is cleared while it still exists. The reset then makes IsUnderWay false, and
    // Underway throws from here on.
    if (work_) work_->reroute.Clear();
    work_.reset();
    documents_.Clean();
}
