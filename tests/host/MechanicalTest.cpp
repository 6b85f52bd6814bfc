/*
 * Checks that features keep hold of the geometry they were built on while the solid beneath them
 * is edited, reordered, saved and reopened. The tests start from a sample model, often a plate 10
 * high with a base area of 40,000, change a height or the order of a body, and compare positions
 * and volumes with values worked out by hand. Reading a position or volume can itself bring up the
 * error of a feature that fails to update.
 */
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMmiDestination.h"
#include "support/Checks.h"
#include "support/SampleModels.h"
#include "view/QORIVisProperties.h"

namespace {

using std::numbers::pi;
using testing::HasSubstr;

TEST(Selection, ABossStaysOnItsFaceWhenThePlateThickensAndAfterOpening) {
    const Plate plate;
    const Boss boss{plate, plate.TopFace(), plate.PointAt(30, 30)};
    Named(boss.pocketSketch, "Mouth");
    QORCke_GetParm(plate.pad, "Height")->Valuate(25);
    // The sketch sits on top of the boss: 25 for the plate plus 8 for the boss. After reopening, a
    // height of 40 gives 48 in the same way.
    EXPECT_THAT(PositionOf(boss.pocketSketch), IsAt(30, 30, 33));

    const QORPartModeller reopened{TemporaryFolder{}.Reopen(plate.Document())};
    EXPECT_THAT(PositionOf(reopened.Find("Mouth")), IsAt(30, 30, 33));
    EXPECT_NEAR(reopened.Volume(), 1'000'000 + Boss::Volume(8), 1e-6);
    QORCke_GetParm(reopened.Find("Plate"), "Height")->Valuate(40);
    EXPECT_THAT(PositionOf(reopened.Find("Mouth")), IsAt(30, 30, 48));
    EXPECT_TRUE(IsConsistent(reopened.Document()));
}

TEST(Selection, FailsWhenItsFaceIsGoneThoughAnotherLiesThere) {
    const Plate plate;
    const auto centre = plate.PointAt(30, 30);
    const auto stud = plate.AddPad(plate.AddCircle(plate.TopPlane(), centre, 6), 8);
    const auto cover = Named(plate.AddPad(plate.AddCircle(plate.TopPlane(), centre, 10), 4), "Cover");
    // The stud reaches 10 + 8 = 18 and the cover only 10 + 4 = 14, so the face picked on the cover
    // at height 18 is the top of the stud showing through it.
    const auto sketch = plate.AddCircle(QORPickFace(cover, {30, 30, 18}), centre, 1);
    EXPECT_THAT(PositionOf(sketch), IsAt(30, 30, 18));

    // The cover now ends at 19 and buries the stud's top. Its own top lies right above the sketch,
    // yet must not be taken in place of the lost face.
    QORCke_GetParm(cover, "Height")->Valuate(9);
    EXPECT_THAT(ErrorOf([&] { sketch->Update(); }), HasSubstr("selected on Cover no longer exists"));
    QORCke_GetParm(stud, "Height")->Valuate(12);
    // At 10 + 12 = 22 the stud stands clear of the cover again, and the selection finds its face
    // without being picked anew.
    EXPECT_THAT(PositionOf(sketch), IsAt(30, 30, 22));
    LifeCycleObject_var(stud)->remove();
    EXPECT_THAT(ErrorOf([&] { sketch->Update(); }), HasSubstr("no longer exists"));
}

TEST(Wireframe, StandsOnEdgesAndOnFacesOfAnyOrientation) {
    const Plate plate;
    const auto corner = plate.PointAt(0, 0);
    const auto axes =
        plate.AddAxisSystem(corner, QORPickFace(plate.pad, {50, 50, 0}), QORPickEdge(plate.pad, {0, 50, 10}));
    const auto beside = plate.AddOffsetPlane(QORPickFace(plate.pad, {0, 50, 5}), 7);
    const auto line = plate.AddLine(corner, plate.PointAt(30, 40));
    plate.Part()->Update();

    // The plane takes the outward normal of the picked face, which points down from the underside
    // of the plate.
    EXPECT_THAT(QORBodyOf(axes)->GetPlane()->normal, IsAt(0, 0, -1));
    // Only the line of the edge matters here, not which way it runs, hence the absolute value.
    EXPECT_NEAR(std::abs(QORBodyOf(axes)->GetDirection()->y), 1, 1e-9);
    // The face at x = 0 looks towards negative x, so an offset of 7 leads to -7.
    EXPECT_NEAR(PositionOf(beside).x, -7, 1e-9);
    EXPECT_NEAR(QORBodyOf(line)->GetMeasure(), 50, 1e-9);
    EXPECT_THAT(ErrorOf([&] { plate.AddCircle(corner, corner, 1)->Update(); }), HasSubstr("not the kind of element"));
}

TEST(Body, StaysChainedThroughInsertionDeactivationMoveAndRemoval) {
    const Plate plate;
    const auto centre = plate.PointAt(30, 30);
    const auto hole = plate.AddPocket(plate.AddCircle(plate.TopPlane(), centre, 2), 10);
    // Makes the plug go in right after the pad and before the hole, so that the hole cuts the plug
    // too.
    plate.SetCurrentFeature(plate.pad);
    const auto plug = plate.AddPad(plate.AddCircle(plate.OriginPlane(), centre, 1), 15);
    // The hole takes 4 * 10 = 40 pi, including the lower part of the plug; what remains of the
    // plug is the 5 that stand above the plate.
    EXPECT_NEAR(plate.Volume(), Plate::kVolume - 40 * pi + 5 * pi, 1e-6);

    QORIPrtProceduralView_var(plug)->MoveInBody(hole);
    EXPECT_THROW(QORIPrtProceduralView_var(plug)->MoveInBody(centre), QORMfErrInvalidDestination);
    // Now the plug comes after the hole and fills it again, so its whole height of 15 counts.
    EXPECT_NEAR(plate.Volume(), Plate::kVolume - 40 * pi + 15 * pi, 1e-6);

    QORIMechanicalProperties_var(hole)->InActivate();
    QORIVisProperties_var(hole)->SetShowAttr(QORShowAttr::Hidden);
    // Without the hole the lower 10 of the plug lie inside the plate and add nothing.
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + 5 * pi, 1e-6);
    LifeCycleObject_var(plug)->remove();

