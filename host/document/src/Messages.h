/*
 * Names the messages of the document code as compile-time constants, each pairing the one catalog
 * name with a key and holding no message text.
 */
#pragma once

#include "runtime/QORMsgCatalog.h"

inline constexpr std::string_view kDocumentMessages = "QORDocument";

inline constexpr QORMessage kUnknownType{kDocumentMessages, "UnknownType"};
/* ReadFile passes the path first, then the system's reason; the order of the arguments has to suit
   the catalog text. */
inline constexpr QORMessage kCannotRead{kDocumentMessages, "CannotRead"};
/* ReadFile throws this with the path alone, for anything that is not a regular file. */
inline constexpr QORMessage kForeignFile{kDocumentMessages, "ForeignFile"};
inline constexpr QORMessage kNewerFile{kDocumentMessages, "NewerFile"};
inline constexpr QORMessage kDamagedFile{kDocumentMessages, "DamagedFile"};
inline constexpr QORMessage kFileInUse{kDocumentMessages, "FileInUse"};
inline constexpr QORMessage kNoFileName{kDocumentMessages, "NoFileName"};
inline constexpr QORMessage kLocked{kDocumentMessages, "Locked"};
inline constexpr QORMessage kLockedFor{kDocumentMessages, "LockedFor"};
inline constexpr QORMessage kSaveForbidden{kDocumentMessages, "SaveForbidden"};
inline constexpr QORMessage kFileExists{kDocumentMessages, "FileExists"};
inline constexpr QORMessage kOriginalFile{kDocumentMessages, "OriginalFile"};
inline constexpr QORMessage kSetNotSaved{kDocumentMessages, "SetNotSaved"};
inline constexpr QORMessage kSetHalfSaved{kDocumentMessages, "SetHalfSaved"};
