/*
 * Throws the runtime's errors for a null handle and for a bad position, whose message gets
 * position and size as parameters 1 and 2.
 */
#include "runtime/QORError.h"

#include "runtime/QORMsgCatalog.h"

namespace {

constexpr QORMessage kNullHandle{"QORRuntime", "NullHandle"};
constexpr QORMessage kOutOfRange{"QORRuntime", "OutOfRange"};

}  // namespace

void QORThrowNullHandle() { throw QORNullHandleError{kNullHandle()}; }

void QORThrowOutOfRange(int position, int size) {
    throw QORError{kOutOfRange(QORUnicodeString::FromNumber(position), QORUnicodeString::FromNumber(size))};
}
