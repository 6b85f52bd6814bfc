/*
 * Reads an axis system from the body that its feature has built, once as plain geometry and once
 * as references to the body's cells. The extension computes points, directions and planes from the
 * body's centre, direction and plane, while the adapter picks vertices, edges and faces by
 * position through DecodeCell. Axis and plane numbers start at 1, and both ways check them with
 * IsAxisNumber.
 */
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMf3DAxisSystem.h"
#include "mechanical/QORMechanicalTypes.h"

namespace {

const QORUnicodeString strCurrent = "Current";
const QORUnicodeString strReference = "_Reference";

// Edges are listed axis by axis in groups of this size, so the first edges of axes 1, 2 and 3 lie
// at positions 0, 3 and 6.
constexpr std::size_t kEdgesPerAxis = 3;

class QOREAxisSystem final : public QORMf3DAxisSystemAdapter {
public:
    // Without a body the call fails and the caller's point keeps its former value.
    QORResult GetOrigin(QORMathPoint& origin) const override {
        const QORBody_var body = QORBodyOf(Self());
        if (body) origin = body->GetCentre();
        return OkOrFail(body != nullptr);
    }

    QORResult GetAxis(int number, QORMathVector& direction) const override {
        if (!IsAxisNumber(number)) return QORResult::InvalidArgument;
        const QORBody_var body = QORBodyOf(Self());
        if (!body) return QORResult::Fail;
        const auto first = body->GetDirection();
        const auto plane = body->GetPlane();
        if (!first || !plane) return QORResult::Fail;
        const QORMathVector third = plane->normal;
        // The second axis is computed to complete a right-handed frame: a normal (0,0,1) crossed
        // with a first direction (1,0,0) gives (0,1,0). The order of the operands matters, as
        // swapping them would turn the axis round.
        direction = number == 1 ? *first : number == 2 ? third.Cross(*first) : third;
        return QORResult::Ok;
    }

    // Plane n passes through the origin with axis n as its normal.
    QORResult GetPlane(int number, QORMathPlane& plane) const override {
        const QORResult result = GetAxis(number, plane.normal);
        return Failed(result) ? result : GetOrigin(plane.origin);
    }

    bool IsCurrent() const override { return QORSpecAttribute{Self(), strCurrent}.GetBoolean(); }
    QORResult SetCurrent(bool current) override {
        QORSpecAttribute{Self(), strCurrent}.SetBoolean(current);
        return QORResult::Ok;
    }
};

const auto registration =
    QORRegister<QOREAxisSystem>("QOREAxisSystem").On(kAxisSystem).As<QORIMf3DAxisSystem, QORCoordinateSystem>();

}  // namespace

QORResult QORMf3DAxisSystemAdapter::GetReference(QORBaseUnknown_var& reference) const {
    const QORSpecAttribute stored{Self(), strReference};
    reference = stored.GetSpecObject();
    // Success is judged on the attribute, not on the object that was read from it.
    return stored ? QORResult::Ok : QORResult::Fail;
}

QORResult QORMf3DAxisSystemAdapter::GetOriginBRep(QORIBRepAccess_var& origin) const { return DecodeCell(0, 0, origin); }

QORResult QORMf3DAxisSystemAdapter::GetAxisBRep(int number, QORIBRepAccess_var& axis) const {
    return IsAxisNumber(number) ? DecodeCell(1, (number - 1) * kEdgesPerAxis, axis) : QORResult::InvalidArgument;
}

QORResult QORMf3DAxisSystemAdapter::GetPlaneBRep(int number, QORIBRepAccess_var& plane) const {
    plane = nullptr;
    // The remainder maps planes 1, 2 and 3 to faces 1, 2 and 0, so the third plane is the first
    // face in the list.
    return IsAxisNumber(number) ? DecodeCell(2, number % 3, plane) : QORResult::InvalidArgument;
}

QORResult QORMf3DAxisSystemAdapter::DecodeCell(int dimension, std::size_t position, QORIBRepAccess_var& cell) const {
    cell = nullptr;
    if (const QORBody_var body = QORBodyOf(Self())) {
        const auto cells = body->ListAxisCells(dimension, QORMfGetDiezele(Self()));
        // A body with fewer cells than expected leaves the reference null, which the return below
        // turns into a failure.
        if (position < cells.size()) cell = QORBRepDecode(Self(), cells[position]);
    }
    return OkOrFail(cell != nullptr);
}
