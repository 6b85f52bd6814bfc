#pragma once

#include "mechanical/QORIMfBRep.h"
#include "runtime/QORDictionary.h"

/// Where an axis system lies, as of its last update. Axes count from 1 to 3, and a plane has the number of its normal.
class QORCoordinateSystem : public QORInterface {
public:
    virtual QORResult GetOrigin(QORMathPoint& origin) const = 0;
    virtual QORResult GetAxis(int number, QORMathVector& direction) const = 0;
    virtual QORResult GetPlane(int number, QORMathPlane& plane) const = 0;
};
using QORCoordinateSystem_var = QORHandle<QORCoordinateSystem>;

/// An axis system as a feature that others can stand on.
class QORIMf3DAxisSystem : public QORInterface {
public:
    static constexpr bool IsAxisNumber(int number) { return number >= 1 && number <= 3; }

    virtual QORResult GetOrigin(QORMathPoint& origin) const = 0;
    virtual QORResult GetAxis(int number, QORMathVector& direction) const = 0;
    /// The current axis system is the one that the user's coordinates are meant in.
    virtual bool IsCurrent() const = 0;
    virtual QORResult SetCurrent(bool current) = 0;
    /// The axis system that this one is given in. Fails when it cannot have one.
    virtual QORResult GetReference(QORBaseUnknown_var& reference) const = 0;

    /// The cells of its result, as if they had been picked.
    virtual QORResult GetOriginBRep(QORIBRepAccess_var& origin) const = 0;
    virtual QORResult GetAxisBRep(int number, QORIBRepAccess_var& axis) const = 0;
    virtual QORResult GetPlaneBRep(int number, QORIBRepAccess_var& plane) const = 0;
};
using QORIMf3DAxisSystem_var = QORHandle<QORIMf3DAxisSystem>;

/// Reads the cells from the feature's own result, and the reference from its attribute "_Reference".
class QORMf3DAxisSystemAdapter : public QORExtension<QORIMf3DAxisSystem, QORCoordinateSystem> {
public:
    QORResult GetReference(QORBaseUnknown_var& reference) const override;
    QORResult GetOriginBRep(QORIBRepAccess_var& origin) const override;
    QORResult GetAxisBRep(int number, QORIBRepAccess_var& axis) const override;
    QORResult GetPlaneBRep(int number, QORIBRepAccess_var& plane) const override;

private:
    QORResult DecodeCell(int dimension, std::size_t position, QORIBRepAccess_var& cell) const;
};
