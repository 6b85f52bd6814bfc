#pragma once

#include "runtime/QORHandle.h"

enum class QORShowAttr { Shown = 0, Hidden = 1 };

/// How a feature looks. It is saved and copied with the feature, and is no input of its result.
class QORIVisProperties : public QORInterface {
public:
    virtual QORShowAttr GetShowAttr() const = 0;
    virtual void SetShowAttr(QORShowAttr show) = 0;
};
using QORIVisProperties_var = QORHandle<QORIVisProperties>;

/// Gives `target` the looks of `source`. Does nothing unless both have looks.
void CopyGraphicProperties(const QORBaseUnknown_var& source, const QORBaseUnknown_var& target);
