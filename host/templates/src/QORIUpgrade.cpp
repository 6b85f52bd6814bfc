/*
 * Keeps the software configuration that a feature's algorithms use, and resets it on upgrade. User
 * features with configuration data of their own keep it there, other features in an integer
 * attribute; reading and storing both try the former first.
 */
#include "templates/QORIUpgrade.h"

#include "mechanical/QORMechanicalTypes.h"
#include "templates/QORUdfConfiguration.h"

namespace {

const QORUnicodeString strAlgoVersion = "AlgoVersion";

const auto registration =
    QORRegister<QORMmUpgradeAdapter>("QORMmUpgradeAdapter").On(kGeometricalElement3D).As<QORIUpgrade>();

}  // namespace

// Does nothing without a context, or when its flags do not ask for the algorithms.
void QORMmUpgradeAdapter::Upgrade(const QORUpgradeContext* context) {
    if (context && (context->flags & QORUpgradeContext::kAlgorithms) != 0) UpgradeAlgorithmConfiguration();
}

// The empty braces store a default configuration in place of the one the feature had.
void QORMmUpgradeAdapter::UpgradeAlgorithmConfiguration() { QORMfAlgoConfigServices::StoreConfiguration(Self(), {}); }

std::optional<QORSoftwareConfiguration> QORMfAlgoConfigServices::GetConfiguration(const QORISpecObject_var& feature) {
    if (QORUdfConfigData data; Succeeded(GetConfigUDF(feature, data))) return data.software;
    const QORSpecAttribute version{feature, strAlgoVersion};
    // A feature without a stored version answers nothing, which callers can tell from a version of
    // 0.
    if (!version.TestAttributeValue()) return std::nullopt;
    return QORSoftwareConfiguration{version.GetInteger()};
}

void QORMfAlgoConfigServices::StoreConfiguration(const QORISpecObject_var& feature,
                                                 const QORSoftwareConfiguration& configuration) {
    if (UDFWithConfigData(feature)) {
        StoreConfigUDF(feature, configuration);
    } else {
        QORISpecAttrAccess_var(feature)
            ->AddAttribute(QORISpecAttrKey::Single(strAlgoVersion, QORAttrKind::Integer))
            .SetInteger(configuration.version);
    }
    // The present result was built under the former configuration, so the feature has to be built
    // again. This holds even when the same configuration is stored anew.
    feature->SetUpToDate(false);
}
