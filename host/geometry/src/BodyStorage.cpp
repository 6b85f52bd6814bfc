/*
 * Turns a body into bytes and back. The bytes are text: the kind, then plane origin, plane normal
 * and direction, then the shape in the kernel's own format. Write and Read must keep to the same
 * order. Face names are not stored, so Read numbers the faces afresh under the given maker.
 */
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <iomanip>
#include <sstream>

#include "Kernel.h"
#include "geometry/QORTopoOperators.h"

namespace {

constexpr QORMessage kBadStoredShape{"QORGeometry", "BadStoredShape"};

/// A vector that is absent is written as the zero vector, which no normal or direction is.
void WriteVector(std::ostream& stream, QORMathVector vector) {
    stream << vector.x << ' ' << vector.y << ' ' << vector.z << '\n';
}

QORMathVector ReadVector(std::istream& stream) {
    QORMathVector vector;
    stream >> vector.x >> vector.y >> vector.z;
    return vector;
}

}  // namespace

std::vector<std::uint8_t> QORTopoOperators::Write(const QORBody& body) {
    std::ostringstream stream;
    // The classic locale keeps the decimal point and digit grouping independent of the user's
    // settings.
    stream.imbue(std::locale::classic());
    // Seventeen significant digits bring a double back exactly.
    stream << std::setprecision(17) << static_cast<int>(body.GetKind()) << '\n';
    // The normal has to be zeroed explicitly: a default plane has the normal (0, 0, 1) and would
    // be read back as a real one.
    const QORMathPlane plane = body.GetPlane().value_or(QORMathPlane{{}, {}});
    for (const QORMathVector vector : {plane.origin, plane.normal, body.GetDirection().value_or(QORMathVector{})})
        WriteVector(stream, vector);
    kernel::Guarded([&] { BRepTools::Write(body.GetKernel().shape, stream); });
    const std::string text = std::move(stream).str();
    return {text.begin(), text.end()};
}

QORBody_var QORTopoOperators::Read(const std::vector<std::uint8_t>& bytes, std::uint32_t maker) {
    std::istringstream stream{std::string{bytes.begin(), bytes.end()}};
    stream.imbue(std::locale::classic());
    int kind = -1;
    stream >> kind;
    const QORMathVector origin = ReadVector(stream);
    const QORMathVector normal = ReadVector(stream);
    const QORMathVector direction = ReadVector(stream);
    // Checked before the cast below, so that the kind is a known enumerator.
    if (!stream || kind < 0 || kind > static_cast<int>(QORBodyKind::Solid)) throw QORError{kBadStoredShape()};

    QORBody::Kernel body{.kind = static_cast<QORBodyKind>(kind), .shape = {}};
    if (normal.Norm() > 0) body.plane = {origin, normal};
    if (direction.Norm() > 0) body.direction = direction;
    kernel::Guarded([&] { BRepTools::Read(body.shape, stream, BRep_Builder{}); });
    const bool needsPlane =
        body.kind == QORBodyKind::Plane || body.kind == QORBodyKind::Profile || body.kind == QORBodyKind::AxisSystem;
    // Other code relies on these pairings; GetCentre, for one, treats a point's shape as a vertex.
    if (body.shape.IsNull() || (needsPlane && !body.plane) ||
        (body.kind == QORBodyKind::Point && body.shape.ShapeType() != TopAbs_VERTEX)) {
        throw QORError{kBadStoredShape()};
    }
    const auto faces = kernel::CellsOf(body.shape, TopAbs_FACE);
    // The kernel's indexed maps count from 1, so the first face becomes `Face.1`.
    for (int index = 1; index <= faces.Extent(); ++index)
        body.faces.push_back({{maker, "Face." + std::to_string(index)}, faces(index)});
    return kernel::MakeBody(std::move(body));
}
