/*
 * Builds points, curves, planes, profiles and solids as bodies, and joins or cuts solids. Profiles
 * and Extrude take their frame from the same function, so the base face lies in the plane in which
 * the profile was drawn. Extrude names the faces of a solid by maker and role, Combine carries
 * those names through a boolean operation, and Adopt puts them under a new maker. One flag is
 * shared by the whole file: QORRequestInterruption sets it and Combine uses it up.
 */
#include "geometry/QORTopoOperators.h"

#include <BRepAlgoAPI_BooleanOperation.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include "Kernel.h"

namespace {

using namespace kernel;

constexpr QORMessage kBadLength{"QORGeometry", "BadLength"};
constexpr QORMessage kTooFar{"QORGeometry", "TooFar"};
constexpr QORMessage kNotAProfile{"QORGeometry", "NotAProfile"};
constexpr QORMessage kInterrupted{"QORGeometry", "Interrupted"};
constexpr QORMessage kNotASolid{"QORGeometry", "NotASolid"};
constexpr QORMessage kAxisAlongNormal{"QORGeometry", "AxisAlongNormal"};

// One request stops one operation. Made while nothing runs, it waits for the next Unite or
// Subtract that gets as far as reading it.
bool interruptionRequested = false;

constexpr double kShortestLength = 1e-5;
constexpr double kLongestLength = 1e9;
constexpr double kAxisLength = 10;

// Both bounds are themselves allowed. The length must come without sign, which is why Extrude
// passes the absolute value.
void CheckLength(double length) {
    if (length < kShortestLength || length > kLongestLength) throw QORError{kBadLength()};
}

/// The kernel crashes on coordinates that overflow.
void CheckPosition(QORMathPoint position) {
    // The comparison is negated so that a NaN norm is refused too: NaN <= 1e9 is false, while NaN
    // > 1e9 would be false as well and let it through.
    if (!(position.Norm() <= kLongestLength)) throw QORError{kTooFar()};
}

/// The frame of a plane depends on its normal alone, so a sketch lies the same way on a plane and on a face in it.
gp_Ax2 FrameOf(const QORMathPlane& plane) {
    // The first axis must not run along the normal, or the frame has no x direction. Normal (0, 0,
    // 1) takes the x axis; normal (1, 0, 0) fails the 0.9 test and takes the y axis. The test
    // counts on a normal of length one.
    const QORMathVector firstAxis = std::abs(plane.normal.x) < 0.9 ? QORMathVector{1, 0, 0} : QORMathVector{0, 1, 0};
    return {ToPoint(plane.origin), ToDirection(plane.normal), ToDirection(firstAxis)};
}

TopoDS_Shape Vertex(QORMathPoint position) {
    TopoDS_Vertex vertex;
    BRep_Builder{}.MakeVertex(vertex, ToPoint(position), Precision::Confusion());
    return vertex;
}

TopoDS_Shape Edge(QORMathPoint start, QORMathPoint end) {
    return BRepBuilderAPI_MakeEdge{ToPoint(start), ToPoint(end)}.Shape();
}

// No wire is given, so the face has no edges and covers the whole plane.
TopoDS_Shape Face(const QORMathPlane& plane) { return BRepBuilderAPI_MakeFace{gp_Pln{FrameOf(plane)}}.Shape(); }

/// Adds `name` for `face` as it stands in the result, which fixes its orientation; nothing when it is not there.
void Name(QORBody::Kernel& result, const TopTools_IndexedMapOfShape& facesOfResult, const TopoDS_Shape& face,
          const QORCellName& name) {
    // The map compares shapes without regard to orientation, and FindIndex answers 0 for one that
    // is absent.
    if (const int index = facesOfResult.FindIndex(face)) result.faces.push_back({name, facesOfResult(index)});
}

QORBody_var Combine(const QORBody::Kernel& solid, const QORBody::Kernel& tool, BOPAlgo_Operation kind) {
    // Checked before the flag is read, so a call with a wrong operand does not use up a request
    // for interruption.
    if (solid.kind != QORBodyKind::Solid || tool.kind != QORBodyKind::Solid) throw QORError{kNotASolid()};
    if (std::exchange(interruptionRequested, false))
        throw QORBRXInputError{QORBRXInputError::kInterrupted, kInterrupted()};
    TopTools_ListOfShape arguments;
    TopTools_ListOfShape tools;
    // The order matters for a cut: the tools are taken away from the arguments.
    arguments.Append(solid.shape);
    tools.Append(tool.shape);

    BRepAlgoAPI_BooleanOperation operation;
    operation.SetOperation(kind);
    operation.SetArguments(arguments);
    operation.SetTools(tools);
    // The operands belong to bodies that live on, so the operation must not alter their shapes.
    operation.SetNonDestructive(true);
    operation.Build();
    if (operation.HasErrors()) throw QORError{kOperationFailed("boolean operation")};

    QORBody::Kernel result{.kind = QORBodyKind::Solid, .shape = operation.Shape()};
    const auto faces = CellsOf(result.shape, TopAbs_FACE);
    for (const auto* operand : {&solid, &tool}) {
        for (const auto& [name, face] : operand->faces) {
            // A face that came through unchanged is found as itself, a changed one through its
            // pieces. Two pieces get the same name, and a face that vanished leaves none, so a
            // name need not be unique or present in the result.
            Name(result, faces, face, name);
            for (const TopoDS_Shape& piece : operation.Modified(face)) Name(result, faces, piece, name);
        }
    }
    return MakeBody(std::move(result));
}

}  // namespace

