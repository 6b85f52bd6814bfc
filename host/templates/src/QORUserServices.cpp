#include "templates/QORUserServices.h"

#include "Messages.h"
#include "document/QORClipboard.h"
#include "document/QORIExternalLink.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMfGraphServices.h"
#include "runtime/QORScopeExit.h"
#include "templates/QORIUdfExternalView.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfKeys.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfTypes.h"
#include "view/QORFrmEditor.h"
#include "view/QORIVisProperties.h"

namespace {

class QORESelfContainedDocument final : public QORExtension<QORISelfContainedDocument> {
public:
    QORISpecObject_var GetLocalCounterpart(const QORISpecObject_var& reference) override {
        const auto versionOf = [](const QORISpecObject_var& feature) {
            return QORSpecAttribute{feature, QORUdfKeys::strVersion}.GetInteger();
        };
        for (const auto& namesake :
             QORDocument_var(Self())->GetMainContainer()->FindByName(reference->GetDisplayName())) {
            if (namesake->GetFather().IsAKindOf(kUdfFeatureSet) && namesake->GetType() == reference->GetType() &&
                versionOf(namesake) == versionOf(reference))
                return namesake;
        }
        return nullptr;
    }
};

/// A result that was copied or read couples its parameters with its spec instance again, and follows its activity.
class QOREUserResultRestore final : public QORExtension<QORIParmRestore> {
public:
    void Restore() override {
        if (const QORIMfActivityRestore_var activity = Self()) activity->RestoreActivity();
        QORUserServicesResult::CreateCallBacks(Self());
    }
};

const auto results =
    QORRegister<QOREUserResultRestore>("QOREUserResultRestore").On(kUserFeatureResult).As<QORIParmRestore>();
const auto documents = QORRegister<QORESelfContainedDocument>("QORESelfContainedDocument")
                           .On(kPartDocument)
                           .As<QORISelfContainedDocument>();
// The only link that a placed user feature itself holds is that to its reference, without which it builds as well.
const auto dispensableLinks =
    QORRegister<QORMarker<QORIExternalLinkValuate>>("QOREReferenceLink").On(kUdfFeature).As<QORIExternalLinkValuate>();

}  // namespace

void QORUserServices::TransferProperties(const QORBaseUnknown_var& source, const QORBaseUnknown_var& target) {
    CopyProperties(source, target);
    CopyGraphicProperties(source, target);
}

void QORUserServicesAttributes::UnsetAttributeValue(const QORSpecAttribute& attribute) {
    if (attribute && attribute.GetAttrKey().kind == QORAttrKind::Component) {
        const auto components = attribute.GetSpecObjects();
        for (const auto& component : std::views::reverse(components)) component->Remove();
    }
    attribute.Unset();
}

void QORUserServicesReferences::UnsetSpecAttributes(const QORISpecObject_var& reference) {
    using namespace QORUdfKeys;
    const QORISpecAttrAccess_var attributes = reference;
    for (const auto& attribute : attributes->ListAttributes()) {
        if (attribute.GetName().StartsWith(strInputSpec) || attribute.GetName().StartsWith(strUserInputSpec))
            attributes->RemoveAttribute(attribute.GetName());
    }
    for (const auto* name : {&strOutputsElts, &strUdfParameters, &strComponents, &strComponentsTable, &strInputsRole,
                             &strInputsRoleTable, &strOutputs, &strOutputsRole, &strParameters, &strParamRoles,
                             &strShapeIn, &strShapeOut, &strActivityImpacts}) {
        QORUserServicesAttributes::UnsetAttributeValue({reference, *name});
    }
}

QORResult QORUserServicesReferences::VerifyOneGeoElemRule(const QORListValQORBaseUnknown_var& components,
                                                          QORUnicodeString& message) {
    if (std::ranges::any_of(components,
                            [](const auto& component) { return !QORUdfGeometricalElementsOf(component).IsEmpty(); }))
        return QORResult::Ok;
    message = kNoGeometry();
    return QORResult::Fail;
}

