#pragma once

#include "runtime/QOREvents.h"

// What views hear about the objects that they show.

/// Its node in the tree must be made again.
inline constexpr QOREvent kRedraw{"Redraw"};
/// It has a new child, which is the subject.
inline constexpr QOREvent QORCreate{"Create"};
/// It has just been made as a copy.
inline constexpr QOREvent kCopied{"Copied"};
/// Its result has changed.
inline constexpr QOREvent QORModify{"Modify"};
/// It has become active, or been built, and it has become inactive.
inline constexpr QOREvent kNotifiedActive{"NotifiedActive"};
inline constexpr QOREvent kNotifiedInactive{"NotifiedInactive"};

inline void QORRedraw(const QORBaseUnknown_var& object) { QOREvents::Raise(object, kRedraw); }
