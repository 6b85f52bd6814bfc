/*
 * Replaces the definition of a user-feature reference with copies of the picked components, then
 * records their inputs, outputs and carried roles. The steps pass their results on through the
 * fields: gathering fills the list to copy, copying fills the pairs and the table, and recording
 * the inputs fills the numbered list that later steps use. Their order therefore matters, and
 * since these fields are not reset, an object must not be run twice. Up to the point where the
 * reference holds the copies, a failure by exception removes the loose ones.
 */
#include "definition/DefinitionWriter.h"

#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAnalyseAgent.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "definition/ComponentsTable.h"
#include "definition/InputTables.h"
#include "definition/LiteralCopies.h"
#include "definition/PreviousDefinition.h"
#include "feature/QORStartUp.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMf3DAxisSystem.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMfGraphServices.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORUdfConfiguration.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfTypes.h"
#include "view/QORIVisProperties.h"

namespace {

using Objects = QORListValQORBaseUnknown_var;
using Features = QORListValQORISpecObject_var;

bool IsNoVolume(const QORIMf3DBehavior2_var& feature) { return feature && feature->IsAVolume() == QORResult::Fail; }

}  // namespace

QORResult DefinitionWriter::Write(const QOROptionalObjects& picked) {
    // The newer kind keeps its definition when it is given none to write.
    if (isSpecification_ && !picked) return QORResult::Ok;
    // This comes before any writing, because the later steps address the attributes by name and
    // expect them to be declared.
    DeclareLostAttributes();
    // The picks may be the very components that are about to be replaced, so they are copied first.
    Gather(QOROrEmpty(picked));
    copied_ = InstanciateAList(gathered_, reference_->GetFeatContainer());
    try {
        // The old components table is read here, so this must run before the reference's
        // attributes are unset.
        SucceedOldComponents();
        QORUserServicesReferences::UnsetSpecAttributes(reference_);
        Attribute(strUdfShapeFeature).Unset();
        // Without picks, the older kind ends up with its old definition cleared and no new
        // components.
        if (picked) CopyComponents();
    } catch (...) {
        RemoveLooseCopies();
        throw;
    }

    bool axisSystemChanged = false;
    QORResult outputs = QORResult::Ok;
    if (picked) {
        // Only the older kind reports this change, but the axis system is made not current for
        // both.
        axisSystemChanged = ClearCurrentAxisSystem();
        RecordInputs();
        if (isSpecification_) {
            // The template services choose its outputs; it keeps no presented order of its own.
            QORUdfSpecificInputs specific;
            for (const QORIUdfExternalView_var view : copied_.copies) view->GetSpecificInputs(copied_.copies, specific);
            outputs = QORUserServicesOutputs::DefineOutputs(reference_, copied_.copies, specific);
            // Roles are restored after RecordInputs has declared the inputs, as they are matched
            // against the inputs of the new definition.
            RestoreCarriedRoles();
        } else {
            SetShapeAndOutputs();
            RestoreCarriedRoles();
            SeedOrderedInputs(reference_, declaredInputs_);
        }
    }
    // The definition that an edit cleared has been succeeded; it is deleted once the edit is finished.
    PreviousDefinition::MarkReplaced(reference_);
    if (QORUdfLevelManager::UDF_PROTO("REROUTEBREP").IsOn()) QORTry([this] { reference_->Update(); });
    // The newer kind tells whether its outputs could be defined; the older one whether it changed an axis system.
    return isSpecification_ ? outputs : OkOrFalse(!axisSystemChanged);
}

// An attribute that is still present is left alone, with its value.
void DefinitionWriter::DeclareLostAttributes() const {
    const QORISpecAttrAccess_var access = reference_;
    for (const QORISpecAttrKey* key : reference_->GetStartUp().GetKeys()) {
        if (!QORSpecAttribute{reference_, key->name}) access->AddAttribute(*key);
    }
}

// Components picked directly come first in the list, and those of picked templates follow.
// Duplicates are removed last, so a component picked both by itself and through its template is
// copied once.
void DefinitionWriter::Gather(const Objects& picked) {
    for (const auto& component : QORThoseAnswering<QORISpecObject>(picked)) {
        if (!component.IsAKindOf(kUdfTemplate)) gathered_.Append(component);
    }
    for (const auto& component : picked) {
        if (component.IsAKindOf(kUdfTemplate)) CarryOver(component);
    }
    gathered_.RemoveDuplicates();
}

