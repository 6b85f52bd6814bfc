#include "Messages.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "definition/ComponentsTable.h"
#include "definition/QOREUdfFeatureUser.h"
#include "feature/QORIAlias.h"
#include "templates/QORUserServices.h"
#include "view/QORApplicationFrame.h"

QORResult QOREUdfFeatureUser::GetSourceComponents(QOROptionalObjects& sources, QORUnicodeString& report) {
    sources.emplace();
    const ComponentsTable table{Self()};
    for (const auto& component : Attribute(strUdfComponents).GetSpecObjects()) {
        if (table.SourceTagOf(component) == 0) continue;
        if (const auto source = table.FindSourceFeature(component)) {
            sources->Append(source);
        } else {
            report += QORAliasOf(component) + "\n";
        }
    }
    sources->RemoveDuplicates();
    return QORResult::Ok;
}

QORResult QOREUdfFeatureUser::PrepareEdit() {
    if (!Attribute(strUdfOutputs)) return QORResult::Fail;
    saved_.emplace(Self());
    ResetDefinition();
    return QORResult::Ok;
}

void QOREUdfFeatureUser::ResetDefinition() const {
    const QORISpecAttrAccess_var attributes = Self();
    for (const auto& attribute : attributes->ListAttributes()) {
        if (attribute.GetName().StartsWith(strUdfInputSpec)) attributes->RemoveAttribute(attribute.GetName());
    }
    for (const auto* name :
         {&strUdfComponents, &strUdfInputsRole, &strUdfInputsRoleTable, &strUdfComponentsTable, &strUdfOutputsRole,
          &strUdfOutputs, &strUdfOutputsElts, &strUdfParameters, &strUdfParamRoles}) {
        QORUserServicesAttributes::UnsetAttributeValue(Attribute(*name));
    }
}

QORResult QOREUdfFeatureUser::RemapAfterEdit() {
    if (const auto saved = std::exchange(saved_, std::nullopt)) {
        if (const QORUnicodeString report = saved->Restore(); !report.IsEmpty())
            QORShowWarning(msg::kEditMappingResult() + report, msg::kEditWarning());
    }
    SetVersion(kNextVersion);
    return QORResult::Ok;
}

int QOREUdfFeatureUser::GetVersion() {
    const QORSpecAttribute version =
        QORISpecAttrAccess_var(Self())->AddAttribute(QORISpecAttrKey::Single(strUdfVersion, QORAttrKind::Integer));
    if (!version.TestAttributeValue()) version.SetInteger(0);
    return version.GetInteger();
}

QORResult QOREUdfFeatureUser::SetVersion(int version) {
    if (version == kNextVersion) version = std::min(GetVersion(), std::numeric_limits<int>::max() - 1) + 1;
    return OkOrFail(QORTry([&] { Attribute(strUdfVersion).SetInteger(version); }));
}

QORResult QOREUdfFeatureUser::GetReference(QORIUdfFeature_var& reference) {
    reference = Attribute(strUdfRef).GetSpecObject();
    return OkOrFail(reference != nullptr);
}
