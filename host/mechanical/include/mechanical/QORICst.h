#pragma once

#include "runtime/QORHandle.h"

/// A constraint between elements of a part. The host has no solver, so it only records them.
class QORICst : public QORInterface {
public:
    enum class Mode { Driving = 1, Measuring = 2 };
    virtual Mode GetMode() const = 0;
};
using QORICst_var = QORHandle<QORICst>;

/// A constraint with a dimension: it links to its parameter in "MAvalue", or to several in "values".
class QORIDimCst : public QORInterface {
public:
    virtual QORICst_var GetConstraint() const = 0;
};
using QORIDimCst_var = QORHandle<QORIDimCst>;

inline const QORUnicodeString strDimensionValue = "MAvalue";
inline const QORUnicodeString strDimensionValues = "values";

/// What a sketch holds, and switches on and off with itself.
class QORISketchElement : public QORInterface {};
class QORI2DConstraint : public QORInterface {};