QORBody_var QORTopoOperators::Point(QORMathPoint position) {
    CheckPosition(position);
    return MakeBody({.kind = QORBodyKind::Point, .shape = Vertex(position)});
}

QORBody_var QORTopoOperators::Segment(QORMathPoint start, QORMathPoint end) {
    const double length = (end - start).Norm();
    // Must come before the division below, which it keeps from dividing by zero. From (0, 0, 0) to
    // (3, 4, 0) the length is 5 and the direction (0.6, 0.8, 0).
    CheckLength(length);
    return Guarded([&] {
        return MakeBody(
            {.kind = QORBodyKind::Curve, .shape = Edge(start, end), .direction = (end - start) * (1 / length)});
    });
}

QORBody_var QORTopoOperators::Plane(const QORMathPlane& plane) {
    CheckPosition(plane.origin);
    return Guarded([&] { return MakeBody({.kind = QORBodyKind::Plane, .shape = Face(plane), .plane = plane}); });
}

QORBody_var QORTopoOperators::AxisSystem(const QORMathPlane& plane, std::optional<QORMathVector> firstAxis) {
    // The cross product vanishes for an axis along the normal and for one of no length; neither
    // gives a direction within the plane.
    if (firstAxis && firstAxis->Cross(plane.normal).Norm() < kShortestLength) throw QORError{kAxisAlongNormal()};
    return Guarded([&] {
        gp_Ax2 frame = FrameOf(plane);
        // The axis need not lie in the plane, for its part along the normal is dropped: with
        // normal (0, 0, 1), (1, 0, 1) gives x = (1, 0, 0).
        if (firstAxis) frame.SetXDirection(ToDirection(*firstAxis));
        const QORMathPoint origin = plane.origin;
        const QORMathVector x = ToVector(frame.XDirection().XYZ());
        const QORMathVector y = ToVector(frame.YDirection().XYZ());
        std::vector cells{Vertex(origin)};
        // Each axis is drawn as an arrow whose head spreads along `side`. For x with side y at the
        // origin, the tip is (10, 0, 0) and the barbs end at (9, 1, 0) and (9, -1, 0).
        for (const auto& [axis, side] : {std::pair{x, y}, {y, plane.normal}, {plane.normal, x}}) {
            const QORMathPoint tip = origin + axis * kAxisLength;
            cells.insert(cells.end(), {Edge(origin, tip), Edge(tip, tip - axis + side), Edge(tip, tip - axis - side)});
        }
        for (const QORMathVector normal : {plane.normal, x, y}) cells.push_back(Face({origin, normal}));
        return MakeBody({.kind = QORBodyKind::AxisSystem, .shape = Compound(cells), .plane = plane, .direction = x});
    });
}

