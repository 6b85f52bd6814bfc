#pragma once

#include "feature/QORSpecAttribute.h"
#include "templates/QORUdfKeys.h"

/// The spec instance that a user result links to; null when the link is empty.
inline QORISpecObject_var SpecLinkOf(const QORBaseUnknown_var& result) {
    return QORSpecAttribute{result, QORUdfKeys::strUserFeatureSpecLink}.GetSpecObject();
}
