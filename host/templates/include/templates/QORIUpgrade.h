#pragma once

#include "feature/QORISpecObject.h"
#include "geometry/QORSoftwareConfiguration.h"
#include "runtime/QORDictionary.h"

/// What the user asks an upgrade to bring up to date.
struct QORUpgradeContext {
    static constexpr unsigned kAlgorithms = 2;

    unsigned flags = kAlgorithms;
};

/// A feature that is built as it was when it was made, until the user asks otherwise.
class QORIUpgrade : public QORInterface {
public:
    virtual void Upgrade(const QORUpgradeContext* context) = 0;
    /// Ties the feature to the current geometric algorithms.
    virtual void UpgradeAlgorithmConfiguration() = 0;
};
using QORIUpgrade_var = QORHandle<QORIUpgrade>;

/// The upgrade of an ordinary feature.
class QORMmUpgradeAdapter : public QORExtension<QORIUpgrade> {
public:
    void Upgrade(const QORUpgradeContext* context) override;
    void UpgradeAlgorithmConfiguration() override;
};

class QORMfAlgoConfigServices {
public:
    /// Absent for a feature that is tied to no version, and so follows the current one.
    static std::optional<QORSoftwareConfiguration> GetConfiguration(const QORISpecObject_var& feature);
    static void StoreConfiguration(const QORISpecObject_var& feature, const QORSoftwareConfiguration& configuration);
};

/// The level of the geometric algorithms. It is 1 for version 0, and 0 when the version is not known.
inline int GetBRXLevel(const QORSoftwareConfiguration& configuration) {
    return std::clamp(configuration.version, -1, QORSoftwareConfiguration::kCurrentVersion) + 1;
}
