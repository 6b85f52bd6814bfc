#pragma once

#include "runtime/QORDictionary.h"
#include "runtime/QORHandle.h"

enum class QORShowAttr { Shown = 0, Hidden = 1 };

enum class QORVisProperty {
    /// Written 0xRRGGBB.
    Colour = 0,
    /// From 0, for clear, to 255.
    Opacity = 1,
};

/// What an object is drawn with.
enum class QORVisGeomType { Point = 0, Line = 1, Mesh = 2, Assembly = 3 };

class QORPathElement;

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

    // These three fail for an object that is not drawn by itself.

    /// The value that it is drawn with while nobody has set one.
    virtual QORResult GetStandardProperties(QORVisProperty, int& /*value*/) const { return QORResult::Fail; }
    /// What the piece of it that was picked is drawn with, and what it is drawn with as a whole.
    virtual QORResult GetSubTypeFromPath(const QORPathElement&, QORVisGeomType&) const { return QORResult::Fail; }
    virtual QORResult IsGeomTypeDefined(QORVisGeomType&) const { return QORResult::Fail; }
};
using QORIVisProperties_var = QORHandle<QORIVisProperties>;

/// Keeps the looks of a feature in its attributes.
class QOREVisProperties : public QORExtension<QORIVisProperties> {
public:
    QORShowAttr GetShowAttr() const override;
    void SetShowAttr(QORShowAttr show) override;
    std::optional<int> GetOwnProperty(QORVisProperty property) const override;
    void SetPropertiesAtt(QORVisProperty property, int value) override;
    QORBaseUnknown_var GetPropertyOwner(QORVisProperty property) const override;
};

/// Gives `target` the looks of `source`. Does nothing unless both have looks.
void CopyGraphicProperties(const QORBaseUnknown_var& source, const QORBaseUnknown_var& target);
