#pragma once

#include "feature/QORSpecAttribute.h"
#include "runtime/QORDictionary.h"
#include "runtime/QORHandle.h"

/// What is left to the user of an object. Each right has one thing less than the one before: editing, browsing,
/// running.
enum class QORObjectRight { Edit = 1, Browse = 2, Run = 3, None = 4 };

/// Whether the one who has restricted an object still has all rights on it, or nobody has.
enum class QORProtectionType { Sealed = 0, Permanent = 1 };

/// What may be done with an object. `asker` names the application that asks; it is empty for the user.
class QORIObjectRightsRuntime : public QORInterface {
public:
    virtual QORResult IsEditable(bool& editable, const QORUnicodeString& asker) = 0;
    virtual QORResult IsBrowsable(bool& browsable, const QORUnicodeString& asker) = 0;
    virtual QORResult IsRunnable(bool& runnable, const QORUnicodeString& asker) = 0;
};
using QORIObjectRightsRuntime_var = QORHandle<QORIObjectRightsRuntime>;

/// Decides what may be done with an object. Its decisions are saved with the object.
class QORIObjectRightsManager : public QORIObjectRightsRuntime {
public:
    /// Fails unless the object is editable for `sealer`, the application that sets the right.
    virtual QORResult SetRight(QORObjectRight right, QORProtectionType protection, const QORUnicodeString& sealer) = 0;
    virtual QORObjectRight GetRight() const = 0;
    virtual QORProtectionType GetProtectionType() const = 0;
};
using QORIObjectRightsManager_var = QORHandle<QORIObjectRightsManager>;

/// The usual rights of a feature: it is editable until it is given another right.
class QORCkeObjectRightsManagerAdapter : public QORExtension<QORIObjectRightsManager> {
public:
    QORResult IsEditable(bool& editable, const QORUnicodeString& asker) override;
    QORResult IsBrowsable(bool& browsable, const QORUnicodeString& asker) override;
    QORResult IsRunnable(bool& runnable, const QORUnicodeString& asker) override;
    QORResult SetRight(QORObjectRight right, QORProtectionType protection, const QORUnicodeString& sealer) override;
    QORObjectRight GetRight() const override;
    QORProtectionType GetProtectionType() const override;

protected:
    /// The feature that keeps the rights, and the words that begin the names of its attributes for them.
    virtual QORBaseUnknown_var Holder() const { return Self(); }
    virtual QORUnicodeString KeyPrefix() const { return {}; }

private:
    bool Grants(QORObjectRight needed, const QORUnicodeString& asker) const;
    QORSpecAttribute Stored(const QORUnicodeString& name) const;
};
