#pragma once

#include "feature/QORISpecObject.h"

/// `Ok` when `father` is among the fathers of `object` or, where that is allowed, is `object` itself; else `Fail`.
inline QORResult QORIsUnderFather(const QORISpecObject_var& object, const QORISpecObject_var& father, bool allowSame) {
    return OkOrFail(object && father && ((allowSame && object == father) || object->IsUnder(father)));
}
