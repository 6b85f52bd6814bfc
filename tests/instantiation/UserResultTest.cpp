/*
 * Places user features of the newer kind with an application's type and checks the single result
 * that appears in the part, together with the spec instance behind it that holds the inner
 * parameters and components. The tests put a boss on a plate or a chain of points into a part,
 * then work on the result by role: inputs, parameters and outputs. PlacedResult reads the height
 * both as the result shows it and as the spec instance holds it, so changes on either side can be
 * compared. Volumes and point positions tell whether geometry followed, and reopening tells
 * whether the coupling was stored. The level flag has to be on before the reference is made, and
 * the type set before it is placed.
 */
#include "feature/QORIAlias.h"
#include "knowledge/QORICkeParm.h"
#include "knowledge/QORICkeRelation.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORICutAndPastable.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMove.h"
#include "own_feature/OwnFeatureTypes.h"
#include "runtime/QORFaultSwitch.h"
#include "runtime/QORLevelFlags.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "support/Snapshot.h"
#include "support/UserResults.h"
#include "templates/QORITemplateInstanceReplace.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORIUdfInstantiate.h"
#include "templates/QORTemplatePlacement.h"
#include "templates/QORUdfInstantiationError.h"
#include "templates/QORUserServices.h"
#include "view/QORINavigateObject.h"

namespace {

TEST(UserResult, PlacesTheBossAsAResultOfTheApplicationsTypeThatAnswersByRole) {
    // The override must be in force before BossFeature runs, because a feature's kind comes from
    // its definition, not from its placement.
    const QORLevelFlagOverride newer{QORUdfLevelManager::NEW_USERFEATURE, true};
    const BossModel model;
    const QORIUdfFeature_var reference = BossFeature(model);
    // Without a type the placement would be refused, as the test on a user feature of no type
    // shows.
    QORIUdfFeatureUser_var(reference)->SetType(OwnFeatureTypes::kSolid);
    const Plate plate;
    const auto centre = plate.PointAt(100, 100);
    const auto result = QORTemplatePlacement{reference, plate.Part()}
                            .SetInput("Support", plate.TopPlane())
                            .SetInput("Centre", centre)
                            .Finish()
                            .Last();
    EXPECT_EQ(result->GetType(), "UserFeatureMechanicalShapeFeature");
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);

    const QORIUdfFeatureInstance_var instance = result;
    QORBaseUnknown_var input;
    QORBaseUnknown_var parameter;
    EXPECT_EQ(instance->GetInput("Centre", input), QORResult::Ok);
    EXPECT_EQ(input, QORBaseUnknown_var{centre});
    // Looking up a role that the template does not have is an ordinary failure status, not an
    // error that breaks off the test.
    EXPECT_EQ(instance->GetInput("Nothing", input), QORResult::Fail);
    EXPECT_EQ(instance->GetParameter("Height", parameter), QORResult::Ok);
    QORUnicodeString role;
    // Goes the opposite way to GetParameter: from the object back to its role, so the two lookups
    // must agree.
    EXPECT_EQ(instance->GetParameterRole(parameter, role), QORResult::Ok);
    EXPECT_EQ(role, "Height");
}

/// The boss result, with the readings of its published height.
struct PlacedResult : BossResult {
    // Asks by role, so it yields the parameter that the result publishes, which is a different
    // object from the one InnerHeight finds. The first test pins that this role is answered with
    // Ok.
    static QORICkeParm_var Height(const QORBaseUnknown_var& result) {
        QORBaseUnknown_var parameter;
        QORIUdfFeatureInstance_var(result)->GetParameter("Height", parameter);
        return parameter;
    }
    // Goes past the result to its spec instance and lists the parameters there. It answers null
    // unless there is exactly one, so a template with a second parameter would make callers fail
    // instead of reading an arbitrary one. The list counts from 1.
    static QORICkeParm_var InnerHeight(const QORBaseUnknown_var& result) {
        QOROptionalObjects parameters;
        QORIUdfFeature_var(QORUserServicesResult::GetSpecInstance(result))->GetParameters(parameters);
        return parameters && parameters->Size() == 1 ? QORICkeParm_var{(*parameters)[1]} : nullptr;
    }
};

