#pragma once

#include "feature/QORISpecObject.h"

/// An element that tells a replace object itself what points at it.
class QORIPartReplaceInverse2 : public QORInterface {
public:
    /// Appends, in step, the names of the pointing attributes and their features.
    virtual QORResult GetPointingFeatures(QORListValQORUnicodeString& names,
                                          QORListValQORISpecObject_var& features) = 0;
};
using QORIPartReplaceInverse2_var = QORHandle<QORIPartReplaceInverse2>;
