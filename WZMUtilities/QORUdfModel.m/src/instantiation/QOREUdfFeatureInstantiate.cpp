/*
 * Copies the user feature template it is attached to into a destination part, lets the caller
 * replace inputs on that copy, and then inserts it into the feature tree. Choosing a destination
 * or place drops the earlier copy and makes a new one, except when the untouched copy still
 * serves. Until `Instantiate` runs, the copy has no father, and several methods use that to tell a
 * pending instance from a placed one. The expected order is destination, optional place, inputs,
 * `Instantiate`, name, then `EndInstantiate` to keep the result or `Reset` to undo it. The in-work
 * object of the part is shared state: it decides where the insertion lands, so the steps save and
 * restore it around the user's picks.
 */
#include "instantiation/QOREUdfFeatureInstantiate.h"

#include "Messages.h"
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORITerTechResUpdateEvents.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "document/QORIExternalLink.h"
#include "duplication/LinkCutting.h"
#include "feature/QORIAlias.h"
#include "feature/QORIDescendants.h"
#include "instantiation/InsertionPlace.h"
#include "instantiation/UserFeatureInsertion.h"
#include "knowledge/QORICkeRelation.h"
#include "knowledge/QORLqeServices.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORICutAndPastable.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMfGraphServices.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORIMetaInputs.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfInstantiationError.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"
#include "view/QORFrmEditor.h"
#include "view/QORModelEvents.h"

namespace {

using Common = QOREUdfFeatureCommon;

/// Reports why, when it answers false.
bool CheckPlace(const QORISpecObject_var& reference, const QORMmiDestination& place) {
    if (Succeeded(CheckInsertionPlace(reference, place))) return true;
    QORUdfInstantiationError::Report(QORUserServicesInstanciate::BuildDestinationError(reference, place),
                                     QORUdfSeverity::Error);
    return false;
}

// Searches every container of the document, and skips the feature itself, so giving a feature the
// name it already bears is not a clash.
bool IsNameOfAnother(const QORDocument_var& document, const QORUnicodeString& name, const QORISpecObject_var& feature) {
    return std::ranges::any_of(document->ListContainers(), [&](const QORIContainer_var& container) {
        return std::ranges::any_of(container->FindByName(name),
                                   [&](const auto& namesake) { return namesake != feature; });
    });
}

// Initialised when the library is loaded; this is what ties the class to `kUdfFeature` for the two
// interfaces named here.
const auto registration = QORRegister<QOREUdfFeatureInstantiate>("QOREUdfFeatureInstantiate")
                              .On(kUdfFeature)
                              .As<QORIUdfInstantiate, QORIUdfUIInstantiate>();

}  // namespace

// Makes the part the destination and copies the template at once, so inputs can be set right after
// a successful return. `destinationPath` is left as it was when the pick leads to no product.
QORResult QOREUdfFeatureInstantiate::SetDestinationPath(const QORPathElement& pick, QORPathElement& destinationPath,
                                                        QORBaseUnknown_var& destination) {
    const KnowledgePhase phase{KnowledgePhase::Copying};
    const DestinationPart found = QORUdfFindDestinationPart(pick, IfNoPart::CreateOne);
    if (!found.part) return QORResult::Fail;
    if (found.product) destinationPath = QORUdfPathAnalyse::FromElemToPath(found.product, pick);
    destination = found.part;
    // The lock is held from here until `EndInstantiate` or `Reset`, and is taken before the copy
    // so that it covers the reading of the template.
    templateLock_.Take(Reference());
    MoveTo(found);
    RememberInsertionPoint();
    return CopyReference();
}

