#pragma once

#include "geometry/QORMath.h"
#include "knowledge/QORICkeParm.h"

// What the commands that move, replace and duplicate ask of a feature.

class QORIMove : public QORInterface {
public:
    virtual void Move(QORMathVector translation) = 0;
    /// What is redrawn while the feature is dragged.
    virtual QORListValQORBaseUnknown_var GetMovedObjects() = 0;
};
using QORIMove_var = QORHandle<QORIMove>;

/// The inputs that must move for a feature to move.
class QORIAncestry : public QORInterface {
public:
    virtual QORResult GetMovableParents(QORListValQORBaseUnknown_var& parents) = 0;
    virtual QORListValQORBaseUnknown_var ListMovableParents() = 0;
};
using QORIAncestry_var = QORHandle<QORIAncestry>;

class QORIReplacable : public QORInterface {
public:
    /// Whether the user may replace what that attribute holds.
    virtual QORResult IsReplacable(const QORUnicodeString& attribute, bool& replacable) = 0;
};
using QORIReplacable_var = QORHandle<QORIReplacable>;

/// A feature that shape design repeats: what it duplicates, and the parameter that varies. Null unsets either.
class QORIWZMDuplicate : public QORInterface {
public:
    virtual QORISpecObject_var GetDuplicatedElement() = 0;
    virtual void SetDuplicatedElement(const QORISpecObject_var& element) = 0;
    virtual QORICkeParm_var GetDuplicationParameter() = 0;
    virtual void SetDuplicationParameter(const QORICkeParm_var& parameter) = 0;
    /// What the duplicates are laid out on.
    virtual QORISpecObject_var GetDuplicationSupport() = 0;
    virtual void SetDuplicationSupport(const QORISpecObject_var& support) = 0;
};
using QORIWZMDuplicate_var = QORHandle<QORIWZMDuplicate>;
