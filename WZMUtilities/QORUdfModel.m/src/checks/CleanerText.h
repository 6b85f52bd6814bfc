#pragma once

#include "runtime/QORUnicodeString.h"

/// Begins a new line in the text of a rule.
inline void AddLine(QORUnicodeString& report, const QORUnicodeString& line) {
    report += report.IsEmpty() ? line : "\n" + line;
}

/// The message of a rule that has found errors.
inline QORUnicodeString SummaryOf(const QORUnicodeString& damage, int count) {
    return damage + ", " + QORUnicodeString::FromNumber(count) + " error(s) to clean.";
}
