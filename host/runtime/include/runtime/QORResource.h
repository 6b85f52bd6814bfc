#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// A text file built into a shared object. Constructing one makes it known under its name; both texts must last.
class QORResource {
public:
    QORResource(std::string_view name, std::string_view text);

    /// The lines of that resource, trimmed, without the empty ones and those that begin with '#'.
    static std::optional<std::vector<std::string_view>> ReadLines(std::string_view name);
};
