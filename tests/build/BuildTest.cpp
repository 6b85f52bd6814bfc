/*
 * Places user features on fresh plates and chains, updates them, and checks the solids, faces and
 * error texts that result. Volumes are compared with the sum of the parts, and faces are found by
 * a point that lies on them. The update tests break an input or something inside the feature,
 * expect the error at the user feature itself, and mostly repair the cause to see the right volume
 * come back. Asking a plate for its volume also updates it, so that call is where a failing update
 * throws. The last test makes each single replacement of an input fail in turn.
 */
#include "build/BossAtLevel.h"
#include "build/PlacedFeatures.h"
#include "geometry/QORTopoOperators.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMf3DGeometricalElement.h"
#include "mechanical/QORMmrApplicativeAttributes.h"
#include "runtime/QORFaultSwitch.h"
#include "runtime/QORLevelFlags.h"
#include "runtime/QORMsgCatalog.h"
#include "templates/QORUdfConfiguration.h"
#include "view/QORIVisProperties.h"

namespace {

using Level = QORUdfConfigLevel;
using testing::HasSubstr;

// No error gives an empty text, so a test for success compares with "".
std::string UpdateErrorOf(const QORIUpdateError_var& feature) { return feature->GetUpdateError().value_or("").Utf8(); }

TEST(UserFeatureBuild, GivesTheRightSolidAtEveryLevel) {
    for (const Level level :
         {Level::ShapesOnly, Level::RetypedReport, Level::Solids, Level::SolidsFromAddedCells, Level::FaceProperties}) {
        SCOPED_TRACE(static_cast<int>(level));
        const Plate plate;
        const auto reference = BossAtLevel(level);
        const auto first = PlaceBoss(reference, plate);
        const auto second = PlaceBoss(reference, plate, 60);
        // The bosses at x 30 and 60 do not overlap, so their volumes simply add up. The 8 is their
        // height above the plate, whose top lies at z 10.
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + 2 * Boss::Volume(8), kTolerance);
        EXPECT_EQ(QORIShapeFeatureBody_var(first)->GetNextShapeFeature(), second);
        EXPECT_TRUE(IsConsistent(plate.Document()));

        // At the lowest levels the last solid inside stands for the user feature.
        const auto carrier = level >= Level::Solids ? first : Inside(first, kPocket);
        EXPECT_EQ(QORIShapeFeatureBody_var(first)->GetResultFeature(), carrier);
        const QORBrpScope_var scope = QORIGeometricalElement_var(first)->GetScope();
        EXPECT_EQ(scope->GetFeature(), carrier);
        // Only from Solids on does the user feature store a scope of its own; below that, the
        // scope belongs to the solid inside, and the face reports further down do not apply.
        EXPECT_EQ(QORBrpScope::StoredOn(first) != nullptr, level >= Level::Solids);
        if (level < Level::Solids) continue;

        // Picks the face by its geometry, then looks for the node with the same address, passing
        // over nodes without a name. A face without a node throws, because an empty report type is
        // a valid answer that must stay distinct from it.
        const auto reportOn = [&](QORMathPoint point) {
            const QORCellAddress address = QORPickFace(first, point)->GetAddress();
            for (const QORBrpObject& node : scope->Nodes()) {
                if (node.name && address == QORCellAddress{*node.name}) return node.reportType;
            }
            throw std::logic_error{"no node for the face"};
        };
        // The first point is on top of the boss, at z 10 + 8, a face that is new. The second is on
        // the top of the plate, which existed before and was changed by the boss.
        EXPECT_EQ(reportOn({34, 30, 18}), QORJournalType::Creation);
        EXPECT_EQ(reportOn({100, 100, 10}), QORJournalType::Modification);
        // A face that the boss leaves alone is copied only where the whole body is.
        EXPECT_EQ(reportOn({0, 100, 5}).has_value(), level == Level::Solids);

        // Made anew in each round, so the flag is set only for the bridge check and not for the
        // builds before it.
        const QORLevelFlagOverride flag{QORUdfLevelManager::UDF_WITH_BRIDGE};
        bool bridge = false;
        EXPECT_EQ(QORIMfResultBehaviour_var(first)->IsBridge(bridge), QORResult::Ok);
        EXPECT_EQ(bridge, level == Level::FaceProperties);
    }
}

