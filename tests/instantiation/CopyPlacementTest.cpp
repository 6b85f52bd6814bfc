/*
 * Places templates by copying their features into parts and products, and checks the geometry, the
 * independence from the template and the handling of wrong or missing inputs. Most tests chain
 * QORTemplatePlacement from its inputs and parameters to Finish, which returns the copies. Those
 * that need to look between the steps use Instantiation, where inputs and parameters come first,
 * then Instantiate, then EndInstantiate or Reset. Volumes, positions and snapshots of the
 * documents serve as the evidence.
 */
#include "instantiation/Instantiation.h"
#include "knowledge/QORIParmPublisher.h"
#include "product/QORIProduct.h"
#include "runtime/QORLevelFlags.h"
#include "support/Snapshot.h"
#include "templates/QORTemplatePlacement.h"
#include "templates/QORUdfTypes.h"

namespace {

using enum QORResult;
using testing::HasSubstr;
using testing::Not;

TEST(CopyPlacement, TheBossAddsItsVolumeWhereverItGoesAndItsFormulaDrivesItsOwnPocket) {
    for (const auto definedOn : {BossModel::On::Plane, BossModel::On::Face}) {
        const auto boss = BossTemplate(BossModel{definedOn});
        const Plate plate;
        // Sets no Height, so this copy keeps the 8 of the template, while the next one is given
        // 12.
        const auto atEnd = QORTemplatePlacement{boss, plate.Part()}
                               .SetInput("Support", plate.TopPlane())
                               .SetInput("Centre", plate.PointAt(30, 30))
                               .Finish();
        const auto inMiddle = QORTemplatePlacement{boss, plate.pad}
                                  .SetInput("Support", plate.TopFace())
                                  .SetInput("Centre", plate.PointAt(70, 30))
                                  .SetParameter("Height", 12)
                                  .Finish();
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8) + Boss::Volume(12), 1e-6);
        // Although it was placed second, the boss put at the pad comes earlier in the part, so the
        // one at the end now builds on it.
        EXPECT_TRUE(atEnd[2]->DependsOn(inMiddle[4]));

        // Only the first copy may follow: its share of the volume goes from height 8 to 16, and
        // the other stays at 12.
        QORCke_GetParm(atEnd[2], "Height")->Valuate(16);
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(16) + Boss::Volume(12), 1e-6);
        EXPECT_TRUE(IsConsistent(plate.Document()));
    }
}

TEST(CopyPlacement, TheSavedDestinationOwesNothingToTheTemplateWhichIsUnchanged) {
    for (const auto definedOn : {BossModel::On::Plane, BossModel::On::Face}) {
        const TemporaryFolder folder;
        const BossModel model{definedOn};
        const auto boss = BossTemplate(model);
        QORDocumentServices::SaveAs(model.plate.Document(), folder / "template");
        // Taken before the placement, so that the comparison below shows any trace the copying
        // leaves in the template.
        const std::string before = SnapshotOf(model.plate.Document());

        const Plate plate;
        const auto copies = QORTemplatePlacement{boss, plate.Part()}
                                .SetInput("Support", plate.TopFace())
                                .SetInput("Centre", plate.PointAt(30, 30))
                                .SetParameter("Height", 12)
                                .Finish();
        // The handles are of no use once the documents are closed; the name is how the copy is
        // found again after reopening.
        Named(copies[2], "Placed");
        EXPECT_EQ(SnapshotOf(model.plate.Document()), before);
        // The 12 was given to the copy alone.
        EXPECT_EQ(model.boss.Height()->AsReal(), 8);
        EXPECT_THAT(SnapshotOf(plate.Document()), Not(HasSubstr("(far)")));

        QORDocumentServices::SaveAs(plate.Document(), folder / "destination");
        QORDocumentServices::CloseAll();
        // With the template closed and its file gone, the reopened part has nothing but its own
        // content to work from. The assertion makes sure that there was a file to remove.
        ASSERT_TRUE(std::filesystem::remove(folder / "template"));
        const QORPartModeller reopened{QORDocumentServices::Open(folder / "destination")};
        EXPECT_NEAR(reopened.Volume(), Plate::kVolume + Boss::Volume(12), 1e-6);
        // Changing the height after reopening shows that the formulas still work, not just that
        // the stored shape was kept.
        QORCke_GetParm(reopened.Find("Placed"), "Height")->Valuate(16);
        EXPECT_NEAR(reopened.Volume(), Plate::kVolume + Boss::Volume(16), 1e-6);
        EXPECT_TRUE(IsConsistent(reopened.Document()));
    }
}

