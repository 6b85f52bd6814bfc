#pragma once

#include "knowledge/QORICkeParm.h"
#include "mechanical/QORICst.h"
#include "mechanical/QORIMfBRep.h"
#include "view/QORPathElement.h"

/// Where a toleranced dimension is to go.
struct QORTPSRequest {
    QORBaseUnknown_var annotationSet;
    QORBaseUnknown_var view;
};

/// A selection: what was picked, in order.
using QORSO = QORList<QORPathElement>;

/// A feature whose parameters the tolerancing application can turn into dimensions. `Init` comes first, and the caller
/// holds its handle from then on.
class QORITPSGenerateZRNDimension : public QORInterface {
public:
    virtual QORResult GetParameters(QORList<QORICkeParm_var>& parameters) = 0;
    /// Appends the geometry that the dimension of a parameter stands on.
    virtual QORResult Generate(const QORICkeParm_var& parameter, const QORTPSRequest& request, QORSO& geometry) = 0;
    virtual QORResult Init() = 0;
    /// The constraint that shows a parameter.
    virtual QORResult GetDimension(const QORICkeParm_var& parameter, QORIDimCst_var& dimension) = 0;
};
using QORITPSGenerateZRNDimension_var = QORHandle<QORITPSGenerateZRNDimension>;

/// The same for a modelling feature.
class QORITPSGenerateDimension : public QORInterface {
public:
    virtual QORResult GetParameters(QORList<QORICkeParm_var>& parameters) = 0;
    /// Each path leads through a face of `owner` down to the parameter.
    virtual QORResult Generate(const QORICkeParm_var& parameter, const QORTPSRequest& request,
                               const QORISpecObject_var& owner, QORSO& geometry) = 0;
    /// Fails when the feature cannot be built.
    virtual QORResult Init() = 0;
};
using QORITPSGenerateDimension_var = QORHandle<QORITPSGenerateDimension>;

/// A cell as it is found on the result of a later feature; null when it is not there.
QORIBRepAccess_var QORExpressThrough(const QORIBRepAccess_var& cell, const QORISpecObject_var& feature);