TEST(UserFeatureBuild, MakesEveryFaceItsOwnInABodyOfItsOwn) {
    for (const Level level : {Level::Solids, Level::Best}) {
        SCOPED_TRACE(static_cast<int>(level));
        const Plate plate;
        // No solid comes before the boss in this body, so none of its faces can count as a
        // modified one. The inputs still come from the plate.
        const auto body = plate.AddBody("Alone");
        const auto boss = QORTemplatePlacement{BossAtLevel(level), body}
                              .SetInput("Support", plate.TopPlane())
                              .SetInput("Centre", plate.PointAt(30, 30))
                              .Finish()
                              .Last();
        plate.Part()->Update();
        ASSERT_TRUE(QORBodyOf(boss));
        const QORBrpScope_var scope = QORIGeometricalElement_var(boss)->GetScope();
        int reported = 0;
        for (const QORBrpObject& node : scope->Nodes()) {
            if (!node.reportType) continue;
            EXPECT_EQ(*node.reportType, QORJournalType::Creation);
            ++reported;
        }
        // Without this the loop would also pass if no node had a report type.
        EXPECT_GT(reported, 0);
    }
}

TEST(UserFeatureBuild, KeepsAPocketOnItsTopFaceAlsoAfterReopening) {
    const Plate plate;
    const auto boss = Named(PlaceBoss(BossFeature(), plate), "Boss");
    // The circle lies on the top face of the boss, so the pocket holds only if that face is found
    // again after each change of height. Radius 1 and depth 3 take away 3 times pi.
    Named(plate.AddPocket(plate.AddCircle(QORPickFace(boss, {34, 30, 18}), plate.PointAt(34, 30), 1), 3), "Dent");

    // Features are looked up by name because the second call works on the reopened part, where
    // handles from the first one are of no use. The pick throws if the floor of the pocket is not
    // where it belongs: for height 14 that is z 10 + 14 - 3 = 21, for height 5 it is z 12.
    const auto expectAtHeight = [](const QORPartModeller& part, double height) {
        HeightOf(part.Find("Boss"))->Valuate(height);
        EXPECT_NEAR(part.Volume(), Plate::kVolume + Boss::Volume(height) - 3 * std::numbers::pi, kTolerance);
        EXPECT_NO_THROW(QORPickFace(part.Find("Dent"), {34, 30, 10 + height - 3}));
    };
    expectAtHeight(plate, 14);
    const TemporaryFolder folder;
    expectAtHeight(QORPartModeller{folder.Reopen(plate.Document())}, 5);
}

TEST(UserFeatureBuild, CarriesLooksAndAttributesOfFacesOverAtTheBestLevel) {
    const struct {
        Level level;
        bool nested, carried;
    } cases[] = {{Level::SolidsFromAddedCells, false, false}, {Level::Best, false, true}, {Level::Best, true, true}};
    for (const auto& [level, nested, carried] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(level) << (nested ? " nested" : ""));
        const BossModel model;
        // Colour and attribute go on the face before the template is made from the model. The
        // point (104, 100) there matches (34, 30) on the plate below, 70 less in both directions.
        const auto original = QORPickFace(model.boss.pad, {104, 100, 18});
        QORIVisProperties_var(original)->SetPropertiesAtt(QORVisProperty::Colour, 0x102030);
        QORMmrApplicativeAttributes::SetAttributeOnFace(original, "Finish", QORUnicodeString{"Ground"});
        const auto reference = BossAtLevel(level, model);

        const Plate plate;
        const auto boss = PlaceBoss(nested ? Wrapped(reference) : reference, plate);
        const auto top = QORPickFace(boss, {34, 30, 18});
        // The side was given nothing in the model, so it shows that only the marked face carries
        // something over.
        const auto side = QORPickFace(boss, {36, 30, 14});
        EXPECT_EQ(QORMmrApplicativeAttributes::GetAttributeText(top, "Finish").value_or(""), carried ? "Ground" : "");
        EXPECT_FALSE(QORMmrApplicativeAttributes::GetAttributeText(side, "Finish"));

        // What a face only has from the user feature follows that, with or without a build.
        QORIVisProperties_var(boss)->SetPropertiesAtt(QORVisProperty::Colour, 0xFF0000);
        // Red is set before a forced build and green after it. The side must show green without
        // another build, so its colour is not a copy made by the build. The top keeps 0x102030
        // where it was carried over.
        boss->SetUpToDate(false);
        boss->Update();
        QORIVisProperties_var(boss)->SetPropertiesAtt(QORVisProperty::Colour, 0x00FF00);
        EXPECT_EQ(QORIVisProperties_var(side)->GetPropertiesAtt(QORVisProperty::Colour), 0x00FF00);
        EXPECT_EQ(QORIVisProperties_var(top)->GetPropertiesAtt(QORVisProperty::Colour), carried ? 0x102030 : 0x00FF00);
    }
}

