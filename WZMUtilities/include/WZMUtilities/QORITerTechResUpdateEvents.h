#pragma once

#include "WZMUtilities/Export.h"
#include "runtime/QORHandle.h"

/// A feature whose technological results must be built again when certain parameters change.
class ExportedByWZMUtilities QORITerTechResUpdateEvents : public QORInterface {
public:
    /// Starts watching a parameter; given null, all those that the feature propagates.
    virtual QORResult Watch(const QORBaseUnknown_var& parameter) = 0;
    /// Fails for a parameter that is not watched; given null, stops watching any.
    virtual QORResult StopWatching(const QORBaseUnknown_var& parameter) = 0;
};
using QORITerTechResUpdateEvents_var = QORHandle<QORITerTechResUpdateEvents>;

class ExportedByWZMUtilities QORITerTechResParameterSetToPropagate : public QORInterface {
public:
    /// Appends the parameters that the feature's technological results are made from. Fails when there are none.
    virtual QORResult GetParametersToPropagate(QORListValQORBaseUnknown_var& parameters) = 0;
};
using QORITerTechResParameterSetToPropagate_var = QORHandle<QORITerTechResParameterSetToPropagate>;

/// A feature to which an application attaches technological results.
class ExportedByWZMUtilities QORITerTechResGenerator : public QORInterface {};

/// Whether the object is a generator whose technological results follow its parameters.
ExportedByWZMUtilities bool QORUdfFeatureTechResUpdatePrecond(const QORBaseUnknown_var& object);