QORResult QORUserServicesReferences::VerifyCanBeComponent(const QORIUdfFeature_var& reference,
                                                          QORUnicodeString& message) {
    const auto views = QORThoseAnswering<QORIUdfExternalView>(QOROrEmpty(reference->GetReferenceComponents()));
    return OkOrFail(std::ranges::all_of(views, [&](const auto& view) { return view->CanBeComponent(message); }));
}

QORResult QORUserServicesReferences::VerifyNoMultiContainerPointings(const QORISpecObject_var& reference,
                                                                     const QORListValQORBaseUnknown_var& components,
                                                                     QORUnicodeString& message) {
    for (const auto& component : QORThoseAnswering<QORIUdfExternalView>(components)) {
        for (const auto& attribute : component->GetParentsAttributes()) {
            for (const auto& input : attribute.GetSpecObjects()) {
                if (input->GetFeatContainer() == reference->GetFeatContainer()) continue;
                message = kPointsIntoOtherContainer(GetUdfSpecDisplayName(component), GetUdfSpecDisplayName(input));
                return QORResult::Fail;
            }
        }
    }
    return QORResult::Ok;
}

QORListValQORISpecObject_var QORUdfGeometricalElementsOf(const QORISpecObject_var& feature) {
    if (!feature) return {};
    return QORThoseAnswering(QORIdOf<QORIGeometricalElement>(), feature->ListTree());
}

QORUnicodeString QORUdfComponentsTableEntry(QORTag source, QORTag copy) {
    return QORUnicodeString::FromNumber(source) + "-" + QORUnicodeString::FromNumber(copy);
}

QORISpecObject_var QORUdfComponentsTableCopy(const QORISpecObject_var& reference, QORTag source) {
    for (const QORUnicodeString& entry : QORSpecAttribute{reference, QORUdfKeys::strComponentsTable}.GetStrings()) {
        const int dash = entry.SearchSubString("-");
        if (dash <= 0 || entry.LeadingNumber() != static_cast<std::int64_t>(source)) continue;
        auto copy =
            reference->GetFeatContainer()->FindByTag(static_cast<QORTag>(entry.SubString(dash + 1).LeadingNumber()));
        if (copy && copy->IsUnder(reference)) return copy;
    }
    return nullptr;
}

QORUdfCopiedList InstanciateAList(const QORListValQORISpecObject_var& features, const QORIContainer_var& container) {
    QORUdfCopiedList copied;
    copied.copies = QORCopyFeatures(QORClipboardContent{features}.BoundaryExtract(), container, copied.pairs);
    try {
        for (const auto& [source, copy] : copied.pairs)
            copied.table.Append(QORUdfComponentsTableEntry(QORMfGetDiezele(source), QORMfGetDiezele(copy)));
    } catch (...) {
        // Copies that are not handed back would belong to nobody.
        QORRemoveFeatures(copied.copies);
        throw;
    }
    return copied;
}

QORBaseUnknown_Associations FillWholeList(const QORISpecObject_var& source, const QORISpecObject_var& copy) {
    const auto sources = source->ListTree();
    const auto copies = copy->ListTree();
    QORBaseUnknown_Associations table;
    for (int position = 1; position <= std::min(sources.Size(), copies.Size()); ++position) {
        // Once the trees differ, places no longer correspond.
        if (sources[position]->GetType() != copies[position]->GetType()) break;
        table.Associate(sources[position], copies[position]);
    }
    return table;
}

void UpdateLinks(const QORISpecObject_var& copy, const QORBaseUnknown_Associations& table) {
    for (const auto& [source, own] : table) {
        // Every instance links to its reference, so the way from the source is short only below the root.
        if (own == copy) continue;
        for (const auto& holder : QORISpecObject_var(source)->ListPointing()) {
            const QORISpecObject_var owner = holder.GetOwner();
            if (owner == copy || owner->IsUnder(copy)) QORIReplace_var(owner)->Replace(holder.GetName(), own, source);
        }
    }
}

