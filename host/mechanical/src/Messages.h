/*
 * Names the errors of the mechanical code as constants, each a key in one message catalog, so that
 * the code throwing an error holds no wording.
 */
#pragma once

#include "runtime/QORMsgCatalog.h"

/* The keys below are looked up in this catalog and must match its entries letter for letter. */
inline constexpr std::string_view kMechanicalMessages = "MechModError";

inline constexpr QORMessage kMissingInput{kMechanicalMessages, "MissingInput"};
/* Takes the name of the input and the display name of the feature behind it. */
inline constexpr QORMessage kInputWithoutResult{kMechanicalMessages, "InputWithoutResult"};
inline constexpr QORMessage kWrongInput{kMechanicalMessages, "WrongInput"};
inline constexpr QORMessage kSelectionGone{kMechanicalMessages, "SelectionGone"};
inline constexpr QORMessage kNothingToCut{kMechanicalMessages, "NothingToCut"};
inline constexpr QORMessage kNothingThere{kMechanicalMessages, "NothingThere"};
inline constexpr QORMessage kNothingPicked{kMechanicalMessages, "NothingPicked"};
inline constexpr QORMessage kWouldCycle{kMechanicalMessages, "WouldCycle"};
inline constexpr QORMessage kComesLater{kMechanicalMessages, "ComesLater"};
inline constexpr QORMessage kOtherPart{kMechanicalMessages, "OtherPart"};
inline constexpr QORMessage kOutOfOrder{kMechanicalMessages, "OutOfOrder"};
inline constexpr QORMessage kDrivenAlready{kMechanicalMessages, "DrivenAlready"};
