/*
 * Gives each failure that the template services report a constant, which pairs the shared catalog
 * with the key of one message. Code calls the constant with the names to be filled in and throws
 * or shows the text that results, as the pattern code does with `QORError`.
 */
#pragma once

#include "runtime/QORMsgCatalog.h"

/* All the messages below are looked up under this name, so it must match the name of the catalog. */
inline constexpr std::string_view kServiceMessages = "QORUdfServices";

inline constexpr QORMessage kCannotBeComponent{kServiceMessages, "CannotBeComponent"};
inline constexpr QORMessage kCannotBeOutput{kServiceMessages, "CannotBeOutput"};
inline constexpr QORMessage kSolidAsSecondaryOutput{kServiceMessages, "SolidAsSecondaryOutput"};
inline constexpr QORMessage kNoGeometry{kServiceMessages, "NoGeometry"};
inline constexpr QORMessage kPointsIntoOtherContainer{kServiceMessages, "PointsIntoOtherContainer"};
inline constexpr QORMessage kPickRefused{kServiceMessages, "PickRefused"};
inline constexpr QORMessage kNoSuchInput{kServiceMessages, "NoSuchInput"};
inline constexpr QORMessage kNotPublished{kServiceMessages, "NotPublished"};
inline constexpr QORMessage kNotATemplate{kServiceMessages, "NotATemplate"};
inline constexpr QORMessage kStepFailed{kServiceMessages, "StepFailed"};
inline constexpr QORMessage kNoSuchRole{kServiceMessages, "NoSuchRole"};
/* Takes the refused element's name first, then the role it was meant for. The pattern code passes
   the input's number, such as "3", when it has no role name. */
inline constexpr QORMessage kInputRefused{kServiceMessages, "InputRefused"};
inline constexpr QORMessage kInputMissing{kServiceMessages, "InputMissing"};
inline constexpr QORMessage kRoleFilled{kServiceMessages, "RoleFilled"};
inline constexpr QORMessage kPlacementUnderWay{kServiceMessages, "PlacementUnderWay"};
inline constexpr QORMessage kValueRefused{kServiceMessages, "ValueRefused"};
inline constexpr QORMessage kInputLost{kServiceMessages, "InputLost"};
/* Also reported when the destination feature lies in no part, not only when the reference cannot
   make pattern items. */
inline constexpr QORMessage kNotAPatternReference{kServiceMessages, "NotAPatternReference"};
inline constexpr QORMessage kPatternStepFailed{kServiceMessages, "PatternStepFailed"};
inline constexpr QORMessage kDestinationRefused{kServiceMessages, "DestinationRefused"};
