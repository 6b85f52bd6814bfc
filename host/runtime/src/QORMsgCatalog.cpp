/*
 * Turns a catalog name and a key into a finished message. The catalog is read from its resource on
 * first use and then kept, the text is looked up by key, with the caller's default standing in for
 * a missing one, and parameters are put into it last.
 */
#include "runtime/QORMsgCatalog.h"

#include <map>
#include <string>

#include "runtime/QORResource.h"

namespace {

using Texts = std::map<std::string_view, std::string_view>;

Texts ReadCatalog(const std::string& resource) {
    constexpr std::string_view kSeparator = " = \"";
    Texts texts;
    for (const std::string_view line : QORResource::ReadLines(resource).value_or(std::vector<std::string_view>{})) {
        const std::size_t keyEnd = line.find(kSeparator);
        const std::size_t textStart = keyEnd + kSeparator.size();
        // A line that ends right after the opening quote is refused too, as that quote would
        // otherwise pass for the closing one.
        if (keyEnd == std::string_view::npos || textStart == line.size() || !line.ends_with('"')) {
            throw std::logic_error{resource + " has a bad line: " + std::string{line}};
        }
        // Key and text are views into the resource's text, not copies; when a key is repeated, the
        // last line wins.
        texts[line.substr(0, keyEnd)] = line.substr(textStart, line.size() - textStart - 1);
    }
    return texts;
}

const Texts& CatalogNamed(std::string_view name) {
    static auto& catalogs = *new std::map<std::string, Texts, std::less<>>;
    auto found = catalogs.find(name);
    // A resource that is not found gives an empty catalog, which is kept as well. A bad line
    // throws before anything is stored, so the next request reads the resource again.
    if (found == catalogs.end()) found = catalogs.emplace(name, ReadCatalog(std::string{name} + ".msg")).first;
    return found->second;
}

// Works in a single pass, so braces inside a parameter's value are not expanded again. A backslash
// takes the next character literally, except that `\n` is a line break: `\{1}` gives `{1}`.
std::string Expand(std::string_view text, const QORListValQORUnicodeString& parameters) {
    std::string expanded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.size() >= 2 && rest[0] == '\\') {
            expanded += rest[1] == 'n' ? '\n' : rest[1];
            i += 1;
        } else if (rest.size() >= 3 && rest[0] == '{' && rest[1] >= '1' && rest[1] <= '9' && rest[2] == '}') {
            // A placeholder without a parameter vanishes from the message.
            if (const int number = rest[1] - '0'; parameters.HasPosition(number)) expanded += parameters[number].Utf8();
            i += 2;
        } else {
            expanded += rest[0];
        }
    }
    return expanded;
}

}  // namespace

QORUnicodeString QORMsgCatalog::BuildMessage(std::string_view catalog, std::string_view key,
                                             const QORListValQORUnicodeString& parameters,
                                             std::string_view defaultText) {
    const Texts& texts = CatalogNamed(catalog);
    const auto found = texts.find(key);
    return Expand(found == texts.end() ? defaultText : found->second, parameters);
}