// Proposes the current feature of the picked part, or of the present destination when the pick is
// empty. It changes neither the destination nor the instance, so the result has to be handed to
// `SetDestinationPathOfInsertion` to take effect.
QORResult QOREUdfFeatureInstantiate::GetDefaultDestinationOfInsertion(const QORPathElement& pick, QORPathElement& path,
                                                                      QORUnicodeString& mode) {
    path = {};
    mode = {};
    const QORIPrtPart_var part = pick.IsEmpty() ? destination_.part : pick.FindElement<QORIPrtPart>();
    const QORMmiDestination place = QORMmiDestination::At(part ? part->GetCurrentFeature() : nullptr);
    if (!place.target) QORUdfInstantiationError::Report({}, QORUdfSeverity::Error);
    if (!place.target || !AcceptsPlace(place)) return QORResult::Fail;
    path = QORUdfPathAnalyse::FromElemToPath(place.target, QORPathElement{part});
    mode = ModeOf(place.position);
    return QORResult::Ok;
}

QORResult QOREUdfFeatureInstantiate::SetDestinationPathOfInsertion(const QORPathElement& path,
                                                                   const QORUnicodeString& mode) {
    // Any mode other than `kInsertInside`, an empty one included, is read as "after".
    const QORMmiDestination place{path.FindElement<QORISpecObject>(),
                                  mode == kInsertInside ? QORMmiPositioning::Inside : QORMmiPositioning::After};
    place_ = {};
    // The instance itself would go with the new copy, and take the place with it.
    if (!place.target || place.target == instance_) {
        QORUdfInstantiationError::Report({}, QORUdfSeverity::Error);
        return QORResult::Fail;
    }
    // The checks stop at the first refusal. They run before anything is moved, so a refused place
    // leaves the existing instance and destination as they were, with no place chosen.
    if (!CheckCanBeInWork(place.target) || !CheckIsNotInUnorderedSet(place.target) || !AcceptsPlace(place))
        return QORResult::Fail;

    const QORIPrtPart_var part = QORPartOf(place.target);
    // Choosing another place in the same part does not need a new copy while the present one is
    // unplaced, has no set inputs and is unchanged.
    if (KeepsInstanceFor(part)) {
        place_ = {};
    } else {
        // For the same part the whole `destination_` is passed on, so the product and father
        // product recorded with it are not lost. Another part comes without them, as it was not
        // made for this insertion.
        MoveTo(part == destination_.part ? destination_ : DestinationPart{part, nullptr, nullptr});
        if (Failed(CopyReference())) return QORResult::Fail;
    }
    // This follows the copy because `RememberInsertionPoint` reads the current feature, which must
    // be the chosen target by then. `place_` is set last since `MoveTo` clears it.
    QORUdfSetInWorkObject(place.target);
    RememberInsertionPoint();
    place_ = place;
    return QORResult::Ok;
}

bool QOREUdfFeatureInstantiate::AcceptsPlace(const QORMmiDestination& place) { return CheckPlace(Reference(), place); }

void QOREUdfFeatureInstantiate::MoveTo(const DestinationPart& destination) {
    // The old instance goes first, while `currentForReset_` still belongs to the former
    // destination; the new current feature is recorded at the end.
    RemoveInstance();
    place_ = {};
    // When the same part comes again and it was created for this insertion, the old record stays,
    // because it is the one that says the part must be removed on a reset. The product is
    // therefore removed just when the destination moves to a different part, or to none.
    if (destination.part != destination_.part || !destination_.created) {
        const DestinationPart former = std::exchange(destination_, DestinationPart{destination});
        if (former.created) QORUdfRemoveProduct(former.fatherProduct, former.product);
    }
    if (destination_.part) currentForReset_ = destination_.part->GetCurrentFeature();
}

// Does nothing without an instance, so it can be called repeatedly. Afterwards the current feature
// is what it was before the instance was made, and the set inputs are forgotten.
void QOREUdfFeatureInstantiate::RemoveInstance() {
    if (!instance_) return;
    // A formula that the user has put on a parameter lies outside the instance, and would be left without its output.
    for (const auto& parameter : QORThoseAnswering<QORICkeParm>(instance_->ListTree())) {
        if (const QORISpecObject_var formula = parameter->Relation(); formula && !formula->IsUnder(instance_))
            RemoveUdfFeature(formula);
    }
    RemoveUdfFeature(instance_);
    QORUdfSetInWorkObject(currentForReset_);
    ForgetInstance();
}

