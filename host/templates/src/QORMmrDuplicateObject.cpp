/*
 * Registers an alias implementation for duplicate objects that carries a list of features and,
 * where present, a role text for each input number.
 */
#include "templates/QORMmrDuplicateObject.h"

namespace {

const auto registration =
    QORRegisterImplementation<QORMmrDuplicateObject>(kDuplicateObject).On(kDuplicateObject).As<QORIAlias>();

}  // namespace

QORMmrDuplicateObject::QORMmrDuplicateObject(QOROptionalObjects features)
    : QORBaseUnknown{QORLateType::Named(kDuplicateObject)}, features_{std::move(features)} {}

QORUnicodeString QORMmrDuplicateObject::GetInputRole(int number) const {
    return roles_ && roles_->HasPosition(number) ? (*roles_)[number] : QORUnicodeString{};
}

// A number without a place in the list is ignored silently, so the list never grows here.
void QORMmrDuplicateObject::SetInputRole(int number, const QORUnicodeString& role) {
    if (roles_ && roles_->HasPosition(number)) (*roles_)[number] = role;
}
