#pragma once

#include <string>
#include <variant>
#include <vector>

#include "runtime/QORHandle.h"

/// The text type of macros.
using QORScriptText = std::wstring;

QORScriptText QORToScriptText(const QORUnicodeString& text);
QORUnicodeString QORFromScriptText(const QORScriptText& text);

/// An argument of a scripting call, as a recorder sees it.
using QORCallArgument = std::variant<std::monostate, int, double, QORScriptText, QORBaseUnknown_var>;

/// One scripting call: the object called, the operation's journal number and the arguments.
struct QORCall {
    QORBaseUnknown_var object;
    int journalNumber = 0;
    std::vector<QORCallArgument> arguments;
};

/// Sees every scripting call, before it runs and after, for as long as it lives. Recorders are told in the order in
/// which they were made.
class QORCallRecorder {
public:
    QORCallRecorder();
    QORCallRecorder(const QORCallRecorder&) = delete;
    QORCallRecorder& operator=(const QORCallRecorder&) = delete;
    virtual ~QORCallRecorder();

    virtual void BeforeCall(const QORCall& call) = 0;
    virtual void AfterCall(const QORCall& call, QORResult result) = 0;
};

void ExitBeforeCall(const QORCall& call);
void ExitAfterCall(const QORCall& call, QORResult result);

/// Runs one scripting operation between the two hooks, and answers its result.
template <class Operation>
QORResult QORRecordedCall(const QORCall& call, Operation operation) {
    ExitBeforeCall(call);
    const QORResult result = operation();
    ExitAfterCall(call, result);
    return result;
}
