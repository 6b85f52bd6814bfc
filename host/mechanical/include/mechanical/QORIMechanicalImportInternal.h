#pragma once

#include "feature/QORIContainer.h"

/// A feature that has the result of another, mostly of another part.
class QORIMechanicalImportInternal : public QORInterface {
public:
    enum class State { Synchronized = 0, SourceOutOfDate = 1, SourceMissing = 2 };

    /// Null when it is gone.
    virtual QORISpecObject_var GetImportedObject() const = 0;
    virtual State GetState() const = 0;
};
using QORIMechanicalImportInternal_var = QORHandle<QORIMechanicalImportInternal>;

/// Makes results without history. The new feature has no father; it is a solid feature when its source is one, or is
/// a body.
class QORMfImportServices {
public:
    /// An import of a feature or of a picked face or edge.
    static QORISpecObject_var CreateImport(const QORBaseUnknown_var& source, const QORIContainer_var& container);
    /// A datum with the result that `source` has once it is updated. Throws when it has none.
    static QORISpecObject_var CreateDatum(const QORISpecObject_var& source, const QORIContainer_var& container);
};