TEST(UserFeatureUpdate, TellsOfADeletedInputUntilThereIsANewOne) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    // Builds the boss once, so that the missing body further down is one that the failed update
    // took away.
    plate.Volume();
    InputOf(boss, "Centre")->Remove();
    EXPECT_THROW(plate.Volume(), QORMfErrUpdate);
    EXPECT_THAT(UpdateErrorOf(boss), HasSubstr("Centre"));
    EXPECT_FALSE(QORBodyOf(boss));

    // The new centre (70, 70) puts the top face under (74, 70, 18), again 4 beside the centre. The
    // old error text must go with the repaired update.
    EXPECT_EQ(QORIUdfFeatureInstance_var(boss)->SetNewInput("Centre", QORPathOf(plate.PointAt(70, 70))), QORResult::Ok);
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
    EXPECT_NO_THROW(QORPickFace(boss, {74, 70, 18}));
    EXPECT_EQ(UpdateErrorOf(boss), "");
}

TEST(UserFeatureUpdate, TellsOfAGoneInputThatNoActiveComponentNeeds) {
    // A point inside the boss, switched off, is all that stands on "Marker": nothing fails for it when it goes.
    const BossModel model;
    const auto marker = model.plate.PointAt(150, 150);
    auto features = model.boss.Features();
    const QORIMechanicalProperties_var unused = model.plate.AddPointBetween(model.centre, marker, 0.5);
    // Switched off before the template is defined, so that it is already inactive inside every
    // placed boss.
    unused->InActivate();
    features.Append(unused);
    const auto reference = QORTemplateDefinition::UserFeature("Boss", features)
                               .NameInput(model.support, "Support")
                               .NameInput(model.centre, "Centre")
                               .NameInput(marker, "Marker")
                               .Reference();
    for (const bool ignored : {false, true}) {
        SCOPED_TRACE(ignored);
        const QORLevelFlagOverride flag{QORUdfLevelManager::UDF_IGNORE_MISSING_OPTIONAL_INPUT, ignored};
        const Plate plate;
        const auto boss = QORTemplatePlacement{reference, plate.MainBody()}
                              .SetInput("Support", plate.TopPlane())
                              .SetInput("Centre", plate.PointAt(30, 30))
                              .SetInput("Marker", plate.PointAt(60, 60))
                              .Finish()
                              .Last();
        // With the marker still there both settings build, so the difference below comes from its
        // removal alone.
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
        InputOf(boss, "Marker")->Remove();
        if (ignored) {
            EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
            EXPECT_EQ(UpdateErrorOf(boss), "");
        } else {
            EXPECT_THROW(plate.Volume(), QORMfErrUpdate);
            // The extra parentheses keep the comma between the braces from splitting the macro
            // argument.
            EXPECT_EQ(UpdateErrorOf(boss), (QORMessage{"QORUdfFeatureError", "ErrorInvalidInput"}().Utf8()));
            // What the build made before it looked at the inputs does not stay.
            EXPECT_FALSE(QORBodyOf(boss));
        }
    }
}

TEST(UserFeatureUpdate, FailsWhenTheMainResultHasNoBody) {
    const Chain ends{{}, 0};
    const auto chain = PlaceChain(ChainFeature(), ends);
    QOROptionalObjects outputs;
    QORIUdfFeatureUser_var(chain)->GetOutputs(outputs);
    // Entry 1 of this list is the main result, unlike in the list of output elements. Once
    // inactive it has no body, and the update must fail instead of ending with nothing to show.
    QORIMechanicalProperties_var(outputs.value()[1])->InActivate();
    EXPECT_THROW(chain->Update(), QORMfErrUpdate);
    EXPECT_THAT(UpdateErrorOf(chain), HasSubstr("the main result has no geometry"));
}

