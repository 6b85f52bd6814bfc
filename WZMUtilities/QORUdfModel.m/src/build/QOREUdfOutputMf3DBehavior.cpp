/*
 * Gives fixed answers without looking at the object, so an output stays a shape even when its user
 * feature is a solid.
 */
#include "mechanical/QORIMechanicalFeature.h"
#include "templates/QORUdfTypes.h"

namespace {

/// An output is always a shape.
class QOREUdfOutputMf3DBehavior final : public QORExtension<QORIMf3DBehavior> {
public:
    QORResult IsASolid() override { return QORResult::Fail; }
    QORResult IsAShape() override { return QORResult::Ok; }
    QORResult IsADatum() override { return QORResult::Fail; }
};

const auto registration =
    QORRegister<QOREUdfOutputMf3DBehavior>("QOREUdfOutputMf3DBehavior").On(kUdfFeatureOutput).As<QORIMf3DBehavior>();

}  // namespace
