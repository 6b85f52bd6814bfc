#pragma once

#include "feature/QORISpecObject.h"
#include "templates/QORUdfTypes.h"

class QORUserServicesOutputs {
public:
    /// `Ok` for an output that a user feature holds, else `Fail`.
    static QORResult IsUserFeatureOutput(const QORBaseUnknown_var& object) {
        return OkOrFail(QORMmiUdfServices::IsAUserFeatureOutput(object) &&
                        QORMmiUdfServices::IsAUserFeature(QORISpecObject_var(object)->GetFather()));
    }
};
