/*
 * Raises a user feature and its outputs to level Best and marks them out of date, so that they are
 * built again with the new configuration. Upgrade first makes sure that configuration data exist,
 * then goes on either for a feature below Best that has a result of its own, or, in recursive
 * mode, whatever the level. Recursive mode also passes the same context on to the components
 * inside that lag behind. With the black box level on, the feature is protected instead and
 * nothing else happens.
 */
#include "Messages.h"
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "feature/QORIDescendants.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORMechanicalTypes.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORIUpgrade.h"
#include "templates/QORUdfConfiguration.h"
#include "templates/QORUdfTypes.h"
#include "view/QORApplicationFrame.h"

namespace {

using Level = QORUdfConfigLevel;

// A failed read is not reported here; the answer is then the level that the configuration object
// was left with.
Level LevelOf(const QORISpecObject_var& feature) {
    QORUdfConfigData configuration;
    GetConfigUDF(feature, configuration);
    return configuration.level;
}

// A null feature, or one that does not answer the interface, gives an empty list, so callers can
// loop without a test. This also ends the recursion in EnsureConfigData at an object without
// outputs.
QORListValQORISpecObject_var OutputsOf(const QORIUdfFeatureUser_var& feature) {
    QOROptionalObjects outputs;
    if (feature) feature->GetOutputElements(outputs);
    return QOROrEmpty(std::move(outputs));
}

// The software is read before the data are made for the new level and is stored again afterwards,
// so the upgrade changes the level but keeps the software. The feature is marked out of date even
// when the read fails.
void RaiseToBestLevel(const QORISpecObject_var& feature) {
    feature->SetUpToDate(false);
    QORUdfConfigData configuration;
    if (Failed(GetConfigUDF(feature, configuration))) return;
    CreateConfigDataOnUDF(feature, Level::Best);
    if (configuration.software) StoreConfigUDF(feature, *configuration.software);
}

void WarnOnce() {
    // The static flag lasts as long as the process, so one warning covers all features upgraded in
    // it.
    static bool warned = false;
    if (!std::exchange(warned, true)) QORShowWarning(msg::kWarningUpgradeUDF(), msg::kWarning());
}

/// Brings a user feature and its outputs to the best level.
class QOREUdfFeatureUpgrade final : public QORMmUpgradeAdapter {
public:
    void Upgrade(const QORUpgradeContext* context) override {
        const QORISpecObject_var feature = Self();
        if (!context || (context->flags & QORUpgradeContext::kAlgorithms) == 0 || !feature) return;
        if (QORUdfLevelManager::UPGRADE_UDF_TO_BLACKBOX.IsOn()) return MakeBlackBox();
        // This comes before the level test because it may create the data which that test reads.
        if (Failed(EnsureConfigData(feature))) return;
        const bool recursive = QORUdfLevelManager::UDF_RECURSIVE_UPGRADE.IsOn();
        if (!recursive && !(NeedsLevelUpgrade(feature) && HasOwnResult(feature))) return;

        RaiseToBestLevel(feature);
        if (recursive) UpgradeComponents(*context);
        for (const auto& output : OutputsOf(feature)) RaiseToBestLevel(output);
        // Its instances will build a solid of their own.
        if (QORUdfIsAReference(feature)) QORSpecAttribute{feature, strUdfShapeOut}.Unset();
    }

private:
    void MakeBlackBox() const {
        // Only an attribute that exists and has no value is set; a protection chosen earlier
        // stays.
        if (const QORSpecAttribute blackBox{Self(), strUdfBlackBox}; blackBox && !blackBox.TestAttributeValue())
            blackBox.SetInteger(static_cast<int>(QORUdfBlackBox::Protected));
    }

    void UpgradeComponents(const QORUpgradeContext& context) const {
        WarnOnce();
        QOROptionalObjects components;
        QORIUdfFeatureUser_var(Self())->GetComponents(components);
        for (const auto& component : QOROrEmpty(components)) {
            // The component itself goes before its children. A component that needs no upgrade is
            // still searched, since a child may lag behind on its own.
            if (NeedsGeometryUpgrade(component)) QORIUpgrade_var(component)->Upgrade(&context);
            const QORIDescendants_var group = component;
            if (!group) continue;
            for (const auto& child : group->GetAllChildren(QORIdOf<QORIUpgrade>())) {
                // Sketches are upgraded whatever their level; other children only when theirs is
                // behind.
                if (NeedsGeometryUpgrade(child) || child.IsAKindOf(kSketch)) QORIUpgrade_var(child)->Upgrade(&context);
            }
        }
    }

    // A reference always qualifies. An instance qualifies as a shape, or as a solid from level
    // Solids on: a solid instance that has just been given ShapesOnly is therefore left alone
    // unless the upgrade is recursive.
    static bool HasOwnResult(const QORISpecObject_var& feature) {
        if (QORUdfIsAReference(feature)) return true;
        const QORIMf3DBehavior_var behavior = feature;
        return behavior &&
               (Succeeded(behavior->IsAShape()) || (QORIsASolid(feature) && LevelOf(feature) >= Level::Solids));
    }

    static bool NeedsLevelUpgrade(const QORISpecObject_var& feature) { return LevelOf(feature) < Level::Best; }

    static QORResult EnsureConfigData(const QORISpecObject_var& feature) {
        if (!feature) return QORResult::Fail;
        // Without data it has been built at the lowest level.
        if (!UDFWithConfigData(feature)) CreateConfigDataOnUDF(feature, Level::ShapesOnly);
        QORUdfConfigData configuration;
        QORResult result = GetConfigUDF(feature, configuration);
        // Software that was found but not yet stored is written back, and the feature must then be
        // built again with it.
        if (configuration.mustBeStored && configuration.software) {
            StoreConfigUDF(feature, *configuration.software);
            feature->SetUpToDate(false);
        }
        // Outputs carry configuration data of their own. One failure makes the whole result fail,
        // which stops Upgrade, but the remaining outputs are still handled.
        for (const auto& output : OutputsOf(feature)) {
            if (Failed(EnsureConfigData(output))) result = QORResult::Fail;
        }
        return result;
    }

    // Level 0 stands for no known configuration and never asks for an upgrade. If the default
    // configuration has level 5, for example, a feature at 3 needs one, while features at 5 or at
    // 0 do not.
    static bool NeedsGeometryUpgrade(const QORISpecObject_var& feature) {
        if (!feature.Answers<QORIUpgrade>()) return false;
        const auto configuration = QORMfAlgoConfigServices::GetConfiguration(feature);
        const int level = configuration ? GetBRXLevel(*configuration) : 0;
        return level != 0 && level < GetBRXLevel({});
    }
};

const auto registration = QORRegister<QOREUdfFeatureUpgrade>("QOREUdfFeatureUpgrade").On(kUdfFeature).As<QORIUpgrade>();

}  // namespace
