/*
 * Answers the simpler instantiation calls by means of the input list and the numbered calls. A
 * role is turned into an input number, counted from 1, with 0 for a role that is not found.
 * Reading by role uses the position that Locate gives, whereas filtering and setting look for an
 * unfilled input first, so repeated calls fill inputs that share a role one after the other.
 */
#include "templates/QORUdfInstantiateAdapter.h"

#include "templates/QORUdfServices.h"

QORResult QORUdfInstantiateAdapter::GetListAvalaibleFormat(QOROptionalTexts& formats) {
    formats = QORListValQORUnicodeString{kSpecifications};
    return QORResult::Ok;
}

QORResult QORUdfInstantiateAdapter::GetCurrentFormat(QORUnicodeString& format) {
    format = kSpecifications;
    return QORResult::Ok;
}

QORResult QORUdfInstantiateAdapter::GetOldInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) {
    std::optional<QORListValQORISpecObject_var> features;
    const QORResult result = GetListInputs(features, roles);
    if (features) inputs = *features;
    return result;
}

QORResult QORUdfInstantiateAdapter::GetNewInputPathElement(int number, QORPathElement& path) {
    // A path that already holds something is refused and not overwritten.
    if (!path.IsEmpty()) return QORResult::Fail;
    path = QORPathOf(GetNewInput(number));
    return OkOrFail(!path.IsEmpty());
}

QORResult QORUdfInstantiateAdapter::GetDisplayName(QORUnicodeString& name) {
    name = GetUdfSpecDisplayName(Self());
    return QORResult::Ok;
}

int QORUdfInstantiateAdapter::GetInputNumber(const QORUnicodeString& role) {
    std::optional<QORListValQORISpecObject_var> inputs;
    QOROptionalTexts roles;
    GetListInputs(inputs, roles);
    return roles ? roles->Locate(role) : 0;
}

int QORUdfInstantiateAdapter::GetNextInputNumber(const QORUnicodeString& role) {
    std::optional<QORListValQORISpecObject_var> inputs;
    QOROptionalTexts roles;
    GetListInputs(inputs, roles);
    // For roles A, B, A with the first A filled, asking for A gives 3. With both filled it gives
    // 1, so that a further pick replaces the first.
    int first = 0;
    for (int number = 1; number <= QOROrEmpty(roles).Size(); ++number) {
        if ((*roles)[number] != role) continue;
        if (!GetNewInput(number)) return number;
        if (first == 0) first = number;
    }
    return first;
}

QORBaseUnknown_var QORUdfInstantiateAdapter::GetNewInputByRole(const QORUnicodeString& role) {
    const int number = GetInputNumber(role);
    return number == 0 ? nullptr : GetNewInput(number);
}

QORResult QORUdfInstantiateAdapter::FilterInputByRole(const QORUnicodeString& role, const QORPathElement& pick,
                                                      QORPathElement& filtered) {
    const int number = GetNextInputNumber(role);
    return number == 0 ? QORResult::Fail : FilterInput(number, pick, filtered);
}

QORResult QORUdfInstantiateAdapter::SetNewInputByRole(const QORUnicodeString& role, const QORPathElement& pick) {
    // The same choice as in FilterInputByRole, so a pick is set on the input it was filtered for,
    // provided no input changes between the two calls.
    const int number = GetNextInputNumber(role);
    return number == 0 ? QORResult::Fail : SetNewInput(number, pick);
}
