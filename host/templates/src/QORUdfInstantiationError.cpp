/*
 * Collects the message of an instantiation in the newest living object, so that code which was
 * handed no such object can still report.
 */
#include "templates/QORUdfInstantiationError.h"

#include "view/QORApplicationFrame.h"

namespace {

std::vector<QORUdfInstantiationError*> instances;

}  // namespace

QORUdfInstantiationError::QORUdfInstantiationError() { instances.push_back(this); }

QORUdfInstantiationError::~QORUdfInstantiationError() { std::erase(instances, this); }

// Objects can nest: when the newest is destroyed, the one created before it receives the reports
// again.
QORUdfInstantiationError* QORUdfInstantiationError::GetInstance() {
    return instances.empty() ? nullptr : instances.back();
}

void QORUdfInstantiationError::Report(const QORUnicodeString& message, QORUdfSeverity severity) {
    // Without a living object the message is dropped.
    if (QORUdfInstantiationError* error = GetInstance()) error->SetErrorMessage(message, severity);
}

void QORUdfInstantiationError::SetErrorMessage(QORUnicodeString message, QORUdfSeverity severity) {
    message_ = std::move(message);
    severity_ = severity;
}

void QORUdfInstantiationError::DisplayError() const {
    if (severity_ == QORUdfSeverity::None) return;
    QORDlgNotify{
        severity_ == QORUdfSeverity::Warning ? QORDlgNotify::Style::Warning : QORDlgNotify::Style::Error, {}, message_}
        .DisplayBlocked();
}
