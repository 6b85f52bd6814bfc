#pragma once

#include <cstdlib>
#include <optional>

/// An environment variable that acts by being set, to whatever value. It is read at its first use, and only then.
class QOREnvironmentSwitch {
public:
    constexpr explicit QOREnvironmentSwitch(const char* name) : name_{name} {}

    bool IsSet() const {
        if (!set_) set_ = std::getenv(name_) != nullptr;
        return *set_;
    }

private:
    const char* name_;
    mutable std::optional<bool> set_;
};
