#pragma once

#include <Standard_Failure.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include "geometry/QORBody.h"
#include "runtime/QORMsgCatalog.h"

struct QORBody::Kernel {
    struct NamedFace {
        QORCellName name;
        TopoDS_Shape face;
    };

    QORBodyKind kind;
    TopoDS_Shape shape;
    /// A name occurs once for each piece of its face, and a face once for each face that was merged into it.
    std::vector<NamedFace> faces = {};
    std::optional<QORMathPlane> plane = {};
    std::optional<QORMathVector> direction = {};
};

namespace kernel {

inline constexpr QORMessage kOperationFailed{"QORGeometry", "OperationFailed"};

inline gp_Pnt ToPoint(QORMathPoint point) { return {point.x, point.y, point.z}; }
inline gp_Dir ToDirection(QORMathVector vector) { return {vector.x, vector.y, vector.z}; }
inline QORMathVector ToVector(const gp_XYZ& xyz) { return {xyz.X(), xyz.Y(), xyz.Z()}; }

inline QORBody_var MakeBody(QORBody::Kernel kernel) {
    return QORMake<QORBody>(std::make_unique<QORBody::Kernel>(std::move(kernel)));
}

TopTools_IndexedMapOfShape CellsOf(const TopoDS_Shape& shape, TopAbs_ShapeEnum type);
TopTools_IndexedMapOfShape ReportedCellsOf(const TopoDS_Shape& shape);
inline QORCell CellOf(const TopoDS_Shape& shape) {
    return QORCell{reinterpret_cast<std::uintptr_t>(shape.TShape().get())};
}
TopoDS_Shape Compound(const std::vector<TopoDS_Shape>& shapes);

/// Runs kernel code, whose own exceptions must not leave this floor.
template <class Operation>
auto Guarded(Operation operation) {
    try {
        return operation();
    } catch (const Standard_Failure& failure) {
        throw QORError{kOperationFailed(failure.DynamicType()->Name())};
    }
}

}  // namespace kernel
