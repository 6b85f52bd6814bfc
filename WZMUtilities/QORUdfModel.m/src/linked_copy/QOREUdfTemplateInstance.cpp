/*
 * Lets a linked copy of a template be compared with its reference and have its inputs replaced.
 * Tables stored on the instance carry the work: pairs of tags relate sources to copies, and others
 * tell which attributes point at which input. Callers' positions pass through MapInputIndex, since
 * a narrowed comparison counts its matches instead, while the private helpers count the instance's
 * own inputs from 1. Locks on the reference's document are held from Init or BeginComparison until
 * the matching Reset or EndComparison.
 */
#include "linked_copy/QOREUdfTemplateInstance.h"

#include "Messages.h"
#include "definition/InputTables.h"
#include "knowledge/QORICkeRelation.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMfGraphServices.h"
#include "templates/QORUdfTypes.h"

namespace {

// An input can be lost without its link being null: a selection has no support left, an empty
// element has taken its place, or its name bears the mark of a deletion. The mark counts anywhere
// in the name, not just at its start.
bool IsLost(const QORISpecObject_var& input) {
    const QORIMfBRep_var selection = input;
    const QORICkeParm_var parameter = input;
    const QORUnicodeString deleted = msg::kDeletedPrefix();
    return (selection && !selection->GetSupport()) || input.IsAKindOf(kEmptyElement) ||
           (parameter && parameter->Name().Contains(deleted)) || input->GetName().Contains(deleted);
}

/// Lets a copy point again at the reference's input, from which the end of the duplication has cut it.
void Reattach(const QORSpecAttribute& attribute, const std::vector<InputEntry>& entries, const QORIContainer& origin) {
    // Both are read once, so the first object set does not change the decision for the entries
    // after it.
    const int size = attribute.GetListSize();
    const bool isEmpty = !attribute.TestAttributeValue();
    if (!isEmpty && (!attribute.IsList() || attribute.GetOwner().Answers<QORICkeRelation>())) return;
    for (const auto& [place, tag] : entries) {
        // With 2 elements left in a list, entries at positions 1 and 2 are skipped and one at 3 is
        // looked up by its tag; an empty attribute skips none.
        if (const auto input = isEmpty || place.position > size ? origin.FindByTag(tag) : nullptr)
            attribute.SetSpecObject(input);
    }
}

const auto registration = QORRegister<QOREUdfTemplateInstance>("QOREUdfTemplateInstance")
                              .On(kUdfTemplateInstance)
                              .As<QORIUdfComparison, QORIUdfFeatureInstance, QORIUdfClonsetInstance>();

}  // namespace

