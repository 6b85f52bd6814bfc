/*
 * Answers questions about a body by running the geometric kernel on its shape and its list of
 * named faces. Picking turns a point into an address of names, and Extract turns an address back
 * into cells, so both must agree on how names stand for cells. Ordinary bodies go by the names in
 * their face list, whereas axis systems go by roles numbered in the order of the kernel's map.
 * Kernel failures in measuring, picking and extracting pass through Guarded, which turns them into
 * framework errors.
 */
#include "geometry/QORBody.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include "Kernel.h"

// The map holds a shared cell once, whatever its orientation, and counts from 1. A box gives 12
// edges, although walking its faces meets 24.
TopTools_IndexedMapOfShape kernel::CellsOf(const TopoDS_Shape& shape, TopAbs_ShapeEnum type) {
    TopTools_IndexedMapOfShape cells;
    TopExp::MapShapes(shape, type, cells);
    return cells;
}

TopTools_IndexedMapOfShape kernel::ReportedCellsOf(const TopoDS_Shape& shape) {
    for (const TopAbs_ShapeEnum type : {TopAbs_FACE, TopAbs_EDGE}) {
        if (TopExp_Explorer{shape, type}.More()) return CellsOf(shape, type);
    }
    return CellsOf(shape, TopAbs_VERTEX);
}

// An empty list gives an empty compound rather than a null shape, so it can still be explored and
// simply yields nothing.
TopoDS_Shape kernel::Compound(const std::vector<TopoDS_Shape>& shapes) {
    const BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const TopoDS_Shape& shape : shapes) builder.Add(compound, shape);
    return compound;
}

