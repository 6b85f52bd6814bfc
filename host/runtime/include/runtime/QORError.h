#pragma once

#include <stdexcept>

#include "runtime/QORUnicodeString.h"

/// The root of the errors that the framework throws. Its text is fit to be shown to the user.
class QORError : public std::runtime_error {
public:
    explicit QORError(const QORUnicodeString& text) : std::runtime_error{text.Utf8()} {}

    QORUnicodeString GetNLSMessage() const { return what(); }
};

/// A null handle was used, or one whose object has been deleted.
class QORNullHandleError : public QORError {
public:
    using QORError::QORError;
};

[[noreturn]] void QORThrowNullHandle();
[[noreturn]] void QORThrowOutOfRange(int position, int size);

/// Runs a step whose failure must not stop its caller: a framework error is dropped, any other passes.
/// Answers whether the step ran to its end.
template <class Step>
bool QORTry(Step&& step) {
    try {
        step();
        return true;
    } catch (const QORError&) {
        return false;
    }
}
