#pragma once

#include "runtime/QORHandle.h"

/// Whether a feature records where on a body something lies. What it links to is not an input of a template.
inline bool IsBRepLocation(const QORBaseUnknown_var& feature) {
    return feature.IsAKindOfAny({"ShortBrpLocation", "BrpLocation", "QOREarlySpecBrpLocation"});
}
