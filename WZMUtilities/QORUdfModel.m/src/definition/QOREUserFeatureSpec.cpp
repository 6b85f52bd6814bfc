#include <unordered_set>

#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "templates/QORIUdfFeature.h"
#include "templates/QORUdfTypes.h"

namespace {

/// Tells whether a feature belongs to the inside of a reference of the newer kind.
class QOREUserFeatureSpec final : public QORExtension<QORIUserFeatureSpec> {
public:
    QORResult IsInternalComponent(const QORBaseUnknown_var& object, bool& internal) override {
        internal = false;
        if (!FillInternalComponents()) return QORResult::Fail;
        // Tags are unique within one container only.
        const QORISpecObject_var feature = object;
        internal = feature && feature->GetFeatContainer() == QORISpecObject_var(Self())->GetFeatContainer() &&
                   internalTags_.contains(feature->GetTag());
        return QORResult::Ok;
    }

private:
    /// Read again on every call, since the definition may have changed. False when there are no components.
    bool FillInternalComponents() {
        const auto components =
            QOREUdfFeatureCommon{Self()}.GetInternalComponents(QOREUdfFeatureCommon::Components::WithDescendants);
        if (!components) return false;
        internalTags_.clear();
        for (const QORISpecObject_var component : *components) {
            if (component) internalTags_.insert(component->GetTag());
        }
        return !components->IsEmpty();
    }

    std::unordered_set<QORTag> internalTags_;
};

const auto registration =
    QORRegister<QOREUserFeatureSpec>("QOREUserFeatureSpec").On(kUserFeatureSpec).As<QORIUserFeatureSpec>();

}  // namespace