TEST(UserResult, CouplesItsParametersWithThoseOfItsSpecInstanceAlsoAfterSaveAndOpen) {
    // Declared first and therefore destroyed last, after the documents that were saved to it or
    // opened from it.
    const TemporaryFolder folder;
    const PlacedResult placed;
    const QORICkeParm_var inner = PlacedResult::InnerHeight(placed.result);
    ASSERT_TRUE(inner);
    // The inner parameter has to sit in the spec instance's tree; otherwise the comparisons below
    // would not be between two sides of the result.
    EXPECT_TRUE(QORISpecObject_var(inner)->IsUnder(QORUserServicesResult::GetSpecInstance(placed.result)));

    // Written on the result, read in the spec instance: 12 has to arrive inside and in the volume,
    // with no call to Update in between.
    PlacedResult::Height(placed.result)->Valuate(12);
    EXPECT_EQ(inner->AsReal(), 12);
    EXPECT_NEAR(placed.plate.Volume(), Plate::kVolume + Boss::Volume(12), 1e-6);
    // What the result shows wins over a value set inside directly.
    inner->Valuate(14);
    EXPECT_EQ(inner->AsReal(), 12);
    EXPECT_NEAR(placed.plate.Volume(), Plate::kVolume + Boss::Volume(12), 1e-6);
    // The template's own height still reads 8, so a change to a placed result does not reach back
    // to its source.
    EXPECT_EQ(placed.model.boss.Height()->AsReal(), 8);

    const QORPartModeller reopened{folder.Reopen(placed.plate.Document())};
    // The handles taken earlier belong to the document before reopening, so the result is looked
    // up again by name.
    const auto result = reopened.Find("Boss");
    EXPECT_NEAR(reopened.Volume(), Plate::kVolume + Boss::Volume(12), 1e-6);
    // A further value, 16, shows that the coupling itself was restored; the volume for 12 would
    // also be right if just the last geometry had been stored.
    PlacedResult::Height(result)->Valuate(16);
    EXPECT_EQ(PlacedResult::InnerHeight(result)->AsReal(), 16);
    EXPECT_NEAR(reopened.Volume(), Plate::kVolume + Boss::Volume(16), 1e-6);
    EXPECT_TRUE(IsConsistent(reopened.Document()));
}

TEST(UserResult, FollowsAFormulaThatDrivesItsSpecInstanceAndRefusesValuesOfItsOwnAlsoAfterSaveAndOpen) {
    const TemporaryFolder folder;
    const PlacedResult placed;
    const QORISpecObject_var part = placed.plate.Part();
    const QORICkeParm_var base = QORICkeParmFactory_var(part->GetFeatContainer())->CreateLiteral("Base", 10.0);
    // Publishing the parameter in the part lets it be found as Base after reopening.
    QORIParmPublisher_var(part)->Append(base);
    // The formula is a constant plus weighted parameters, here 2 + 1 * Base. Base at 10 gives a
    // height of 12, 14 gives 16 and 4 gives 6.
    const auto formula = QORICkeRelationFactory_var(part->GetFeatContainer())
                             ->CreateFormula(PlacedResult::InnerHeight(placed.result), 2, {{1, base}});
    // The formula is kept under the spec instance, while the parameter that drives it belongs to
    // the part, so the dependency crosses the border of the result.
    QORIParmPublisher_var(QORUserServicesResult::GetSpecInstance(placed.result))->Append(formula);
    part->Update();
    // Here the value travels outwards: the formula sets the inner height to 12 and the result has
    // to show it. A plain value set inside loses to the result, but a formula inside wins.
    EXPECT_EQ(PlacedResult::Height(placed.result)->AsReal(), 12);
    EXPECT_NEAR(placed.plate.Volume(), Plate::kVolume + Boss::Volume(12), 1e-6);

    base->Valuate(14);
    part->Update();
    EXPECT_EQ(PlacedResult::Height(placed.result)->AsReal(), 16);
    EXPECT_NEAR(placed.plate.Volume(), Plate::kVolume + Boss::Volume(16), 1e-6);
    // With a formula behind it the shown height takes no value of its own. The attempt reports
    // Fail and the inner height stays at 2 + 14 = 16.
    EXPECT_EQ(PlacedResult::Height(placed.result)->Valuate(20), QORResult::Fail);
    EXPECT_EQ(PlacedResult::InnerHeight(placed.result)->AsReal(), 16);

    const QORPartModeller reopened{folder.Reopen(placed.plate.Document())};
    const auto result = reopened.Find("Boss");
    EXPECT_EQ(PlacedResult::Height(result)->AsReal(), 16);
    // Base drops from 14 to 4, so both heights must come to 6. That needs the formula, its link to
    // Base and the outward coupling to have survived the reopening.
    QORICkeParm_var(reopened.Find("Base"))->Valuate(4);
    reopened.Part()->Update();
    EXPECT_EQ(PlacedResult::InnerHeight(result)->AsReal(), 6);
    EXPECT_EQ(PlacedResult::Height(result)->AsReal(), 6);
    EXPECT_NEAR(reopened.Volume(), Plate::kVolume + Boss::Volume(6), 1e-6);
    EXPECT_EQ(PlacedResult::Height(result)->Valuate(20), QORResult::Fail);
    EXPECT_EQ(PlacedResult::InnerHeight(result)->AsReal(), 6);
    EXPECT_TRUE(IsConsistent(reopened.Document()));
}

