/*
 * Tells the viewer how to draw geometrical features and their dimensions. The type to draw follows
 * from the dimension of the picked cell or, without one, of the feature's body. Axis systems have
 * an extension of their own, as no single dimension describes them. Showing dimensions means
 * passing the setting on to the constraints among the components.
 */
#include "mechanical/QORIVisuChildren.h"

#include "mechanical/QORICst.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMf3DGeometricalElement.h"
#include "view/QORPathElement.h"

namespace {

constexpr int kOpaque = 255;
constexpr int kGeometryColour = 0xD2D2FF;
constexpr int kAxisSystemColour = 0xFFFFFF;

QORResult TypeOfDimension(int dimension, QORVisGeomType& type) {
    // A negative dimension means there is nothing to draw, and `type` is left as it was.
    if (dimension < 0) return QORResult::Fail;
    // Surfaces and solids, dimensions 2 and 3, are both drawn as a mesh.
    type = dimension == 0 ? QORVisGeomType::Point : dimension == 1 ? QORVisGeomType::Line : QORVisGeomType::Mesh;
    return QORResult::Ok;
}

/// An axis system is drawn with a point, lines and planes at once.
class QOREAxisSystemVisProperties final : public QOREGeom3DVisProperties {
public:
    QORResult GetStandardProperties(QORVisProperty property, int& value) const override {
        // Any property other than colour gets the opaque value.
        value = property == QORVisProperty::Colour ? kAxisSystemColour : kOpaque;
        return QORResult::Ok;
    }

    QORResult IsGeomTypeDefined(QORVisGeomType& type) const override {
        // Answered without asking for a body, so this does not depend on an update.
        type = QORVisGeomType::Assembly;
        return QORResult::Ok;
    }
};

const auto looks =
    QORRegister<QOREGeom3DVisProperties>("QOREGeom3DVisProperties").On(kGeometricalElement3D).As<QORIVisProperties>();
const auto axisLooks =
    QORRegister<QOREAxisSystemVisProperties>("QOREAxisSystemVisProperties").On(kAxisSystem).As<QORIVisProperties>();
const auto dimensions = QORRegister<QORDimVisualizationAdapter>("QORDimVisualizationAdapter")
                            .On(kGeometricalElement3D, kMechanicalSet)
                            .As<QORIDimVisualization>();

}  // namespace

QORResult QOREGeom3DVisProperties::GetStandardProperties(QORVisProperty property, int& value) const {
    value = property == QORVisProperty::Colour ? kGeometryColour : kOpaque;
    return QORResult::Ok;
}

QORResult QOREGeom3DVisProperties::GetSubTypeFromPath(const QORPathElement& path, QORVisGeomType& type) const {
    const auto cell = path.FindElement<QORIBRepAccess>();
    // A picked cell goes before its feature: an edge of a solid gives a line, while the solid as a
    // whole gives a mesh.
    return cell ? TypeOfDimension(cell->GetDimension(), type) : IsGeomTypeDefined(type);
}

QORResult QOREGeom3DVisProperties::IsGeomTypeDefined(QORVisGeomType& type) const {
    // This can update the feature, as its dimension is read from an updated body. It fails when
    // there is no such body.
    return TypeOfDimension(QORUdfGetDimension(Self()), type);
}

QORResult QORExtIVisuForEdition::GetListOfDimensioningFeatures(QORListValQORBaseUnknown_var& features) {
    const QORIInputDescription_var inputs = Self();
    // NotImplemented tells a feature that describes no inputs from one whose list is merely empty.
    return inputs ? inputs->GetListOfDimensioningFeatures(features) : QORResult::NotImplemented;
}

void QORDimVisualizationAdapter::ShowDimensions(QORShowAttr show) {
    // The constraints are listed anew at each call. One that is added later does not take over the
    // setting by itself.
    for (const QORIVisProperties_var constraint : ListConstraintHere()) constraint->SetShowAttr(show);
}

QORListValQORISpecObject_var QORDimVisualizationAdapter::ListConstraintHere() {
    return QORThoseAnswering(QORIdOf<QORIDimCst>(), QORISpecObject_var(Self())->ListComponents());
}
