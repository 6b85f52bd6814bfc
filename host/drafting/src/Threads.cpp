#include "Prism.h"
#include "drafting/QORIDftGenRequest.h"

namespace {

const QORUnicodeString strThreadStandard = "ThreadStandard";
const QORUnicodeString strThreadDiameter = "ThreadDiameter";
const QORUnicodeString strThreadPitch = "ThreadPitch";

class QOREThread final : public QORDftGenRequestAdpt, public QORIGenDrwThreadableList {
public:
    static bool Applies(const QORBaseUnknown_var& feature) {
        return QORSpecAttribute{feature, strThreadDiameter}.TestAttributeValue();
    }

    QORResult GetSymbolicRep(const QORDftGenContext& context, QORIDftGenSRFactory& factory, QORInterfaceId wanted,
                             Objects& symbols) override {
        const auto axis = Axis();
        if (!axis) return QORResult::Fail;
        const auto symbol = factory.CreateThreadSymbol(ProfileOf(Self())->GetCentre(), Number(strThreadDiameter),
                                                       AreParallel(*axis, context.direction));
        if (symbol && symbol->Answers(wanted)) symbols.Append(symbol);
        return QORResult::Ok;
    }

    QORResult GiveThread(QORMathVector direction, const QORUnicodeString& standard, QORList<QORDftThread>& threads,
                         const QORISpecObject_var& drawn) override {
        const auto axis = Axis();
        if (!axis) return QORResult::Fail;
        const bool isOblique = !AreParallel(*axis, direction) && std::abs(axis->Dot(direction)) > 1e-9;
        if (isOblique || (!standard.IsEmpty() && standard != QORSpecAttribute{Self(), strThreadStandard}.GetString()))
            return QORResult::Ok;
        for (const auto& face : FacesMadeBy(Self(), drawn, [](const QORBody& made) { return !made.GetPlane(); }))
            threads.Append({face, Number(strThreadDiameter), Number(strThreadPitch)});
        return QORResult::Ok;
    }

private:
    /// The normal of the profile's plane; none without a planar profile.
    std::optional<QORMathVector> Axis() const {
        const QORBody_var profile = ProfileOf(Self());
        const auto plane = profile ? profile->GetPlane() : std::nullopt;
        if (!plane) return std::nullopt;
        return plane->normal;
    }
    double Number(const QORUnicodeString& name) const { return QORSpecAttribute{Self(), name}.GetReal(); }
};

const auto registration = QORRegister<QOREThread>("QOREThread")
                              .On(kPad, kPocket)
                              .AsWhen<QORIDftGenRequest, QORIGenDrwThreadableList>(QOREThread::Applies);

}  // namespace

void QORSetThread(const QORISpecObject_var& feature, const QORUnicodeString& standard, double diameter, double pitch) {
    const QORISpecAttrAccess_var attributes = feature;
    attributes->AddAttribute(QORISpecAttrKey::Single(strThreadStandard, QORAttrKind::Text)).SetString(standard);
    attributes->AddAttribute(QORISpecAttrKey::Single(strThreadDiameter, QORAttrKind::Real)).SetReal(diameter);
    attributes->AddAttribute(QORISpecAttrKey::Single(strThreadPitch, QORAttrKind::Real)).SetReal(pitch);
}
