#include "build/BossAtLevel.h"
#include "build/PlacedFeatures.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORIUpgrade.h"
#include "templates/QORUdfConfiguration.h"
#include "view/QORApplicationFrame.h"

namespace {

using Level = QORUdfConfigLevel;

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
    const auto oldest = PlaceBoss(reference, plate), old = PlaceBoss(BossAtLevel(Level::Solids), plate, 60);
    const auto pad = Inside(oldest, kPad);
    QORMfAlgoConfigServices::StoreConfiguration(pad, {0});
    const double volume = plate.Volume();

    EXPECT_EQ(LevelAfterUpgrade(old, {.flags = 1}), Level::Solids);
    EXPECT_EQ(LevelAfterUpgrade(old), Level::Best);
    EXPECT_EQ(LevelAfterUpgrade(oldest), Level::RetypedReport);
    EXPECT_EQ(LevelAfterUpgrade(reference), Level::Best);
    EXPECT_FALSE(QORSpecAttribute(reference, "UdfShapeOut").TestAttributeValue());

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
    blackBox.SetInteger(0);
    EXPECT_EQ(LevelAfterUpgrade(boss), Level::Solids);
    EXPECT_EQ(blackBox.GetInteger(), 0);
    blackBox.Unset();
    LevelAfterUpgrade(boss);
    EXPECT_EQ(blackBox.GetInteger(), 2);
}

}  // namespace