QORBody_var QORTopoOperators::Circle(const QORMathPlane& plane, double radius) {
    CheckLength(radius);
    return Guarded([&] {
        BRepBuilderAPI_MakeWire wire{BRepBuilderAPI_MakeEdge{gp_Circ{FrameOf(plane), radius}}.Edge()};
        return MakeBody({.kind = QORBodyKind::Profile, .shape = wire.Shape(), .plane = plane});
    });
}

QORBody_var QORTopoOperators::Rectangle(const QORMathPlane& plane, double width, double height) {
    CheckLength(width);
    CheckLength(height);
    return Guarded([&] {
        const gp_Ax2 frame = FrameOf(plane);
        const QORMathVector u = ToVector(frame.XDirection().XYZ()) * (width / 2);
        const QORMathVector v = ToVector(frame.YDirection().XYZ()) * (height / 2);
        BRepBuilderAPI_MakePolygon wire;
        // Runs once around the centre: width 4 and height 2 give (2, 1), (-2, 1), (-2, -1), (2,
        // -1) in the frame. Extrude numbers sides in the order it meets the edges, so another
        // order here can shift face names.
        for (const QORMathVector corner : {u + v, v - u, (u + v) * -1, u - v}) wire.Add(ToPoint(plane.origin + corner));
        wire.Close();
        return MakeBody({.kind = QORBodyKind::Profile, .shape = wire.Shape(), .plane = plane});
    });
}

QORBody_var QORTopoOperators::Extrude(const QORBody& profile, double length, std::uint32_t maker) {
    if (profile.GetKind() != QORBodyKind::Profile) throw QORError{kNotAProfile()};
    // A negative length is allowed and extrudes against the normal.
    CheckLength(std::abs(length));
    return Guarded([&] {
        // Relies on a profile having a plane, as Circle and Rectangle provide.
        const QORMathPlane plane = *profile.GetPlane();
        const TopoDS_Shape base =
            BRepBuilderAPI_MakeFace{gp_Pln{FrameOf(plane)}, TopoDS::Wire(profile.GetKernel().shape)}.Shape();
        BRepPrimAPI_MakePrism prism{base, gp_Vec{ToPoint(plane.normal * length).XYZ()}, /*Copy=*/true};

        QORBody::Kernel result{.kind = QORBodyKind::Solid, .shape = prism.Shape()};
        const auto faces = CellsOf(result.shape, TopAbs_FACE);
        // "Start" is the face in the profile's plane and "End" the one moved by `length`,
        // whichever way that points.
        Name(result, faces, prism.FirstShape(), {maker, "Start"});
        Name(result, faces, prism.LastShape(), {maker, "End"});
        int side = 0;
        for (TopExp_Explorer edge{base, TopAbs_EDGE}; edge.More(); edge.Next()) {
            // Numbers start at 1 and follow the edges of the base: a circle has just "Side.1", a
            // rectangle "Side.1" to "Side.4".
            const QORCellName name{maker, "Side." + std::to_string(++side)};
            for (const TopoDS_Shape& face : prism.Generated(edge.Current())) Name(result, faces, face, name);
        }
        return MakeBody(std::move(result));
    });
}

QORBody_var QORTopoOperators::Unite(const QORBody& solid, const QORBody& tool) {
    return Guarded([&] { return Combine(solid.GetKernel(), tool.GetKernel(), BOPAlgo_FUSE); });
}

QORBody_var QORTopoOperators::Subtract(const QORBody& solid, const QORBody& tool) {
    // Walls that the tool leaves in the solid carry the names of the tool's faces.
    return Guarded([&] { return Combine(solid.GetKernel(), tool.GetKernel(), BOPAlgo_CUT); });
}

QORBody_var QORTopoOperators::Adopt(const QORBody& body, std::uint32_t maker) {
    QORBody::Kernel adopted = body.GetKernel();
    // The old maker moves into the role, which keeps faces from different makers apart: {3,
    // "Side.2"} adopted by 8 becomes {8, "3/Side.2"}, and then by 9 {9, "8/3/Side.2"}. The shapes
    // stay the same.
    for (auto& [name, face] : adopted.faces) name = {maker, std::to_string(name.maker) + "/" + name.role};
    return MakeBody(std::move(adopted));
}

void QORRequestInterruption() { interruptionRequested = true; }
