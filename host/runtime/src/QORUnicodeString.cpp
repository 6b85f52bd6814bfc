/*
 * Implements a string that is stored as UTF-8 but addressed by character. The constructor replaces
 * whatever is ill-formed, and all the counting, searching and cutting below relies on that:
 * characters are counted by their lead bytes, and positions are turned into byte offsets before
 * `std::string` does the work and back afterwards.
 */
#include "runtime/QORUnicodeString.h"

#include <algorithm>
#include <charconv>
#include <ostream>

namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// The number of bytes of the character that `text` begins with, or 0 when it is ill-formed.
std::size_t CharacterSize(std::string_view text) {
    // The text must not be empty.
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return 1;
    const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Leads from 0x80 to 0xBF are stray continuation bytes, 0xC0 and 0xC1 could only begin
    // overlong forms, and those above 0xF4 exceed U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4 || text.size() < size) return 0;

    // The mask keeps the lead's payload bits: for E2 82 AC, 0x7F >> 3 is 0x0F, which leaves 2, and
    // the two following bytes make it 0x82 and then 0x20AC.
    char32_t code = lead & (0x7F >> size);
    for (const char byte : text.substr(1, size - 1)) {
        if (!IsContinuation(byte)) return 0;
        code = code << 6 | (byte & 0x3F);
    }
    const bool overlong = (size == 3 && code < 0x800) || (size == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : size;
}

// Each byte that begins no valid character becomes U+FFFD, and reading resumes at the very next
// byte.
std::string WellFormed(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const std::size_t size = CharacterSize(text);
        result += size > 0 ? text.substr(0, size) : "\xEF\xBF\xBD";
        text.remove_prefix(std::max<std::size_t>(size, 1));
    }
    return result;
}

int CountCharacters(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !IsContinuation(byte); }));
}

// Needs well-formed text, since a size of 0 would not advance. A position past the end gives the
// text's size, a negative one gives 0.
std::size_t OffsetOf(std::string_view text, int position) {
    std::size_t offset = 0;
    for (; position > 0 && offset < text.size(); --position) offset += CharacterSize(text.substr(offset));
    return offset;
}

int PositionOf(std::string_view text, std::size_t offset) {
    return offset == std::string::npos ? QORUnicodeString::kNotFound : CountCharacters(text.substr(0, offset));
}

// Folds ASCII letters only, so letters beyond ASCII that differ in case make texts `Different` in
// `Compare`.
char ToLower(char byte) { return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte; }

}  // namespace

QORUnicodeString::QORUnicodeString(std::string utf8) : utf8_{std::move(utf8)} {
    // Pure ASCII is well-formed already and skips the rebuilding.
    if (std::ranges::any_of(utf8_, [](char byte) { return (byte & 0x80) != 0; })) utf8_ = WellFormed(utf8_);
}

int QORUnicodeString::GetLengthInChar() const { return CountCharacters(utf8_); }

int QORUnicodeString::SearchSubString(const QORUnicodeString& text, int from) const {
    return PositionOf(utf8_, utf8_.find(text.utf8_, OffsetOf(utf8_, from)));
}

int QORUnicodeString::SearchLastSubString(const QORUnicodeString& text) const {
    return PositionOf(utf8_, utf8_.rfind(text.utf8_));
}

// A negative count takes everything from `first` on; a `first` past the end gives an empty string.
QORUnicodeString QORUnicodeString::SubString(int first, int count) const {
    const std::string_view rest = std::string_view{utf8_}.substr(OffsetOf(utf8_, first));
    return std::string{count < 0 ? rest : rest.substr(0, OffsetOf(rest, count))};
}

// Stops at the first character that is not part of the number, so "12 mm" gives 12. Without
// leading digits, or when the number does not fit, `number` stays 0.
std::int64_t QORUnicodeString::LeadingNumber() const {
    std::int64_t number = 0;
    std::from_chars(utf8_.data(), utf8_.data() + utf8_.size(), number);
    return number;
}

QORUnicodeString::Likeness QORUnicodeString::Compare(const QORUnicodeString& other) const {
    if (*this == other) return Likeness::Identical;
    return std::ranges::equal(utf8_, other.utf8_, {}, ToLower, ToLower) ? Likeness::SameButForCase
                                                                        : Likeness::Different;
}

std::ostream& operator<<(std::ostream& stream, const QORUnicodeString& text) { return stream << text.utf8_; }
