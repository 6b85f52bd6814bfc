/*
 * Answers what other code asks about a feature: which body it results in, what dimension that has,
 * whether it is solid and whether it is switched off. QORBodyOf finds the body, and the dimension
 * and volume tests build on it. The registrations at the end attach the extensions that hold the
 * activity flag and tell solids from shapes.
 */
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMechanicalTypes.h"

QORBody_var QORBodyOf(const QORBaseUnknown_var& object) {
    const QORISpecObject_var feature = object;
    if (!feature) return nullptr;
    // A feature can hold several results of different kinds. The first that is a body wins, so
    // their order matters.
    for (const auto& result : feature->GetImplementationValue()) {
        if (QORBody_var body = result) return body;
    }
    // A solid feature may leave its result with a feature inside it.
    const QORIShapeFeatureBody_var solid = feature;
    const QORISpecObject_var carrier = solid ? solid->GetResultFeature() : nullptr;
    // The carrier must lie under the feature, so the search only goes down the tree. A result
    // feature that lies elsewhere counts as no body.
    return carrier && carrier->IsUnder(feature) ? QORBodyOf(carrier) : nullptr;
}

bool QORIsInactive(const QORBaseUnknown_var& object) {
    const QORIMechanicalProperties_var properties = object;
    // An object without mechanical properties counts as active.
    return properties && properties->IsInactive();
}

int QORUdfGetDimension(const QORBaseUnknown_var& object) {
    // A cell knows its own dimension, so no feature is updated for it.
    if (const QORIBRepAccess_var cell = object) return cell->GetDimension();
    const QORISpecObject_var feature = object;
    // The body is read only after a successful update, so an outdated shape never gives the
    // dimension.
    const QORBody_var body = QORTry([&] { feature->Update(); }) ? QORBodyOf(feature) : nullptr;
    // Callers take -1 as "no dimension": the update failed, there is no body, or its kind is not
    // listed below.
    if (!body) return -1;
    switch (body->GetKind()) {
        case QORBodyKind::Point:
            return 0;
        case QORBodyKind::Curve:
        case QORBodyKind::Profile:
            return 1;
        case QORBodyKind::Plane:
        case QORBodyKind::Surface:
            return 2;
        case QORBodyKind::Solid:
            return 3;
        default:
            return -1;
    }
}

bool QORIsASolid(const QORBaseUnknown_var& object) {
    const QORIMf3DBehavior_var behavior = object;
    return behavior && Succeeded(behavior->IsASolid());
}

QORResult QORMf3DBehavior2Adapter::IsAVolume() {
    const QORBody_var body = QORBodyOf(Self());
    // A volume has a solid body without being a solid feature. A feature that answers
    // QORIShapeFeatureBody is therefore refused, even though its body is solid too.
    return OkOrFail(body && body->GetKind() == QORBodyKind::Solid && !QORIsASolid(Self()));
}

namespace {

const QORUnicodeString strInactive = "Inactive";

/// A copy, or a feature that was read, must follow its activity parameter again.
class QOREActivityRestore final : public QORExtension<QORIParmRestore> {
public:
    // Restore casts to this interface without a test, so the registration must keep this
    // condition.
    static bool Applies(const QORBaseUnknown_var& feature) { return feature.Answers<QORIMfActivityRestore>(); }

    void Restore() override { QORIMfActivityRestore_var(Self())->RestoreActivity(); }
};

class QOREActivity final : public QORExtension<QORIMechanicalProperties> {
public:
    bool IsInactive() override { return QORSpecAttribute{Self(), strInactive}.GetBoolean(); }
    void Activate() override { SetInactive(false); }
    void InActivate() override { SetInactive(true); }

private:
    /// A feature's selections go with it, or they would fail on faces that are switched off with it.
    void SetInactive(bool inactive) const {
        QORSpecAttribute{Self(), strInactive}.SetBoolean(inactive);
        // Only the flags of the feature and its listed selections change. Nothing is updated here.
        for (const auto& selection : QORSpecAttribute{Self(), QORMechanicalKeys::strSelections}.GetSpecObjects()) {
            QORSpecAttribute{selection, strInactive}.SetBoolean(inactive);
        }
    }
};

class QORE3DBehavior final : public QORExtension<QORIMf3DBehavior> {
public:
    // Decided by the interface the feature answers and not by its body, so it works before the
    // first update.
    QORResult IsASolid() override { return OkOrFail(Self().Answers<QORIShapeFeatureBody>()); }
    QORResult IsAShape() override { return OkOrFail(Failed(IsASolid())); }
    QORResult IsADatum() override { return OkOrFail(Self().IsAKindOfAny({kDatum, kSolidDatum})); }
};

const auto restore = QORRegister<QOREActivityRestore>("QOREActivityRestore")
                         .On(kMechanicalFeature)
                         .AsWhen<QORIParmRestore>(QOREActivityRestore::Applies);
const auto activity = QORRegister<QOREActivity>("QOREActivity").On(kGeometricalElement).As<QORIMechanicalProperties>();
const auto volumes =
    QORRegister<QORMf3DBehavior2Adapter>("QORMf3DBehavior2Adapter").On(kGeometricalElement3D).As<QORIMf3DBehavior2>();
const auto behavior = QORRegister<QORE3DBehavior>("QORE3DBehavior").On(kGeometricalElement3D).As<QORIMf3DBehavior>();

}  // namespace