QORISpecObject_var QORUserServicesInstanciate::MechanicalInstanciateForCopy(const QORISpecObject_var& reference,
                                                                            const QORIContainer_var& container) {
    QORBaseUnknown_Associations table;
    QORISpecObject_var instance = QORCopyFeatures({reference}, container, table)[1];
    QORScopeExit unmake{[&] { instance->Remove(); }};
    instance->SetName(container->MakeUniqueName(reference->GetName()));
    unmake.Dismiss();
    return instance;
}

QORResult QORUserServicesInstanciate::UseIdenticalName(const QORISpecObject_var& instance,
                                                       const QORRawCollint& setInputs, const QORISpecObject_var& root) {
    const QORIUdfFeature_var definition = instance;
    int count = 0;
    if (!definition || Failed(definition->GetInputsNumber(count))) return QORResult::Fail;
    for (int number = 1; number <= count; ++number) {
        QORUnicodeString role;
        QORBaseUnknown_var input;
        definition->GetInputRole(number, role);
        definition->GetInput(number, input);
        const QORPathElement namesake = setInputs.Contains(number) ? QORPathElement{} : FindNamesake(input, role, root);
        if (!namesake.IsEmpty()) QORIUdfFeatureInstance_var(instance)->SetNewInput(role, namesake);
    }
    return QORResult::Ok;
}

QORPathElement QORUserServicesInstanciate::FindNamesake(const QORBaseUnknown_var& input, const QORUnicodeString& role,
                                                        const QORISpecObject_var& root) {
    if (const auto found = FindListOfPossibleReplacingElementFor(input, role); found.Size() == 1) return found[1];
    if (const auto published = FindPossibleReplacingPublicationsFor(input, role, root)) return QORPathOf(published);
    if (!root || QORFrmEditor::GetCurrentEditor()) return {};
    auto named = root->GetFeatContainer()->FindByName(role);
    named.RemoveIf(
        [&](const QORISpecObject_var& feature) { return !feature->IsUnder(QORPartOf(root)) || QORIsPrivate(feature); });
    return named.Size() == 1 ? QORPathOf(named[1]) : QORPathElement{};
}

QORUnicodeString QORUserServicesInstanciate::BuildDestinationError(const QORBaseUnknown_var& reference,
                                                                   const QORMmiDestination& place) {
    return kDestinationRefused(GetUdfSpecDisplayName(reference),
                               place.position == QORMmiPositioning::Inside ? "inside" : "after",
                               GetUdfSpecDisplayName(place.target));
}

QORResult QORUserServicesInstanciate::IsValidInsertionOperation(const QORISpecObject_var& result,
                                                                const QORMmiDestination& place) {
    return OkOrFail(result && place.target && result->GetFeatContainer() == place.target->GetFeatContainer());
}

QORISpecObject_var QORUserServicesResult::GetInternalOutput(const QORISpecObject_var& output) {
    if (output.IsAKindOf(kUserFeatureResult)) return GetMainOutput(output);
    if (output.IsAKindOf(kUserFeatureResultOutput))
        return QORSpecAttribute{output, QORUdfKeys::strUserFeatureComponent}.GetSpecObject();
    const QORIUdfFeatureUser_var user = output.Answers<QORIUdfFeatureUser>() ? output : output->GetFather();
    int configuration = 0;
    if (user) user->GetCurrentConfiguration(configuration);
    return QORSpecAttribute{output, QORUdfKeys::strOutputs}.GetSpecObject(std::max(configuration, 1));
}

void QORUserServicesBuild::StoreProcReport(const QORISpecObject_var& feature, const QORBody& body,
                                           const QORBody& source, const QORTopoJournal& report) {
    const QORBody_var named = report.Name(body, source);
    const auto scope = QORMake<QORBrpScope>(feature, *named);
    scope->Record(report);
    feature->SetImplementationValue({named, scope});
}

QORUnicodeString GetNlsUpdateError(const QORIUdfFeature_var& feature) {
    int count = 0;
    if (feature) feature->GetInputsNumber(count);
    for (int number = 1; number <= count; ++number) {
        QORBaseUnknown_var input;
        QORUnicodeString role;
        feature->GetInput(number, input);
        feature->GetInputRole(number, role);
        if (!input) return kInputLost(role);
    }
    return {};
}

