/*
 * Fills a linked copy from its reference and records what comparison and replacement need later.
 * Build either duplicates the reference's components through an agent or takes over the lists of a
 * duplication that the reference already holds. Duplicate reads pairs, roles, parameters and
 * inputs from the agent while it still has them, and only then validates and ends the duplication.
 * Pairs and roles go into attributes of the instance, whereas the replace objects live in this C++
 * object alone.
 */
#include "WZMUtilities/QORUdfDuplicateAgentFormat.h"
#include "definition/InputTables.h"
#include "instantiation/DialogParameters.h"
#include "linked_copy/QOREUdfTemplateInstance.h"
#include "runtime/QORScopeExit.h"
#include "templates/QORUdfServices.h"
#include "view/QORINavigateObject.h"

namespace {

using Agent = QORUdfDuplicateAgentFormat;

// Each input goes in just before the first one already placed that its ListBuiltOn contains, or at
// the end if there is none. With A, B placed and C naming B, the offset is 1, the 1-based position
// 2, and the result A, C, B.
QORListValQORISpecObject_var InStructureOrder(const QORListValQORISpecObject_var& inputs) {
    QORListValQORISpecObject_var ordered;
    for (const auto& input : inputs) {
        const QORIStructureAnalyse_var structure = input;
        const auto related = structure ? structure->ListBuiltOn() : QORListValQORISpecObject_var{};
        const auto next = std::ranges::find_if(ordered, [&](const auto& other) { return related.Contains(other); });
        ordered.InsertAt(static_cast<int>(next - ordered.begin()) + 1, input);
    }
    return ordered;
}

}  // namespace

// Only `input` is stripped of its ghost and slave before the comparison, so the two arguments
// cannot be swapped.
bool StandsForReferenceInput(const QORBaseUnknown_var& collected, const QORBaseUnknown_var& input) {
    return QORUdfServicesReplace::AreIdenticalFeature(collected, WithoutSlave(WithoutGhost(input)));
}

QORResult QOREUdfTemplateInstance::BuildFromReference(const QORBaseUnknown_var& reference, bool duplicate) {
    if (!reference.Answers<QORIUdfFeature>()) return QORResult::Fail;
    const QORIPrtPart_var part = QORPartOf(Self());
    // Noted before the build and set again after it, whether the build succeeds or not. Without a
    // part or a current feature there is nothing to put back.
    const QORISpecObject_var current = part ? part->GetCurrentFeature() : nullptr;
    return QORThenAlways([&] { return Build(reference, duplicate); },
                         [&] {
                             if (current) QORIPrtManagement_var(part)->SetCurrentFeature(current);
                         });
}

