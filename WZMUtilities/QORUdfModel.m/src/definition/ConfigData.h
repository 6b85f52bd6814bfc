#pragma once

#include "templates/QORUdfConfiguration.h"

/// Ties a new user feature or output to the best level and the current algorithms.
inline void CreateAndStoreConfigData(const QORISpecObject_var& feature) {
    CreateConfigDataOnUDF(feature);
    if (QORUdfConfigData data; Succeeded(GetConfigUDF(feature, data)) && data.software)
        StoreConfigUDF(feature, *data.software);
}
