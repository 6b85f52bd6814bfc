#pragma once

#include "drafting/QORIDftGenRequest.h"

/// Hands a request of the drawing generator to the active features inside a user feature. Each fails when one of
/// those does, after asking them all.
class QORUserServicesDrafting {
public:
    static QORResult OnGetSymbolicRep(const QORISpecObject_var& feature, const QORDftGenContext& context,
                                      QORIDftGenSRFactory& factory, QORInterfaceId wanted,
                                      QORListValQORBaseUnknown_var& symbols);
    static QORResult OnGiveThread(const QORISpecObject_var& feature, QORMathVector direction,
                                  const QORUnicodeString& standard, QORList<QORDftThread>& threads,
                                  const QORISpecObject_var& drawn);
};
