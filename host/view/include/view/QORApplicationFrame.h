#pragma once

#include <functional>
#include <vector>

#include "runtime/QORUnicodeString.h"

/// A dialog that blocks until the user has answered.
struct QORDlgNotify {
    enum class Style { Warning = 0x2000, Error = 0x4000, Question = 0x8000, Information = 0x100000 };
    enum class Answer { Closed = 0, Yes = 3, No = 4 };

    Style style = Style::Information;
    QORUnicodeString title;
    QORUnicodeString text;

    /// Shows it on the main window. Without one nothing is shown, and the answer is `Closed`.
    Answer DisplayBlocked() const;
};

/// The application's main window, without a screen: it keeps what was shown, and asks its owner for the answers.
/// There is a main window for as long as a frame lives.
class QORApplicationFrame {
public:
    using User = std::function<QORDlgNotify::Answer(const QORDlgNotify&)>;

    explicit QORApplicationFrame(User user = {});
    QORApplicationFrame(const QORApplicationFrame&) = delete;
    QORApplicationFrame& operator=(const QORApplicationFrame&) = delete;
    ~QORApplicationFrame();

    const std::vector<QORDlgNotify>& GetShown() const { return shown_; }

private:
    friend struct QORDlgNotify;

    User user_;
    std::vector<QORDlgNotify> shown_;
};

inline void QORShowWarning(const QORUnicodeString& text, const QORUnicodeString& title) {
    QORDlgNotify{QORDlgNotify::Style::Warning, title, text}.DisplayBlocked();
}

inline QORDlgNotify::Answer QORAskQuestion(const QORUnicodeString& text, const QORUnicodeString& title) {
    return QORDlgNotify{QORDlgNotify::Style::Question, title, text}.DisplayBlocked();
}
