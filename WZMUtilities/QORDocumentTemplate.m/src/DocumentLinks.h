#pragma once

#include "document/QORIExternalLink.h"

/// Whether a link brings in something that a placement has to take from its destination.
bool IsInputLink(const QORIExternalLink_var& link);

/// Whether anything but the templates and views of its document uses what a link brought in.
bool IsInUse(const QORISpecObject_var& element);