// Reads `destination_`, so `MoveTo` must have run before. A copy within the template's own
// document needs no right; the right is asked for when the documents differ.
bool QOREUdfFeatureInstantiate::CheckDocumentRights() const {
    const QORDocument_var origin = QORDocumentOf(Self());
    if (origin == QORDocumentOf(destination_.Container()) ||
        QORMmrRightServices::IsAllowed(origin, QORMmrRightServices::Right::CopyToOtherDocuments))
        return true;
    QORUdfInstantiationError::Report(msg::kMfErrImportPasteDRMRights(), QORUdfSeverity::Fatal);
    return false;
}

// Output numbers start at 1. With three outputs of which the second is null, the loop passes 1,
// reports the role of 2 and answers false without looking at 3. A reference that does not answer
// `QORIUdfFeatureUser` has an empty list, and so passes.
bool QOREUdfFeatureInstantiate::HasAllItsOutputs() const {
    const QORIUdfFeatureUser_var user = Reference();
    QOROptionalObjects outputs;
    if (user) user->GetOutputs(outputs);
    const auto all = QOROrEmpty(std::move(outputs));
    for (int number = 1; number <= all.Size(); ++number) {
        if (all[number]) continue;
        QORUnicodeString role;
        user->GetOutputRole(number, role);
        QORUdfInstantiationError::Report(msg::kErrorLostOutput(GetUdfSpecDisplayName(Reference()), role),
                                         QORUdfSeverity::Fatal);
        return false;
    }
    return true;
}

// Expects the destination to be set and the earlier instance to be removed by `MoveTo`. On failure
// `instance_` stays null, and the methods that need an instance then see that there is none.
QORResult QOREUdfFeatureInstantiate::CopyReference() {
    if (!HasAllItsOutputs()) return QORResult::Fail;
    const KnowledgePhase phase{KnowledgePhase::Copying};
    const QORIContainer_var container = destination_.Container();
    if (!CheckDocumentRights()) return QORResult::Fail;
    // The new copy still stands on the template's inputs, so no number may count as set by the
    // caller.
    setInputs_.RemoveAll();
    try {
        instance_ = MakeInstance(container);
    } catch (const QORError& error) {
        // The dialog shows why there is nothing to place.
        QORUdfInstantiationError::Report(error.GetNLSMessage(), QORUdfSeverity::Fatal);
        return QORResult::Fail;
    }
    if (QORUILevelManager::AUTONAME_FOR_UDF.IsOn()) NameComponentsInDestination(instance_);

    // The table pairs each source object with its copy. Links are redirected with it first, then
    // the properties are carried over pair by pair.
    const QORBaseUnknown_Associations table = FillWholeList(Reference(), instance_);
    UpdateLinks(instance_, table);
    for (const auto& [source, copy] : table) QORUserServices::TransferProperties(source, copy);
    // Taken last, so that the naming, link and property changes above are not mistaken for later
    // edits by `KeepsInstanceFor`.
    instanceMadeAt_ = QORLatestChangeUnder({instance_, Reference()});
    return QORResult::Ok;
}

bool QOREUdfFeatureInstantiate::KeepsInstanceFor(const QORIPrtPart_var& part) const {
    // An instance with a father is already placed, and one with set inputs has been changed by the
    // caller; neither can stand in for a fresh copy.
    if (!instance_ || !part || part != destination_.part || !setInputs_.IsEmpty() || instance_->GetFather())
        return false;
    // Made one by one: a list made from braces whose making fails would free its handles twice.
    QORListValQORBaseUnknown_var watched;
    watched.Append(instance_);
    watched.Append(Reference());
    return instanceMadeAt_ == QORLatestChangeUnder(watched);
}