QORResult QOREUdfTemplateInstance::Init() {
    const QORISpecObject_var reference = ReferenceOfLinkedCopy(Self());
    if (!reference) return QORResult::Ok;
    // The lock taken here lasts beyond this call and is given back by Reset, so the reference's
    // document stays open while its objects are in use.
    BeginComparison();
    const std::vector<InputEntry> table = ReadInputRoleTable(Attribute(strUdfInputsRoleTable));
    for (const auto& holder : QORISpecAttrAccess_var(Self())->ListAttributes()) {
        if (!holder.GetName().StartsWith(strUdfInputSpec) || !holder.GetDesignated()) continue;
        std::vector<InputEntry> entries = table;
        // Leaves the entries recorded under this holder's name; the object to reattach goes into
        // the attribute that the holder designates.
        std::erase_if(entries, [&](const InputEntry& entry) { return entry.place.attribute != holder.GetName(); });
        Reattach(holder.GetDesignated(), entries, *reference->GetFeatContainer());
    }
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstance::Reset() {
    matches_.RemoveAll();
    isNarrowed_ = false;
    return EndComparison();
}

QORResult QOREUdfTemplateInstance::BeginComparison() {
    // Comparisons can nest: each adds its own lock on the document, and ending one leaves the
    // others in force.
    if (const QORDocument_var document = QORDocumentOf(ReferenceOfLinkedCopy(Self()))) locks_.emplace_back(document);
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstance::EndComparison() {
    if (!locks_.empty()) locks_.pop_back();
    return QORResult::Ok;
}

int QOREUdfTemplateInstance::OwnInputCount() const {
    int count = 0;
    Common().GetInputsNumber(count);
    return count;
}

QORISpecObject_var QOREUdfTemplateInstance::ValidInput(int own) const {
    const QORISpecObject_var input = Common().GetInput(own);
    // An input in another container than the feature's counts as missing, like a lost one; callers
    // get null for both.
    return input && input->GetFeatContainer() == Feature()->GetFeatContainer() && !IsLost(input) ? input : nullptr;
}

QORResult QOREUdfTemplateInstance::GetInputsNumber(int& count) {
    if (!isNarrowed_) return Common().GetInputsNumber(count);
    count = matches_.Size();
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstance::GetInputRole(int position, QORUnicodeString& role) {
    role = Common().GetInputRole(MapInputIndex(position));
    return OkOrFail(position >= 1 && position <= OwnInputCount());
}

QORResult QOREUdfTemplateInstance::GetInput(int position, QORBaseUnknown_var& input) {
    input = ValidInput(MapInputIndex(position));
    return OkOrFail(input != nullptr);
}

QORResult QOREUdfTemplateInstance::GetInput(const QORUnicodeString& role, QORBaseUnknown_var& input) {
    input = ValidInput(Common().GetInputPos(role));
    return OkOrFail(input != nullptr);
}

QORResult QOREUdfTemplateInstance::FilterInput(int position, const QORPathElement& pick, QORPathElement& filtered) {
    Common().FilterInput(MapInputIndex(position), pick, filtered);
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstance::FilterInput(const QORUnicodeString& role, const QORPathElement& pick,
                                               QORPathElement& filtered) {
    Common().FilterInput(Common().GetInputPos(role), pick, filtered);
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstance::SetNewInput(const QORUnicodeString& role, const QORPathElement& pick) {
    return ReplaceInput(Common().GetInputPos(role), pick);
}

QORResult QOREUdfTemplateInstance::SetNewInput(int position, const QORPathElement& pick) {
    return ReplaceInput(MapInputIndex(position), pick);
}

QORResult QOREUdfTemplateInstance::GetParameter(const QORUnicodeString& role, QORBaseUnknown_var& parameter) {
    parameter = Common().GetParameter(role);
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstance::GetParameters(QOROptionalObjects& parameters) {
    parameters = Common().GetParameters();
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstance::GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) {
    return Common().GetParameterRole(parameter, role);
}

// A linked copy offers no outputs: the count is 0 and GetOutput fails at any position.
QORResult QOREUdfTemplateInstance::GetOutputsNumber(int& count) {
    count = 0;
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstance::GetOutput(int, QORBaseUnknown_var& output) {
    output = nullptr;
    return QORResult::Fail;
}

const QORListValQORBaseUnknown_var& QOREUdfTemplateInstance::ReferenceInputs() {
    // They die when the reference's document is closed, and an object that did not build the instance never had
    // them. The reference's list leaves out what it has lost, so each is found by the tag that the build recorded
    // with its role, which neither a renamed nor a shared role changes.
    const bool areKnown = std::ranges::any_of(referenceInputs_, [](const auto& input) { return !!input; });
    if (const QORISpecObject_var reference = !areKnown ? ReferenceOfLinkedCopy(Self()) : nullptr) {
        QOROptionalObjects inputs;
        QOROptionalTexts roles;
        QORIUdfFeature_var { reference } -> GetListInputs(inputs, roles);
        const auto listed = QOROrEmpty(std::move(inputs));
        const auto& container = *reference->GetFeatContainer();
        // Emptied before refilling, so that position n is again input n.
        referenceInputs_.RemoveAll();
        for (int own = 1; own <= OwnInputCount(); ++own) {
            // Only the odd positions are read here: the text with the tag for input 1 is at 1, for
            // input 2 at 3 and for input 3 at 5.
            const QORISpecObject_var recorded =
                container.FindByTag(TagIn(Attribute(strUdfInputsRole).GetString(2 * own - 1)));
            const auto input =
                std::ranges::find_if(listed, [&](const auto& it) { return StandsForReferenceInput(recorded, it); });
            // A lost input leaves a null in its place. If the second of three is gone, the third
            // still stands at position 3.
            referenceInputs_.Append(recorded && input != listed.end() ? *input : nullptr);
        }
    }
    return referenceInputs_;
}

QORResult QOREUdfTemplateInstance::GetReferenceInput(int position, QORBaseUnknown_var& input) {
    // A position outside the list leaves `input` as the caller had it, and the result is Ok all
    // the same.
    if (const int own = MapInputIndex(position); ReferenceInputs().HasPosition(own)) input = ReferenceInputs()[own];
    return QORResult::Ok;
}

QORListValQORISpecObject_var QOREUdfTemplateInstance::Copies() const {
    const QORSpecAttribute table = Attribute(strTableAsso);
    Features copies;
    // Tags come in pairs, source then copy, so the copies sit at 2, 4, 6 and so on.
    for (int position = 2; position <= table.GetListSize(); position += 2) {
        const auto copy = Feature()->GetFeatContainer()->FindByTag(static_cast<QORTag>(table.GetInteger(position)));
        if (copy && !copy.IsAKindOf(kMechanicalInternalFeature)) copies.Append(copy);
    }
    // A copy that stands in more than one pair is listed once.
    copies.RemoveDuplicates();
    return copies;
}

QORResult QOREUdfTemplateInstance::GetCopiedComponents(QOROptionalObjects& copies) {
    if (const Features own = Copies(); !own.IsEmpty()) QOREnsure(copies).AppendAll(own);
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstance::CheckInputsValuated() {
    // An instance without inputs passes, as the range from 1 up to but not including 1 is empty.
    return OkOrFail(
        std::ranges::all_of(std::views::iota(1, OwnInputCount() + 1), [this](int own) { return !!ValidInput(own); }));
}

QORListValQORISpecObject_var QOREUdfTemplateInstance::PointedBy(int own) const {
    // Goes by the recorded tag and places rather than by the input itself, so it also serves for
    // an input that ValidInput turns down.
    const QORTag tag = TagIn(Attribute(strUdfInputsRole).GetString(2 * own - 1));
    Features pointed;
    for (const auto& [attribute, position] : QORUdfReadInputRoleTable(tag, Attribute(strUdfInputsRoleTable))) {
        if (const auto object = Attribute(attribute).GetSpecObject(position)) pointed.Append(object);
    }
    return pointed;
}

QORListValQORISpecObject_var QOREUdfTemplateInstance::InputObjects(int own) const {
    Features objects;
    // Both are listed, because the object pointed at may differ from its visible feature;
    // GetUnvaluatedInputObjects removes the duplicates that this brings.
    for (const auto& object : PointedBy(own)) objects.AppendAll({object, QORMecModServices::GetVisibleFeature(object)});
    return objects;
}

QORResult QOREUdfTemplateInstance::GetUnvaluatedInputObjects(Objects& objects) {
    Features found;
    for (int own = 1; own <= OwnInputCount(); ++own) {
        if (!ValidInput(own)) found.AppendAll(InputObjects(own));
    }
    found.RemoveDuplicates();
    objects.AppendAll(found);
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstance::GetComparedPart(QORUdfSide side, QORIPrtPart_var& part) {
    part = side == QORUdfSide::Reference  ? QORPartOf(ReferenceOfLinkedCopy(Self()))
           : side == QORUdfSide::Instance ? QORPartOf(Self())
                                          : nullptr;
    return OkOrFail(part != nullptr);
}

QORISpecObject_var QOREUdfTemplateInstance::LookUpInTable(const QORISpecObject_var& feature, QORUdfSide from) const {
    const bool fromReference = from == QORUdfSide::Reference;
    const QORISpecObject_var reference = ReferenceOfLinkedCopy(Self());
    const QORISpecObject_var here = fromReference ? reference : Feature();
    const QORISpecObject_var there = fromReference ? Feature() : reference;
    // A tag means nothing outside its container.
    if (!feature || !reference || feature->GetFeatContainer() != here->GetFeatContainer()) return nullptr;

    const QORSpecAttribute table = Attribute(strTableAsso);
    // Stops where no full pair is left. For a pair 10, 25, a reference feature with tag 10 leads
    // to the copy with tag 25, and from the instance 25 leads back to 10.
    for (int first = 1; first < table.GetListSize(); first += 2) {
        const auto source = static_cast<QORTag>(table.GetInteger(first));
        const auto copy = static_cast<QORTag>(table.GetInteger(first + 1));
        if (feature->GetTag() == (fromReference ? source : copy))
            return there->GetFeatContainer()->FindByTag(fromReference ? copy : source);
    }
    return nullptr;
}

QORResult QOREUdfTemplateInstance::GetCorrespondingObject(const QORBaseUnknown_var& object, QORUdfSide from,
                                                          QORBaseUnknown_var& counterpart) {
    const bool fromReference = from == QORUdfSide::Reference;
    if (!object || (!fromReference && from != QORUdfSide::Instance)) return QORResult::Fail;
    if (QORIPrtPart_var part = object) {
        // `part` comes in as the given object and goes out as the part of the other side.
        GetComparedPart(fromReference ? QORUdfSide::Instance : QORUdfSide::Reference, part);
        counterpart = part;
    } else {
        counterpart = LookUpInTable(object, from);
    }
    // Inputs are the last resort, matched by the same own number on both sides. The smaller count
    // bounds the loop, because the reference's list can be empty while the instance still has
    // inputs.
    for (int own = 1; !counterpart && own <= std::min(OwnInputCount(), ReferenceInputs().Size()); ++own) {
        const QORBaseUnknown_var theirs = ReferenceInputs()[own];
        const QORBaseUnknown_var ours = ValidInput(own);
        // `object` is not null here, so an input missing on its side does not match.
        if (object == (fromReference ? theirs : ours)) counterpart = fromReference ? ours : theirs;
    }
    return OkOrFail(counterpart != nullptr);
}
