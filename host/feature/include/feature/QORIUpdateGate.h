#pragma once

#include "runtime/QORHandle.h"

/// A feature whose update may have to stop part of the way through its components.
class QORIUpdateGate : public QORInterface {
public:
    /// Called before any component is updated. Returns when the way is free; else updates what lies before the stop,
    /// and throws a `QORUpdateError`.
    virtual void Pass() = 0;
};
using QORIUpdateGate_var = QORHandle<QORIUpdateGate>;
