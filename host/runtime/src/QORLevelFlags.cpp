/*
 * Holds the flags that were set in one process-wide table by name, so flags of equal name share a
 * setting, while an unset one answers its own default.
 */
#include "runtime/QORLevelFlags.h"

#include <map>
#include <string>

namespace {

std::map<std::string, bool, std::less<>>& Settings() {
    static auto& settings = *new std::map<std::string, bool, std::less<>>;
    return settings;
}

}  // namespace

bool QORLevelFlag::IsOn() const {
    const auto found = Settings().find(name_);
    return found == Settings().end() ? onByDefault_ : found->second;
}

void QORLevelFlag::Set(bool on) const { Settings()[std::string{name_}] = on; }
