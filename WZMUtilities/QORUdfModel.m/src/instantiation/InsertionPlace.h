#pragma once

#include "mechanical/QORMmiDestination.h"
#include "runtime/QORUnicodeString.h"

/// The feature that stands just before `successor` among the children of `father` now, or the last child when
/// `successor` is null. A place kept as "before the successor" still holds after features were made at it.
QORISpecObject_var QORFeatureBefore(const QORISpecObject_var& father, const QORISpecObject_var& successor);

/// `None` for a text that is no mode of insertion.
QORMmiPositioning PositioningOf(const QORUnicodeString& mode);
const QORUnicodeString& ModeOf(QORMmiPositioning positioning);

/// Each reports why, when it answers false. The first asks whether features can be inserted at a target at all, the
/// second whether "after" it means anything.
bool CheckCanBeInWork(const QORISpecObject_var& target);
bool CheckIsNotInUnorderedSet(const QORISpecObject_var& target);

/// Whether copies of some components can go to a place.
struct Inclusion {
    /// `False` when some would go to their usual place instead.
    QORResult result = QORResult::Ok;
    /// After a failure, the message; else the names of those that would go elsewhere, each behind a line break.
    QORUnicodeString text = {};
};

enum class Aggregation { Ignored, Tested };

/// `shownTarget` is what messages call the place: the feature that the user picked, where its set is the real target.
Inclusion TestInclusion(const QORListValQORBaseUnknown_var& components, const QORMmiDestination& place,
                        const QORISpecObject_var& shownTarget, Aggregation aggregation);
