#pragma once

#include "WZMUtilities/Export.h"
#include "runtime/QORHandle.h"

/// A feature whose technological results must be built again when certain parameters change.
class ExportedByWZMUtilities QORITerTechResUpdateEvents : public QORInterface {
public:
    /// Starts watching a set of parameters; given null, all the sets that the feature names.
    virtual QORResult Watch(const QORBaseUnknown_var& parameterSet) = 0;
};
using QORITerTechResUpdateEvents_var = QORHandle<QORITerTechResUpdateEvents>;