// An input is refused in two ways, by the filter and by SetInput, and neither may disturb a
// placement that is already instantiated.
TEST(CopyPlacement, RefusesAnInputOfTheWrongKindAndOneInsideTheCopy) {
    const Chain chain;
    const ChainSite site;
    const auto placing = site.Begin(ChainTemplate(chain));
    ASSERT_EQ(placing.Instantiate(), Ok);
    // Taken after Instantiate, so it includes the copy, which the refused inputs must leave as it
    // is.
    const std::string before = SnapshotOf(site.Document());

    QORPathElement filtered;
    EXPECT_EQ(placing->FilterInputByRole("Start", QORPathOf(site.OriginPlane()), filtered), Fail);
    // A point is the right kind, but this one belongs to the copy, which would then depend on
    // itself.
    EXPECT_EQ(placing->FilterInputByRole("Start", QORPathOf(placing->GetInstantiated(chain.Last())), filtered), Fail);
    EXPECT_TRUE(filtered.IsEmpty());
    EXPECT_EQ(placing.SetInput("Start", site.OriginPlane()), Fail);
    // Even a fresh preview must still use the earlier start point, not the refused plane.
    EXPECT_EQ(placing->UpdatePreview(), Ok);
    EXPECT_EQ(placing->GetNewInputByRole("Start"), site.start);
    EXPECT_EQ(SnapshotOf(site.Document()), before);

    // An accepted input fills the path that the two refusals left empty.
    EXPECT_EQ(placing->FilterInputByRole("Start", QORPathOf(site.end), filtered), Ok);
    EXPECT_EQ(filtered.GetLeaf(), site.end);
}

// Leaving out "Start" does not stop Instantiate or EndInstantiate; the failure shows only when the
// part is updated.
TEST(CopyPlacement, AnInputLeftUnsetGivesAnUpdateErrorThatNamesTheFeature) {
    const ChainSite site;
    const Instantiation placing{ChainTemplate(), site.Part()};
    ASSERT_EQ(placing.SetInput("End", site.end), Ok);
    ASSERT_EQ(placing.Instantiate(), Ok);
    QOROptionalObjects copies;
    // Collected while the placement is still open, so that a copy can be named after it has ended.
    placing->GetInstantiatedElements(copies);
    ASSERT_EQ(placing->EndInstantiate(), Ok);
    // Gives the first copy a name that can be recognised in the text of the error.
    Named(copies.value()[1], "Orphan");
    EXPECT_THAT(ErrorOf([&] { site.Part()->Update(); }), HasSubstr("Orphan"));
    EXPECT_THAT(SnapshotOf(site.Document()), Not(HasSubstr("(far)")));
}

TEST(CopyPlacement, ResetOrDroppingTheLastHandleRemovesThePartMadeForIt) {
    const auto chain = ChainTemplate();
    // Shared by both passes, so a part left behind by the first would make the second count two
    // children instead of one.
    const auto assembly = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    for (const bool resets : {true, false}) {
        Instantiation placing{chain, assembly};
        placing.Parameter("Ratio")->Valuate(0.75);
        EXPECT_EQ(placing.Instantiate(), Ok);
        EXPECT_EQ(assembly->GetChildren().Size(), 1);
        if (resets) {
            placing->Reset();
            // After a reset the same placement cannot be instantiated again.
            EXPECT_EQ(placing.Instantiate(), Fail);
        } else {
            // Lets go of the placement without a reset. The template itself lives on in chain, so
            // it is not the end of the template that removes the part.
            placing.object = nullptr;
        }
        EXPECT_TRUE(assembly->GetChildren().IsEmpty());
    }
}

TEST(CopyPlacement, GivesTheSameGeometryAtEveryLevel) {
    for (const QORLevelFlag flag : {QORUdfLevelManager::CLONSET_QZM9, QORUdfLevelManager::CLONSET_QZM9SP1,
                                    QORMmrLevelManagerG7::CLONSET_FEATURE_BREP_IMPACT,
                                    QORMmrLevelManagerCommon::SET_USE_INSTANTIATE_FOR_DUPLICATION}) {
        // Turns on one flag for each pass, before the templates are built, so that it covers both
        // their making and their placement.
        const QORLevelFlagOverride level{flag};
        const ChainSite site;
        const auto points = QORTemplatePlacement{ChainTemplate(), site.Part()}
                                .SetInput("Start", site.start)
                                .SetInput("End", site.end)
                                .SetParameter("Ratio", 0.75)
                                .Finish();
        EXPECT_THAT(PositionOf(points.Last()), IsAt(0, 2047, 0));

        const Plate plate;
        double volume = Plate::kVolume;
        for (const auto definedOn : {BossModel::On::Plane, BossModel::On::Face}) {
            // The boss defined on the plane goes to the end of the part at x = 30, the one defined
            // on the face to the pad at x = 70.
            const bool atEnd = definedOn == BossModel::On::Plane;
            QORTemplatePlacement{BossTemplate(BossModel{definedOn}), atEnd ? plate.Part() : plate.pad}
                .SetInput("Support", plate.TopFace())
                .SetInput("Centre", plate.PointAt(atEnd ? 30 : 70, 30))
                .SetParameter("Height", 12)
                .Finish();
            // The expected value grows inside the check: one boss of height 12 after the first
            // round, two after the second.
            EXPECT_NEAR(plate.Volume(), volume += Boss::Volume(12), 1e-6);
        }
        EXPECT_THAT(SnapshotOf(plate.Document()), Not(HasSubstr("(far)")));
        EXPECT_TRUE(IsConsistent(plate.Document()));
    }
}

