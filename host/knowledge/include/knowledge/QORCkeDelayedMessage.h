#pragma once

#include <vector>

#include "runtime/QORUnicodeString.h"

/// What the user is to be told once the present command is over.
struct QORCkeDelayedMessage {
    enum class Kind { Warning, Information };

    Kind kind = Kind::Information;
    QORUnicodeString objectName;
    QORUnicodeString title;
    QORUnicodeString text;

    void Post() const;
    /// The messages that have been posted since the last call.
    static std::vector<QORCkeDelayedMessage> TakeAll();
};
