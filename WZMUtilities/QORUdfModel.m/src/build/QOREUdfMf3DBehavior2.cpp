/*
 * Passes the volume question on to the first output of a user feature and falls back on the
 * adapter.
 */
#include "mechanical/QORIMechanicalFeature.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"

namespace {

/// A user feature is a volume when its main output is.
class QOREUdfMf3DBehavior2 final : public QORMf3DBehavior2Adapter {
public:
    QORResult IsAVolume() override {
        QOROptionalObjects outputs;
        QORIUdfFeatureUser_var(Self())->GetOutputs(outputs);
        // Lists count from 1. Missing outputs, an empty list and an output without this interface
        // all end as null.
        const QORIMf3DBehavior2_var main = outputs && !outputs->IsEmpty() ? (*outputs)[1] : nullptr;
        return main ? main->IsAVolume() : QORMf3DBehavior2Adapter::IsAVolume();
    }
};

const auto registration =
    QORRegister<QOREUdfMf3DBehavior2>("QOREUdfMf3DBehavior2").On(kUdfFeature).As<QORIMf3DBehavior2>();

}  // namespace
