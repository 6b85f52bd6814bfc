#include "GeometryBuild.h"
#include "geometry/QORTopoOperators.h"

namespace {

using namespace QORMechanicalKeys;

class QOREOriginPlaneBuild final : public GeometryBuild {
    QORBody_var Compute() const override {
        const QORSpecAttribute normal = Attribute(strNormal);
        return QORTopoOperators::Plane({{}, {normal.GetReal(1), normal.GetReal(2), normal.GetReal(3)}});
    }
};

class QOREPointBuild final : public GeometryBuild {
    QORBody_var Compute() const override { return QORTopoOperators::Point({Number(strX), Number(strY), Number(strZ)}); }
};

class QOREPointBetweenBuild final : public GeometryBuild {
    QORBody_var Compute() const override {
        const QORMathPoint start = PointInput(strStart);
        const QORMathPoint end = PointInput(strEnd);
        return QORTopoOperators::Point(start + (end - start) * Number(strRatio));
    }
};

class QORELineBuild final : public GeometryBuild {
    QORBody_var Compute() const override {
        const QORMathPoint start = PointInput(strStart);
        const QORMathPoint end = PointInput(strEnd);
        return QORTopoOperators::Segment(start, end);
    }
};

class QOREOffsetPlaneBuild final : public GeometryBuild {
    QORBody_var Compute() const override {
        const auto [origin, normal] = PlaneInput(strSupport);
        return QORTopoOperators::Plane({origin + normal * Number(strOffset), normal});
    }
};

class QOREAxisSystemBuild final : public GeometryBuild {
    QORBody_var Compute() const override {
        QORMathPlane plane{PointInput(strOrigin)};
        if (Attribute(strSupport).TestAttributeValue()) plane.normal = PlaneInput(strSupport).normal;
        std::optional<QORMathVector> firstAxis;
        if (Attribute(strFirstAxis).TestAttributeValue()) firstAxis = DirectionInput(strFirstAxis);
        return QORTopoOperators::AxisSystem(plane, firstAxis);
    }
};

class SketchBuild : public GeometryBuild {
protected:
    /// The support, with its origin where the centre projects onto it.
    QORMathPlane SketchPlane() const {
        const QORMathPlane support = PlaneInput(strSupport);
        return {support.Project(PointInput(strCentre)), support.normal};
    }
};

class QORECircleBuild final : public SketchBuild {
    QORBody_var Compute() const override { return QORTopoOperators::Circle(SketchPlane(), Number(strRadius)); }
};

class QORERectangleBuild final : public SketchBuild {
    QORBody_var Compute() const override {
        return QORTopoOperators::Rectangle(SketchPlane(), Number(strWidth), Number(strLength));
    }
};

const auto originPlanes = QORRegister<QOREOriginPlaneBuild>("QOREOriginPlaneBuild").On(kOriginPlane).As<QORIBuild>();
const auto points = QORRegister<QOREPointBuild>("QOREPointBuild").On(kPoint).As<QORIBuild>();
const auto pointsBetween =
    QORRegister<QOREPointBetweenBuild>("QOREPointBetweenBuild").On(kPointBetween).As<QORIBuild>();
const auto lines = QORRegister<QORELineBuild>("QORELineBuild").On(kLine).As<QORIBuild>();
const auto offsetPlanes = QORRegister<QOREOffsetPlaneBuild>("QOREOffsetPlaneBuild").On(kOffsetPlane).As<QORIBuild>();
const auto axisSystems = QORRegister<QOREAxisSystemBuild>("QOREAxisSystemBuild").On(kAxisSystem).As<QORIBuild>();
const auto circles = QORRegister<QORECircleBuild>("QORECircleBuild").On(kCircle).As<QORIBuild>();
const auto rectangles = QORRegister<QORERectangleBuild>("QORERectangleBuild").On(kRectangle).As<QORIBuild>();

}  // namespace
