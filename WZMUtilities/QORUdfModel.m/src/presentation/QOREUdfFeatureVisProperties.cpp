/*
 * Answers display property queries for a user feature or its output, by way of the axis system it
 * stands for if there is one. Each of the three queries calls AxisSystem first and falls back on
 * the base class when that gives null. The lookup is repeated per query, so a changed internal
 * output takes effect at once.
 */
#include "mechanical/QORIVisuChildren.h"
#include "mechanical/QORMechanicalTypes.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"

namespace {

/// What stands for an axis system is drawn as that one is.
class QOREUdfFeatureVisProperties final : public QOREGeom3DVisProperties {
public:
    QORResult GetStandardProperties(QORVisProperty property, int& value) const override {
        const auto axes = AxisSystem();
        return axes ? axes->GetStandardProperties(property, value)
                    : QOREGeom3DVisProperties::GetStandardProperties(property, value);
    }

    QORResult GetSubTypeFromPath(const QORPathElement& path, QORVisGeomType& type) const override {
        const auto axes = AxisSystem();
        return axes ? axes->GetSubTypeFromPath(path, type) : QOREGeom3DVisProperties::GetSubTypeFromPath(path, type);
    }

    QORResult IsGeomTypeDefined(QORVisGeomType& type) const override {
        const auto axes = AxisSystem();
        return axes ? axes->IsGeomTypeDefined(type) : QOREGeom3DVisProperties::IsGeomTypeDefined(type);
    }

private:
    // Gives null unless the internal output is an axis system, and that null is what selects the
    // base class in the callers.
    QORIVisProperties_var AxisSystem() const {
        const QORISpecObject_var internal = QORUserServicesResult::GetInternalOutput(Self());
        return internal.IsAKindOf(kAxisSystem) ? internal : nullptr;
    }
};

const auto registration = QORRegister<QOREUdfFeatureVisProperties>("QOREUdfFeatureVisProperties")
                              .On(kUdfFeature, kUdfFeatureOutput)
                              .As<QORIVisProperties>();

}  // namespace