// With the level flag on and a self-contained destination document, the document's local
// counterpart of the reference is copied. When none is obtained, `model` stays null and the
// reference itself is the source.
QORISpecObject_var QOREUdfFeatureInstantiate::MakeInstance(const QORIContainer_var& container) const {
    QORISpecObject_var model;
    if (const QORISelfContainedDocument_var document =
            QORUdfLevelManager::USERFEATURE_LOCALREF.IsOn() ? QORDocumentOf(container) : nullptr) {
        QORTry([&] { model = document->GetLocalCounterpart(Reference()); });
    }
    return QORUserServicesInstanciate::MechanicalInstanciateForCopy(model ? model : Reference(), container);
}

void QOREUdfFeatureInstantiate::NameComponentsInDestination(const QORISpecObject_var& placed) const {
    QORUdfDuplicateComponents found;
    QORIUdfExternalView_var(placed)->GetDuplicateComponents(found, /*isLast=*/true);
    for (const auto& component : found.components) {
        // The instance has no father yet, so the part that the names must suit is given
        // explicitly.
        if (component.Answers<QORIGeometricalElement>()) component->SetAutoNameFather(destination_.part);
    }
}

// If the number of inputs cannot be read, both lists are left as they came in and the answer is
// still Ok. With three inputs of which the second is lost, the list is first, empty, third, and
// the third keeps the number 3.
QORResult QOREUdfFeatureInstantiate::GetListInputs(std::optional<QORListValQORISpecObject_var>& inputs,
                                                   QOROptionalTexts& roles) {
    // Numbered as `SetNewInput` numbers them: an input that the template has lost keeps its place, empty, so that
    // the inputs after it are not taken for the one before.
    const Common common{Self()};
    int count = 0;
    if (Failed(common.GetInputsNumber(count))) return QORResult::Ok;
    for (int number = 1; number <= count; ++number) {
        QOREnsure(inputs).Append(QORISpecObject_var{common.GetInput(number)});
        QOREnsure(roles).Append(common.GetInputRole(number));
    }
    return QORResult::Ok;
}

QORBaseUnknown_var QOREUdfFeatureInstantiate::GetOldInput(int number) { return Common{Self()}.GetInput(number); }

// An input that the caller has not set gives null, although the instance still stands on the
// template's input there. Without an instance `setInputs_` is empty, so the instance is not
// reached.
QORBaseUnknown_var QOREUdfFeatureInstantiate::GetNewInput(int number) {
    return setInputs_.Contains(number) ? Common{instance_}.GetInput(number) : nullptr;
}

QORResult QOREUdfFeatureInstantiate::FilterInput(int number, const QORPathElement& pick, QORPathElement& filtered) {
    // What comes after the place of insertion is not there yet when the placed feature is built. The copy of a user
    // feature tells that itself; that of the newer kind hangs from its result, and so the place is asked here.
    const QORIBRepAccess_var cell = pick.GetLeaf();
    // A picked face or edge stands for the feature that supports it; any other pick is compared as
    // the object itself.
    const QORISpecObject_var picked = cell ? cell->GetSupport() : QORISpecObject_var{pick.GetLeaf()};
    const QORISpecObject_var place = destination_.part ? destination_.part->GetCurrentFeature() : nullptr;
    // The refusal is told by leaving `filtered` untouched, not by the result, which is Ok either
    // way. A caller must pass an empty path and look at whether it was filled. When the current
    // object is a body or set, there is no position to compare with, and the test is skipped.
    if (picked && place && !place.Answers<QORIBasicTool>() && QORComesAfter(picked, place)) return QORResult::Ok;
    Common{instance_}.FilterInput(number, pick, filtered);
    return QORResult::Ok;
}

