#pragma once

#include "runtime/QORHandle.h"

enum class QORShowAttr { Shown = 0, Hidden = 1 };

enum class QORVisProperty {
    /// Written 0xRRGGBB.
    Colour = 0,
    /// From 0, for clear, to 255.
    Opacity = 1,
};

/// How a feature, or a face of one, looks. It is saved and copied with the feature, and is no input of its result.
class QORIVisProperties : public QORInterface {
public:
    virtual QORShowAttr GetShowAttr() const = 0;
    virtual void SetShowAttr(QORShowAttr show) = 0;

    /// The object's own value or else its owner's; absent when nobody has set one.
    std::optional<int> GetPropertiesAtt(QORVisProperty property) const;
    virtual std::optional<int> GetOwnProperty(QORVisProperty property) const = 0;
    virtual void SetPropertiesAtt(QORVisProperty property, int value) = 0;
    /// Whom the object takes a property from; null when it has its own, or nobody to ask.
    virtual QORBaseUnknown_var GetPropertyOwner(QORVisProperty property) const = 0;
};
using QORIVisProperties_var = QORHandle<QORIVisProperties>;

/// Gives `target` the looks of `source`. Does nothing unless both have looks.
void CopyGraphicProperties(const QORBaseUnknown_var& source, const QORBaseUnknown_var& target);
