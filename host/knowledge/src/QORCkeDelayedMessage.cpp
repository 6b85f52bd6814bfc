#include "knowledge/QORCkeDelayedMessage.h"

#include <utility>

namespace {

std::vector<QORCkeDelayedMessage> posted;

}  // namespace

void QORCkeDelayedMessage::Post() const { posted.push_back(*this); }

std::vector<QORCkeDelayedMessage> QORCkeDelayedMessage::TakeAll() { return std::exchange(posted, {}); }