QORResult QOREUdfTemplateInstance::Build(const QORBaseUnknown_var& reference, bool duplicate) {
    QORUnicodeString iconName = "I_Template";
    if (const QORIIcon_var icon = reference) icon->GetIconName(iconName);
    QORIIcon_var(Self())->SetIconName(iconName);
    Attribute(strRefTemplate).SetSpecObject(reference);
    // Lets RecordRoles take the reference's present inputs; it leaves a filled list alone, so a
    // second build would otherwise keep the old ones.
    referenceInputs_.RemoveAll();
    if (duplicate) return Duplicate(reference);

    // The copies come first in this call and second in RecordPairs. A reference without the
    // private interface leaves both lists empty, which records no pair and still counts as
    // success.
    QOROptionalObjects copies;
    QOROptionalObjects sources;
    if (const QORIUdfInstantiatePrivate_var instantiation = reference)
        instantiation->GetDuplicationLists(copies, sources);
    RecordPairs(QOROrEmpty(sources), QOROrEmpty(copies));
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstance::Duplicate(const QORIUdfFeature_var& reference) {
    // Until they are validated, the copies go with the agent.
    Agent agent;
    agent.SetDestinationContainer(Feature()->GetFeatContainer());
    agent.SetListToDuplicate(Features{QOROrEmpty(reference->GetReferenceComponents())});
    // Failing here returns before ValidateDuplicate, so whatever was copied is dropped with the
    // agent.
    if (Failed(agent.ValidateListToDuplicate(Agent::Purpose::Rebuild)) ||
        Failed(agent.Duplicate(QORPathOf(QORPartOf(Self())))))
        return QORResult::Fail;

    const Objects copies = QOROrEmpty(agent.GetListDuplicated());
    RecordPairs(QOROrEmpty(agent.GetListToDuplicate()), copies);
    for (const auto& input : agent.GetListInputs()) QORTry([&] { input->Update(); });
    RecordRoles(reference, CreateInputAttributes(agent));
    PublishParameters(reference, agent);
    CreateReplaceObjects(agent.GetListInputs(), copies);

    // Has to follow the steps above, which still take their lists from the agent.
    agent.ValidateDuplicate();
    agent.EndDuplicate(Agent::Purpose::Rebuild);
    return QORResult::Ok;
}

// Writes the tags as one flat row, source before copy: sources S1, S2 with copies C1, C2 give S1,
// C1, S2, C2. Lists of different sizes cannot be paired by position, so nothing is written for
// them.
void QOREUdfTemplateInstance::RecordPairs(const Objects& sources, const Objects& copies) const {
    if (sources.Size() != copies.Size()) return;
    for (int position = 1; position <= sources.Size(); ++position) {
        for (const auto& feature : {sources[position], copies[position]})
            Attribute(strTableAsso).SetInteger(static_cast<int>(QORMfGetDiezele(feature)));
    }
}

QORListValQORBaseUnknown_var QOREUdfTemplateInstance::CreateInputAttributes(const Agent& agent) const {
    QORSpecAttributes ofSources;
    QORSpecAttributes ofCopies;
    agent.GetInputAttributes(ofSources, ofCopies);
    Objects collected;
    for (int entry = 1; entry <= ofCopies.Size(); ++entry) {
        // One attribute may fill several entries; Locate finds the first, so each is handled once.
        // For a, a, b only entries 1 and 3 build a table.
        if (const auto& attribute = ofCopies[entry]; attribute && ofCopies.Locate(attribute) == entry)
            BuildInputRoleTable(Self(), attribute, agent.GetListInputs(), collected);
    }
    return collected;
}

void QOREUdfTemplateInstance::RecordRoles(const QORIUdfFeature_var& reference, const Objects& collected) {
    if (const QORSpecAttribute order{reference, strUdfOrderedInputs}; order.TestAttributeValue())
        OrderedInputsOf(Self()).SetStrings(order.GetStrings());

    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    reference->GetListInputs(inputs, roles);
    // What the reference has lost later must not shift the others: they are kept as they are now.
    if (referenceInputs_.IsEmpty()) referenceInputs_ = QOROrEmpty(inputs);
    // When the numbers differ no role is stored, but the presented order and the reference's
    // inputs have been recorded by then.
    if (!inputs || !roles || roles->Size() != collected.Size()) return;
    for (int own = 1; own <= roles->Size(); ++own) {
        // The copies are made in the order of their bodies, which need not be the order in which they were picked.
        const auto input = std::ranges::find_if(
            collected, [&](const auto& it) { return StandsForReferenceInput(it, (*inputs)[own]); });
        // Written even when no collected input matches, because every role needs its tag in front
        // of it. Dropping the entry would shift the pairs after it and with them the own
        // positions.
        Attribute(strUdfInputsRole)
            .SetString(QORUdfServicesSpec::GetDiezele(input != collected.end() ? *input : nullptr));
        Attribute(strUdfInputsRole).SetString((*roles)[own]);
    }
}

void QOREUdfTemplateInstance::PublishParameters(const QORIUdfFeature_var& reference, const Agent& agent) const {
    for (const auto& parameter : PublishedParametersOf(reference)) {
        const QORBaseUnknown_var copy = agent.GetDuplicated(parameter);
        QORUnicodeString role;
        // A parameter that was not duplicated is passed over, and a role is set only once the copy
        // has been added.
        if (copy && Succeeded(Common().AddParameter(copy)) && Succeeded(reference->GetParameterRole(parameter, role)))
            Common().SetParameterRole(copy, role);
    }
}

void QOREUdfTemplateInstance::CreateReplaceObjects(const Features& inputs, const Features& copies) {
    replacements_.clear();
    for (const auto& input : InStructureOrder(inputs)) {
        QORMcoReplaceObject object{input};
        // Restricts the replacement to pointings held by the copies, since the reference goes on
        // using the same input.
        object.KeepPointingsBelongingTo(copies);
        object.NameChildren();
        // A face that is an input in its own right is replaced as such, and not along with its support.
        for (const auto& face : QORThoseAnswering<QORIMfBRep>(inputs)) object.RemoveChild(face);
        replacements_.push_back({std::move(object)});
    }
}
