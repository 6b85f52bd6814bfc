#pragma once

#include "runtime/QORUnicodeString.h"

enum class QORUdfSeverity {
    None = 0,
    Warning = 1,
    /// An error that is shown while the instantiation goes on.
    Error = 2,
    /// An error that stops it.
    Fatal = 3,
};

/// Holds the last message of an instantiation for whoever drives it. The newest living object is the one in use;
/// while there is none, nothing is reported.
class QORUdfInstantiationError {
public:
    QORUdfInstantiationError();
    QORUdfInstantiationError(const QORUdfInstantiationError&) = delete;
    QORUdfInstantiationError& operator=(const QORUdfInstantiationError&) = delete;
    ~QORUdfInstantiationError();

    static QORUdfInstantiationError* GetInstance();
    /// Replaces the message of the object in use, if there is one.
    static void Report(const QORUnicodeString& message, QORUdfSeverity severity);

    const QORUnicodeString& GetErrorMessage() const { return message_; }
    QORUdfSeverity GetSeverity() const { return severity_; }
    void SetErrorMessage(QORUnicodeString message, QORUdfSeverity severity);
    void Clean() { SetErrorMessage({}, QORUdfSeverity::None); }
    /// Shows the message to the user, when there is one.
    void DisplayError() const;

private:
    QORUnicodeString message_;
    QORUdfSeverity severity_ = QORUdfSeverity::None;
};
