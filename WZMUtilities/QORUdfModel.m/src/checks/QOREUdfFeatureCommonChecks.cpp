/*
 * Looks through a user feature's components for things that a template cannot hold, one kind of
 * problem per method. A method gathers its lines and appends them under a header to the caller's
 * report, so several checks can share one text; without a finding the report stays as it was. The
 * selection, import and relation checks turn on whether an object lies among the components. Ok
 * does not prove an unchanged report: VerifyBRep can add warnings, and VerifyListAttributes adds
 * its lines without failing.
 */
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "checks/Findings.h"
#include "checks/ScannedSet.h"
#include "definition/Locations.h"
#include "document/QORIExternalLink.h"
#include "feature/QORIAlias.h"
#include "knowledge/QORICkeRelation.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "mechanical/QORIMf3DAxisSystem.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORMfGraphServices.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORIUdfFeature.h"

namespace {

bool IsForColourOrAttributes(const QORIProperty_var& selection) {
    return selection->HasProperty("FeatureForColor") || selection->HasProperty("FeatureForAttributes");
}

/// The member of a body or set that a feature is, or is a piece of.
QORISpecObject_var ContainerFeatureOf(QORISpecObject_var feature) {
    while (feature && !QORMmrSetServices::GetDirectSet(feature)) feature = feature->GetFather();
    return feature;
}

bool IsIsolatedDatum(const QORISpecObject_var& feature) {
    const QORIMf3DBehavior_var behavior = feature;
    // Axis systems are left out here, so they are not reported as datums.
    if (!behavior || feature.Answers<QORIMf3DAxisSystem>() || Failed(behavior->IsADatum())) return false;
    const QORIMmiGeometricalFeatureWithASet_var withSet = feature;
    const bool hasSet = withSet && withSet->GetSet();
    // A datum counts when it lies directly in a set but has no set of its own; one created on the
    // fly counts whatever its sets are.
    return (!hasSet && QORMmrSetServices::GetDirectSet(feature)) || QORMfGraphServices::IsCreatedOnTheFly(feature);
}

/// Null for an import that a template can hold.
const QORMessage* ProblemOf(const QORIMechanicalImportInternal_var& import, const ScannedSet& components) {
    const auto source = import->GetImportedObject();
    const bool importsAllowed = QORUILevelManager::CCPIMPORT.IsOn();
    // An internal import needs a source, and that source must be a component unless CCPIMPORT is
    // on: with the flag off, a source outside gives kErrorInternalImport.
    if (!import.Answers<QORIExternalLink>())
        return source && (importsAllowed || components.Contains(source)) ? nullptr : &msg::kErrorInternalImport;
    // An external import needs the flag, a source and the synchronized state together; a source
    // among the components does not make up for the flag.
    const bool synchronized = source && import->GetState() == QORIMechanicalImportInternal::State::Synchronized;
    return importsAllowed && synchronized ? nullptr : &msg::kErrorExternalImport;
}

bool HoldsInputsInPart(const QORSpecAttribute& attribute, const QORListValQORBaseUnknown_var& inputs) {
    if (!attribute.IsList() || !attribute.GetAttrKey().HoldsLinks() || attribute.GetListSize() < 2) return false;
    const auto count =
        std::ranges::count_if(attribute.GetSpecObjects(), [&](const auto& item) { return inputs.Contains(item); });
    // Of three links, one or two inputs give true; none or all three give false.
    return count != 0 && count != attribute.GetListSize();
}

}  // namespace

QORResult QOREUdfFeatureCommon::VerifyBRep(const QOROptionalObjects& components, QORUnicodeString& report,
                                           BRepCheck mode) const {
    const ScannedSet scanned{QOROrEmpty(components)};
    Findings errors;
    Findings warnings;
    for (const auto& feature : scanned) {
        const QORIMfBRep_var selection = feature;
        if (!selection) continue;
        // A selection without support that has a colour or attribute property is judged by its
        // father instead. With neither support nor property, `support` is null and the
        // dependencies are still checked.
        const bool forLooks = !selection->GetSupport() && IsForColourOrAttributes(feature);
        const auto support = forLooks ? feature->GetFather() : selection->GetSupport();
        // A selection on a feature outside is an input.
        if (support && !scanned.Contains(support)) continue;

        const QORUnicodeString name = GetUdfSpecDisplayName(feature);
        const QORUnicodeString user = GetUdfSpecDisplayName(ContainerFeatureOf(feature));
        for (const auto& dependency : QORIBRepAccess_var(feature)->GetDependencies()) {
            if (scanned.Contains(dependency)) continue;
            // In this mode a dependency outside is an error, or a warning for a colour or
            // attribute selection. The other mode adds only warnings, and only for dependencies
            // with 3D behaviour, so it returns Ok.
            if (mode == BRepCheck::Errors) {
                (forLooks ? warnings : errors)
                    .Add(name + msg::kErrorBRep0() + user + msg::kErrorBRep1() + GetUdfSpecDisplayName(dependency) +
                         msg::kErrorBRep2());
            } else if (dependency.Answers<QORIMf3DBehavior>()) {
                warnings.Add(user + " (" + name + ") " + msg::kWarningBRep1());
            }
        }
    }
    const QORResult result = errors.ReportUnder(msg::kErrorBRepKO, report);
    // The result of this call is not used, so warnings reach the report without failing the check.
    warnings.ReportUnder(mode == BRepCheck::Errors ? msg::kWarningBRepColorAttKO : msg::kWarningBRepKO, report);
    return result;
}

