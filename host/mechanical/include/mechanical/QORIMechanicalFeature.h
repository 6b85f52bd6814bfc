#pragma once

#include "geometry/QORBody.h"
#include "mechanical/QORBrpScope.h"
#include "mechanical/QORIPrtPart.h"
#include "runtime/QORDictionary.h"

/// A feature of a part.
class QORIMechanicalFeature : public QORInterface {
public:
    virtual QORIPrtPart_var GetPart() const = 0;
    /// The child of its father that comes after it; null for the last.
    virtual QORISpecObject_var GetNext() const = 0;
};
using QORIMechanicalFeature_var = QORHandle<QORIMechanicalFeature>;

/// A feature with a geometrical result.
class QORIGeometricalElement : public QORInterface {
public:
    /// The result of the last build; null when there is none.
    virtual QORBody_var GetBodyResult() const = 0;
    /// Where the cells of that result come from; null when there is none.
    virtual QORBrpScope_var GetScope() = 0;
};
using QORIGeometricalElement_var = QORHandle<QORIGeometricalElement>;

/// The body that the last build of a feature gave; null for anything else.
QORBody_var QORBodyOf(const QORBaseUnknown_var& object);

/// An inactive feature is not built: a solid hands on the solid before it, and any other has no result.
class QORIMechanicalProperties : public QORInterface {
public:
    virtual bool IsInactive() = 0;
    virtual void Activate() = 0;
    virtual void InActivate() = 0;
};
using QORIMechanicalProperties_var = QORHandle<QORIMechanicalProperties>;

/// A feature whose activity is kept in a parameter.
class QORIMfActivityRestore : public QORInterface {
public:
    /// Makes the feature follow that parameter again, after it was made, copied or read.
    virtual void RestoreActivity() = 0;
};
using QORIMfActivityRestore_var = QORHandle<QORIMfActivityRestore>;

/// Whether an object has an activity and is switched off.
bool QORIsInactive(const QORBaseUnknown_var& object);

/// What a feature's result is. Each question answers `Ok` for yes and `Fail` for no.
class QORIMf3DBehavior : public QORInterface {
public:
    virtual QORResult IsASolid() = 0;
    /// A point, curve or surface.
    virtual QORResult IsAShape() = 0;
    /// A result without history.
    virtual QORResult IsADatum() = 0;
};
using QORIMf3DBehavior_var = QORHandle<QORIMf3DBehavior>;

/// Whether an object has a 3D behaviour and says that it is a solid.
bool QORIsASolid(const QORBaseUnknown_var& object);

class QORIMf3DBehavior2 : public QORInterface {
public:
    /// Whether the result is a volume that stands outside the chain of a body: `Ok` for yes and `Fail` for no.
    virtual QORResult IsAVolume() = 0;
};
using QORIMf3DBehavior2_var = QORHandle<QORIMf3DBehavior2>;

class QORMf3DBehavior2Adapter : public QORExtension<QORIMf3DBehavior2> {
public:
    QORResult IsAVolume() override;
};

/// The dimension of a feature's result, from 0 for a point to 3 for a solid, once it is updated; also that of a picked
/// face or edge. -1 for an axis system and for what has no result.
int QORUdfGetDimension(const QORBaseUnknown_var& object);
