/*
 * Checks how a placed user feature acts as a solid in a body: which interfaces it answers, which
 * properties it takes from the solids inside, and how it is linked to the solids before and after
 * it. The boss serves as the solid and the chain as the counterpart without one. The later tests
 * move, insert, remove or switch off features, then compare the order of the chain and the volume,
 * as the two must agree. Refused insertions must leave the body as it was.
 */
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "build/PlacedFeatures.h"
#include "feature/QORIDescendants.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORIShapeFeatureProperties.h"
#include "mechanical/QORMf3DGeometricalElement.h"
#include "runtime/QORLevelFlags.h"

namespace {

TEST(ShapeFeature, IsOnlyAUserFeatureThatHoldsSolids) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    // Built on the same plate as the boss, so the two differ in what they hold and not in where
    // they stand.
    const auto chain = PlaceChain(ChainFeature(), Chain{plate, 0});
    for (const auto& [feature, solid] : {std::pair{boss, true}, {chain, false}}) {
        SCOPED_TRACE(solid);
        EXPECT_EQ(feature.Answers<QORIShapeFeatureBody>(), solid);
        EXPECT_EQ(feature.Answers<QORIPrtProceduralView>(), solid);
        EXPECT_EQ(feature.Answers<QORIShapeInOutPlugs>(), solid);
        EXPECT_EQ(QORIsASolid(feature), solid);
        // The answer is the other way round here: a feature that holds solids is no shape, and one
        // without them is.
        EXPECT_EQ(QORIMf3DBehavior_var(feature)->IsAShape(), OkOrFail(!solid));
        QORBaseUnknown_var input;
        EXPECT_EQ(QORIInputDescription_var(feature)->GetMainInput(input), OkOrFail(solid));
        // The solid before the boss is the pad of the plate, and it is also the one that the boss
        // modifies. The chain fails and leaves both results empty.
        EXPECT_EQ(input, solid ? plate.pad : nullptr);
        QORListValQORBaseUnknown_var modified;
        EXPECT_EQ(QORIInputDescription_var(feature)->GetListOfModifiedFeatures(modified), OkOrFail(solid));
        EXPECT_EQ(modified, solid ? QORListValQORBaseUnknown_var{plate.pad} : QORListValQORBaseUnknown_var{});
        // For the chain both sides are empty, since no pad lies below it.
        EXPECT_EQ(QOREUdfFeatureCommon{feature}.GetFirstShapeFeature(), Inside(feature, kPad));
        EXPECT_EQ(QOREUdfFeatureCommon{feature}.GetKind(), solid ? QORUdfResultKind::Solid : QORUdfResultKind::Shape);
        EXPECT_EQ(QORUdfIsAShapeFeature(feature), solid);
        EXPECT_EQ(QORUdfIsAHybridFeature(feature), !solid);
    }
    EXPECT_EQ(QOREUdfFeatureCommon{plate.pad}.GetKind(), QORUdfResultKind::None);
    // A null feature counts as hybrid and not as a shape feature, so the two answers stay opposite
    // even there.
    EXPECT_TRUE(QORUdfIsAHybridFeature(nullptr));
    EXPECT_FALSE(QORUdfIsAShapeFeature(nullptr));
}

TEST(ShapeFeature, TakesItsPropertiesFromTheSolidsInside) {
    const Plate plate;
    const QORIShapeFeatureProperties_var boss = PlaceBoss(BossFeature(), plate);
    // The boss holds a pad and a pocket, yet the kind for the whole is "Add".
    EXPECT_EQ(boss->GetBooleanKind(), "Add");
    EXPECT_EQ(boss->GetSketches().Size(), 2);
    EXPECT_FALSE(boss->IsPatternable());
    QORBaseUnknown_var element;
    EXPECT_EQ(QORIPrtPatternable_var(boss)->GetPatternableElement(element), QORResult::Fail);

    const Plate model;
    const auto support = model.TopPlane();
    const auto centre = model.PointAt(50, 50);
    const auto circle = model.AddCircle(support, centre, 2);
    // Holds a single solid, unlike the boss, and that makes the difference for patterns: the
    // pocket itself becomes the element to repeat.
    const auto reference = QORTemplateDefinition::UserFeature("Hole", {circle, model.AddPocket(circle, 5)})
                               .NameInput(support, "Support")
                               .NameInput(centre, "Centre")
                               .Reference();
    const QORIShapeFeatureProperties_var hole = PlaceBoss(reference, plate, 60);
    EXPECT_EQ(hole->GetBooleanKind(), "Remove");
    EXPECT_TRUE(hole->IsPatternable());
    EXPECT_EQ(QORIPrtPatternable_var(hole)->GetPatternableElement(element), QORResult::Ok);
    EXPECT_EQ(element, Inside(hole, kPocket));

    // With the check switched off, even the boss with its two solids may be patterned.
    const QORLevelFlagOverride flag{QORUdfLevelManager::USERFEATURE_PATTERN_NOCHECK};
    EXPECT_TRUE(boss->IsPatternable());
}

