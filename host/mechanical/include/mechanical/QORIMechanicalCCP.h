#pragma once

#include "feature/QORISpecObject.h"
#include "geometry/QORMath.h"

/// What the commands that copy, drag and delete in a part ask a feature.
class QORIMechanicalCCP : public QORInterface {
public:
    /// The features that must be copied along with it.
    virtual QORListValQORISpecObject_var ListCompanions() = 0;
    virtual bool IsCopyable() = 0;
    /// The point by which it is dragged, and the direction that it is aligned by.
    virtual QORMathPoint GetAnchorPoint() = 0;
    virtual QORMathVector GetAnchorDirection() = 0;
    /// Whether it can be deleted along with `others`.
    virtual bool IsDeletable(const QORListValQORISpecObject_var& others) = 0;
    virtual bool IsDraggable() = 0;
};
using QORIMechanicalCCP_var = QORHandle<QORIMechanicalCCP>;
