#pragma once

#include "feature/QORIContainer.h"
#include "product/QORIPrdContext.h"
#include "view/QORPathElement.h"

/// A feature that has the result of another, mostly of another part.
class QORIMechanicalImportInternal : public QORInterface {
public:
    enum class State { Synchronized = 0, SourceOutOfDate = 1, SourceMissing = 2 };

    /// Null when it is gone.
    virtual QORISpecObject_var GetImportedObject() const = 0;
    virtual State GetState() const = 0;
};
using QORIMechanicalImportInternal_var = QORHandle<QORIMechanicalImportInternal>;

/// How the result of a feature can be pasted elsewhere: as an import that follows it, or as a datum.
enum class QORMmiImportKind { WithLink = 1, WithoutLink = 2 };

/// The kinds of result that a feature lets be pasted of itself.
class QORIMmiImportFormat : public QORInterface {
public:
    virtual QORList<QORMmiImportKind> GetAvailableFormats() = 0;
};
using QORIMmiImportFormat_var = QORHandle<QORIMmiImportFormat>;

/// What a feature usually offers: both kinds.
class QOREMmiImportFormatAdaptor : public QORExtension<QORIMmiImportFormat> {
public:
    QORList<QORMmiImportKind> GetAvailableFormats() override {
        return {QORMmiImportKind::WithLink, QORMmiImportKind::WithoutLink};
    }
};

/// Makes results without history. The new feature has no father; it is a solid feature when its source is one, or is
/// a body.
class QORMfImportServices {
public:
    /// An import of a feature or of a picked face or edge.
    static QORISpecObject_var CreateImport(const QORBaseUnknown_var& source, const QORIContainer_var& container);
    /// What stands in `container` for geometry or a parameter picked in another document: isolated, or with a link.
    /// That is contextual when the part lies in an assembly of the path, which becomes its context if it has none.
    static QORISpecObject_var Import(const QORPathElement& pick, const QORIContainer_var& container,
                                     const QORMmuPartInfrastructureSettings& settings);
    /// A datum with the result that `source` has once it is updated. Throws when it has none.
    static QORISpecObject_var CreateDatum(const QORISpecObject_var& source, const QORIContainer_var& container);
    /// Gives the copy of an import or a datum its source's result, so that it has one before its first update.
    static QORResult DuplicateResult(const QORISpecObject_var& copy, const QORISpecObject_var& source);
};

class QORMmrDatumServices {
public:
    enum class Status { HasHistory = 0, Datum = 1, Import = 2, ExternalImport = 3 };
    static Status GetDatumStatus(const QORISpecObject_var& feature);
};
