/*
 * Answers NotImplemented to every call that it defines, leaving the output arguments untouched, so
 * a subclass overrides just the calls it has an answer for and callers must expect that code.
 */
#include "WZMUtilities/QORUdfInstanceCustomizeAdapter.h"

QORResult QORUdfInstanceCustomizeAdapter::IsDestinationValid(const QORMmiDestination&, bool&, QORUnicodeString&, bool&,
                                                             bool&) {
    return QORResult::NotImplemented;
}

QORResult QORUdfInstanceCustomizeAdapter::AggregateResult(const QORMmiDestination&, QORUnicodeString&,
                                                          QORBaseUnknown_var&) {
    return QORResult::NotImplemented;
}

QORResult QORUdfInstanceCustomizeAdapter::GetSubMenu(QORList<QORCmdAccess_var>&) { return QORResult::NotImplemented; }
