#pragma once

#include "runtime/QORHandle.h"

/// While an application withholds this right, the document cannot be saved.
inline const QORUnicodeString kLockSaveRight = "LockSave";

/// What may be done with a document while it is open. None of it is saved.
class QORIObjectRightsInSession : public QORInterface {
public:
    virtual void SetRight(const QORUnicodeString& right, bool granted) = 0;
    /// A right is granted until it has been withdrawn.
    virtual bool HasRight(const QORUnicodeString& right) const = 0;
};
using QORIObjectRightsInSession_var = QORHandle<QORIObjectRightsInSession>;
