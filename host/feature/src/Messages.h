/*
 * Names the messages for the errors of features: each constant pairs the `QORFeature` catalog with
 * the key of one message. Calling a constant, as in `kBadTag(...)`, supplies the values that go
 * with the message.
 */
#pragma once

#include "runtime/QORMsgCatalog.h"

inline constexpr std::string_view kFeatureMessages = "QORFeature";

inline constexpr QORMessage kUpdateFailed{kFeatureMessages, "UpdateFailed"};
inline constexpr QORMessage kBuildFailed{kFeatureMessages, "BuildFailed"};
inline constexpr QORMessage kCycle{kFeatureMessages, "Cycle"};
inline constexpr QORMessage kMissingAttribute{kFeatureMessages, "MissingAttribute"};
inline constexpr QORMessage kWrongKind{kFeatureMessages, "WrongKind"};
inline constexpr QORMessage kBadComponent{kFeatureMessages, "BadComponent"};
inline constexpr QORMessage kBadDesignation{kFeatureMessages, "BadDesignation"};
inline constexpr QORMessage kBadTag{kFeatureMessages, "BadTag"};
inline constexpr QORMessage kNoStartUp{kFeatureMessages, "NoStartUp"};
