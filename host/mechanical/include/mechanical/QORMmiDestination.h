#pragma once

#include "mechanical/QORIPrtPart.h"

enum class QORMmiPositioning { None = 0, After = 1, Inside = 3 };

/// A place in a part: at the end of a body or set, or after a feature.
struct QORMmiDestination {
    QORISpecObject_var target;
    QORMmiPositioning position = QORMmiPositioning::None;

    /// Inside a body or set; after any other feature.
    static QORMmiDestination At(const QORISpecObject_var& target);

    /// The feature that would be the father of what is put here; null when there is none.
    QORISpecObject_var GetParent() const;
};

/// The group that takes a feature whatever the place that is asked for; null for one that goes to that place.
QORISpecObject_var QORMmrHomeOf(const QORISpecObject_var& feature, const QORIPrtPart_var& part);

/// Puts a feature where it belongs: a parameter or a relation into the part's group for those, a solid into a body, a
/// body under the part, and any other at `place`. Answers the place for a feature that is to follow it.
QORMmiDestination QORMmrPlace(const QORISpecObject_var& feature, const QORMmiDestination& place);

/// As `QORMmrPlace`, for a fresh copy: also renumbers its automatic names, and tells the views.
QORMmiDestination QORMmrPlaceCopy(const QORISpecObject_var& copy, const QORMmiDestination& place);
