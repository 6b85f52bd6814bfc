#pragma once

#include "mechanical/QORMmiDestination.h"
#include "templates/QORIUdfFeatureUser.h"

/// Makes a feature the current one of its part.
QORResult QORUdfSetInWorkObject(const QORISpecObject_var& feature);

/// Whether the body or set that would hold it takes `feature` at a place. Nothing goes straight under the part.
QORResult CheckInsertionPlace(const QORISpecObject_var& feature, const QORMmiDestination& place);

/// Puts a user feature whose main output is a sketch at its part's current feature; fails for any other.
QORResult QORUdfInsertSketchInstance(const QORIUdfFeatureUser_var& instance);

/// Frees the components of a fresh copy of a user feature from the features that they were copied from.
void RestoreComponents(const QORISpecObject_var& instance);
