#pragma once

#include "view/QORPathElement.h"

/// The pick that a macro's object stands for as a new input: the face or edge that a boundary designates, or else
/// the feature behind the scripting object. Empty for null.
QORPathElement QORUdfPathOfScriptingObject(const QORBaseUnknown_var& object);
