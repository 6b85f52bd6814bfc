#pragma once

#include "feature/QORISpecObject.h"

/// Notes on the faces of a user feature's new result the colours, opacities and attributes that they have on
/// `mainResult`, inside it.
void TransferFaceProperties(const QORISpecObject_var& feature, const QORISpecObject_var& mainResult);
