#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "mechanical/QORIVisuChildren.h"
#include "templates/QORUdfTypes.h"

namespace {

/// While a user feature is edited, the dimensions that its published parameters drive are drawn.
class QOREUdfFeatureVisuForEdition final : public QORExtIVisuForEdition {
public:
    QORResult GetListOfDimensions(QOROptionalObjects& dimensions) override {
        dimensions = QOREUdfFeatureCommon{Self()}.GetVisuParameters(QOREUdfFeatureCommon::Constraints::Driving);
        return OkOrFail(dimensions.has_value());
    }
};

const auto registration =
    QORRegister<QOREUdfFeatureVisuForEdition>("QOREUdfFeatureVisuForEdition").On(kUdfFeature).As<QORIVisuForEdition>();

}  // namespace
