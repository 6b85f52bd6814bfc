/*
 * Checks how an axis system behaves that a user feature hands out next to its main result, a
 * point. The fixture defines the template on one chain, places it on a second one, updates the
 * placed feature and then the output, and its tests compare the output with the placed feature.
 * The last test does without the fixture: there the axis system is the main result, so the placed
 * feature itself answers as one.
 */
#include "WZMUtilities/QORUdfPreconditions.h"
#include "build/PlacedFeatures.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMf3DAxisSystem.h"
#include "view/QORIVisProperties.h"

namespace {

/// A point half way from "Start" to "End", which is the main result, and an axis system on it, which is an output.
class AxisSystemOutput : public testing::Test {
protected:
    AxisSystemOutput() {
        const auto axes = model_.part.AddAxisSystem(model_.Last());
        reference_ = QORTemplateDefinition::UserFeature("Frame", {model_.Last(), axes})
                         .NameInput(model_.start, "Start")
                         .NameInput(model_.end, "End")
                         .Reference();
        placed_ = PlaceChain(reference_, ends_);
        // The feature is updated first and its output after it, because the tests read the origin,
        // axes and planes straight from the output.
        placed_->Update();
        axes_ = OutputOf(placed_);
        QORISpecObject_var(axes_)->Update();
    }

    // Entry 1 is the first one, and the main result is not in this list: the axis system is found
    // here although the point comes first in the definition.
    static QORBaseUnknown_var OutputOf(const QORIUdfFeatureUser_var& feature) {
        QOROptionalObjects outputs;
        feature->GetOutputElements(outputs);
        return Given(outputs)[1];
    }

