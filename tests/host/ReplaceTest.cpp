/*
 * Checks that replacing an object moves what points to it onto the replacement, or moves nothing
 * if that fails.
 */
#include "mechanical/QORMcoReplaceObject.h"
#include "support/Checks.h"
#include "support/SampleModels.h"

namespace {

TEST(ReplaceObject, APocketFollowsItsFaceOntoTheReplacingSolid) {
    const Plate plate;
    const auto centre = plate.PointAt(30, 30);
    const auto tower = plate.AddPad(plate.AddCircle(plate.TopPlane(), centre, 6), 8);
    const auto sketch = plate.AddCircle(plate.TopFace(), centre, 2);
    plate.AddPocket(sketch, 5);
    const double solid = Plate::kVolume + std::numbers::pi * 36 * 8;
    ASSERT_THAT(PositionOf(sketch), IsAt(30, 30, 10));

    QORMcoReplaceObject object{plate.pad};
    // Limits the replacement to what the sketch points with.
    object.KeepPointingsBelongingTo({sketch});
    object.NameChildren();
    object.RemoveChild(plate.TopFace());
    EXPECT_EQ(object.NumberNotReplacedChildren(), 0);
    // Naming the children again brings back the face that was just taken off the list.
    object.NameChildren();
    object.SetForReplacePath(QORPathOf(tower));
    EXPECT_EQ(object.NumberNotReplacedChildren(), 1);
    QORMcoReplaceValuator::Run(object);
    EXPECT_EQ(object.NumberNotReplacedChildren(), 0);
    // The valuator has only matched the face with one of the tower; the sketch moves in DoReplace,
    // to 10 + 8 = 18.
    EXPECT_THAT(PositionOf(sketch), IsAt(30, 30, 10));

    ASSERT_EQ(object.DoReplace(), QORResult::Ok);
    EXPECT_THAT(PositionOf(sketch), IsAt(30, 30, 18));
    // The pocket, of radius 2 and depth 5, now lies wholly inside the tower.
    EXPECT_NEAR(plate.Volume(), solid - std::numbers::pi * 4 * 5, 1e-6);
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(ReplaceObject, MovesNothingWhenOnePointingRefuses) {
    const Chain chain;
    QORMcoReplaceObject object{chain.end};
    EXPECT_EQ(object.ReplaceBy(chain.points[5]), QORResult::Fail);
    EXPECT_FALSE(object.GetMessage().IsEmpty());
    // As many objects as there are points still point to the old end.
    EXPECT_EQ(object.GetPointingObjects().Size(), chain.points.Size());
}

}  // namespace
