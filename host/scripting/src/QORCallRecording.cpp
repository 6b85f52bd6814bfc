/*
 * Keeps the list of living recorders, tells them of each scripting call, and converts texts
 * between the runtime's UTF-8 and the wide strings of macros. Recorders enter the list when
 * constructed and leave it when destroyed; the list does not own them.
 */
#include "scripting/QORCallRecording.h"

namespace {

std::vector<QORCallRecorder*>& Recorders() {
    // The first recorder's constructor creates the list, which is therefore complete before that
    // recorder is and outlives recorders of static storage.
    static std::vector<QORCallRecorder*> recorders;
    return recorders;
}

}  // namespace

QORScriptText QORToScriptText(const QORUnicodeString& text) {
    QORScriptText wide;
    const auto& bytes = text.Utf8();
    for (std::size_t index = 0; index < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[index]);
        // The lead byte alone tells the length, which relies on `QORUnicodeString` holding
        // well-formed text. C3 A9 has length 2: the lead leaves 3, and the next byte makes it
        // 0xE9.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int next = 1; next < length && index + next < bytes.size(); ++next)
            code = code << 6 | (static_cast<unsigned char>(bytes[index + next]) & 0x3F);
        wide.push_back(static_cast<wchar_t>(code));
        index += length;
    }
    return wide;
}

QORUnicodeString QORFromScriptText(const QORScriptText& text) {
    std::string bytes;
    for (const wchar_t character : text) {
        const auto code = static_cast<char32_t>(character);
        if (code < 0x80) {
            bytes.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            bytes.push_back(static_cast<char>(0xC0 | code >> 6));
            bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            bytes.push_back(static_cast<char>(0xE0 | code >> 12));
            bytes.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            // For example, 0x1F600 becomes F0 9F 98 80.
            bytes.push_back(static_cast<char>(0xF0 | code >> 18));
            bytes.push_back(static_cast<char>(0x80 | (code >> 12 & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return bytes;
}

QORCallRecorder::QORCallRecorder() { Recorders().push_back(this); }
QORCallRecorder::~QORCallRecorder() { std::erase(Recorders(), this); }

void ExitBeforeCall(const QORCall& call) {
    for (auto* recorder : Recorders()) recorder->BeforeCall(call);
}

// Recorders are told in the same order as before the call, not in reverse. One made while the
// operation ran gets this call without its `BeforeCall`, and if the operation throws,
// `QORRecordedCall` never gets here.
void ExitAfterCall(const QORCall& call, QORResult result) {
    for (auto* recorder : Recorders()) recorder->AfterCall(call, result);
}