void DefinitionWriter::CarryOver(const QORIUdfFeature_var& copyTemplate) {
    gathered_.AppendAll(QOROrEmpty(copyTemplate->GetReferenceComponents()));
    for (const auto& parameter : PublishedParametersOf(copyTemplate)) {
        // The entry is added first and its role is then filled in place, so a parameter whose role
        // cannot be read is still carried, with an empty role.
        carriedParameters_.push_back({parameter, {}});
        copyTemplate->GetParameterRole(parameter, carriedParameters_.back().role);
    }
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    copyTemplate->GetListInputs(inputs, roles);
    // Inputs and roles are matched by number, so lists of different lengths are ignored
    // altogether.
    if (!inputs || !roles || inputs->Size() != roles->Size()) return;
    for (int number = 1; number <= inputs->Size(); ++number)
        carriedInputs_.push_back({(*inputs)[number], (*roles)[number]});
}

/// The copy of a picked component takes its place, and inherits its source.
void DefinitionWriter::SucceedOldComponents() {
    // Example: the old table holds "12-57", and component 57 is picked again and copied as 80. The
    // new entry then pairs 12 with 80, so the link to the original source survives, where the
    // plain copy would have named 57. A component that the old table does not know gets source 0.
    const ComponentsTable old{reference_};
    for (int entry = 0; const auto& [source, copy] : copied_.pairs) {
        // The table counts from 1 and runs parallel to the pairs, so the counter must advance even
        // for the pairs that are skipped.
        ++entry;
        if (!QORISpecObject_var(source)->IsUnder(reference_)) continue;
        copied_.table[entry] = QORUdfComponentsTableEntry(old.SourceTagOf(source), QORMfGetDiezele(copy));
        // AutomaticOutputs later searches this list, and must find the new copy there instead of
        // the component being replaced.
        if (const int position = gathered_.Locate(source)) gathered_[position] = copy;
    }
}

void DefinitionWriter::CopyComponents() {
    Attribute(strUdfComponentsTable).SetStrings(copied_.table);
    for (const auto& copy : copied_.copies) {
        Attribute(strUdfComponents).SetSpecObject(copy);
        QORIUdfExternalView_var(copy)->RestoreOnInstanciation();
    }
}

void DefinitionWriter::RemoveLooseCopies() const {
    for (const auto& copy : copied_.copies) {
        // A copy that already has a father belongs to the definition and is kept.
        if (copy && !copy->GetFather()) copy->Remove();
    }
}

bool DefinitionWriter::ClearCurrentAxisSystem() const {
    for (const auto& axes : QORThoseAnswering<QORIMf3DAxisSystem>(copied_.copies)) {
        // The search stops at the first current axis system. The answer is true only if it was
        // really made not current.
        if (axes->IsCurrent()) return Succeeded(axes->SetCurrent(false));
    }
    return false;
}

void DefinitionWriter::RecordInputs() {
    QORUdfAnalyseAgent agent;
    agent.SetListToDuplicate(copied_.copies);
    agent.ComputeExternalReference(QORUdfAnalyseAgent::Grouping::ByIdentity);
    QOROptionalObjects found;
    agent.GetListInputs(found);
    const Objects inputs = QOROrEmpty(found);
    // Each input is updated before its place and name are recorded.
    for (const QORISpecObject_var input : inputs) QORTry([&] { input->Update(); });

    QORSpecAttributes recorded;
    for (const auto& attribute : QOROrEmpty(agent.GetInputAttributes())) {
        // The agent may return the same attribute more than once. A second pass would declare
        // another input attribute for it and repeat its table entries.
        if (recorded.Contains(attribute)) continue;
        recorded.Append(attribute);
        // Each call appends to declaredInputs_, so an input takes its number from its first
        // appearance across all the attributes.
        BuildInputRoleTable(reference_, attribute, inputs, declaredInputs_);
    }
    for (const auto& input : declaredInputs_) {
        // Each input adds two texts, its tag and then its name, so input 2 owns the third and
        // fourth. The empty name of a ghost must still be written to keep the pairs in step.
        Attribute(strUdfInputsRole).SetString(QORUdfServicesSpec::GetDiezele(input));
        // A ghost that is still one here stands for nothing.
        Attribute(strUdfInputsRole)
            .SetString(QORMmrGhostFeatureServices::IsAGhostFeature(input) ? QORUnicodeString{}
                                                                          : GetUdfSpecDisplayName(input));
    }
}

void DefinitionWriter::SetShapeAndOutputs() const {
    QORUdfSpecificInputs specific;
    for (const QORIUdfExternalView_var view : copied_.copies) view->GetSpecificInputs(copied_.copies, specific);
    if (specific.attributes) PlugShapeInput(*specific.attributes, QOROrEmpty(specific.features));

    // An absent list means that the components are no solids and outputs are searched for. A list
    // that is present but empty gives no output at all, and otherwise only its first solid becomes
    // one.
    if (!specific.features) {
        for (const auto& element : AutomaticOutputs()) QORIUdfFeatureUser_var(reference_)->AddOutput(element);
    } else if (!specific.features->IsEmpty()) {
        SetSolidOutput((*specific.features)[1]);
    }
}

