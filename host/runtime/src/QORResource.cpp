/*
 * Registers texts by name and reads them back as trimmed lines, without blank lines and those that
 * begin with `#`. The table holds views only, so names and texts must outlive every use, including
 * the lines handed out.
 */
#include "runtime/QORResource.h"

#include <algorithm>
#include <map>

namespace {

std::map<std::string_view, std::string_view>& Resources() {
    static auto& resources = *new std::map<std::string_view, std::string_view>;
    return resources;
}

std::string_view Trimmed(std::string_view line) {
    constexpr std::string_view kBlanks = " \t\r";
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    // For a line of blanks the search gives `npos`, and adding 1 wraps it to 0, so the result is
    // empty.
    return line.substr(0, line.find_last_not_of(kBlanks) + 1);
}

}  // namespace

QORResource::QORResource(std::string_view name, std::string_view text) { Resources()[name] = text; }

std::optional<std::vector<std::string_view>> QORResource::ReadLines(std::string_view name) {
    const auto found = Resources().find(name);
    if (found == Resources().end()) return std::nullopt;

    std::vector<std::string_view> lines;
    for (std::string_view rest = found->second; !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = Trimmed(rest.substr(0, end));
        if (!line.empty() && !line.starts_with('#')) lines.push_back(line);
        // The last line may lack a line break; the limit then keeps the removal within the text.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return lines;
}
