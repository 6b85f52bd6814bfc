#pragma once

#include <string_view>

#include "runtime/QORList.h"

/// The texts shown to the user. Catalog "X" is the resource "X.msg", whose lines read `Key = "text"`.
/// In a text, `{1}` to `{9}` stand for the parameters, `\n` for a line break, and `\"` and `\\` for themselves.
class QORMsgCatalog {
public:
    /// The text of `key`, or `defaultText` when the catalog has none.
    static QORUnicodeString BuildMessage(std::string_view catalog, std::string_view key,
                                         const QORListValQORUnicodeString& parameters = {},
                                         std::string_view defaultText = {});
};

/// Names one message; calling it with the parameters builds its text.
struct QORMessage {
    std::string_view catalog;
    std::string_view key;
    std::string_view defaultText = {};

    template <class... Parameters>
    QORUnicodeString operator()(const Parameters&... parameters) const {
        return QORMsgCatalog::BuildMessage(catalog, key, {QORUnicodeString{parameters}...}, defaultText);
    }
};
