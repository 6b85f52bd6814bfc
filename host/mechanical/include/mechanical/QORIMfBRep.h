#pragma once

#include "feature/QORIContainer.h"
#include "geometry/QORBody.h"

/// A face or an edge of a feature's result, whether just picked or kept as a selection feature.
class QORIBRepAccess : public QORInterface {
public:
    /// The feature on whose result it was picked.
    virtual QORISpecObject_var GetSupport() const = 0;
    /// The support and the features that made the faces, each once.
    virtual QORListValQORISpecObject_var GetDependencies() const = 0;
    /// 2 for a face, 1 for an edge.
    virtual int GetDimension() const = 0;
    /// Empty when a feature that made one of the faces has been deleted.
    virtual QORCellAddress GetAddress() const = 0;
    /// A new selection feature for it, without father.
    virtual QORISpecObject_var Featurize(const QORIContainer_var& container) const = 0;
    /// Whether `other` is the same cell of the same support.
    bool IsSameCell(const QORIBRepAccess& other) const {
        return GetSupport() && GetSupport() == other.GetSupport() && !GetAddress().empty() &&
               GetAddress() == other.GetAddress();
    }
};
using QORIBRepAccess_var = QORHandle<QORIBRepAccess>;

/// A selection feature: a face or an edge that is found again, by name, at each update. It holds links to the
/// features that it depends on, so it follows a copy like any other feature.
class QORIMfBRep : public QORInterface {
public:
    virtual QORISpecObject_var GetSupport() const = 0;
};
using QORIMfBRep_var = QORHandle<QORIMfBRep>;

/// The face or edge of a solid feature that passes through a point. Updates the feature, and throws when there is none.
QORIBRepAccess_var QORPickFace(const QORISpecObject_var& solid, QORMathPoint point);
QORIBRepAccess_var QORPickEdge(const QORISpecObject_var& solid, QORMathPoint point);

/// The face or edge at that address on a feature's result, as if it had been picked.
QORIBRepAccess_var QORBRepDecode(const QORISpecObject_var& support, QORCellAddress address);