QORResult QOREUdfFeatureInstantiate::SetNewInput(int number, const QORPathElement& pick) {
    const KnowledgePhase phase{KnowledgePhase::Copying};
    // What the test of a pick refuses, such as a feature that comes after the place of insertion, is not set either.
    QORPathElement filtered;
    // The qualified name runs the filter of this class even if a derived class overrides it.
    QOREUdfFeatureInstantiate::FilterInput(number, pick, filtered);
    if (filtered.IsEmpty()) return QORResult::Fail;
    if (!Common{instance_}.ManageNewInput(number, pick, QORUdfReplaceMode::Apply)) return QORResult::Fail;
    // Setting the same input again keeps its number in the list once.
    if (!setInputs_.Contains(number)) setInputs_.Append(number);
    return QORResult::Ok;
}

// `setInputs_` goes along to tell which inputs the caller has set. A destination that is not a
// specification object is replaced by the destination part.
QORResult QOREUdfFeatureInstantiate::UseIdenticalName(const QORBaseUnknown_var& destination) {
    return QORUserServicesInstanciate::UseIdenticalName(
        instance_, setInputs_,
        destination.Answers<QORISpecObject>() ? destination : QORBaseUnknown_var{destination_.part});
}

int QOREUdfFeatureInstantiate::GetInputNumber(const QORUnicodeString& role) { return Common{Self()}.GetInputPos(role); }

QORUnicodeString QOREUdfFeatureInstantiate::GetNlsRole(const QORUnicodeString& role) {
    return ::GetNlsRole(Self(), role);
}

// The two lists run in parallel: the role at a position belongs to the parameter at that position.
// Both stay without a value when there is no instance or it gives no parameters, which also keeps
// the loop from using a null `instance`.
QORResult QOREUdfFeatureInstantiate::GetParameters(QOROptionalObjects& parameters, QOROptionalTexts& roles) {
    parameters.reset();
    roles.reset();
    const QORIUdfFeatureInstance_var instance = instance_;
    if (instance) instance->GetParameters(parameters);
    if (!parameters) return QORResult::Ok;
    QORListValQORUnicodeString& named = roles.emplace();
    for (const auto& parameter : *parameters) {
        QORUnicodeString role;
        instance->GetParameterRole(parameter, role);
        named.Append(role);
    }
    return QORResult::Ok;
}

QORResult QOREUdfFeatureInstantiate::GetExternalLinks(QOROptionalObjects& links) {
    links = QORExternalLinksObject{instance_}.GetExternalLinks();
    return QORResult::Ok;
}

void QOREUdfFeatureInstantiate::RememberInsertionPoint() {
    const QORIMechanicalFeature_var current = destination_.part->GetCurrentFeature();
    // Null when the current object is a body or set, or when nothing follows the current feature;
    // `RestoreInsertionPoint` then goes by the place or the current feature.
    successor_ = current && !current.Answers<QORIBasicTool>() ? current->GetNext() : nullptr;
}

// Puts the insertion point back after the user may have added features. Say A was current and C
// followed it, and a sketch S was added after A: the feature before C is now S, so S becomes
// current and the instance lands between S and C.
void QOREUdfFeatureInstantiate::RestoreInsertionPoint() const {
    const QORISpecObject_var current = destination_.part->GetCurrentFeature();
    // A chosen body or set is itself the place, so it is made current whatever was remembered as
    // successor.
    if (place_.target.Answers<QORIBasicTool>()) {
        QORUdfSetInWorkObject(place_.target);
    } else if (successor_ && successor_->GetFather()) {
        if (const auto before = QORFeatureBefore(successor_->GetFather(), successor_)) QORUdfSetInWorkObject(before);
    } else if (const QORISpecObject_var last = place_.target ? place_.target : current;
               last && !last.Answers<QORIBasicTool>()) {
        QORUdfSetInWorkObject(last->GetFather());
    }
}

// Relies on the current feature that `RestoreInsertionPoint` has just set. A solid goes into its
// body by its own interface, and other features are tried as a sketch-like insertion, with placing
// at the current feature as the fallback.
void QOREUdfFeatureInstantiate::Insert() const {
    // A set is current both for "inside" it and for "after" it, so only the chosen place can tell which is meant.
    const bool afterASet = place_.position == QORMmiPositioning::After && place_.target.Answers<QORIBasicTool>();
    if (const QORIPrtProceduralView_var solid = instance_) {
        solid->InsertInBody(nullptr);
    } else if (afterASet) {
        QORMmrPlace(instance_, place_);
    } else if (Failed(QORUdfInsertSketchInstance(instance_))) {
        QORMmrPlace(instance_, QORMmiDestination::At(destination_.part->GetCurrentFeature()));
    }
}

