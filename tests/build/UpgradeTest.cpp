/*
 * Checks how upgrading a placed user feature changes its configuration level and the configuration
 * of the features inside it. Levels are read back from the feature's configuration data after an
 * upgrade, and volumes show that the shape stays the same. Level flags, switched on by an override
 * halfway through a test, decide whether an upgrade goes inside or merely closes the box, so the
 * order of the steps matters.
 */
#include "build/BossAtLevel.h"
#include "build/PlacedFeatures.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORIUpgrade.h"
#include "templates/QORUdfConfiguration.h"
#include "view/QORApplicationFrame.h"

namespace {

using Level = QORUdfConfigLevel;

// The default context asks for the full upgrade; with flags of 1 the level stays as it was.
Level LevelAfterUpgrade(const QORIUpgrade_var& feature, const QORUpgradeContext& context = {}) {
    feature->Upgrade(&context);
    QORUdfConfigData data;
    GetConfigUDF(feature, data);
    return data.level;
}

TEST(Upgrade, RaisesASolidWithoutAResultOfItsOwnOnlyWhenRecursive) {
    const QORApplicationFrame frame;
    const Plate plate;
    const auto reference = BossAtLevel(Level::RetypedReport);
    const auto oldest = PlaceBoss(reference, plate);
    const auto old = PlaceBoss(BossAtLevel(Level::Solids), plate, 60);
    const auto pad = Inside(oldest, kPad);
    // A configuration of 0 is stored first, so that the current version found at the end has to
    // come from an upgrade.
    QORMfAlgoConfigServices::StoreConfiguration(pad, {0});
    const double volume = plate.Volume();

    EXPECT_EQ(LevelAfterUpgrade(old, {.flags = 1}), Level::Solids);
    EXPECT_EQ(LevelAfterUpgrade(old), Level::Best);
    EXPECT_EQ(LevelAfterUpgrade(oldest), Level::RetypedReport);
    EXPECT_EQ(LevelAfterUpgrade(reference), Level::Best);
    EXPECT_FALSE(QORSpecAttribute(reference, "UdfShapeOut").TestAttributeValue());

    // From here on the same call that left the oldest boss at RetypedReport raises it to Best.
    const QORLevelFlagOverride flag{QORUdfLevelManager::UDF_RECURSIVE_UPGRADE};
    EXPECT_EQ(LevelAfterUpgrade(oldest), Level::Best);
    LevelAfterUpgrade(old);
    EXPECT_EQ(frame.GetShown().size(), 1U);
    EXPECT_EQ(QORMfAlgoConfigServices::GetConfiguration(pad)->version, QORSoftwareConfiguration::kCurrentVersion);
    EXPECT_NEAR(plate.Volume(), volume, kTolerance);
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(Upgrade, OnlyClosesTheBoxUnderThatFlag) {
    const auto boss = PlaceBoss(BossAtLevel(Level::Solids), Plate{});
    const QORSpecAttribute blackBox{boss, "UdfBlackBox"};
    const QORLevelFlagOverride flag{QORUdfLevelManager::UPGRADE_UDF_TO_BLACKBOX};
    // A value that is set, even 0, is kept, while an unset one becomes 2. The level stays at
    // Solids when it is checked.
    blackBox.SetInteger(0);
    EXPECT_EQ(LevelAfterUpgrade(boss), Level::Solids);
    EXPECT_EQ(blackBox.GetInteger(), 0);
    blackBox.Unset();
    LevelAfterUpgrade(boss);
    EXPECT_EQ(blackBox.GetInteger(), 2);
}

/// A pad on a circle that lies in a set of its own; both are components, so the circle is a child of one.
QORIUdfFeature_var StudInASet() {
    const Plate plate;
    const auto support = plate.TopPlane();
    const auto centre = plate.PointAt(100, 100);
    plate.AddSet(QORSetType::Unordered, "Sketches");
    const auto circle = plate.AddCircle(support, centre, 6);
    // The body is made current so that the pad goes there and not into the set of the circle.
    plate.SetCurrentFeature(plate.MainBody());
    const auto pad = plate.AddPad(circle, 8);
    return QORTemplateDefinition::UserFeature("Stud", {circle->GetFather(), pad})
        .NameInput(support, "Support")
        .NameInput(centre, "Centre")
        .Reference();
}

TEST(Upgrade, RecursiveUpgradeReachesTheSketchesInsideAComponentWhateverTheirLevel) {
    const QORApplicationFrame frame;
    const Plate plate;
    const QORIUpgrade_var stud = PlaceBoss(StudInASet(), plate);
    // The circle has radius 6 and the pad height 8, so the stud adds pi * 6 * 6 * 8, about 905.
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + std::numbers::pi * 36 * 8, kTolerance);
    const auto sketch = Inside(stud, kSketch);
    ASSERT_TRUE(sketch);
    // There is no configuration at the start, so one found later was stored by an upgrade.
    ASSERT_FALSE(QORMfAlgoConfigServices::GetConfiguration(sketch));

    const QORUpgradeContext algorithms;
    const QORUpgradeContext other{.flags = 1};
    stud->Upgrade(&algorithms);
    EXPECT_TRUE(QORISpecObject_var(stud)->IsUpToDate());
    EXPECT_FALSE(QORMfAlgoConfigServices::GetConfiguration(sketch));
    const QORLevelFlagOverride flag{QORUdfLevelManager::UDF_RECURSIVE_UPGRADE};
    // The flag alone is not enough: with flags of 1 in the context the sketch is still left out
    // and no notice appears.
    stud->Upgrade(&other);
    EXPECT_TRUE(QORISpecObject_var(stud)->IsUpToDate());
    EXPECT_FALSE(QORMfAlgoConfigServices::GetConfiguration(sketch));
    EXPECT_TRUE(frame.GetShown().empty());

    stud->Upgrade(&algorithms);
    const auto upgraded = QORMfAlgoConfigServices::GetConfiguration(sketch);
    ASSERT_TRUE(upgraded);
    EXPECT_EQ(upgraded->version, QORSoftwareConfiguration::kCurrentVersion);
    ASSERT_EQ(frame.GetShown().size(), 1U);
    EXPECT_EQ(frame.GetShown()[0].style, QORDlgNotify::Style::Warning);
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + std::numbers::pi * 36 * 8, kTolerance);
}

}  // namespace