namespace {

using namespace kernel;

constexpr double kPickTolerance = 1e-6;

const QORLateType& bodyType = QORLateType::Named("QORBody");

// A profile is measured along its edges, not by its area. Points, planes and axis systems match no
// branch and keep a mass of 0.
GProp_GProps MassOf(const QORBody::Kernel& body) {
    GProp_GProps mass;
    if (body.kind == QORBodyKind::Solid) {
        BRepGProp::VolumeProperties(body.shape, mass);
    } else if (body.kind == QORBodyKind::Surface) {
        BRepGProp::SurfaceProperties(body.shape, mass);
    } else if (body.kind == QORBodyKind::Curve || body.kind == QORBodyKind::Profile) {
        BRepGProp::LinearProperties(body.shape, mass);
    }
    return mass;
}

// Measures to the bounded cell, not to the infinite surface or line that carries it.
bool PassesThrough(const TopoDS_Shape& cell, QORMathPoint point) {
    const BRepExtrema_DistShapeShape distance{cell, BRepBuilderAPI_MakeVertex{ToPoint(point)}.Shape()};
    return distance.IsDone() && distance.Value() < kPickTolerance;
}

/// The plane of a flat face, with the normal pointing out of the matter.
std::optional<QORMathPlane> PlaneOf(const TopoDS_Shape& face) {
    const BRepAdaptor_Surface surface{TopoDS::Face(face)};
    if (surface.GetType() != GeomAbs_Plane) return std::nullopt;
    const gp_Pln plane = surface.Plane();
    // The axis of a left-handed plane runs against the surface's natural normal, and a reversed
    // face flips that normal once more. So a forward face on a right-handed plane keeps the axis,
    // a reversed one negates it, and a reversed face on a left-handed plane keeps it again.
    const bool reversed = (face.Orientation() == TopAbs_REVERSED) == plane.Direct();
    return QORMathPlane{ToVector(plane.Location().XYZ()),
                        ToVector(plane.Axis().Direction().XYZ()) * (reversed ? -1 : 1)};
}

// Empty for a curved edge. The result is the direction of the underlying line; the edge's own
// orientation is not applied.
std::optional<QORMathVector> DirectionOf(const TopoDS_Shape& edge) {
    const BRepAdaptor_Curve curve{TopoDS::Edge(edge)};
    if (curve.GetType() != GeomAbs_Line) return std::nullopt;
    return ToVector(curve.Line().Direction().XYZ());
}

std::vector<TopoDS_Shape> FacesNamed(const QORBody::Kernel& body, const QORCellName& name) {
    std::vector<TopoDS_Shape> faces;
    for (const auto& named : body.faces) {
        if (named.name == name) faces.push_back(named.face);
    }
    return faces;
}

/// The edges where a face of one name meets a face of the other; for equal names, where such faces close on themselves.
std::vector<TopoDS_Shape> EdgesBetween(const QORBody::Kernel& body, const QORCellName& first,
                                       const QORCellName& second) {
    TopTools_IndexedMapOfShape seen;
    // For two different names, this set holds the first name's edges and stays fixed. For equal
    // names it starts empty and fills up during the walk.
    if (first != second) seen = CellsOf(Compound(FacesNamed(body, first)), TopAbs_EDGE);
    std::vector<TopoDS_Shape> edges;
    for (TopExp_Explorer edge{Compound(FacesNamed(body, second)), TopAbs_EDGE}; edge.More(); edge.Next()) {
        // The test must come before the Add below, or with equal names each edge would match
        // itself. The seam of a cylinder's side is met twice in that one face: the first visit
        // records it, the second reports it.
        if (seen.Contains(edge.Current())) edges.push_back(edge.Current());
        if (first == second) seen.Add(edge.Current());
    }
    return edges;
}

/// The kinds of cell by their dimension, and how the roles of an axis system's cells begin.
constexpr TopAbs_ShapeEnum kCellTypes[] = {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE};
// Indexed by dimension. QORDimensionOf recognises cells by these beginnings, so a change here
// affects addresses that are already in use.
constexpr std::string_view kAxisCellRoles[] = {"AxisVertex.", "AxisEdge.", "AxisFace."};

std::string AxisCellRole(int dimension, int index) {
    return std::string{kAxisCellRoles[dimension]} + std::to_string(index);
}

/// The cells of an axis system are known by their role alone, whichever feature presents them.
QORBody_var ExtractAxisCell(const QORBody::Kernel& body, const QORCellAddress& address) {
    // Only the role is compared; the maker in the address is ignored.
    if (address.size() != 1) return nullptr;
    const int dimension = QORDimensionOf(address);
    const auto cells = CellsOf(body.shape, kCellTypes[dimension]);
    // Uses the same map order as ListAxisCells, so an index means the same cell in both.
    // `AxisEdge.4` gives dimension 1 and matches the fourth edge; a number past the last cell
    // gives null.
    for (int index = 1; index <= cells.Extent(); ++index) {
        if (address[0].role != AxisCellRole(dimension, index)) continue;
        const TopoDS_Shape& cell = cells(index);
        if (dimension == 0) return MakeBody({.kind = QORBodyKind::Point, .shape = cell});
        if (dimension == 1)
            return MakeBody({.kind = QORBodyKind::Curve, .shape = cell, .direction = DirectionOf(cell)});
        return MakeBody({.kind = QORBodyKind::Plane, .shape = cell, .plane = PlaneOf(cell)});
    }
    return nullptr;
}

}  // namespace

int QORDimensionOf(const QORCellAddress& address) {
    // Two names stand for an edge; an empty address also ends up here as 1.
    if (address.size() != 1) return 1;
    for (const int dimension : {0, 1}) {
        if (address[0].role.starts_with(kAxisCellRoles[dimension])) return dimension;
    }
    // Covers the faces of an axis system as well as ordinary named faces.
    return 2;
}

QORBody::QORBody(std::unique_ptr<Kernel> kernel) : QORBaseUnknown{bodyType}, kernel_{std::move(kernel)} {}

// Defined here because deleting the kernel needs its complete type, which the public header does
// not have.
QORBody::~QORBody() = default;

QORBodyKind QORBody::GetKind() const { return kernel_->kind; }

double QORBody::GetMeasure() const {
    return Guarded([this] { return MassOf(*kernel_).Mass(); });
}

QORMathPoint QORBody::GetCentre() const {
    // Points, planes and axis systems have no mass to take a centre from, so they are answered
    // before the general case.
    if (GetKind() == QORBodyKind::Point) return ToVector(BRep_Tool::Pnt(TopoDS::Vertex(kernel_->shape)).XYZ());
    const auto& plane = kernel_->plane;
    if ((GetKind() == QORBodyKind::Plane || GetKind() == QORBodyKind::AxisSystem) && plane) return plane->origin;
    return Guarded([this] { return ToVector(MassOf(*kernel_).CentreOfMass().XYZ()); });
}

