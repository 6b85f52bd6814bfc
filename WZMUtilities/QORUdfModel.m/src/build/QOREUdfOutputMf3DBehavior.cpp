#include "mechanical/QORIMechanicalFeature.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"

namespace {

/// An output is always a shape.
class QOREUdfOutputMf3DBehavior final : public QORExtension<QORIMf3DBehavior> {
public:
    QORResult IsASolid() override { return QORResult::Fail; }
    QORResult IsAShape() override { return QORResult::Ok; }
    QORResult IsADatum() override { return QORResult::Fail; }
};

/// It is a volume when the feature that it stands for is.
class QOREUdfOutputMf3DBehavior2 final : public QORMf3DBehavior2Adapter {
public:
    QORResult IsAVolume() override {
        const QORIMf3DBehavior2_var internal = QORUserServicesResult::GetInternalOutput(Self());
        return internal ? internal->IsAVolume() : QORMf3DBehavior2Adapter::IsAVolume();
    }
};

const auto kinds =
    QORRegister<QOREUdfOutputMf3DBehavior>("QOREUdfOutputMf3DBehavior").On(kUdfFeatureOutput).As<QORIMf3DBehavior>();
const auto volumes =
    QORRegister<QOREUdfOutputMf3DBehavior2>("QOREUdfOutputMf3DBehavior2").On(kUdfFeatureOutput).As<QORIMf3DBehavior2>();

}  // namespace