QORResult QOREUdfFeatureInstantiate::Instantiate(const QORBaseUnknown_var&) {
    if (!instance_) return QORResult::Fail;
    // A father means that the instance is already inserted, so a second call succeeds without
    // inserting it twice.
    if (instance_->GetFather()) return QORResult::Ok;
    const KnowledgePhase phase{KnowledgePhase::Copying};
    instance_->SetAutoNameFather(destination_.part);
    Common{instance_}.CreateActivity(true);
    // Must come before `Insert`, which goes by the current feature. The creation event must come
    // after it, as it is raised on the father that the insertion gives.
    RestoreInsertionPoint();
    Insert();
    QOREvents::Raise(instance_->GetFather(), QORCreate, instance_);
    RestoreComponents(instance_);
    // Until the end, inputs are picked on the body as it is before the new feature.
    if (const QORIShapeFeatureBody_var solid = instance_) QORUdfSetInWorkObject(solid->GetPreviousShapeFeature());
    return QORResult::Ok;
}

QORResult QOREUdfFeatureInstantiate::SetDisplayName(const QORUnicodeString& name) { return GiveName(instance_, name); }

// The product made or found for the destination is renamed first, and keeps the new name even if
// the alias is then refused. Without a current editor no search for namesakes is made.
QORResult QOREUdfFeatureInstantiate::GiveName(const QORISpecObject_var& placed, const QORUnicodeString& name) const {
    if (destination_.product) destination_.product->SetName(name);
    const QORIAlias_var alias = placed;
    if (!alias) return QORResult::Ok;
    if (const QORFrmEditor* editor = QORFrmEditor::GetCurrentEditor();
        editor && IsNameOfAnother(editor->GetDocument(), name, placed)) {
        QORUdfInstantiationError::Report(msg::kWarningNaming(name), QORUdfSeverity::Warning);
        return QORResult::Fail;
    }
    alias->SetAlias(name);
    return QORResult::Ok;
}

// Makes the result final. Its failure for an instance that is not inserted changes nothing, so the
// caller can still call `Instantiate` or `Reset`.
QORResult QOREUdfFeatureInstantiate::EndInstantiate() {
    // An instance that was never inserted would stay in the document, and pass for a reference.
    if (instance_ && !instance_->GetFather()) return QORResult::Fail;
    const KnowledgePhase phase{KnowledgePhase::Copying, /*closeWith=*/KnowledgePhase::Finished};
    if (instance_) {
        QORUdfSetInWorkObject(instance_);
        QORUserServicesKnowledge::AdviseSpecificEvent(instance_, QORUserServicesKnowledge::kInstantiation);
    }
    if (const QORITerTechResUpdateEvents_var results = Reference()) results->Watch(nullptr);
    if (instance_) {
        DropDefinitionOnlyAttributes();
        LinkToReference();
        StandMetaInputsOnInstance();
        // The instance must open and update on a machine that has never seen the template's document.
        CutLinksInto(QORDocumentOf(Reference()));
        // Forgetting the destination hands the part over for good: the destructor calls `Reset`,
        // which would otherwise remove a part that was created for the instance. Without an
        // instance the record stays, so that such a part is still removed.
        destination_ = {};
    }
    // From here `RemoveInstance` has nothing to act on, so a later `Reset` cannot delete the
    // finished feature.
    ForgetInstance();
    templateLock_.Release();
    return QORResult::Ok;
}

void QOREUdfFeatureInstantiate::DropDefinitionOnlyAttributes() const {
    for (const auto* name : {&strUdfComponentsTable, &strUdfPreview, &strUdfPreviewExternal})
        QORSpecAttribute{instance_, *name}.Unset();
}

