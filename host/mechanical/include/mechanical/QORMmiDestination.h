#pragma once

#include "feature/QORISpecObject.h"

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

/// Puts a feature where it belongs: a parameter or a relation into the part's group for those, a solid into a body, a
/// body under the part, and any other at `place`. Answers the place for a feature that is to follow it.
QORMmiDestination QORMmrPlace(const QORISpecObject_var& feature, const QORMmiDestination& place);
