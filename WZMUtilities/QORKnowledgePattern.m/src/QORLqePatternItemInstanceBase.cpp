/*
 * Gives pattern items their shared default behaviour. Deletion goes to the document services,
 * while a pattern's id and version are kept as two attributes on the item itself, written and read
 * under the same two keys.
 */
#include "WZMUtilities/QORLqePatternItemInstanceBase.h"

#include "WZMUtilities/QORDocTemplateServices.h"
#include "feature/QORSpecAttribute.h"

const QORUnicodeString patternId = "patternId";
const QORUnicodeString patternVersion = "patternVersion";

QORResult QORLqePatternItemInstanceBase::DeleteItem() {
    // A deletion that was refused leaves the item in place, and the pattern must hear of it.
    return QORDocTemplateServices::DeleteObject(Self());
}

// The result is Ok whatever the attribute holds, so it does not tell a caller whether the item was
// ever marked by a pattern.
QORResult QORLqePatternItemInstanceBase::GetPatternVersion(int& version) {
    version = QORSpecAttribute{Self(), patternVersion}.GetInteger();
    return QORResult::Ok;
}

QORResult QORLqePatternItemInstanceBase::GetPatternId(QORUnicodeString& id) {
    id = QORSpecAttribute{Self(), patternId}.GetString();
    return QORResult::Ok;
}

QORResult QORLqePatternItemInstanceBase::SetPatternIdAndVersion(int version, const QORUnicodeString& id) {
    const QORISpecAttrAccess_var attributes = Self();
    attributes->AddAttribute(QORISpecAttrKey::Single(patternId, QORAttrKind::Text)).SetString(id);
    attributes->AddAttribute(QORISpecAttrKey::Single(patternVersion, QORAttrKind::Integer)).SetInteger(version);
    return QORResult::Ok;
}
