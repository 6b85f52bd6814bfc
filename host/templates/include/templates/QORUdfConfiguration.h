#pragma once

#include "feature/QORISpecObject.h"
#include "geometry/QORSoftwareConfiguration.h"

/// How a user feature is built. Each level has all that the lower ones have.
enum class QORUdfConfigLevel {
    ShapesOnly = 0,
    RetypedReport = 1,
    Solids = 2,
    SolidsFromAddedCells = 3,
    FaceProperties = 4,
    Best = FaceProperties,
};

/// What is kept with each user feature and output so that it is always built as it was when it was made.
struct QORUdfConfigData {
    QORUdfConfigLevel level = QORUdfConfigLevel::ShapesOnly;
    /// Absent when the feature has no configuration data at all.
    std::optional<QORSoftwareConfiguration> software;
    /// Whether `software` is the current one because none is stored yet.
    bool mustBeStored = false;
};

/// Gives a feature new configuration data, without a software configuration.
void CreateConfigDataOnUDF(const QORISpecObject_var& feature, QORUdfConfigLevel level = QORUdfConfigLevel::Best);
bool UDFWithConfigData(const QORISpecObject_var& feature);
/// Fails, leaving `data` at the lowest level, when the feature has none or it is damaged.
QORResult GetConfigUDF(const QORISpecObject_var& feature, QORUdfConfigData& data);
void StoreConfigUDF(const QORISpecObject_var& feature, const QORSoftwareConfiguration& software);
