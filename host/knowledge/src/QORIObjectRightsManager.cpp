/*
 * Keeps a right, a protection type and a sealer as attributes of the feature that Holder returns,
 * under names that begin with KeyPrefix, and answers from them whether an asker may edit, browse
 * or run. These three questions and the check in SetRight all go through Grants, so a change there
 * reaches all of them.
 */
#include "knowledge/QORIObjectRightsManager.h"

#include "feature/QORISpecObject.h"

namespace {

const QORUnicodeString strRight = "Right";
const QORUnicodeString strProtectionType = "ProtectionType";
const QORUnicodeString strSealer = "Sealer";

}  // namespace

QORResult QORCkeObjectRightsManagerAdapter::IsEditable(bool& editable, const QORUnicodeString& asker) {
    editable = Grants(QORObjectRight::Edit, asker);
    return QORResult::Ok;
}

QORResult QORCkeObjectRightsManagerAdapter::IsBrowsable(bool& browsable, const QORUnicodeString& asker) {
    browsable = Grants(QORObjectRight::Browse, asker);
    return QORResult::Ok;
}

QORResult QORCkeObjectRightsManagerAdapter::IsRunnable(bool& runnable, const QORUnicodeString& asker) {
    runnable = Grants(QORObjectRight::Run, asker);
    return QORResult::Ok;
}

QORResult QORCkeObjectRightsManagerAdapter::SetRight(QORObjectRight right, QORProtectionType protection,
                                                     const QORUnicodeString& sealer) {
    // Judged by the values still stored, so it must come before they are overwritten. Where the
    // stored right does not grant Edit, only the present sealer of a Sealed object gets past this.
    if (!Grants(QORObjectRight::Edit, sealer)) return QORResult::Fail;
    const QORISpecAttrAccess_var holder = Holder();
    if (!holder) return QORResult::Fail;
    const auto stored = [&](const QORUnicodeString& name, QORAttrKind kind) {
        return holder->AddAttribute(QORISpecAttrKey::Single(KeyPrefix() + name, kind));
    };
    stored(strRight, QORAttrKind::Integer).SetInteger(static_cast<int>(right));
    stored(strProtectionType, QORAttrKind::Integer).SetInteger(static_cast<int>(protection));
    stored(strSealer, QORAttrKind::Text).SetString(sealer);
    return QORResult::Ok;
}

QORObjectRight QORCkeObjectRightsManagerAdapter::GetRight() const {
    const QORSpecAttribute right = Stored(strRight);
    // An object without a stored right counts as editable by everyone.
    return right.TestAttributeValue() ? static_cast<QORObjectRight>(right.GetInteger()) : QORObjectRight::Edit;
}

QORProtectionType QORCkeObjectRightsManagerAdapter::GetProtectionType() const {
    return static_cast<QORProtectionType>(Stored(strProtectionType).GetInteger());
}

bool QORCkeObjectRightsManagerAdapter::Grants(QORObjectRight needed, const QORUnicodeString& asker) const {
    // The test for an empty asker keeps an anonymous one from matching a sealer that is empty as
    // well.
    const bool isSealer = !asker.IsEmpty() && asker == Stored(strSealer).GetString();
    // Relies on the order of the enumeration: a stored right grants each need that compares equal
    // to it or greater.
    return GetRight() <= needed || (isSealer && GetProtectionType() == QORProtectionType::Sealed);
}

QORSpecAttribute QORCkeObjectRightsManagerAdapter::Stored(const QORUnicodeString& name) const {
    return {Holder(), KeyPrefix() + name};
}