void QOREUdfFeatureInstantiate::StandMetaInputsOnInstance() const {
    // The copy took the reference's meta-inputs along, standing on the reference's inputs, which are cut next.
    QORTemplateServices::CopyMetaInputsOnInstance(Reference(), instance_);
}

void QOREUdfFeatureInstantiate::LinkToReference() const {
    // With the flag off, the instance gets neither the link to the reference nor its version.
    if (!QORUdfLevelManager::USERFEATURE_LINK_REFERENCE.IsOn()) return;
    QORISpecAttrAccess_var(instance_)
        ->AddAttribute(QORISpecAttrKey::Single(strUdfRef, QORAttrKind::External))
        .SetSpecObject(Reference());
    // Asking the reference for a version that it has never had would write one, and so change the template's document.
    const QORIUdfFeatureUserEdit_var versioned = instance_;
    versioned->GetVersion();
    versioned->SetVersion(QORSpecAttribute{Reference(), strUdfVersion}.GetInteger());
}

void QOREUdfFeatureInstantiate::CutLinksInto(const QORDocument_var& document) const {
    // In the template's own document the links are internal ones and stay.
    if (document == QORDocumentOf(instance_)) return;
    for (const auto& feature : QORISpecScan_var(instance_)->Scan()) {
        // The selection under an import is how that import reaches into another part, which may be the template's.
        if (feature.Answers<QORIMfBRep>() && feature->GetFather().Answers<QORIMechanicalImportInternal>()) continue;
        std::ranges::for_each(LinksInto(document, feature), Cut);
    }
}

void QOREUdfFeatureInstantiate::ForgetInstance() {
    instance_ = nullptr;
    instanceMadeAt_.reset();
    setInputs_.RemoveAll();
}

// Removes the pending instance. A part created for it goes too, as moving to an empty destination
// removes the former product; a part that was there before remains the destination, so a new copy
// can be made in it.
QORResult QOREUdfFeatureInstantiate::Reset() {
    MoveTo(destination_.created ? DestinationPart{} : destination_);
    templateLock_.Release();
    return QORResult::Ok;
}

QORResult QOREUdfFeatureInstantiate::GetPreviewInterfaces(QORString& interfaceName, QORUdfPreviewMode& mode) {
    interfaceName = k3DVisu;
    mode = QORUdfPreviewMode::Geometry3D;
    return QORResult::Ok;
}

QORResult QOREUdfFeatureInstantiate::GetPreviewObject(QORBaseUnknown_var& object) {
    object = QORPartOf(Self());
    return QORResult::Ok;
}

// Gives the body of an instance that is solid and up to date. Otherwise `object` is left alone and
// the result is Fail.
QORResult QOREUdfFeatureInstantiate::GetToHLObject(QORBaseUnknown_var& object) {
    const QORBody_var solid =
        instance_.Answers<QORIShapeFeatureBody>() && instance_->IsUpToDate() ? QORBodyOf(instance_) : nullptr;
    if (solid) object = solid;
    return OkOrFail(solid != nullptr);
}

// The result is Ok even if the update has errors; what went wrong is left to the report.
QORResult QOREUdfFeatureInstantiate::UpdateAndReport(QORUpdateUI::Report mode) const {
    QORUpdateUI update;
    update.AddElement(instance_);
    update.Run();
    update.CreateReport(mode);
    return QORResult::Ok;
}

// Appends to whatever the caller's list already holds, and leaves the list untouched when there is
// no instance.
QORResult QOREUdfFeatureInstantiate::GetInstantiatedElements(QOROptionalObjects& elements) {
    if (instance_) QOREnsure(elements).Append(instance_);
    return OkOrFail(instance_ != nullptr);
}

QORResult QOREUdfFeatureInstantiate::SupportsRerouteProcess() {
    return OkOrFail(QORUdfLevelManager::UDF_PROTO("REROUTEBREP").IsOn());
}
