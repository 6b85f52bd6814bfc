#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "templates/QORUdfTypes.h"

namespace {

/// A user feature is a solid when it takes part in the chain of a body, and else a shape.
class QOREUdfMf3DBehavior final : public QORExtension<QORIMf3DBehavior> {
public:
    QORResult IsASolid() override { return OkOrFail(Self().Answers<QORIShapeFeatureBody>()); }
    QORResult IsAShape() override { return OkOrFail(Failed(IsASolid())); }
    QORResult IsADatum() override { return QORResult::Fail; }
};

const auto registration =
    QORRegister<QOREUdfMf3DBehavior>("QOREUdfMf3DBehavior").On(kUdfFeature).As<QORIMf3DBehavior>();

}  // namespace
