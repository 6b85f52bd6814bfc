#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfPreconditions.h"
#include "mechanical/QORIMf3DAxisSystem.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"

bool QORUdfIsAxisSystemOutput(const QORBaseUnknown_var& object) {
    const QORISpecObject_var feature = object;
    if (!feature ||
        QORUdfIsAReference(QORMmiUdfServices::IsAUserFeatureOutput(feature) ? feature->GetFather() : feature))
        return false;
    return QORUserServicesResult::GetInternalOutput(feature).Answers<QORIMf3DAxisSystem>();
}

namespace {

/// A user feature or an output that stands for an axis system. It reads through to that one, and never changes it;
/// its cells are those of its own result.
class QORUdfAxisSystemOutputs final : public QORMf3DAxisSystemAdapter {
public:
    QORResult GetOrigin(QORMathPoint& origin) const override {
        const QORIMf3DAxisSystem_var internal = Internal();
        return internal ? internal->GetOrigin(origin) : QORResult::Fail;
    }

    QORResult GetAxis(int number, QORMathVector& direction) const override {
        const QORCoordinateSystem_var internal = Internal();
        return internal ? internal->GetAxis(number, direction) : QORResult::Fail;
    }

    QORResult GetPlane(int number, QORMathPlane& plane) const override {
        const QORCoordinateSystem_var internal = Internal();
        return internal ? internal->GetPlane(number, plane) : QORResult::Fail;
    }

    bool IsCurrent() const override {
        const QORIMf3DAxisSystem_var internal = Internal();
        return internal && internal->IsCurrent();
    }

    QORResult SetCurrent(bool) override { return QORResult::Fail; }

private:
    /// Found anew each time, since it changes with the configuration.
    QORISpecObject_var Internal() const { return QORUserServicesResult::GetInternalOutput(Self()); }
};

const auto registration = QORRegister<QORUdfAxisSystemOutputs>("QORUdfAxisSystemOutputs")
                              .On(kUdfFeature, kUdfFeatureOutput)
                              .As<QORCoordinateSystem>()
                              .AsWhen<QORIMf3DAxisSystem>(QORUdfIsAxisSystemOutput);

}  // namespace
