#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

/// A text, always well-formed UTF-8. Lengths and positions count characters, and positions start at 0.
class QORUnicodeString {
public:
    enum class Likeness { Different = 0, SameButForCase = 1, Identical = 2 };
    static constexpr int kNotFound = -1;

    QORUnicodeString() = default;
    /// Each byte that is not part of a well-formed character becomes U+FFFD.
    QORUnicodeString(std::string utf8);
    QORUnicodeString(const char* utf8) : QORUnicodeString(std::string{utf8}) {}
    QORUnicodeString(std::nullptr_t) = delete;

    static QORUnicodeString FromNumber(std::int64_t number) { return std::to_string(number); }

    const std::string& Utf8() const { return utf8_; }
    bool IsEmpty() const { return utf8_.empty(); }
    int GetLengthInChar() const;

    /// The position of the first `text` at or after `from`, or `kNotFound`.
    int SearchSubString(const QORUnicodeString& text, int from = 0) const;
    int SearchLastSubString(const QORUnicodeString& text) const;
    bool Contains(const QORUnicodeString& text) const { return utf8_.find(text.utf8_) != std::string::npos; }
    bool StartsWith(const QORUnicodeString& text) const { return utf8_.starts_with(text.utf8_); }

    /// At most `count` characters from position `first`; all the rest for a negative count.
    QORUnicodeString SubString(int first, int count = -1) const;

    /// The decimal number that the text begins with; 0 when there is none or it is too large.
    std::int64_t LeadingNumber() const;

    Likeness Compare(const QORUnicodeString& other) const;

    QORUnicodeString& operator+=(const QORUnicodeString& tail) {
        utf8_ += tail.utf8_;
        return *this;
    }
    friend QORUnicodeString operator+(QORUnicodeString head, const QORUnicodeString& tail) { return head += tail; }
    friend bool operator==(const QORUnicodeString&, const QORUnicodeString&) = default;
    friend std::strong_ordering operator<=>(const QORUnicodeString&, const QORUnicodeString&) = default;
    friend std::ostream& operator<<(std::ostream& stream, const QORUnicodeString& text);

private:
    std::string utf8_;
};

/// An 8-bit text: a key or a class name, never shown as it is.
using QORString = std::string;

template <>
struct std::hash<QORUnicodeString> {
    std::size_t operator()(const QORUnicodeString& text) const { return std::hash<std::string>{}(text.Utf8()); }
};
