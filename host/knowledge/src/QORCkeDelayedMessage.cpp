/*
 * Collects posted messages in one shared list until TakeAll empties it, and drops those posted
 * while a Silence lives.
 */
#include "knowledge/QORCkeDelayedMessage.h"

#include <utility>

namespace {

std::vector<QORCkeDelayedMessage> posted;
// A count and not a flag, so that silences can nest.
int silences = 0;

}  // namespace

void QORCkeDelayedMessage::Post() const {
    if (silences == 0) posted.push_back(*this);
}

QORCkeDelayedMessage::Silence::Silence() { ++silences; }

QORCkeDelayedMessage::Silence::~Silence() { --silences; }

std::vector<QORCkeDelayedMessage> QORCkeDelayedMessage::TakeAll() { return std::exchange(posted, {}); }
