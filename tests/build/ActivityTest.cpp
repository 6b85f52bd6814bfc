/*
 * Checks how switching a user feature on or off reaches the features inside it, its outputs and
 * the volume of the body. The list in strUdfActivityImpacts ties the two switches together:
 * switching off notes there what it turned off, and after switching on again the list is empty.
 */
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "build/PlacedFeatures.h"
#include "feature/QORIDescendants.h"
#include "feature/QORStartUp.h"

namespace {

TEST(Activity, LeavesAComponentOffThatWasOffBeforeAlsoAfterReopening) {
    const Plate plate;
    const QORIMechanicalProperties_var placed = Named(PlaceBoss(BossFeature(), plate), "Boss");
    // The pocket is switched off on its own first, so the later Activate of the boss must not
    // switch it on.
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
        // The height was changed to 12 while the relation was off, and the depth must be up to
        // date again although the pocket itself stays off.
        EXPECT_EQ(QORCke_GetParm(Inside(boss, kPocket), "Depth")->AsReal(), 22);
        EXPECT_EQ(QORSpecAttribute(boss, strUdfActivityImpacts).GetListSize(), 0);
        // With the pocket off, the boss is a full cylinder of radius 6 and the new height 12, so
        // it adds pi * 36 * 12, about 1357.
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
    // Switching an output has no effect; it follows its user feature alone.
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

TEST(Activity, IsMadeAnewWhereItsParameterIsGone) {
    for (const bool active : {false, true}) {
        SCOPED_TRACE(active);
        const Plate plate;
        const QORIMechanicalProperties_var placed = PlaceBoss(BossFeature(), plate);
        const QORSpecAttribute activity{placed, strUdfActivity};
        // Without the parameter the feature counts as active. Either switch must then make a new
        // one, even Activate, which leaves the state as it was.
        activity.Unset();
        EXPECT_FALSE(placed->IsInactive());

        active ? placed->Activate() : placed->InActivate();
        const QORICkeParm_var parameter = activity.GetSpecObject();
        ASSERT_TRUE(parameter);
        EXPECT_EQ(QORAliasOf(parameter), "Activity");
        EXPECT_EQ(parameter->AsBoolean(), active);
        EXPECT_EQ(placed->IsInactive(), !active);
        EXPECT_EQ(QORIsInactive(Inside(placed, kPad)), !active);
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + (active ? Boss::Volume(8) : 0), kTolerance);
    }
}

TEST(Activity, LeavesWhatASketchHoldsToTheSketch) {
    const Plate plate;
    const QORIMechanicalProperties_var placed = PlaceBoss(BossFeature(), plate);
    // A set among its components, with a point and what a sketch would hold.
    const auto set = plate.AddSet(QORSetType::Unordered);
    QORSpecAttribute{placed, "UdfComponents"}.SetSpecObject(set);
    const auto point = plate.AddPoint({});
    // The checks below need the point inside the set, since it is through the set that the switch
    // reaches it.
    ASSERT_EQ(point->GetFather(), set);
    for (const char* type : {"SketchElement", "Constraint2D"})
        QORIDescendants_var(set)->Append(QORCreateFeature(plate.Container(), kApplicationsCatalog, type, type));

    placed->InActivate();
    const QORSpecAttribute impacts{placed, strUdfActivityImpacts};
    EXPECT_TRUE(QORIsInactive(point));
    EXPECT_TRUE(impacts.GetSpecObjects().Contains(point));
    for (const char* type : {"SketchElement", "Constraint2D"}) {
        SCOPED_TRACE(type);
        const auto held = plate.Container()->FindByName(type)[1];
        // What a sketch would hold is neither switched off nor noted, though it lies in the same
        // set as the point.
        EXPECT_FALSE(QORIsInactive(held));
        EXPECT_FALSE(impacts.GetSpecObjects().Contains(held));
    }
    placed->Activate();
    EXPECT_FALSE(QORIsInactive(point));
}

}  // namespace