std::optional<QORMathPlane> QORBody::GetPlane() const { return kernel_->plane; }

std::optional<QORMathVector> QORBody::GetDirection() const { return kernel_->direction; }

std::optional<QORCellAddress> QORBody::FindFaceAt(QORMathPoint point) const {
    return Guarded([&]() -> std::optional<QORCellAddress> {
        // On a border between faces, the first one in the list wins.
        for (const auto& [name, face] : kernel_->faces) {
            if (PassesThrough(face, point)) return QORCellAddress{name};
        }
        return std::nullopt;
    });
}

std::optional<QORCellAddress> QORBody::FindEdgeAt(QORMathPoint point) const {
    return Guarded([&]() -> std::optional<QORCellAddress> {
        TopTools_IndexedMapOfShape visitedFaces;
        TopoDS_Shape found;
        QORCellAddress address;
        for (const auto& [name, face] : kernel_->faces) {
            // A merged face is listed once for each of its names. Walking it again would count its
            // edges twice and make one face look like two neighbours.
            if (visitedFaces.Contains(face)) continue;
            visitedFaces.Add(face);
            for (TopExp_Explorer edge{face, TopAbs_EDGE}; edge.More(); edge.Next()) {
                // The first edge that passes through the point is kept, and the rest of the walk
                // looks for its second occurrence. An edge between faces A and B gives {A, B}; a
                // seam gives {A, A}, the form that EdgesBetween expects. An edge met just once
                // gives no address.
                if (found.IsNull() && PassesThrough(edge.Current(), point)) found = edge.Current();
                if (found.IsSame(edge.Current())) address.push_back(name);
                if (address.size() == 2) return address;
            }
        }
        return std::nullopt;
    });
}

std::vector<QORCellAddress> QORBody::ListAxisCells(int dimension, std::uint32_t maker) const {
    std::vector<QORCellAddress> addresses;
    // The range check also protects the array lookups by dimension below.
    if (GetKind() != QORBodyKind::AxisSystem || dimension < 0 || dimension > 2) return addresses;
    const int count = CellsOf(kernel_->shape, kCellTypes[dimension]).Extent();
    for (int index = 1; index <= count; ++index) addresses.push_back({{maker, AxisCellRole(dimension, index)}});
    return addresses;
}

QORBody_var QORBody::Extract(const QORCellAddress& address) const {
    return Guarded([&]() -> QORBody_var {
        if (GetKind() == QORBodyKind::AxisSystem) return ExtractAxisCell(*kernel_, address);
        if (address.size() == 1) {
            const auto faces = FacesNamed(*kernel_, address[0]);
            if (faces.empty()) return nullptr;
            // A name may cover several pieces; all go into the shape, but the plane is taken from
            // the first. The new body carries no face names.
            return MakeBody({.kind = QORBodyKind::Surface, .shape = Compound(faces), .plane = PlaneOf(faces[0])});
        }
        if (address.size() != 2) return nullptr;
        const auto edges = EdgesBetween(*kernel_, address[0], address[1]);
        if (edges.empty()) return nullptr;
        return MakeBody({.kind = QORBodyKind::Curve, .shape = Compound(edges), .direction = DirectionOf(edges[0])});
    });
}

std::vector<QORCell> QORBody::GetExpectedCellsForReporting() const {
    const auto shapes = ReportedCellsOf(kernel_->shape);
    std::vector<QORCell> cells;
    for (int index = 1; index <= shapes.Extent(); ++index) cells.push_back(CellOf(shapes(index)));
    return cells;
}

// A cell can recur with different names and a name with different cells, so neither serves as a
// unique key.
std::vector<std::pair<QORCell, QORCellName>> QORBody::ListNames() const {
    std::vector<std::pair<QORCell, QORCellName>> names;
    for (const auto& [name, face] : kernel_->faces) names.emplace_back(CellOf(face), name);
    return names;
}