void DefinitionWriter::PlugShapeInput(const QORSpecAttributes& plugs, const Features& solids) const {
    if (!plugs.IsEmpty()) {
        // Also a solid that was the first of its body must build on what comes before it where it is placed.
        const QORSpecAttribute& plug = plugs[1];
        // A plug that already points to a feature with a volume keeps it. Only an empty plug or
        // one without volume is led to the shape input. IsNoVolume is false for null, hence the
        // separate test.
        if (!plug.GetSpecObject() || IsNoVolume(plug.GetSpecObject())) plug.Designate(Attribute(strUdfShapeIn));
    }
    if (solids.IsEmpty() || (IsNoVolume(solids[1]) && QORIsASolid(solids[1])))
        Attribute(strUdfShapeFeature).SetInteger(1);
}

void DefinitionWriter::SetSolidOutput(const QORISpecObject_var& solid) const {
    QORIUdfFeatureUser_var(reference_)->AddOutput(solid);
    QORUdfConfigData configuration;
    GetConfigUDF(reference_, configuration);
    if (configuration.level >= QORUdfConfigLevel::Solids) return;
    // At these levels the user feature builds no solid of its own, and hands out that of its last component.
    const QORIShapeFeatureBody_var chained = solid;
    const QORSpecAttribute plug = chained ? chained->GetOutputPlug() : QORSpecAttribute{};
    // A solid without an output plug is pointed to directly.
    plug ? Attribute(strUdfShapeOut).Designate(plug) : Attribute(strUdfShapeOut).SetSpecObject(solid);
}

Features DefinitionWriter::AutomaticOutputs() const {
    Features candidates;
    for (const auto& feature : gathered_) candidates.AppendAll(QORUdfGeometricalElementsOf(feature));
    candidates.RemoveDuplicates();
    // The loop runs over a copy because it removes from the candidates. If A scans to B and C and
    // all three are candidates, B and C go and A stays.
    for (const QORISpecScan_var element : Features{candidates}) {
        for (const auto& piece : element->Scan()) candidates.RemoveValue(piece);
    }

    Features outputs = candidates;
    outputs.RemoveIf([](const QORISpecObject_var& element) {
        const bool isPrivate = !QORUdfLevelManager::UDF_OUTPUTS_KEEP_PRIVATE_FEATURES.IsOn() && QORIsPrivate(element);
        return isPrivate || QORIVisProperties_var(element)->GetShowAttr() == QORShowAttr::Hidden;
    });
    // When every candidate is private or hidden, all of them are taken after all, so that the
    // filter alone does not leave the feature without outputs.
    if (outputs.IsEmpty()) outputs = candidates;

    const auto isAxisSystem = [](const QORISpecObject_var& element) { return element.IsAKindOf(kAxisSystem); };
    // Unless the flag is on, a single axis system among the outputs empties the whole list, not
    // just its own entry.
    if (!QORUdfLevelManager::USERFEATURE_AXISSYSTEM.IsOn() && std::ranges::any_of(outputs, isAxisSystem)) return {};
    // Higher dimensions come first and equal ones keep their order: dimensions 1, 3, 2 become 3,
    // 2, 1.
    std::ranges::stable_sort(outputs, std::greater{}, QORUdfGetDimension);
    return outputs;
}

void DefinitionWriter::RestoreCarriedRoles() const {
    const QORIUdfFeature_var definition = reference_;
    for (const auto& [parameter, role] : carriedParameters_) {
        // The carried parameter is the one in the template, so its copy is found through the
        // pairs. One that was not copied is skipped.
        const QORBaseUnknown_var copy = copied_.pairs.IsAssociatedTo(parameter);
        if (copy && Succeeded(definition->AddParameter(copy))) definition->SetParameterRole(copy, role);
    }
    if (carriedInputs_.empty()) return;

    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    definition->GetListInputs(inputs, roles);
    for (int number = 1; inputs && number <= inputs->Size(); ++number) {
        // If two templates carried the same input, the role of the first one gathered is used.
        const auto carried = std::ranges::find_if(carriedInputs_, [&](const Carried& input) {
            return QORUdfServicesReplace::AreIdenticalFeature(input.object, (*inputs)[number]);
        });
        if (carried != carriedInputs_.end()) definition->SetInputRole(number, carried->role);
    }
}
