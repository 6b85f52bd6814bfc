/*
 * Keeps one slot per site for the innermost live override: making an override puts it there and
 * remembers the one it hides, and ending it puts that one back, so overrides of a site must end in
 * reverse order.
 */
#include "runtime/QORFaultSwitch.h"

#include <array>

#include "runtime/QORError.h"
#include "runtime/QORMsgCatalog.h"

namespace {

constexpr QORMessage kInjectedFault{"QORRuntime", "InjectedFault"};

constexpr std::array kSiteNames{"feature creation", "replacement", "build"};

QORFaultOverride*& SwitchOf(QORFaultSite site) {
    static std::array<QORFaultOverride*, kSiteNames.size()> switches{};
    return switches.at(static_cast<std::size_t>(site));
}

}  // namespace

QORFaultOverride::QORFaultOverride(QORFaultSite site, int failing)
    : site_{site}, failing_{failing}, outer_{SwitchOf(site)} {
    SwitchOf(site) = this;
}

QORFaultOverride::~QORFaultOverride() { SwitchOf(site_) = outer_; }

// Only the innermost override counts the call; it answers true on the one call whose count equals
// `failing_`, and later calls pass again.
bool QORFaultAt(QORFaultSite site) {
    QORFaultOverride* const active = SwitchOf(site);
    return active && ++active->count_ == active->failing_;
}

void QORThrowInjectedFault(QORFaultSite site) {
    throw QORError{kInjectedFault(kSiteNames.at(static_cast<std::size_t>(site)))};
}
