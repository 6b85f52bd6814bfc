#pragma once

#include "feature/QORISpecObject.h"
#include "templates/QORIUdfExternalView.h"
#include "templates/QORUdfTypes.h"

class QORUserServicesOutputs {
public:
    /// Defines the outputs of a reference of the newer kind through its `QORIUdfFeatureUser`: the first solid that
    /// the copies end with, which then builds on "UdfShapeIn", or else the shown geometrical elements among the
    /// copies, highest dimension first.
    static QORResult DefineOutputs(const QORISpecObject_var& reference, const QORListValQORISpecObject_var& copies,
                                   const QORUdfSpecificInputs& specific);

    /// `Ok` for an output that a user feature holds, else `Fail`.
    static QORResult IsUserFeatureOutput(const QORBaseUnknown_var& object) {
        return OkOrFail(QORMmiUdfServices::IsAUserFeatureOutput(object) &&
                        QORMmiUdfServices::IsAUserFeature(QORISpecObject_var(object)->GetFather()));
    }
};
