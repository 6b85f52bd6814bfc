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

    /// Keeps the message for later, unless messages are silenced.
    void Post() const;
    /// The messages that have been posted since the last call.
    static std::vector<QORCkeDelayedMessage> TakeAll();

    /// While one lives, what is posted is dropped: for steps whose messages would tell of nothing that the user did.
    class [[nodiscard]] Silence {
    public:
        Silence();
        Silence(const Silence&) = delete;
        Silence& operator=(const Silence&) = delete;
        ~Silence();
    };
};
