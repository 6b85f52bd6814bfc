#include "Messages.h"
#include "WZMUtilities/QOREUserResult.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "presentation/Icons.h"
#include "templates/QORUdfKeys.h"

namespace {

bool IsOutputOf(const QORBaseUnknown_var& child) { return QORMmiUdfServices::IsAUserFeatureOutput(child); }

}  // namespace

QORResult QOREUserResultIcon::GetIconName(QORUnicodeString& name) {
    const QORSpecAttribute link{Self(), QORUdfKeys::strUserFeatureSpecLink};
    const QORISpecObject_var spec = link.GetSpecObject();
    name = QORSpecAttribute{spec, strUdfIcon}.GetString();
    if (name.IsEmpty()) name = kUserFeatureIcon;
    return OkOrFail(spec != nullptr);
}

QORResult QOREUserResultIcon::SetIconName(const QORUnicodeString& name) {
    const QORSpecAttribute icon{QORSpecAttribute{Self(), QORUdfKeys::strUserFeatureSpecLink}.GetSpecObject(),
                                strUdfIcon};
    if (!icon) return QORResult::Fail;
    icon.SetString(name);
    return QORResult::Ok;
}

QORChildStatus QOREUserResultVisibleChild::VisibilityChildStatus(const QORBaseUnknown_var& child) {
    if (child && (IsOutputOf(child) || Succeeded(QORUserServicesResult::IsUserResultParameters(Self(), child))))
        return QORChildStatus::Apart;
    return QORChildStatus::WithFather;
}

bool QOREUserResultVisibleChild::HideChild(const QORBaseUnknown_var& child) {
    // The spec instance, its components and the parameters that the result copies are never shown by themselves.
    return child && (Succeeded(QORUserServices::IsHiddenSpecInstance(child)) ||
                     Succeeded(QORUserServicesResult::IsUserResultParameters(Self(), child)));
}

bool QOREUserResultVisibleChild::IsAnalysedApart(const QORUnicodeString& attribute) {
    return attribute == QORUdfKeys::strUserFeatureOutputs;
}

QORResult QOREUserResultOutputIcon::GetIconName(QORUnicodeString& name) {
    name = kOutputIcon;
    return QORResult::Ok;
}

QORResult QOREUserResultOutputIconDeleg::GetIconName(QORUnicodeString& name) {
    const QORIIcon_var internal = QORUserServicesResult::GetInternalOutput(Self());
    return internal ? internal->GetIconName(name) : QORResult::Fail;
}

QORResult QOREUserResultOutputIconDeleg::SetIconName(const QORUnicodeString& name) {
    const QORIIcon_var internal = QORUserServicesResult::GetInternalOutput(Self());
    return internal ? internal->SetIconName(name) : QORResult::Fail;
}

QORUnicodeString QOREUserResultOutputAliasDeleg::GetAlias() {
    const QORIAlias_var internal = QORUserServicesResult::GetInternalOutput(Self());
    return internal ? internal->GetAlias() : QORUnicodeString{};
}

bool QOREUserResultOutputCCPable::CanBeDeleted(const QORListValQORBaseUnknown_var&, QORUnicodeString& message) {
    message = msg::kImpossibleDeleteUDF();
    return false;
}

QORISpecObject_var QOREUserResultOutputSlaveGeometry::IsSlaveTo() const {
    return QORISpecObject_var(Self())->GetFather();
}

namespace {

const auto icon = QORRegister<QOREUserResultIcon>("QOREUserResultIcon").On(kNullLateType).As<QORIIcon>();
const auto activity = QORRegister<QOREUserResultMechProperties>("QOREUserResultMechProperties")
                          .On(kNullLateType)
                          .As<QORIMechanicalProperties>();
const auto children = QORRegister<QOREUserResultVisibleChild>("QOREUserResultVisibleChild")
                          .On(kNullLateType)
                          .As<QORISpecVisibleChild, QORILqeHideFeatures, QORIMfAnalyseComponent>();
const auto outputIcon =
    QORRegister<QOREUserResultOutputIcon>("QOREUserResultOutputIcon").On(kNullLateType).As<QORIIcon>();
const auto outputIconDeleg =
    QORRegister<QOREUserResultOutputIconDeleg>("QOREUserResultOutputIconDeleg").On(kNullLateType).As<QORIIcon>();
const auto outputAlias =
    QORRegister<QOREUserResultOutputAliasDeleg>("QOREUserResultOutputAliasDeleg").On(kNullLateType).As<QORIAlias>();
const auto outputDeletion =
    QORRegister<QOREUserResultOutputCCPable>("QOREUserResultOutputCCPable").On(kNullLateType).As<QORICCPable>();
const auto slave = QORRegister<QOREUserResultOutputSlaveGeometry>("QOREUserResultOutputSlaveGeometry")
                       .On(kNullLateType)
                       .As<QORISlaveGeometry>();

}  // namespace