QORResult QORUserServices::IsHiddenSpecInstance(const QORBaseUnknown_var& feature) {
    if (!feature.IsAKindOf(kUserFeatureSpec)) return QORResult::Fail;
    const QORSpecAttribute holder = QORISpecObject_var(feature)->GetOwningAttribute();
    return OkOrFalse(holder && holder.GetName() == QORUdfKeys::strUserFeatureSpec);
}

QORResult QORUserServices::IsUserSpecParameters(const QORBaseUnknown_var& feature, const QORBaseUnknown_var& child) {
    const QORIUdfFeature_var reference = feature;
    if (!child || !reference || !feature.IsAKindOf(kUserFeatureSpec)) return QORResult::Fail;
    QOROptionalObjects parameters;
    reference->GetParameters(parameters);
    return OkOrFail(QOROrEmpty(parameters).Contains(child));
}

QORResult QORUserServices::IsSpecUnderHiddenSet(const QORBaseUnknown_var& feature) {
    for (QORISpecObject_var above = feature; above; above = above->GetFather()) {
        if (IsHiddenSpecInstance(above) == QORResult::Ok ||
            QORUserServicesSet::IsHiddenSpecInstanceSet(above) == QORResult::Ok)
            return QORResult::Ok;
    }
    return QORResult::False;
}

void QORUserServices::ReplugFirstResultIN(const QORISpecObject_var& spec, const QORISpecObject_var& result) {
    const QORSpecAttribute entry{spec, QORUdfKeys::strShapeIn};
    const QORSpecAttribute resultIn{result, QORUdfKeys::strResultIN};
    if (!entry || !resultIn) return;
    for (const QORIShapeFeatureBody_var solid : QORThoseAnswering(QORIdOf<QORIShapeFeatureBody>(), spec->ListTree())) {
        const QORSpecAttribute plug = solid->GetInputPlug();
        const QORSpecAttribute designated = plug ? plug.GetDesignated() : QORSpecAttribute{};
        if (designated && designated.GetOwner() == spec && designated.GetName() == entry.GetName())
            plug.Designate(resultIn);
    }
}

QORISpecObject_var QORUserServicesInstanciate::InstApplicativeResult(const QORISpecObject_var& reference,
                                                                     const QORIContainer_var& container) {
    const QORIUserFeatureBuilder_var builder = reference;
    QORBaseUnknown_var result;
    if (!builder || !container || Failed(builder->CreateApplicativeUserFeature(container, result))) return nullptr;
    return result;
}

QORResult QORUserServicesInstanciate::InstApplicativeOutputs(const QORISpecObject_var& spec,
                                                             const QORIContainer_var& container,
                                                             QORListValQORISpecObject_var& outputs) {
    const QORIUserFeatureBuilder_var builder = spec;
    if (!builder || !container) return QORResult::Fail;
    const auto internals = QORSpecAttribute{spec, QORUdfKeys::strOutputs}.GetSpecObjects();
    // All or none: the outputs made before one that cannot be made go again.
    QORListValQORISpecObject_var made;
    QORScopeExit undo{[&] {
        for (const auto& output : made) {
            if (output) output->Remove();
        }
    }};
    for (int number = 2; number <= internals.Size(); ++number) {
        QORBaseUnknown_var output;
        if (Failed(builder->CreateApplicativeUserFeatureOutput(container, output)) || !output) return QORResult::Fail;
        QORScopeExit unmakeThis{[&] { QORISpecObject_var(output)->Remove(); }};
        made.Append(output);
        unmakeThis.Dismiss();
        QORSpecAttribute{output, QORUdfKeys::strUserFeatureComponent}.SetSpecObject(internals[number]);
    }
    QORListValQORISpecObject_var all = outputs;
    all.AppendAll(made);
    undo.Dismiss();
    outputs = std::move(all);
    return QORResult::Ok;
}

QORUnicodeString QORUserServicesInputs::GetNextUserInputName(const QORISpecObject_var& reference) {
    for (int number = 1;; ++number) {
        QORUnicodeString name = QORUdfKeys::strUserInputSpec + QORUnicodeString::FromNumber(number);
        if (!QORSpecAttribute{reference, name}) return name;
    }
}

