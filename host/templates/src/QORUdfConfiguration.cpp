/*
 * Keeps the configuration of a template in two integer attributes on its feature, one for the
 * level and one for the software. Creating the data sets the level and removes the software, and
 * reading reports a missing software value as one that must still be stored.
 */
#include "templates/QORUdfConfiguration.h"

namespace {

const QORUnicodeString strLevel = "UdfConfigLevel";
const QORUnicodeString strSoftware = "UdfConfigSoftware";

}  // namespace

void CreateConfigDataOnUDF(const QORISpecObject_var& feature, QORUdfConfigLevel level) {
    const QORISpecAttrAccess_var attributes = feature;
    attributes->AddAttribute(QORISpecAttrKey::Single(strLevel, QORAttrKind::Integer, QORAttrQuality::In))
        .SetInteger(static_cast<int>(level));
    attributes->RemoveAttribute(strSoftware);
}

bool UDFWithConfigData(const QORISpecObject_var& feature) {
    return static_cast<bool>(QORSpecAttribute{feature, strLevel});
}

QORResult GetConfigUDF(const QORISpecObject_var& feature, QORUdfConfigData& data) {
    data = {};
    const QORSpecAttribute level{feature, strLevel};
    const QORSpecAttribute software{feature, strSoftware};
    // The range check comes before the cast, so no integer below 0 or above Best becomes a level.
    // The data was reset beforehand, so a failure leaves defaults and no earlier values.
    if (!level.TestAttributeValue() || level.GetInteger() < 0 ||
        level.GetInteger() > static_cast<int>(QORUdfConfigLevel::Best))
        return QORResult::Fail;
    data.level = static_cast<QORUdfConfigLevel>(level.GetInteger());
    data.mustBeStored = !software.TestAttributeValue();
    data.software = data.mustBeStored ? QORSoftwareConfiguration{} : QORSoftwareConfiguration{software.GetInteger()};
    return QORResult::Ok;
}

void StoreConfigUDF(const QORISpecObject_var& feature, const QORSoftwareConfiguration& software) {
    QORISpecAttrAccess_var(feature)
        ->AddAttribute(QORISpecAttrKey::Single(strSoftware, QORAttrKind::Integer))
        .SetInteger(software.version);
}
