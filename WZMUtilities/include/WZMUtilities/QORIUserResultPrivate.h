#pragma once

#include "WZMUtilities/Export.h"
#include "runtime/QORHandle.h"

/// Keeps the parameters of a user result and those of its spec instance in step, from when it is first asked for.
class ExportedByWZMUtilities QORIUserResultPrivate : public QORInterface {
public:
    virtual QORResult CreateParametersCallbacks(const QORBaseUnknown_var& result) = 0;
    virtual QORResult ActivateParamOnChangeCallback() = 0;
    virtual QORResult DeactivateParamOnChangeCallback() = 0;
    virtual bool AreCallbacksActivated() = 0;
    virtual QORResult CacheParametersAndSpecInstance(const QORBaseUnknown_var& result) = 0;
    /// The result's parameters and its spec instance's, in step; both stay the object's own.
    virtual QORResult GetCachedParameters(const QORListValQORBaseUnknown_var*& external,
                                          const QORListValQORBaseUnknown_var*& internal) = 0;
};
using QORIUserResultPrivate_var = QORHandle<QORIUserResultPrivate>;