TEST(UserResult, ItsParameterIsConstrainedAsItsSourceAndTheResultAndItsSpecInstanceNeverDisagree) {
    const TemporaryFolder folder;
    const QORLevelFlagOverride level{QORUdfLevelManager::NEW_USERFEATURE, true};
    const BossModel model;
    const QORCkeRange range{QORCkeRange::Bound{4}, QORCkeRange::Bound{20}};
    // Range and permitted values are put on the source before BossFeature and the placement, so
    // the result can only have them by taking them over.
    model.boss.Height()->SetRange(range);
    // 30 is listed although it lies above the upper bound of 20, which lets the loop below tell
    // the two constraints apart.
    model.boss.Height()->SetPermittedValues({6.0, 8.0, 12.0, 16.0, 30.0});
    const auto reference = BossFeature(model);
    QORIUdfFeatureUser_var(reference)->SetType(OwnFeatureTypes::kSolid);
    const Plate plate;
    const auto placed = QORTemplatePlacement{reference, plate.Part()}
                            .SetInput("Support", plate.TopPlane())
                            .SetInput("Centre", plate.PointAt(100, 100))
                            .Finish()
                            .Last();
    const auto shown = PlacedResult::Height(placed);
    const auto inner = PlacedResult::InnerHeight(placed);
    EXPECT_EQ(shown->GetRange(), range);
    EXPECT_EQ(shown->GetPermittedValues(), inner->GetPermittedValues());
    // The values fail for different reasons: 30 is permitted but out of range, 10 is in range but
    // not permitted, and 2 is neither. A refused value must leave the height at 8.
    for (const double refused : {30.0, 10.0, 2.0}) {
        EXPECT_EQ(shown->Valuate(refused), QORResult::Fail) << refused;
        EXPECT_EQ(shown->AsReal(), 8);
    }
    // What constrains the spec instance's parameter later constrains the result's too.
    inner->SetRange({QORCkeRange::Bound{4}, QORCkeRange::Bound{10}});
    EXPECT_EQ(shown->GetRange(), inner->GetRange());
    // 16 was acceptable under the bounds 4 to 20 and is still in the permitted list; the upper
    // bound of 10 set inside is what now refuses it.
    EXPECT_EQ(shown->Valuate(16), QORResult::Fail);
    EXPECT_EQ(shown->AsReal(), 8);
    inner->SetPermittedValues({6.0, 8.0});
    // 7 lies within 4 to 10 but is missing from the new list of 6 and 8, so this refusal comes
    // from the list alone.
    EXPECT_EQ(shown->Valuate(7), QORResult::Fail);
    EXPECT_EQ(shown->Valuate(6), QORResult::Ok);
    EXPECT_EQ(inner->AsReal(), 6);
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(6), 1e-6);

    const QORPartModeller reopened{folder.Reopen(plate.Document())};
    const auto result = reopened.Find("Boss");
    EXPECT_EQ(PlacedResult::Height(result)->GetRange(), PlacedResult::InnerHeight(result)->GetRange());
    // 8 passes because the narrowed list of 6 and 8 was saved with the document.
    EXPECT_EQ(PlacedResult::Height(result)->Valuate(8), QORResult::Ok);
    PlacedResult::InnerHeight(result)->SetPermittedValues({6.0});
    // The height is 8 at this point, yet setting 8 again fails: the list is checked on each call,
    // even for the value already held.
    EXPECT_EQ(PlacedResult::Height(result)->Valuate(8), QORResult::Fail);
    EXPECT_EQ(PlacedResult::Height(result)->Valuate(6), QORResult::Ok);
    EXPECT_NEAR(reopened.Volume(), Plate::kVolume + Boss::Volume(6), 1e-6);
}

