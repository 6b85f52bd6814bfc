#pragma once

#include "feature/QORISpecObject.h"
#include "runtime/QORLevelFlags.h"

struct QORTerTechnoResultFlags {
    static constexpr QORLevelFlag TR_PROPAGATE_USERFEATURE{"TR_PROPAGATE_USERFEATURE", QORLevelFlag::kOn};
};

/// A new technological result, without father. Each build notes the parameters inside `generator` for other
/// applications to read.
QORISpecObject_var QORCreateTechnologicalResult(const QORISpecObject_var& generator);
/// What the last build noted, each as "name=value".
QORListValQORUnicodeString QORTechnologicalValuesOf(const QORISpecObject_var& result);

/// Marks the technological results of a feature out of date.
void QORForceCorrespondingTechnologicalResultsToBeRebuilt(const QORISpecObject_var& generator);