QORResult QOREUdfFeatureCommon::VerifyDatum(const QOROptionalObjects& components, QORUnicodeString& report) const {
    Findings errors;
    for (const auto& feature : ScannedSet{QOROrEmpty(components)}) {
        if (IsIsolatedDatum(feature)) errors.AddAbout(feature, msg::kErrorDatum);
    }
    return errors.ReportUnder(msg::kErrorDatumKO, report);
}

QORResult QOREUdfFeatureCommon::VerifyExternalLink(const QOROptionalObjects& components,
                                                   QORUnicodeString& report) const {
    Findings errors;
    for (const auto& component : QOROrEmpty(components)) {
        for (const QORIExternalLink_var link : QORExternalLinksObject{component}.GetExternalLinks()) {
            QORBaseUnknown_var holder;
            link->GetHolder(holder);
            // A link that answers QORIExternalLinkValuate is accepted; the line for another names
            // the link's holder, not the component.
            if (!link.Answers<QORIExternalLinkValuate>()) errors.AddAbout(holder, msg::kErrorRemove);
        }
    }
    return errors.ReportUnder(msg::kErrorExternalLink, report);
}

QORResult QOREUdfFeatureCommon::VerifyImportLink(const QOROptionalObjects& components, QORUnicodeString& report) const {
    const ScannedSet scanned{QOROrEmpty(components)};
    Findings errors;
    // Each import is judged by itself, also one that was made for an input: a link into another document stays one.
    for (const auto& feature : scanned) {
        if (!feature.Answers<QORIMechanicalImportInternal>()) continue;
        if (const QORMessage* problem = ProblemOf(feature, scanned)) errors.AddAbout(feature, *problem);
    }
    return errors.ReportUnder(msg::kErrorImportLink, report);
}

QORResult QOREUdfFeatureCommon::VerifyListAttributes(const QOROptionalObjects& components,
                                                     QORUnicodeString& report) const {
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    if (const QORIUdfFeature_var definition = feature_; definition && components)
        definition->GetListInputs(inputs, roles);
    // Without components, or without inputs and roles in equal number, nothing is compared and the
    // report stays unchanged.
    if (!components || !inputs || !roles || inputs->Size() != roles->Size()) return QORResult::Ok;

    QORUnicodeString lines;
    for (const auto& feature : ScannedSet{*components}) {
        if (feature.Answers<QORICkeRelation>() || feature.Answers<QORIMfBRep>() || IsBRepLocation(feature)) continue;
        // A feature with two such attributes gets two lines, both with the name of its visible
        // feature.
        for (const auto& attribute : QORISpecAttrAccess_var(feature)->ListAttributes()) {
            if (HoldsInputsInPart(attribute, *inputs))
                lines += "\n" + QORAliasOf(QORMecModServices::GetVisibleFeature(feature));
        }
    }
    if (!lines.IsEmpty()) report += msg::kErrorListAttributes() + lines;
    return QORResult::Ok;
}

QORResult QOREUdfFeatureCommon::VerifyRelation(const QOROptionalObjects& components, QORUnicodeString& report) const {
    const ScannedSet scanned{QOROrEmpty(components)};
    Findings errors;
    for (const QORICkeRelation_var relation : scanned) {
        if (!relation) continue;
        for (const auto& parameter : relation->Parameters()) {
            // A parameter outside the components is reported per relation, so two relations that
            // share it give two lines.
            if (!scanned.Contains(parameter)) errors.AddAbout(parameter, msg::kErrorRelation);
        }
    }
    return errors.ReportUnder(msg::kErrorRelationKO, report);
}