    const QORUnicodeString holeName = hole->GetName();
    const QORPartModeller reopened{TemporaryFolder{}.Reopen(plate.Document())};
    EXPECT_NEAR(reopened.Volume(), Plate::kVolume, 1e-6);
    EXPECT_EQ(QORIVisProperties_var(reopened.Find(holeName))->GetShowAttr(), QORShowAttr::Hidden);
    EXPECT_TRUE(IsConsistent(reopened.Document()));
}

TEST(Body, AssembleUnitesAnotherBodyAndKeepsItsFaces) {
    const Plate plate;
    const auto centre = plate.PointAt(30, 30);
    const auto other = plate.AddBody();
    const auto post = plate.AddPad(plate.AddRectangle(plate.OriginPlane(), centre, 4, 5), 30);
    // The new body was current and received the post; the assemble has to go into the main body.
    plate.SetCurrentFeature(plate.MainBody());
    const auto assemble = plate.AddAssemble(other);
    const auto onTop = plate.AddCircle(QORPickFace(assemble, {30, 30, 30}), centre, 1);

    QORCke_GetParm(post, "Height")->Valuate(40);
    // The post has a section of 4 * 5 = 20, and only the 30 above the plate add volume: 20 * 30 =
    // 600.
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + 600, 1e-6);
    EXPECT_THAT(PositionOf(onTop), IsAt(30, 30, 40));
    EXPECT_EQ(QORIMechanicalTool_var(other)->GetOperatingFeature(), assemble);
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(Body, DeeplyAssembledBodiesUpdate) {
    const Plate plate;
    QORISpecObject_var body = plate.MainBody();
    for (int level = 0; level < 40; ++level) {
        // The new body becomes current and then takes in the previous one, so each round nests the
        // plate one level deeper.
        const auto operand = std::exchange(body, plate.AddBody());
        plate.AddAssemble(operand);
    }
    EXPECT_THAT(PositionOf(body), IsAt(100, 100, 5));
}

TEST(Part, FindsItsOriginPlanesWhateverIsPlacedAmongThem) {
    const QORPartModeller part;
    const auto yz = part.OriginPlane(QOROriginPlane::YZ);
    // Puts a foreign element among the origin planes, so a lookup by mere position in the part
    // would go astray.
    QORMmrPlace(part.AddSet(QORSetType::Unordered), QORMmiDestination::At(part.OriginPlane()));
    EXPECT_EQ(part.OriginPlane(QOROriginPlane::YZ), yz);
    part.OriginPlane()->Remove();
    EXPECT_FALSE(part.OriginPlane());
}

TEST(Wireframe, APositionBeyondAllMeasureFailsItsFeature) {
    const Plate plate;
    // 1e308 * 30 exceeds the largest double, so the coordinates overflow. The error must name this
    // point, not the circle or pad built on it.
    const auto far = Named(plate.AddPointBetween(plate.PointAt(0, 0), plate.PointAt(30, 30), 1e308), "Far");
    plate.AddPad(plate.AddCircle(plate.TopPlane(), far, 6), 8);
    EXPECT_THAT(ErrorOf([&] { plate.Volume(); }), HasSubstr("Far: "));
}

}  // namespace
