#pragma once

#include "feature/QORIAlias.h"

/// The title of an object in the tree.
inline QORListValQORUnicodeString IdentificatorsOf(const QORBaseUnknown_var& object) {
    const QORIAlias_var alias = object;
    return {alias ? alias->GetAlias() : "no name"};
}
