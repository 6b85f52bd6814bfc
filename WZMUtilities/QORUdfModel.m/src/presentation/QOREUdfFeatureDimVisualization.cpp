/*
 * Shows or hides the dimensions of a user feature by passing the request on to its contents.
 * Nothing is kept here: the internal components are gathered anew on each call.
 */
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "feature/QORIDescendants.h"
#include "mechanical/QORIVisuChildren.h"
#include "templates/QORUdfTypes.h"

namespace {

/// The dimensions of a user feature are those in the bodies and sets inside it.
class QOREUdfFeatureDimVisualization final : public QORDimVisualizationAdapter {
public:
    void ShowDimensions(QORShowAttr show) override {
        const auto components = QOROrEmpty(QOREUdfFeatureCommon{Self()}.GetInternalComponents());
        // Components that do not answer QORIDescendants are passed over, even if they could show
        // dimensions themselves.
        for (const auto& group : QORThoseAnswering<QORIDescendants>(components)) {
            auto holders = group->GetAllChildren(QORIdOf<QORIDimVisualization>());
            // The group is added because it may hold dimensions of its own beside those of its
            // children.
            holders.Append(group);
            for (const auto& holder : QORThoseAnswering<QORIDimVisualization>(holders)) holder->ShowDimensions(show);
        }
    }
};

const auto registration = QORRegister<QOREUdfFeatureDimVisualization>("QOREUdfFeatureDimVisualization")
                              .On(kUdfFeature)
                              .As<QORIDimVisualization>();

}  // namespace
