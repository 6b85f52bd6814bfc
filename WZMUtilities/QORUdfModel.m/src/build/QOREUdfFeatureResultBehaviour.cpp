/*
 * Answers whether the result of a user feature is a bridge, which takes both the level switch and
 * a configuration of at least FaceProperties.
 */
#include "mechanical/QORMf3DGeometricalElement.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORUdfConfiguration.h"
#include "templates/QORUdfTypes.h"

namespace {

class QOREUdfFeatureResultBehaviour final : public QORExtension<QORIMfResultBehaviour> {
public:
    QORResult IsBridge(bool& bridge) override {
        bridge = false;
        if (!QORUdfLevelManager::UDF_WITH_BRIDGE.IsOn()) return QORResult::Ok;
        QORUdfConfigData configuration;
        // A feature without configuration data is simply no bridge and succeeds. Failure is
        // reported only when data exist but cannot be read.
        if (Failed(GetConfigUDF(Self(), configuration))) return OkOrFail(!UDFWithConfigData(Self()));
        bridge = configuration.level >= QORUdfConfigLevel::FaceProperties;
        return QORResult::Ok;
    }
};

const auto registration = QORRegister<QOREUdfFeatureResultBehaviour>("QOREUdfFeatureResultBehaviour")
                              .On(kUdfFeature)
                              .As<QORIMfResultBehaviour>();

}  // namespace
