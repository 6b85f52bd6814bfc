#pragma once

#include "runtime/QORHandle.h"

// What a product data manager has to do with documents. The host has none of its own; an application may bring one.

/// How a document is kept.
enum class QORPersistency {
    File = 0,
    /// In a data manager, as a whole.
    Document = 1,
    /// In a data manager, element by element.
    Structure = 2,
};

class QORIPDMPersistency : public QORInterface {
public:
    virtual QORPersistency GetPersistency() const = 0;
    /// It is not saved.
    virtual void SetPersistency(QORPersistency persistency) = 0;
};
using QORIPDMPersistency_var = QORHandle<QORIPDMPersistency>;

/// The data manager's log of a document.
class QORIPDMLog1 : public QORInterface {
public:
    virtual void Log(const QORBaseUnknown_var& saved) = 0;
};
using QORIPDMLog1_var = QORHandle<QORIPDMLog1>;

/// What the data manager asks of an object while it saves.
class QORITarnisG7Driver1 : public QORInterface {
public:
    /// Appends what must be saved before the object.
    virtual QORResult ListPrerequisites(QORListValQORBaseUnknown_var& objects) = 0;
    virtual bool Dirty() = 0;
    virtual void SaveSucceeded() = 0;
    virtual bool CanBeImported() = 0;
};
using QORITarnisG7Driver1_var = QORHandle<QORITarnisG7Driver1>;