TEST(UserFeatureUpdate, TakesWhatFailsInsideAsItsOwnError) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    const auto pad = Inside(boss, kPad);
    // Each case throws from within the update of the pad, and its text must turn up at the boss.
    // An interruption is the exception: its own text "Stop" gives way to a fixed one.
    const struct {
        std::function<void()> fail;
        const char* diagnostic;
    } cases[] = {
        {[&] {
             throw QORMfErrUpdate{pad, "Too thin"};
         },
         "Too thin"},
        {[] { throw QORError{"Out of luck"}; }, "Out of luck"},
        {[] {
             throw QORBRXInputError{"Other", "Bad input"};
         },
         "Bad input"},
        {[] {
             throw QORBRXInputError{QORBRXInputError::kInterrupted, "Stop"};
         },
         "The update was interrupted"},
    };
    for (const auto& failure : cases) {
        SCOPED_TRACE(failure.diagnostic);
        // An up-to-date pad would not be updated, and the event that throws would not come.
        pad->SetUpToDate(false);
        const auto subscription =
            QOREvents::Subscribe(pad, QORSpecNewEvents::UpdateEvent, [&](const auto&) { failure.fail(); });
        // The error must name the boss as its feature, also in the first case, where the one
        // thrown inside names the pad.
        EXPECT_THAT([&] { plate.Volume(); },
                    testing::Throws<QORMfErrUpdate>(testing::Property(&QORMfErrUpdate::GetAssociatedFeature, boss)));
        EXPECT_THAT(UpdateErrorOf(boss), HasSubstr(failure.diagnostic));
        EXPECT_FALSE(boss->IsUpToDate());
    }
    // The last subscription ended with its round and the boss is still out of date, so this update
    // builds it without any other repair.
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
}

TEST(UserFeatureUpdate, DropsWhatFailsInsideWhileItIsInactive) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    const auto pad = Inside(boss, kPad);
    {
        // Lives only in this block, so the pad can build again once the boss is activated below.
        const auto subscription = QOREvents::Subscribe(pad, QORSpecNewEvents::UpdateEvent, [&](const auto&) {
            throw QORMfErrUpdate{pad, "Too thin"};
        });
        QORIMechanicalProperties_var(boss)->InActivate();
        EXPECT_NEAR(plate.Volume(), Plate::kVolume, kTolerance);
        EXPECT_EQ(UpdateErrorOf(boss), "");
    }
    QORIMechanicalProperties_var(boss)->Activate();
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
}

TEST(UserFeatureUpdate, CanDropTheGeometryInsideAndStillBuildAgain) {
    const QORLevelFlagOverride flag{QORUdfLevelManager::USERFEATURE_REMOVEGEOM};
    const Chain ends{{}, 0};
    const auto chain = PlaceChain(ChainFeature(), ends);
    EXPECT_THAT(PositionOf(chain), IsAt(Chain::LastPoint(Chain::kStart, Chain::kEnd)));
    for (const auto& component : ComponentsOf(chain)) EXPECT_FALSE(QORBodyOf(component));
    // Forces a second build, which must make the geometry inside again from the inputs, as none
    // was kept.
    chain->SetUpToDate(false);
    EXPECT_THAT(PositionOf(chain), IsAt(Chain::LastPoint(Chain::kStart, Chain::kEnd)));
}

TEST(Build, ANewInputThatFailsAtOnePlaceIsTakenEverywhereOrNowhere) {
    int replacements = 0;
    const auto reference = BossFeature();
    {
        const Plate plate;
        const auto boss = PlaceBoss(reference, plate);
        // The number 0 makes no replacement fail, as the rounds below count from 1; this run only
        // finds out how many there are.
        const QORFaultOverride counting{QORFaultSite::Replacement, 0};
        QORIUdfFeatureInstance_var(boss)->SetNewInput("Centre", QORPathOf(plate.PointAt(90, 90)));
        replacements = counting.Count();
    }
    // With a single replacement there would be no half-done state to test.
    ASSERT_GE(replacements, 2);
    for (int failing = 1; failing <= replacements; ++failing) {
        SCOPED_TRACE(failing);
        const Plate plate;
        const auto boss = PlaceBoss(reference, plate);
        const auto centre = InputOf(boss, "Centre");
        const auto moved = plate.PointAt(90, 90);
        EXPECT_NE(ErrorOf([&] {
                      // The fault ends with this lambda, so the checks that follow run without it.
                      const QORFaultOverride fault{QORFaultSite::Replacement, failing};
                      QORIUdfFeatureInstance_var(boss)->SetNewInput("Centre", QORPathOf(moved));
                  }),
                  "no error");
        // The volume does not tell one centre from another, so these two checks show that no part
        // of the boss has gone over to the new point.
        EXPECT_FALSE(boss->DependsOn(moved));
        EXPECT_EQ(InputOf(boss, "Centre"), centre);
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
        EXPECT_TRUE(IsConsistent(plate.Document()));
    }
}

}  // namespace
