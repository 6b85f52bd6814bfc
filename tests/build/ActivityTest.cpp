#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "build/PlacedFeatures.h"

namespace {

TEST(Activity, LeavesAComponentOffThatWasOffBeforeAlsoAfterReopening) {
    const Plate plate;
    const QORIMechanicalProperties_var placed = Named(PlaceBoss(BossFeature(), plate), "Boss");
    QORIMechanicalProperties_var(Inside(placed, kPocket))->InActivate();
    placed->InActivate();
    EXPECT_TRUE(QORIsInactive(Inside(placed, kPad)));
    EXPECT_FALSE(QORICkeRelation_var(Inside(placed, kRelation))->IsActive());
    EXPECT_NEAR(plate.Volume(), Plate::kVolume, kTolerance);

    const TemporaryFolder folder;
    const QORPartModeller part{folder.Reopen(plate.Document())};
    const QORIMechanicalProperties_var boss = part.Find("Boss");
    HeightOf(boss)->Valuate(12.0);
    // The second time there is nothing to do.
    for (int time = 0; time < 2; ++time) {
        boss->Activate();
        EXPECT_TRUE(QORIsInactive(Inside(boss, kPocket)));
        EXPECT_EQ(QORCke_GetParm(Inside(boss, kPocket), "Depth")->AsReal(), 22);
        EXPECT_EQ(QORSpecAttribute(boss, strUdfActivityImpacts).GetListSize(), 0);
        EXPECT_NEAR(part.Volume(), Plate::kVolume + std::numbers::pi * 36 * 12, kTolerance);
    }
}

TEST(Activity, OfAnOutputIsThatOfItsUserFeature) {
    const Chain model;
    const Chain ends{{}, 0};
    const auto reference = ChainFeature(model);
    ASSERT_EQ(QORIUdfFeatureUser_var(reference)->AddOutput(model.points[1]), QORResult::Ok);
    const QORIMechanicalProperties_var chain = PlaceChain(reference, ends);
    QOROptionalObjects outputs;
    QORIUdfFeatureUser_var(chain)->GetOutputElements(outputs);
    const QORIMechanicalProperties_var output = Given(outputs)[1];
    output->InActivate();
    EXPECT_FALSE(output->IsInactive());

    chain->InActivate();
    ends.part.Part()->Update();
    EXPECT_TRUE(output->IsInactive());
    EXPECT_FALSE(QORBodyOf(chain));
    EXPECT_FALSE(QORBodyOf(output));

    chain->Activate();
    EXPECT_THAT(PositionOf(output), IsAt(512, 0, 0));
    EXPECT_THAT(PositionOf(chain), IsAt(Chain::LastPoint(Chain::kStart, Chain::kEnd)));
}

}  // namespace