QORResult QORUserServicesInputs::ReportInputsSpec(const QORISpecObject_var& spec, const QORISpecObject_var& result) {
    const QORISpecAttrAccess_var access = result;
    if (!spec || !access) return QORResult::Fail;
    for (int number = 1;; ++number) {
        const QORUnicodeString name = QORUdfKeys::strUserInputSpec + QORUnicodeString::FromNumber(number);
        const QORSpecAttribute held = QORSpecAttribute{spec, name}.GetDesignated();
        if (!QORSpecAttribute{spec, name}) return QORResult::Ok;
        if (!held) continue;
        const QORSpecAttribute reported =
            access->AddAttribute(held.IsList() ? QORISpecAttrKey::ListOf(name, QORAttrKind::Link)
                                               : QORISpecAttrKey::Single(name, QORAttrKind::Link));
        reported.Unset();
        if (!held.IsList()) {
            reported.SetSpecObject(held.GetSpecObject());
            continue;
        }
        for (const int position : held.Positions()) reported.SetSpecObject(held.GetSpecObject(position), position);
    }
}

QORResult QORUserServicesOutputs::DefineOutputs(const QORISpecObject_var& reference,
                                                const QORListValQORISpecObject_var& copies,
                                                const QORUdfSpecificInputs& specific) {
    const QORIUdfFeatureUser_var user = reference;
    if (!user) return QORResult::Fail;
    if (specific.attributes && !specific.attributes->IsEmpty())
        (*specific.attributes)[1].Designate({reference, QORUdfKeys::strShapeIn});
    if (specific.features && !specific.features->IsEmpty()) return user->AddOutput((*specific.features)[1]);

    QORListValQORISpecObject_var shown;
    for (const auto& copy : copies) {
        for (const QORIVisProperties_var element : QORUdfGeometricalElementsOf(copy)) {
            if (element->GetShowAttr() != QORShowAttr::Hidden) shown.Append(element);
        }
    }
    shown.RemoveDuplicates();
    std::ranges::stable_sort(shown, std::greater{}, QORUdfGetDimension);
    QORResult result = OkOrFail(!shown.IsEmpty());
    for (const auto& element : shown) {
        if (Failed(user->AddOutput(element))) result = QORResult::Fail;
    }
    return result;
}

QORISpecObject_var QORUserServicesResult::GetSpecInstance(const QORBaseUnknown_var& result) {
    if (!result) return nullptr;
    if (const QORSpecAttribute link{result, QORUdfKeys::strUserFeatureSpecLink}) return link.GetSpecObject();
    const QORISpecObject_var father = QORISpecObject_var(result)->GetFather();
    return father ? QORSpecAttribute{father, QORUdfKeys::strUserFeatureSpecLink}.GetSpecObject() : nullptr;
}

QORISpecObject_var QORUserServicesResult::GetMainOutput(const QORBaseUnknown_var& result) {
    const QORISpecObject_var spec = GetSpecInstance(result);
    return spec ? QORSpecAttribute{spec, QORUdfKeys::strOutputs}.GetSpecObject(1) : nullptr;
}

void QORUserServicesResult::CreateCallBacks(const QORBaseUnknown_var& result) {
    if (const QORIUserResultCallbacks_var coupling = result) coupling->CreateParametersCallbacks(result);
}

QORResult QORUserServicesResult::IsUserResultParameters(const QORBaseUnknown_var& result,
                                                        const QORBaseUnknown_var& child) {
    const QORSpecAttribute parameters{result, QORUdfKeys::strUserFeatureParameters};
    return OkOrFail(child && parameters && parameters.GetPosition(child) > 0);
}

QORResult QORUserServicesUpdate::OnUpdate(const QORBaseUnknown_var& result) {
    const QORISpecObject_var spec = QORUserServicesResult::GetSpecInstance(result);
    if (!spec) return QORResult::Fail;
    QORUserServicesResult::CreateCallBacks(result);
    return spec->Update();
}
