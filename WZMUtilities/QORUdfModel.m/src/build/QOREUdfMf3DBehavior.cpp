#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"

namespace {

/// A user feature is a solid when it takes part in the chain of a body, and else a shape.
class QOREUdfMf3DBehavior final : public QORExtension<QORIMf3DBehavior> {
public:
    QORResult IsASolid() override { return OkOrFail(Self().Answers<QORIShapeFeatureBody>()); }
    QORResult IsAShape() override { return OkOrFail(Failed(IsASolid())); }
    QORResult IsADatum() override { return QORResult::Fail; }
};

/// It is a volume when its main output is.
class QOREUdfMf3DBehavior2 final : public QORMf3DBehavior2Adapter {
public:
    QORResult IsAVolume() override {
        QOROptionalObjects outputs;
        QORIUdfFeatureUser_var(Self())->GetOutputs(outputs);
        const QORIMf3DBehavior2_var main = outputs && !outputs->IsEmpty() ? (*outputs)[1] : nullptr;
        return main ? main->IsAVolume() : QORMf3DBehavior2Adapter::IsAVolume();
    }
};

const auto kinds = QORRegister<QOREUdfMf3DBehavior>("QOREUdfMf3DBehavior").On(kUdfFeature).As<QORIMf3DBehavior>();
const auto volumes = QORRegister<QOREUdfMf3DBehavior2>("QOREUdfMf3DBehavior2").On(kUdfFeature).As<QORIMf3DBehavior2>();

}  // namespace
