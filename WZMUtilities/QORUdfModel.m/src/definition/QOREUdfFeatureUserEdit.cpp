#include "Messages.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "definition/ComponentsTable.h"
#include "definition/QOREUdfFeatureUser.h"
#include "feature/QORIAlias.h"
#include "templates/QORUdfServices.h"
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

/// A reference that has lost its list of outputs is edited all the same: the new definition makes the list again.
QORResult QOREUdfFeatureUser::PrepareEdit() {
    BeginEdit([this] {
        saved_.emplace(Self(), std::make_unique<SavedOutputFeatures>(Self()));
        ResetDefinition({&strUdfComponents, &strUdfInputsRole, &strUdfInputsRoleTable, &strUdfComponentsTable,
                         &strUdfOutputsRole, &strUdfOutputs, &strUdfOutputsElts, &strUdfParameters, &strUdfParamRoles},
                        strUdfInputSpec);
    });
    return QORResult::Ok;
}

void QOREUdfFeatureUser::BeginEdit(const std::function<void()>& saveAndClear) {
    KeepPrevious();
    try {
        saveAndClear();
    } catch (...) {
        saved_.reset();
        previous_->GiveBack();
        previous_.reset();
        throw;
    }
}

void QOREUdfFeatureUser::KeepPrevious() {
    if (previous_ && !previous_->IsReplaced()) previous_->Restore();
    // An edit whose new definition was written but never finished is finished now.
    if (previous_ && previous_->IsReplaced()) PreviousDefinition::Drop(Self());
    previous_.emplace(Self());
}

void QOREUdfFeatureUser::ResetDefinition(std::initializer_list<const QORUnicodeString*> names,
                                         const QORUnicodeString& inputPrefix) const {
    if (previous_) previous_->Hold();
    const QORISpecAttrAccess_var attributes = Self();
    for (const auto& attribute : attributes->ListAttributes()) {
        if (attribute.GetName().StartsWith(inputPrefix)) attributes->RemoveAttribute(attribute.GetName());
    }
    for (const auto* name : names) QORUserServicesAttributes::UnsetAttributeValue(Attribute(*name));
}

QORResult QOREUdfFeatureUser::RemapAfterEdit() {
    FinishEdit([this] {
        RestoreSaved();
        SetVersion(kNextVersion);
    });
    return QORResult::Ok;
}

void QOREUdfFeatureUser::FinishEdit(const std::function<void()>& remap) {
    if (GiveBackPrevious()) return;
    try {
        remap();
        if (previous_) PreviousDefinition::Drop(Self());
    } catch (...) {
        // The edit cannot be finished: the former definition comes back whole.
        if (previous_) previous_->Restore();
        previous_.reset();
        throw;
    }
    previous_.reset();
}

bool QOREUdfFeatureUser::GiveBackPrevious() {
    if (!previous_ || previous_->IsReplaced()) return false;
    // Kept until it is given back whole, so that a next preparation gives it back if this cannot.
    previous_->Restore();
    previous_.reset();
    QORShowWarning(msg::kEditKeptPrevious(GetUdfSpecDisplayName(Self())), msg::kEditWarning());
    return true;
}

void QOREUdfFeatureUser::RestoreSaved() {
    // What was saved stays until the next preparation, so that a definition made anew once more is mapped as well.
    if (saved_) {
        if (const QORUnicodeString report = saved_->Restore(); !report.IsEmpty())
            QORShowWarning(msg::kEditMappingResult() + report, msg::kEditWarning());
    }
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
