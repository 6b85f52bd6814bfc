#include "mechanical/QORIMechanicalFeature.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"

namespace {

/// An output is a volume when the feature that it stands for is.
class QOREUdfOutputMf3DBehavior2 final : public QORMf3DBehavior2Adapter {
public:
    QORResult IsAVolume() override {
        const QORIMf3DBehavior2_var internal = QORUserServicesResult::GetInternalOutput(Self());
        return internal ? internal->IsAVolume() : QORMf3DBehavior2Adapter::IsAVolume();
    }
};

const auto registration =
    QORRegister<QOREUdfOutputMf3DBehavior2>("QOREUdfOutputMf3DBehavior2").On(kUdfFeatureOutput).As<QORIMf3DBehavior2>();

}  // namespace
