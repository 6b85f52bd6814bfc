#pragma once

#include "feature/QORISpecObject.h"

enum class QORSetType { Unordered = 0, Ordered = 1 };

/// A body or a geometrical set. Its members are its children (`QORIDescendants`).
class QORIBasicTool : public QORInterface {
public:
    /// Whether the order of its members matters; true of every body.
    virtual bool IsOrdered() const = 0;
};
using QORIBasicTool_var = QORHandle<QORIBasicTool>;

/// A body: a chain of solid features, with the wireframe that they stand on.
class QORIMechanicalTool : public QORInterface {
public:
    /// The boolean operation that consumes this body; null when there is none.
    virtual QORISpecObject_var GetOperatingFeature() const = 0;
};
using QORIMechanicalTool_var = QORHandle<QORIMechanicalTool>;

/// The ends of a body's chain of solid features. The body's result is that of the last.
class QORIMfTool : public QORInterface {
public:
    virtual QORISpecObject_var GetFirstShapeFeature() const = 0;
    virtual QORISpecObject_var GetLastShapeFeature() const = 0;
    virtual void SetFirstShapeFeature(const QORISpecObject_var& feature) = 0;
    virtual void SetLastShapeFeature(const QORISpecObject_var& feature) = 0;
};
using QORIMfTool_var = QORHandle<QORIMfTool>;

/// How a body is displayed: 0 where it stands in the tree alone, another number when it is also shown elsewhere.
class QORIMechanicalVisu : public QORInterface {
public:
    virtual int GetVisuState() const = 0;
    virtual void SetVisuState(int state) = 0;
};
using QORIMechanicalVisu_var = QORHandle<QORIMechanicalVisu>;

/// A geometrical set.
class QORIWZMTool : public QORInterface {
public:
    virtual QORSetType GetType() const = 0;
    virtual void SetType(QORSetType type) = 0;
};
using QORIWZMTool_var = QORHandle<QORIWZMTool>;

/// A solid feature that consumes a body.
class QORIPrtBooleanOperation : public QORInterface {
public:
    virtual QORISpecObject_var GetOperand() const = 0;
};
using QORIPrtBooleanOperation_var = QORHandle<QORIPrtBooleanOperation>;

/// A geometrical feature that has a set of its own.
class QORIMmiGeometricalFeatureWithASet : public QORInterface {
public:
    /// Null when it has none yet.
    virtual QORISpecObject_var GetSet() const = 0;
    /// Whether the set is closed to the user's features.
    virtual bool IsSetPrivate() const = 0;
};
using QORIMmiGeometricalFeatureWithASet_var = QORHandle<QORIMmiGeometricalFeatureWithASet>;