    // The template is made from the first chain and placed on the second. Members are destroyed in
    // reverse order, so the handles below let go before the chains do.
    const Chain model_{{}, 1}, ends_{{}, 1};
    QORIUdfFeature_var reference_;
    QORISpecObject_var placed_;
    QORIMf3DAxisSystem_var axes_;
};

TEST_F(AxisSystemOutput, CarriesFeaturesOnItsOriginAxesAndPlanes) {
    QORIBRepAccess_var origin;
    QORIBRepAccess_var axis;
    QORIBRepAccess_var plane;
    ASSERT_EQ(axes_->GetOriginBRep(origin), QORResult::Ok);
    const QORMathVector directions[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const int number : {1, 2, 3}) {
        SCOPED_TRACE(number);
        // Gives 2, 3, 1 for 1, 2, 3, so an axis is never paired with the plane that it is normal
        // to. For number 3 that is the axis (0, 0, 1) with plane 1, whose normal is (1, 0, 0).
        const int next = number % 3 + 1;
        ASSERT_EQ(axes_->GetAxisBRep(number, axis), QORResult::Ok);
        ASSERT_EQ(axes_->GetPlaneBRep(next, plane), QORResult::Ok);
        const auto standing = ends_.part.AddAxisSystem(origin, plane, axis);
        EXPECT_THAT(PositionOf(standing), IsAt(512, 0, 0));
        EXPECT_THAT(QORBodyOf(standing)->GetDirection().value(), IsAt(directions[number - 1]));
        EXPECT_THAT(QORBodyOf(standing)->GetPlane().value().normal, IsAt(directions[next - 1]));
    }

    // The ratio 0 keeps the follower on the origin. With the start at Y 100 and the end still at
    // 0, the origin half way goes to Y 50 and takes the follower along.
    const auto follower = ends_.part.AddPointBetween(origin, ends_.end, 0);
    QORCke_GetParm(ends_.start, "Y")->Valuate(100.0);
    EXPECT_THAT(PositionOf(follower), IsAt(512, 50, 0));
    EXPECT_TRUE(IsConsistent(ends_.part.Document()));
    // Axes and planes are numbered 1 to 3; 0 and 4 are the nearest numbers outside.
    EXPECT_EQ(axes_->GetAxisBRep(0, axis), QORResult::InvalidArgument);
    EXPECT_EQ(axes_->GetPlaneBRep(4, plane), QORResult::InvalidArgument);
}

TEST_F(AxisSystemOutput, IsReadAndDrawnAsTheAxisSystemInsideButNeverChanged) {
    QORMathPlane plane;
    EXPECT_EQ(QORCoordinateSystem_var(axes_)->GetPlane(2, plane), QORResult::Ok);
    EXPECT_THAT(plane.origin, IsAt(512, 0, 0));
    EXPECT_THAT(plane.normal, IsAt(0, 1, 0));
    QORMathVector axis;
    EXPECT_EQ(QORCoordinateSystem_var(axes_)->GetAxis(3, axis), QORResult::Ok);
    EXPECT_THAT(axis, IsAt(0, 0, 1));
    EXPECT_EQ(QORCoordinateSystem_var(placed_)->GetAxis(1, axis), QORResult::Fail);
    EXPECT_EQ(axes_->SetCurrent(true), QORResult::Fail);
    EXPECT_FALSE(axes_->IsCurrent());
    // Filled beforehand, so that the empty handle afterwards shows that a failing call clears it.
    QORBaseUnknown_var base = placed_;
    EXPECT_EQ(axes_->GetReference(base), QORResult::Fail);
    EXPECT_FALSE(base);
    base = placed_;
    // The attribute gets no target. The call now succeeds with an empty result, so its success
    // depends on the attribute being there and not on a link being set.
    QORISpecAttrAccess_var(axes_)->AddAttribute(QORISpecAttrKey::Single("_Reference", QORAttrKind::Link));
    EXPECT_EQ(axes_->GetReference(base), QORResult::Ok);
    EXPECT_FALSE(base);

    QORVisGeomType type{};
    QORIVisProperties_var(axes_)->IsGeomTypeDefined(type);
    EXPECT_EQ(type, QORVisGeomType::Assembly);
    QORIVisProperties_var(placed_)->IsGeomTypeDefined(type);
    EXPECT_EQ(type, QORVisGeomType::Point);
    QORIVisProperties_var(axes_)->GetSubTypeFromPath(QORPathOf(axes_), type);
    EXPECT_EQ(type, QORVisGeomType::Assembly);
    QORIVisProperties_var(placed_)->GetSubTypeFromPath(QORPathOf(placed_), type);
    EXPECT_EQ(type, QORVisGeomType::Point);
    // Both start at 0, which differs from the expected white, so a call that writes nothing is
    // noticed.
    int axesColour = 0;
    int pointColour = 0;
    QORIVisProperties_var(axes_)->GetStandardProperties(QORVisProperty::Colour, axesColour);
    QORIVisProperties_var(placed_)->GetStandardProperties(QORVisProperty::Colour, pointColour);
    EXPECT_EQ(axesColour, 0xFFFFFF);
    EXPECT_NE(pointColour, axesColour);

    EXPECT_FALSE(placed_.Answers<QORIMf3DAxisSystem>());
    EXPECT_EQ(QORCoordinateSystem_var(placed_)->GetOrigin(plane.origin), QORResult::Fail);
    // The same entry read from the template itself does not count as such an output; the placed
    // feature makes the difference.
    EXPECT_FALSE(QORUdfIsAxisSystemOutput(OutputOf(reference_)));
}

TEST_F(AxisSystemOutput, IsAShapeButNoSolidDatumOrVolume) {
    const QORIMf3DBehavior_var behaviour = axes_;
    // Ok means yes here and Fail means no.
    EXPECT_EQ(behaviour->IsASolid(), QORResult::Fail);
    EXPECT_EQ(behaviour->IsAShape(), QORResult::Ok);
    EXPECT_EQ(behaviour->IsADatum(), QORResult::Fail);
    EXPECT_EQ(QORIMf3DBehavior2_var(axes_)->IsAVolume(), QORResult::Fail);
    EXPECT_EQ(QORIMf3DBehavior2_var(placed_)->IsAVolume(), QORResult::Fail);
}

TEST(AxisSystemResult, MakesTheUserFeatureItselfAnAxisSystemThatOthersStandOn) {
    const Chain model{{}, 1};
    const Chain ends{{}, 1};
    const auto reference = QORTemplateDefinition::UserFeature("Axes", {model.part.AddAxisSystem(model.Last())})
                               .NameInput(model.Last(), "Origin")
                               .Reference();
    // The result is taken as an axis system at once; the assertion ends the test on an empty
    // handle before anything is called through it.
    const QORIMf3DAxisSystem_var placed =
        QORTemplatePlacement{reference, ends.set}.SetInput("Origin", ends.Last()).Finish().Last();
    ASSERT_TRUE(placed);
    QORISpecObject_var(placed)->Update();
    EXPECT_FALSE(QORUdfIsAxisSystemOutput(reference));

    QORIBRepAccess_var origin;
    QORIBRepAccess_var axis;
    QORIBRepAccess_var plane;
    ASSERT_EQ(placed->GetOriginBRep(origin), QORResult::Ok);
    ASSERT_EQ(placed->GetAxisBRep(3, axis), QORResult::Ok);
    ASSERT_EQ(placed->GetPlaneBRep(1, plane), QORResult::Ok);
    const auto standing = ends.part.AddAxisSystem(origin, plane, axis);
    EXPECT_THAT(PositionOf(standing), IsAt(512, 0, 0));
    EXPECT_THAT(Given(QORBodyOf(standing)->GetDirection()), IsAt(0, 0, 1));
    EXPECT_THAT(Given(QORBodyOf(standing)->GetPlane()).normal, IsAt(1, 0, 0));

    QORCke_GetParm(ends.start, "Y")->Valuate(100.0);
    EXPECT_THAT(PositionOf(standing), IsAt(512, 50, 0));
    QORMathPoint centre;
    // The feature is asked directly as well, since its own origin must have moved with the input
    // just like what stands on it.
    EXPECT_EQ(placed->GetOrigin(centre), QORResult::Ok);
    EXPECT_THAT(centre, IsAt(512, 50, 0));
    EXPECT_TRUE(IsConsistent(ends.part.Document()));
}

}  // namespace
