#pragma once

#include <optional>

#include "runtime/QORDictionary.h"

/// The name under which the user sees an object.
class QORIAlias : public QORInterface {
public:
    virtual void SetAlias(const QORUnicodeString& alias) = 0;
    virtual QORUnicodeString GetAlias() = 0;
};
using QORIAlias_var = QORHandle<QORIAlias>;

/// The display name of any object; empty when it has none.
QORUnicodeString QORAliasOf(const QORBaseUnknown_var& object);

/// The attribute in which a feature keeps its alias once it has been given one.
inline const QORUnicodeString strMMAlias = "MMAlias";

/// The usual alias of a feature: its name, until it is given another.
class QORMfAlias : public QORExtension<QORIAlias> {
public:
    void SetAlias(const QORUnicodeString& alias) override;
    QORUnicodeString GetAlias() override;

protected:
    /// The alias that was given, if any.
    std::optional<QORUnicodeString> GetPersistentName() const;
};