TEST(ShapeFeature, MeetsTheNextSolidThroughItsPlugsAndTakesTheResultsThatItIsGiven) {
    const Plate plate;
    const auto reference = BossFeature();
    const auto first = PlaceBoss(reference, plate);
    const auto second = PlaceBoss(reference, plate, 60);
    plate.Part()->Update();
    const QORIShapeInOutPlugs_var plugs = first;
    QORSpecAttributes inputs;
    QORSpecAttributes outputs;
    QORSpecAttributes own;
    plugs->AppendPlugs(inputs, outputs);
    ASSERT_EQ(inputs.Size(), 1);
    EXPECT_EQ(inputs[1].GetSpecObject(), plate.pad);
    // It builds its own solid, so nothing leaves through "UdfShapeOut".
    EXPECT_TRUE(outputs.IsEmpty());
    plugs->AppendOutputPlugs(own);
    EXPECT_TRUE(own.IsEmpty());

    // The calls append to the lists, so without emptying this one the size would go on from the
    // plug found before.
    inputs = {};
    // The plug lies at whichever of the two features comes later or earlier in the direction asked
    // for: towards the next solid it belongs to that one and points back to the result of the
    // first, towards the pad it belongs to the pad.
    plugs->AppendPlugsTowards(second, inputs, outputs);
    ASSERT_EQ(inputs.Size(), 1);
    EXPECT_EQ(inputs[1].GetOwner(), second);
    EXPECT_EQ(inputs[1].GetSpecObject(), QORIShapeFeatureBody_var(first)->GetResultFeature());
    inputs = {};
    plugs->AppendPlugsTowards(plate.pad, inputs, outputs);
    ASSERT_EQ(inputs.Size(), 1);
    EXPECT_EQ(inputs[1].GetOwner(), plate.pad);

    const QORIShapeInOutAccess_var access = first;
    EXPECT_EQ(access->GetResultBody(), QORBodyOf(QORIShapeFeatureBody_var(first)->GetResultFeature()));
    const QORHandle<QORIShapeFeatureBodyPro> results = first;
    // Fetched before the calls below, which end with the results cleared, so that there is a real
    // body to hand in.
    const QORBody_var made = access->GetResultBody();
    ASSERT_TRUE(made);
    EXPECT_EQ(access->GetInputBody(), QORBodyOf(plate.pad));
    // Adding, removing and setting a null result are turned down with False. Only a real body or a
    // whole list is taken.
    EXPECT_EQ(results->AddResult(made), QORResult::False);
    EXPECT_EQ(results->RemoveResults(), QORResult::False);
    EXPECT_EQ(results->SetResult(nullptr), QORResult::False);
    EXPECT_EQ(results->SetResult(made), QORResult::Ok);
    EXPECT_EQ(first->GetImplementationValue(), QORListValQORBaseUnknown_var{made});
    // An empty list clears the result, which a null body given to SetResult does not do.
    EXPECT_EQ(results->SetResults({}), QORResult::Ok);
    EXPECT_TRUE(first->GetImplementationValue().IsEmpty());
}