TEST(GenericTemplate, CopiesAFormulaIntoAnotherProductOntoANewInput) {
    const SumModel sum;
    const auto& reference = sum.reference;
    ASSERT_TRUE(reference.IsAKindOf(kUdfGenericTemplate));

    const QORISpecObject_var target = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    const Instantiation placing{reference, target};
    // The input is a parameter of the target product, so the copied formula has to read its 100
    // and not the width in the template.
    EXPECT_EQ(placing.SetInput("Width", SumModel::AddParameter(target, "Span", 100)), Ok);
    placing.Parameter("Margin")->Valuate(5);
    ASSERT_EQ(placing.Instantiate(), Ok);
    // Asked for before EndInstantiate, while the placement can still match an element of the
    // template with its copy.
    const QORISpecObject_var copy = placing->GetInstantiated(sum.total);
    EXPECT_EQ(placing->EndInstantiate(), Ok);

    // The total is read only after an update; with the new input of 100 and a margin of 5 it must
    // come to 110.
    copy->Update();
    EXPECT_EQ(QORICkeParm_var(copy)->AsReal(), 110);
    EXPECT_TRUE(copy->IsUnder(target));
    EXPECT_THAT(SnapshotOf(QORDocumentOf(target)), Not(HasSubstr("(far)")));
    EXPECT_TRUE(IsConsistent(QORDocumentOf(target)));
}

TEST(TemplatePlacement, InputsThatShareARoleAreGivenInTurnAndNoneMayBeLeftOut) {
    for (const QORIUdfFeature_var& chain : {ChainTemplate(), ChainFeature()}) {
        SCOPED_TRACE(QORAliasOf(chain).Utf8());
        // Gives the second input the role of the first, so that both now answer to "Start" and
        // only the order of the picks tells them apart.
        ASSERT_EQ(chain->SetInputRole(2, "Start"), Ok);
        const ChainSite site;
        const std::string before = SnapshotOf(site.Document());
        {
            // The inner block ends this placement before the snapshot is compared; the failed
            // Finish must leave nothing in the part.
            QORTemplatePlacement placing{chain, site.Part()};
            placing.SetInput("Start", site.start);
            EXPECT_THAT(ErrorOf([&] { placing.Finish(); }), HasSubstr("Start"));
        }
        EXPECT_EQ(SnapshotOf(site.Document()), before);

        QORTemplatePlacement placing{chain, site.Part()};
        // The first pick goes to the first input and the second to the next, which is why the last
        // point below is worked out from kStart to kEnd.
        placing.SetInput("Start", site.start).SetInput("Start", site.end);
        // A third pick for the two would replace the first.
        EXPECT_THAT(ErrorOf([&] {
                        placing.SetInput("Start", site.AddPoint({1, 1, 1}));
                    }),
                    HasSubstr("Every input Start has been given already"));
        // The refused third pick does no harm: the placement can still be finished with the two it
        // has.
        const auto placed = placing.Finish();
        site.Part()->Update();
        EXPECT_THAT(PositionOf(placed.Last()), IsAt(Chain::LastPoint(ChainSite::kStart, ChainSite::kEnd)));
        EXPECT_TRUE(IsConsistent(site.Document()));
    }
}

// Runs with both kinds of chain, since the rule has to hold for either way of making the result.
TEST(TemplatePlacement, OnePlacementOfATemplateAtATime) {
    for (const QORIUdfFeature_var& chain : {ChainTemplate(), ChainFeature()}) {
        SCOPED_TRACE(QORAliasOf(chain).Utf8());
        const ChainSite site;
        // Stays open with one input given, so the attempt below meets a placement that is under
        // way and is refused by its constructor.
        QORTemplatePlacement first{chain, site.Part()};
        first.SetInput("Start", site.start);
        EXPECT_THAT(ErrorOf([&] {
                        QORTemplatePlacement{chain, site.Part()};
                    }),
                    HasSubstr("A placement of Chain is under way"));
        // The refused attempt must not have cost the first placement its start point: only the end
        // is still to be given.
        const auto placed = first.SetInput("End", site.end).Finish();
        site.Part()->Update();
        EXPECT_THAT(PositionOf(placed.Last()), IsAt(Chain::LastPoint(ChainSite::kStart, ChainSite::kEnd)));
        // Once it has ended, the template may be placed again; and a placement given up leaves nothing.
        { QORTemplatePlacement{chain, site.Part()}.SetInput("Start", site.end); }
        // Places the same template once more with the two points exchanged, which must give as
        // many copies as the first time.
        const auto again =
            QORTemplatePlacement{chain, site.Part()}.SetInput("Start", site.end).SetInput("End", site.start).Finish();
        EXPECT_EQ(again.Size(), placed.Size());
        EXPECT_TRUE(IsConsistent(site.Document()));
    }
}

}  // namespace