TEST(UserResult, TakesANewInputByRoleAndUpdatesItsGeometry) {
    const PlacedResult placed;
    const QORIUdfFeatureInstance_var instance = placed.result;
    const auto elsewhere = placed.plate.PointAt(40, 40);
    ASSERT_EQ(instance->SetNewInput("Centre", QORPathOf(elsewhere)), QORResult::Ok);
    QORBaseUnknown_var input;
    EXPECT_EQ(instance->GetInput("Centre", input), QORResult::Ok);
    EXPECT_EQ(input, QORBaseUnknown_var{elsewhere});
    // An unknown role is refused although the point itself would be a valid centre.
    EXPECT_EQ(instance->SetNewInput("Nothing", QORPathOf(elsewhere)), QORResult::Fail);
    // A plane is no centre: the replacement is refused, and says so.
    EXPECT_EQ(instance->SetNewInput("Centre", QORPathOf(placed.plate.TopPlane())), QORResult::Fail);
    EXPECT_EQ(instance->GetInput("Centre", input), QORResult::Ok);
    // The refused plane must not have displaced the input accepted before it.
    EXPECT_EQ(input, QORBaseUnknown_var{elsewhere});
    // Moving the boss leaves its volume unchanged, so this shows that it is still whole; the
    // position checked next shows that it moved.
    EXPECT_NEAR(placed.plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
    // Reads the first component inside the spec instance, which must now lie at the new centre and
    // not at the one used for the placement.
    const auto outline = QORSpecAttribute{QORUserServicesResult::GetSpecInstance(placed.result), "UdfComponents"};
    EXPECT_THAT(PositionOf(outline.GetSpecObject(1)), IsAt(40, 40, 10));
    EXPECT_TRUE(IsConsistent(placed.plate.Document()));
}

TEST(UserResult, ReplacedByANewPlacementStandsOnTheInputsThatItHadBeenGiven) {
    const PlacedResult placed;
    const auto elsewhere = placed.plate.PointAt(60, 60);
    // The centre is changed before the replacement, so taking over the original placement's inputs
    // instead of the current ones would show as a wrong centre.
    ASSERT_EQ(QORIUdfFeatureInstance_var(placed.result)->SetNewInput("Centre", QORPathOf(elsewhere)), QORResult::Ok);
    const QORITemplateInstanceReplace_var replace = placed.result;
    QORUnicodeString message;
    QORBaseUnknown_var replacing;
    bool valuated = false;
    // The options are set before the new instance is made. With deleteOld the plate must end up
    // with one boss, which the volume below confirms: a second one would add to it.
    replace->SetReplaceOptions({.deleteOld = true});
    ASSERT_EQ(replace->InstantiateAndReplace(placed.reference, message, replacing, valuated), QORResult::Ok);
    ASSERT_EQ(replace->EndReplace(), QORResult::Ok);
    QORBaseUnknown_var centre;
    EXPECT_EQ(QORIUdfFeatureInstance_var(replacing)->GetInput("Centre", centre), QORResult::Ok);
    EXPECT_EQ(centre, QORBaseUnknown_var{elsewhere});
    EXPECT_NEAR(placed.plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
    EXPECT_TRUE(IsConsistent(placed.plate.Document()));
}

TEST(UserResult, APastedResultHasASpecInstanceOfItsOwnThatGoesWithIt) {
    const PlacedResult placed;
    const auto sourceSpec = QORUserServicesResult::GetSpecInstance(placed.result);
    // Paste answers with a list that counts from 1, and a single object was handed in.
    const QORISpecObject_var copy = QORICutAndPastable_var(placed.plate.Part()->GetFeatContainer())
                                        ->Paste({placed.result}, QORPathOf(placed.plate.MainBody()),
                                                *QORFormat::GetRegisteredFormat(QORFormat::kLinked))[1];
    ASSERT_TRUE(copy);
    const auto copySpec = QORUserServicesResult::GetSpecInstance(copy);
    ASSERT_TRUE(copySpec);
    // Sharing the spec instance would let a change to the copy alter the source.
    EXPECT_NE(copySpec, sourceSpec);
    // The stored link on the copy and the lookup through the services must lead to the same
    // object.
    EXPECT_EQ(QORSpecAttribute(copy, "UserFeatureSpec").GetSpecObject(), copySpec);
    EXPECT_EQ(QORUserServicesResult::GetSpecInstance(placed.result), sourceSpec);

    const QORIUdfFeatureInstance_var pasted = copy;
    // The copy is moved away from the source's centre so that the two bosses do not coincide and
    // their volumes can simply be added.
    ASSERT_EQ(pasted->SetNewInput("Centre", QORPathOf(placed.plate.PointAt(40, 40))), QORResult::Ok);
    PlacedResult::Height(copy)->Valuate(12);
    // Changing the copy to 12 must leave the source at 8, which is why the expected volume is made
    // up of two different heights.
    EXPECT_EQ(PlacedResult::InnerHeight(copy)->AsReal(), 12);
    EXPECT_EQ(PlacedResult::InnerHeight(placed.result)->AsReal(), 8);
    EXPECT_NEAR(placed.plate.Volume(), Plate::kVolume + Boss::Volume(8) + Boss::Volume(12), 1e-6);

    LifeCycleObject_var(copy)->remove();
    // The handle turns false once its object is gone, so this proves that the copy's spec instance
    // was removed along with it, while the source's lives on.
    EXPECT_FALSE(copySpec);
    EXPECT_TRUE(sourceSpec);
    EXPECT_NEAR(placed.plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
    EXPECT_TRUE(IsConsistent(placed.plate.Document()));
}

TEST(UserResult, IsCopiedAsAResultOnlyInTheKindsThatItsImportFormatsOffer) {
    // The first entry spells out std::pair, and the braces after it take their type from it. Each
    // pair holds a format and whether pasting in that format gives a result.
    for (const auto& [format, pasted] :
         {std::pair{QORFormat::kBreakLink, false}, {QORFormat::kResult, true}, {QORFormat::kResultWithoutLink, true}}) {
        SCOPED_TRACE(format);
        const PlacedResult placed;
        // A second plate in a document of its own, made anew for each format, so nothing from one
        // round counts in the next.
        const Plate other;
        const auto copies =
            QORICutAndPastable_var(other.Part()->GetFeatContainer())
                ->Paste({placed.result}, QORPathOf(other.MainBody()), *QORFormat::GetRegisteredFormat(format));
        // A format that is not offered gives an empty list and leaves the plate's volume alone.
        // Otherwise one copy adds pi * 32 * 8, about 804.25.
        EXPECT_EQ(copies.Size(), pasted ? 1 : 0);
        // What is pasted is the boss alone: its pad without the pocket's share of it.
        EXPECT_NEAR(other.Volume(), Plate::kVolume + (pasted ? std::numbers::pi * 32 * 8 : 0), 1e-6);
    }
}

TEST(UserResult, APlacementThatBreaksOffWhileTheResultIsMadeFailsAndLeavesThePlateAsItWas) {
    const QORLevelFlagOverride newer{QORUdfLevelManager::NEW_USERFEATURE, true};
    const BossModel model;
    const QORIUdfFeature_var reference = BossFeature(model);
    QORIUdfFeatureUser_var(reference)->SetType(OwnFeatureTypes::kSolid);
    const Plate plate;
    {
        QORTemplatePlacement placement{reference, plate.Part()};
        placement.SetInput("Support", plate.TopPlane()).SetInput("Centre", plate.PointAt(100, 100));
        // Set up after the inputs, so that it can strike in Finish but not in the steps before it.
        // Being declared last, it is also lifted before the placement is destroyed.
        const QORFaultOverride fault{QORFaultSite::FeatureCreation, 1};
        EXPECT_FALSE(QORTry([&] { placement.Finish(); }));
        // Makes sure that the planned fault is what struck; without this, Finish failing for some
        // other reason would pass as well.
        EXPECT_TRUE(fault.HasFailed());
    }
    // Checked after the inner block, when the placement has been destroyed and whatever it does on
    // its way out is done.
    EXPECT_NEAR(plate.Volume(), Plate::kVolume, 1e-6);
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(UserResult, AUserFeatureOfNoTypeThatAnApplicationMakesIsRefusedWithTheReason) {
    const QORLevelFlagOverride newer{QORUdfLevelManager::NEW_USERFEATURE, true};
    const QORIUdfFeature_var reference = BossFeature();
    const Plate plate;
    const std::string before = SnapshotOf(plate.Document());
    // Constructing the placement is enough to raise the error: no input is set and Finish is not
    // called. The text is compared in full, so a change of wording has to be made here too.
    EXPECT_EQ(ErrorOf([&] {
                  QORTemplatePlacement{reference, plate.Part()};
              }),
              "Boss is a user feature of the newer kind without a type, and no application makes its results. Give it "
              "the type of an application that makes them and place it again, or define the template anew while the "
              "level flag NEW_USERFEATURE is off.");
    // The refusal comes before anything is written, or is undone completely, since the snapshots
    // must be equal.
    EXPECT_EQ(SnapshotOf(plate.Document()), before);
}

TEST(UserResult, ShowsItsParametersAndChildrenButNotItsSpecInstance) {
    const PlacedResult placed;
    const auto children = QOROrEmpty(QORINavigateObject_var(placed.result)->GetChildren());
    std::vector<std::string> names;
    for (const auto& child : children) {
        const QORIAlias_var alias = child;
        // A child without an alias still gets an entry, so an unexpected one makes the comparison
        // fail instead of going unnoticed.
        names.push_back(alias ? alias->GetAlias().Utf8() : "(unnamed)");
    }
    EXPECT_THAT(names, testing::ElementsAre("Height"));
    EXPECT_EQ(QOROrEmpty(QORINavigateObject_var(placed.result)->GetIdentificators())[1], "Boss");
}

TEST(UserResult, ItsSpecInstancePointsTakeNamesThatAreFreeInThePartWhereThatIsOn) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        const QORLevelFlagOverride newer{QORUdfLevelManager::NEW_USERFEATURE, true};
        const QORLevelFlagOverride level{QORUILevelManager::AUTONAME_FOR_UDF, on};
        const QORIUdfFeature_var reference = ChainFeature();
        QORIUdfFeatureUser_var(reference)->SetType(OwnFeatureTypes::kWireframe);
        const QORPartModeller part;
        const auto start = part.AddPoint({0, 0, 0});
        const auto end = part.AddPoint({0, 2048, 0});
        QORISpecObject_var result;
        // Placed twice because the second placement brings the same names again; a single one
        // might meet no clash. The result of the second is the one examined.
        for (int time = 1; time <= 2; ++time) {
            result = QORTemplatePlacement{reference, part.Part()}
                         .SetInput("Start", start)
                         .SetInput("End", end)
                         .Finish()
                         .Last();
        }
        const QORISpecObject_var spec = QORUserServicesResult::GetSpecInstance(result);
        ASSERT_TRUE(spec);
        // Counts the geometrical features inside the spec instance whose name is found more than
        // once in the part. The spec instance itself is left out of the count.
        const auto taken = std::ranges::count_if(spec->ListTree(), [&](const QORISpecObject_var& feature) {
            return feature != spec && feature.Answers<QORIGeometricalElement>() &&
                   part.Container()->FindByName(feature->GetName()).Size() > 1;
        });
        // Works in both directions: with the flag on no name may be shared, and with it off at
        // least one must be, which proves that the clash really arises.
        EXPECT_EQ(taken == 0, on) << taken;
        EXPECT_THAT(PositionOf(result), IsAt(0, 2046, 0));
        EXPECT_TRUE(IsConsistent(part.Document()));
    }
}

TEST(UserResult, WhereTheTemplateMayNotBeCopiedOnlyTheResultIsMadeAndResetTakesItAway) {
    const QORLevelFlagOverride newer{QORUdfLevelManager::NEW_USERFEATURE, true};
    const Chain source{{}, 3};
    const QORIUdfFeature_var reference = ChainFeature(source);
    QORIUdfFeatureUser_var(reference)->SetType(OwnFeatureTypes::kWireframe);
    const QORPartModeller site;
    // Taken of the target part, not of the source, whose rights are changed on the next line.
    const std::string before = SnapshotOf(site.Document());
    QORMmrRightServices::Forbid(source.part.Document(), QORMmrRightServices::Right::CopyToOtherDocuments);

    // Exists before the call that fails, and its severity is read afterwards.
    const QORUdfInstantiationError error;
    // The steps are called directly because the state between the failed destination and Reset is
    // what matters here.
    const QORIUdfInstantiate_var placing = reference;
    QORPathElement path;
    QORBaseUnknown_var destination;
    EXPECT_EQ(placing->SetDestinationPath(QORPathOf(site.Part()), path, destination), QORResult::Fail);
    EXPECT_EQ(error.GetSeverity(), QORUdfSeverity::Fatal);
    // Despite the fatal error there is a result to be had, but it has no spec instance, as the
    // template's content could not be copied.
    const auto result = placing->GetInstantiated(reference);
    ASSERT_TRUE(result);
    EXPECT_FALSE(QORUserServicesResult::GetSpecInstance(result));
    EXPECT_EQ(placing->Reset(), QORResult::Ok);
    // Reset must take away that lone result too, leaving the part exactly as it was before the
    // attempt.
    EXPECT_EQ(SnapshotOf(site.Document()), before);
}

TEST(UserResult, FindsItsFurtherOutputsByRoleAndTheyFollowAMovedInput) {
    const NewerChain newer;
    QORIUdfFeatureUser_var(newer.reference)->SetType(OwnFeatureTypes::kWireframe);
    const QORPartModeller part;
    const auto end = part.AddPoint({0, 2048, 0});
    const QORIUdfFeatureInstance_var result = QORTemplatePlacement{newer.reference, part.Part()}
                                                  .SetInput("Start", part.AddPoint({0, 0, 0}))
                                                  .SetInput("End", end)
                                                  .Finish()
                                                  .Last();
    ASSERT_TRUE(result);
    QORBaseUnknown_var near;
    QORBaseUnknown_var far;
    QORBaseUnknown_var none;
    ASSERT_EQ(result->GetOutput("Near", near), QORResult::Ok);
    ASSERT_EQ(result->GetOutput("Far", far), QORResult::Ok);
    EXPECT_EQ(result->GetOutput("Nothing", none), QORResult::Fail);
    // The main result is the result itself, not one of its outputs.
    QORUnicodeString main;
    // Asks the template for the role of its first output, the main one, so the test does not
    // depend on how that role is named.
    newer.user->GetOutputRole(1, main);
    EXPECT_EQ(result->GetOutput(main, none), QORResult::Fail);
    // Each point lies halfway between the one before it and the end: 0 and 2048 give 1024, then
    // 1536, then 1792 for the result.
    EXPECT_THAT(PositionOf(near), IsAt(0, 1024, 0));
    EXPECT_THAT(PositionOf(far), IsAt(0, 1536, 0));
    EXPECT_THAT(PositionOf(QORISpecObject_var(result)), IsAt(0, 1792, 0));

    // The end moves by 1024 to 3072, so the same halving gives 1536, 2304 and 2688.
    QORIMove_var(end)->Move({0, 1024, 0});
    part.Part()->Update();
    EXPECT_THAT(PositionOf(near), IsAt(0, 1536, 0));
    EXPECT_THAT(PositionOf(far), IsAt(0, 2304, 0));
    EXPECT_THAT(PositionOf(QORISpecObject_var(result)), IsAt(0, 2688, 0));
    EXPECT_TRUE(IsConsistent(part.Document()));

    // Nothing links the outputs to the result, so only the result's update puts them out of date with it.
    const QORISpecObject_var nearFeature = near;
    const QORISpecObject_var farFeature = far;
    const QORISpecObject_var resultFeature = result;
    // All three must start up to date, or the checks after the next call would prove nothing.
    ASSERT_TRUE(nearFeature->IsUpToDate() && farFeature->IsUpToDate() && resultFeature->IsUpToDate());
    resultFeature->SetUpToDate(false);
    EXPECT_FALSE(resultFeature->IsUpToDate());
    EXPECT_FALSE(nearFeature->IsUpToDate());
    EXPECT_FALSE(farFeature->IsUpToDate());
    resultFeature->SetUpToDate(true);
    EXPECT_TRUE(resultFeature->IsUpToDate());
    // The spreading goes one way: marking the result out of date takes the outputs with it, but
    // marking it up to date does not vouch for them.
    EXPECT_FALSE(nearFeature->IsUpToDate());
    // An output can be brought up to date by itself, and with unchanged inputs it comes back to
    // the same place.
    farFeature->Update();
    EXPECT_TRUE(farFeature->IsUpToDate());
    EXPECT_THAT(PositionOf(far), IsAt(0, 2304, 0));
}

}  // namespace
