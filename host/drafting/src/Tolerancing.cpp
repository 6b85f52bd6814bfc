#include "Prism.h"
#include "drafting/QORITPSGenerateZRNDimension.h"
#include "runtime/QORDictionary.h"

namespace {

/// The length of a pad or a pocket is dimensioned on its ends.
class QOREPrismDimension final : public QORExtension<QORITPSGenerateDimension> {
public:
    QORResult GetParameters(QORList<QORICkeParm_var>& parameters) override {
        parameters = {Length()};
        return QORResult::Ok;
    }

    QORResult Generate(const QORICkeParm_var& parameter, const QORTPSRequest&, const QORISpecObject_var& owner,
                       QORSO& geometry) override {
        const QORBody_var profile = ProfileOf(Self());
        const auto plane = profile ? profile->GetPlane() : std::nullopt;
        if (parameter != Length() || !plane) return QORResult::Fail;
        const auto isAnEnd = [axis = plane->normal](const QORBody& face) {
            return face.GetPlane() && AreParallel(face.GetPlane()->normal, axis);
        };
        for (const auto& end : FacesMadeBy(Self(), owner, isAnEnd)) {
            QORPathElement path = QORPathOf(end);
            path.AddChildElement(parameter);
            geometry.Append(std::move(path));
        }
        return QORResult::Ok;
    }

    QORResult Init() override {
        return OkOrFail(!QORIsInactive(Self()) && QORTry([this] { QORISpecObject_var(Self())->Update(); }));
    }

private:
    QORICkeParm_var Length() const {
        return QORCke_GetParm(Self(), IsAKindOf(kPad) ? QORMechanicalKeys::strHeight : QORMechanicalKeys::strDepth);
    }
};

const auto registration =
    QORRegister<QOREPrismDimension>("QOREPrismDimension").On(kPad, kPocket).As<QORITPSGenerateDimension>();

}  // namespace

QORIBRepAccess_var QORExpressThrough(const QORIBRepAccess_var& cell, const QORISpecObject_var& feature) {
    const QORBody_var body = QORBodyOf(feature);
    return body && body->Extract(cell->GetAddress()) ? QORBRepDecode(feature, cell->GetAddress()) : nullptr;
}