TEST(ShapeFeature, MovesInItsBodyAndLeavesNoGap) {
    const Plate plate;
    const auto reference = BossFeature();
    const auto first = Named(PlaceBoss(reference, plate), "First");
    const auto second = Named(PlaceBoss(reference, plate, 60), "Second");
    const QORIShapeFeatureBody_var base = plate.pad;
    // Puts the second boss straight behind the pad and so before the first. The volume stays the
    // same, as the two do not touch each other.
    QORIPrtProceduralView_var(second)->MoveInBody(plate.pad);
    EXPECT_THAT(NamesOf(base->ListNextShapeFeatures()), testing::ElementsAre("Second", "First"));
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + 2 * Boss::Volume(8), kTolerance);

    // A target outside the chain of solids is refused, and the links must still fit together
    // afterwards.
    EXPECT_EQ(ErrorOf([&] { QORIPrtProceduralView_var(second)->MoveInBody(plate.inputs); }),
              "Insertion postion can't be determined.");
    EXPECT_TRUE(IsConsistent(plate.Document()));

    // The second boss stands between the pad and the first, so its removal must join these two
    // again.
    LifeCycleObject_var(second)->remove();
    EXPECT_EQ(base->GetNextShapeFeature(), first);
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(ShapeFeature, FindsTheSolidsAroundAPlaceAfterAFeatureThatIsNoSolid) {
    const Plate plate;
    const auto reference = BossFeature();
    const auto first = Named(PlaceBoss(reference, plate), "First");
    const auto second = Named(PlaceBoss(reference, plate, 60), "Second");
    const QORIDescendants_var body = plate.MainBody();
    const auto point = plate.PointAt(5, 5);
    // Puts the point directly behind the pad, so that the neighbours in the body are no longer the
    // neighbours in the chain.
    body->AddChild(point, body->GetPosition(plate.pad) + 1);
    const QORIShapeFeatureBody_var base = plate.pad;

    // The place is given by a point, which is no solid. The solid before it, the pad, and the one
    // after it, the first boss, have to be found by looking past it.
    QORIPrtProceduralView_var(second)->MoveInBody(point);
    EXPECT_EQ(body->GetPosition(second), body->GetPosition(point) + 1);
    EXPECT_THAT(NamesOf(base->ListNextShapeFeatures()), testing::ElementsAre("Second", "First"));
    // Given the body itself, the move goes to the very end. Positions count from 1, so the number
    // of children is also the position of the last.
    QORIPrtProceduralView_var(second)->MoveInBody(plate.MainBody());
    EXPECT_EQ(body->GetChildAtPosition(body->GetNumberOfChildren()), second);
    EXPECT_THAT(NamesOf(base->ListNextShapeFeatures()), testing::ElementsAre("First", "Second"));
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + 2 * Boss::Volume(8), kTolerance);
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(ShapeFeature, IsNotInsertedBeforeASolidThatHasFallenOffTheChain) {
    const Plate plate;
    const auto reference = BossFeature();
    const auto first = Named(PlaceBoss(reference, plate, 30), "First");
    const auto loose = Named(PlaceBoss(reference, plate, 60), "Loose");
    Named(PlaceBoss(reference, plate, 90), "Last");
    // Takes this boss out of the chain. A placement behind the first boss then meets it as the
    // next solid and cannot link up with it.
    QORIPrtProceduralView_var(loose)->RemoveFromBody();
    const QORIDescendants_var body = plate.MainBody();
    // Both inputs are made before the children are counted, so a difference afterwards could only
    // come from the failed placement.
    const auto support = plate.TopPlane();
    const auto centre = plate.PointAt(120, 30);
    const int children = body->GetNumberOfChildren();
    EXPECT_THAT(
        ErrorOf([&] {
            QORTemplatePlacement{reference, first}.SetInput("Support", support).SetInput("Centre", centre).Finish();
        }),
        testing::HasSubstr("Bad plugs."));
    EXPECT_EQ(body->GetNumberOfChildren(), children);
}

TEST(ShapeFeature, IsNotInsertedBetweenSolidsThatAreNotChained) {
    const Plate plate;
    const auto reference = BossFeature();
    const QORIShapeFeatureBody_var first = PlaceBoss(reference, plate);
    const QORIPrtProceduralView_var second = PlaceBoss(reference, plate, 60);
    second->RemoveFromBody();
    // Cuts the link between the pad and the first boss. The place behind the pad then lies between
    // two solids that are not chained, and the insertion has nothing to open up.
    first->SetInputFeature(nullptr);
    EXPECT_EQ(ErrorOf([&] { second->InsertInBody(plate.pad); }), "Bad plugs.");
    // The refused insertion must not leave a link from the pad to either boss.
    EXPECT_FALSE(QORIShapeFeatureBody_var(plate.pad)->GetNextShapeFeature());
}

TEST(ShapeFeature, HandsOnTheSolidBeforeTheOutermostWhenNestedAndInactive) {
    const Plate plate;
    const auto outer = PlaceBoss(Wrapped(Wrapped(BossFeature())), plate);
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);

    // Goes through two wrappers: entry 1 of the outer one is the inner wrapper, and entry 1 of
    // that is the boss.
    const QORIMechanicalProperties_var innermost = ComponentsOf(ComponentsOf(outer)[1])[1];
    QORBaseUnknown_var input;
    QORIInputDescription_var(innermost)->GetMainInput(input);
    // The boss has no solid before it at its own level, so it must get the one before the
    // outermost feature.
    EXPECT_EQ(input, plate.pad);
    // Switching off either end of the nesting must let the pad through unchanged, and switching it
    // on must bring the boss back.
    for (const auto& switched : {innermost, QORIMechanicalProperties_var{outer}}) {
        switched->InActivate();
        EXPECT_NEAR(plate.Volume(), Plate::kVolume, kTolerance);
        switched->Activate();
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
    }
}

}  // namespace
