/*
 * Keeps the alias of a feature as a text attribute on the feature itself, which comes into being
 * with the first alias set.
 */
#include "feature/QORIAlias.h"

#include "feature/QORISpecObject.h"

QORUnicodeString QORAliasOf(const QORBaseUnknown_var& object) {
    const QORIAlias_var alias = object;
    return alias ? alias->GetAlias() : QORUnicodeString{};
}

void QORMfAlias::SetAlias(const QORUnicodeString& alias) {
    QORISpecAttrAccess_var(Self())
        ->AddAttribute(QORISpecAttrKey::Single(strMMAlias, QORAttrKind::Text))
        .SetString(alias);
}

// Without an alias this answers the feature's name, so only `GetPersistentName` tells whether an
// alias was set.
QORUnicodeString QORMfAlias::GetAlias() { return QORISpecObject_var(Self())->GetDisplayName(); }

std::optional<QORUnicodeString> QORMfAlias::GetPersistentName() const {
    const QORSpecAttribute alias{Self(), strMMAlias};
    if (!alias.TestAttributeValue()) return std::nullopt;
    return alias.GetString();
}

namespace {

const auto registration = QORRegister<QORMfAlias>("QORMfAlias").On(kSpecObject).As<QORIAlias>();

}  // namespace
