#pragma once

#include <memory>
#include <vector>

#include "runtime/QOREvents.h"

/// What few objects have, kept out of the many that do not.
struct QORBaseUnknown::Attachments {
    std::vector<QORBaseUnknown_var> keptExtensions;
    std::vector<std::weak_ptr<QORSubscription::Slot>> subscribers;
};
