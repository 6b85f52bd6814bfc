/*
 * Checks what a placed template does after its placement: editing its inputs and parameter,
 * reading its outputs, pasting, deletion and recovery from a failed change. PlaceBoss and
 * PlaceChain run a complete placement and answer the instance, which the tests then address
 * through QORIUdfFeatureInstance. Inputs can be reached by role or by position. Positions follow
 * the instance's own order until Init and the presented order from then until Reset, whereas a
 * role means the same input throughout. Volumes and point positions show whether the geometry has
 * followed, and snapshots show that a refused change has left the document alone.
 */
#include "document/QORIExternalLink.h"
#include "instantiation/Instantiation.h"
#include "mechanical/QORICutAndPastable.h"
#include "own_feature/OwnFeatureTypes.h"
#include "runtime/QORFaultSwitch.h"
#include "runtime/QORLevelFlags.h"
#include "support/Snapshot.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORTemplatePlacement.h"

namespace {

using enum QORResult;

// Puts the boss on the top face with its centre at (x, 30). The finished list counts from 1 and
// its first entry is the instance.
QORISpecObject_var PlaceBoss(const QORIUdfFeature_var& boss, const Plate& plate, double x,
                             const QORUnicodeString& name = {}) {
    return QORTemplatePlacement{boss, plate.Part()}
        .SetInput("Support", plate.TopFace())
        .SetInput("Centre", plate.PointAt(x, 30))
        .Finish(name)[1];
}

QORISpecObject_var PlaceChain(const QORIUdfFeature_var& chain, const ChainSite& site) {
    return QORTemplatePlacement{chain, site.Part()}.SetInput("Start", site.start).SetInput("End", site.end).Finish()[1];
}

// For templates that publish exactly one parameter, such as the height of the boss or the ratio of
// the chain.
QORICkeParm_var OnlyParameterOf(const QORIUdfFeatureInstance_var& instance) {
    QOROptionalObjects parameters;
    instance->GetParameters(parameters);
    EXPECT_EQ(parameters.value().Size(), 1);
    return parameters.value()[1];
}

// Answers null for an input without a value, as the result of GetInput is not looked at.
QORISpecObject_var InputOf(const QORIUdfFeatureInstance_var& instance, const QORUnicodeString& role) {
    QORBaseUnknown_var input;
    instance->GetInput(role, input);
    return input;
}

// Pastes in the linked format through the container of the target. The copies come in the order of
// the given features, which the tests rely on when they index them.
QORListValQORISpecObject_var Paste(const QORListValQORISpecObject_var& features, const QORISpecObject_var& target) {
    return QORICutAndPastable_var(target->GetFeatContainer())
        ->Paste(features, QORPathOf(target), *QORFormat::GetRegisteredFormat(QORFormat::kLinked));
}

TEST(PlacedInstance, IsEditedAloneAlsoAfterReopeningWithoutTheTemplate) {
    const TemporaryFolder folder;
    const BossModel model;
    const auto boss = BossFeature(model);
    // Saved so that there is a template file to delete later on.
    QORDocumentServices::SaveAs(model.plate.Document(), folder / "template");
    const std::string before = SnapshotOf(model.plate.Document());
    const Plate plate;
    PlaceBoss(boss, plate, 30, "Edited");
    PlaceBoss(boss, plate, 70, "Other");

    // Changes height and centre of one boss and checks that the other keeps its height of 8. It
    // finds everything by name, so it works on the reopened part as well.
    const auto edit = [](const QORPartModeller& part, double height, double x) {
        const auto edited = part.Find("Edited");
        OnlyParameterOf(edited)->Valuate(height);
        EXPECT_NEAR(part.Volume(), Plate::kVolume + Boss::Volume(height) + Boss::Volume(8), 1e-6);
        // Makes Inputs current so that the point added next is created there and not after the
        // bosses.
        part.SetCurrentFeature(part.Find("Inputs"));
        EXPECT_EQ(QORIUdfFeatureInstance_var(edited)->SetNewInput("Centre", QORPathOf(part.AddPoint({x, 30, 10}))), Ok);
        // The volume is unchanged by the move, because the boss neither meets the other one nor
        // leaves the plate.
        EXPECT_NEAR(part.Volume(), Plate::kVolume + Boss::Volume(height) + Boss::Volume(8), 1e-6);
        // The plate is 10 high, so the top of the edited boss is at 10 + height, probed 4 beside
        // its centre. The unedited boss is probed in the same way at 70 + 4 and 10 + 8.
        EXPECT_TRUE(QORPickFace(part.Find("Other"), {x + 4, 30, 10 + height}));
        EXPECT_TRUE(QORPickFace(part.Find("Other"), {74, 30, 18}));
        EXPECT_TRUE(IsConsistent(part.Document()));
    };
    edit(plate, 12, 110);
    EXPECT_EQ(SnapshotOf(model.plate.Document()), before);
    // A new session still offers the template's 8, so the 12 stayed with the instance.
    EXPECT_EQ(Instantiation(boss, plate.Part()).Parameter("Height")->AsReal(), 8);

    QORDocumentServices::SaveAs(plate.Document(), folder / "destination");
    // Both documents are closed before the template is deleted, so that nothing of it remains
    // loaded when the destination is opened again.
    QORDocumentServices::CloseAll();
    ASSERT_TRUE(std::filesystem::remove(folder / "template"));
    edit(QORPartModeller{QORDocumentServices::Open(folder / "destination")}, 16, 150);
}

TEST(PlacedInstance, PositionsFollowThePresentedOrderAfterInitAndRolesNeverDo) {
    const auto chain = ChainFeature();
    // Changes the order in which the reference presents its inputs: End is now first.
    ASSERT_EQ(QORHandle<QORIUdfFeaturePrivate>(chain)->SwapOrderedInputsPosition(1, 2), Ok);
    const ChainSite site;
    const QORIUdfFeatureInstance_var instance = PlaceChain(chain, site);
    const auto firstRole = [&] {
        QORUnicodeString role;
        instance->GetInputRole(1, role);
        return role;
    };
    // Without Init the instance still counts in its own order, whatever the reference presents.
    EXPECT_EQ(firstRole(), "Start");
    ASSERT_EQ(instance->Init(), Ok);
    EXPECT_EQ(firstRole(), "End");

    const auto start = site.AddPoint({1024, 0, 0});
    const auto end = site.AddPoint({0, 0, 0});
    EXPECT_EQ(instance->SetNewInput("Start", QORPathOf(start)), Ok);
    // Position 1 means End here, as Init has been called. Taken for Start, it would overwrite the
    // point set just before.
    EXPECT_EQ(instance->SetNewInput(1, QORPathOf(end)), Ok);
    // From 1024 towards 0, ten halvings leave 1024 / 1024 = 1.
    EXPECT_THAT(PositionOf(instance), IsAt(1, 0, 0));
    QORBaseUnknown_var input;
    EXPECT_EQ(instance->GetInput(2, input), Ok);
    EXPECT_EQ(input, start);
    EXPECT_EQ(instance->GetSourceInput("End", input), Ok);
    EXPECT_EQ(input, end);

    // Ends what Init began, and position 1 is Start again.
    instance->Reset();
    EXPECT_EQ(firstRole(), "Start");
}

TEST(PlacedInstance, AnInputWithoutValueReadsAsNoneByPositionAsByRole) {
    const ChainSite site;
    const Instantiation placing{ChainFeature(), site.Part()};
    // Start is deliberately left without a value; the template can be placed all the same.
    ASSERT_EQ(placing.SetInput("End", site.end), Ok);
    const QORIUdfFeatureInstance_var instance = FinishAll(placing)[1];
    for (const bool presented : {false, true}) {
        if (presented) {
            ASSERT_EQ(instance->Init(), Ok);
        }
        // Filled with a real object beforehand, so that the null expected below must have been
        // written by the call.
        QORBaseUnknown_var byPosition = site.end;
        QORBaseUnknown_var byRole = site.end;
        EXPECT_EQ(instance->GetInput(1, byPosition), Ok);
        EXPECT_EQ(instance->GetInput("Start", byRole), Ok);
        EXPECT_EQ(byPosition, nullptr);
        EXPECT_EQ(byRole, nullptr);
        EXPECT_EQ(instance->GetInput(2, byPosition), Ok);
        EXPECT_EQ(byPosition, site.end);
        // A position past the last input fails, and it too clears the object. A missing value, by
        // contrast, is Ok with null.
        EXPECT_EQ(instance->GetInput(3, byPosition), Fail);
        EXPECT_EQ(byPosition, nullptr);
    }
    instance->Reset();
}

TEST(PlacedInstance, RefusesAWrongKindAnUnknownInputAndItself) {
    const auto boss = BossFeature();
    // With the presented order swapped, a mix-up of positions and roles would let some of the
    // wrong inputs below through.
    QORHandle<QORIUdfFeaturePrivate>(boss)->SwapOrderedInputsPosition(1, 2);
    const Plate plate;
    const QORIUdfFeatureInstance_var instance = PlaceBoss(boss, plate, 30);
    instance->Init();
    const auto point = QORPathOf(plate.PointAt(70, 70));
    // A face of the boss itself, 4 beside its centre and at 10 + 8. Standing on it would make the
    // instance depend on its own result.
    const auto ownFace = QORPathOf(QORPickFace(instance, {34, 30, 18}));
    // Taken after the point has been added, since that changes the document as well.
    const std::string before = SnapshotOf(plate.Document());

    QORPathElement filtered;
    QORBaseUnknown_var input;
    instance->FilterInput("Support", point, filtered);
    EXPECT_EQ(instance->FilterInput("Support", ownFace, filtered), Fail);
    EXPECT_EQ(instance->FilterInput("Axis", point, filtered), Fail);
    // Must precede the accepted call below, which fills the path.
    EXPECT_TRUE(filtered.IsEmpty());
    EXPECT_EQ(instance->SetNewInput("Support", point), Fail);
    EXPECT_EQ(instance->SetNewInput("Support", ownFace), Fail);
    EXPECT_EQ(instance->SetNewInput("Axis", point), Fail);
    // The boss has two inputs, so 3 is out of range.
    EXPECT_EQ(instance->SetNewInput(3, point), Fail);
    EXPECT_EQ(instance->GetSourceInput("Axis", input), Fail);
    EXPECT_EQ(instance->FilterInput("Centre", point, filtered), Ok);
    EXPECT_EQ(filtered, point);
    EXPECT_EQ(SnapshotOf(plate.Document()), before);
}

/// What the circles inside a placed boss take for their centres.
std::vector<QORBaseUnknown_var> CentresIn(const QORBaseUnknown_var& placed) {
    QOROptionalObjects components;
    QORIUdfFeatureInstancePrivate_var(placed)->GetInternalComponents(components);
    std::vector<QORBaseUnknown_var> centres;
    for (const QORISpecObject_var component : QOROrEmpty(components)) {
        // Components without a Centre, such as the pads, are passed over.
        if (const QORSpecAttribute centre{component, "Centre"}) centres.push_back(centre.GetSpecObject());
    }
    return centres;
}

TEST(PlacedInstance, AReplacementThatFailsHalfWayLeavesTheInputAsItWas) {
    for (const bool newer : {false, true}) {
        SCOPED_TRACE(newer);
        const QORLevelFlagOverride level{QORUdfLevelManager::NEW_USERFEATURE, newer};
        const auto boss = BossFeature();
        // The newer level is tested with a reference that has been given a type, the older one
        // with a plain reference.
        if (newer) QORIUdfFeatureUser_var(boss)->SetType(OwnFeatureTypes::kSolid);
        const Plate plate;
        const auto placed = PlaceBoss(boss, plate, 100);
        // The centre of the pad and that of the pocket.
        const auto centres = CentresIn(placed);
        ASSERT_EQ(centres.size(), 2U);
        const auto centre = centres[0];
        // Both circles hold the same object, so a change of the one input takes two replacements.
        ASSERT_EQ(centres[1], centre);
        const auto elsewhere = plate.PointAt(60, 60);
        {
            // The first circle has already been switched when the second replacement fails, so the
            // first has to be switched back.
            const QORFaultOverride secondFails{QORFaultSite::Replacement, 2};
            EXPECT_NE(ErrorOf([&] { QORIUdfFeatureInstance_var(placed)->SetNewInput("Centre", QORPathOf(elsewhere)); }),
                      "no error");
        }
        // Runs with the fault lifted. One circle on the new centre and one on the old would mean
        // that the change had been left half done.
        EXPECT_THAT(CentresIn(placed), testing::ElementsAre(centre, centre));
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
        EXPECT_TRUE(IsConsistent(plate.Document()));
    }
}

TEST(PlacedInstance, AFaceThatTwoOfItsFeaturesStandOnIsGivenBackWhenItsReplacementFailsHalfWay) {
    // Two pads on the one top face of a plate: the face is one input, held twice.
    const Plate source;
    const auto firstCentre = source.PointAt(50, 50);
    const auto secondCentre = source.PointAt(150, 150);
    const auto first = source.AddCircle(source.TopFace(), firstCentre, 6);
    const auto second = source.AddCircle(source.TopFace(), secondCentre, 4);
    const auto reference =
        QORTemplateDefinition::UserFeature("Two", {first, source.AddPad(first, 8), second, source.AddPad(second, 5)})
            .NameInput(firstCentre, "First")
            .NameInput(secondCentre, "Second")
            .Reference();
    QORUnicodeString face;
    // The face was not given a name, so its role is read from the reference, where it is the first
    // input.
    reference->GetInputRole(1, face);
    const Plate plate;
    const auto top = plate.TopFace();
    const auto placed = QORTemplatePlacement{reference, plate.Part()}
                            .SetInput(face, top)
                            .SetInput("First", plate.PointAt(50, 50))
                            .SetInput("Second", plate.PointAt(150, 150))
                            .Finish()
                            .Last();
    // Tells for each component that has a Support whether it is the top face. Cells are compared
    // with IsSameCell, because two accesses to one face need not be the same object.
    const auto standOnTheTop = [&] {
        QOROptionalObjects components;
        QORIUdfFeatureInstancePrivate_var(placed)->GetInternalComponents(components);
        std::vector<bool> onTop;
        for (const QORISpecObject_var component : QOROrEmpty(components)) {
            if (const QORSpecAttribute support{component, "Support"}) {
                const QORIBRepAccess_var cell = support.GetSpecObject();
                onTop.push_back(cell && cell->IsSameCell(*top));
            }
        }
        return onTop;
    };
    // Two entries, one for each circle. This guards the test itself: with a single holder the
    // second replacement would never happen.
    ASSERT_THAT(standOnTheTop(), testing::ElementsAre(true, true));
    const double volume = plate.Volume();
    {
        const QORFaultOverride secondFails{QORFaultSite::Replacement, 2};
        // The face at height 0 is of the right kind, so the change is accepted and fails in the
        // middle and not at the filter.
        const auto bottom = QORPickFace(plate.pad, {100, 100, 0});
        EXPECT_NE(ErrorOf([&] { QORIUdfFeatureInstance_var(placed)->SetNewInput(face, QORPathOf(bottom)); }),
                  "no error");
    }
    EXPECT_THAT(standOnTheTop(), testing::ElementsAre(true, true));
    EXPECT_NEAR(plate.Volume(), volume, 1e-6);
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(PlacedInstance, GivesItsOutputsWhichFollowItAlsoWhenItDropsItsInnerGeometry) {
    for (const bool dropsGeometry : {false, true}) {
        SCOPED_TRACE(dropsGeometry);
        const QORLevelFlagOverride level{QORUdfLevelManager::USERFEATURE_REMOVEGEOM, dropsGeometry};
        const Chain source;
        const QORIUdfFeatureUser_var chain = ChainFeature(source);
        ASSERT_EQ(chain->AddOutput(source.points[1]), Ok);
        // On the reference the added output is number 2, after the main result.
        ASSERT_EQ(chain->SetOutputRole(2, "First"), Ok);
        const ChainSite site;
        const QORIUdfFeatureInstance_var instance = PlaceChain(chain, site);

        QORBaseUnknown_var output;
        QORBaseUnknown_var other;
        // The instance does not list the main result among its outputs, so "First" is number 1
        // there and number 2 does not exist.
        EXPECT_EQ(instance->GetOutput("Main result", other), Fail);
        EXPECT_EQ(instance->GetOutput(2, other), Fail);
        EXPECT_EQ(instance->GetOutput(1, other), Ok);
        ASSERT_EQ(instance->GetOutput("First", output), Ok);
        EXPECT_EQ(output, other);
        QORListValQORBaseUnknown_var internal;
        QORIUdfFeatureInstancePrivate_var(instance)->GetInternalFeaturesPublishedByUdfOutputs(internal);
        ASSERT_EQ(internal.Size(), 1);
        // The internal feature behind the output lies inside the instance and is one of its ten
        // components, the points of the chain.
        EXPECT_TRUE(QORISpecObject_var(internal[1])->IsUnder(instance));
        QOROptionalObjects components;
        ASSERT_EQ(QORIUdfFeatureInstancePrivate_var(instance)->GetInternalComponents(components), Ok);
        EXPECT_EQ(QOROrEmpty(components).Size(), 10);
        EXPECT_TRUE(QOROrEmpty(components).Contains(internal[1]));
        // Its inputs are all in its own part: only the link to its reference leaves the document.
        QOROptionalObjects links;
        ASSERT_EQ(instance->GetExternalLinks(links), Ok);
        ASSERT_EQ(QOROrEmpty(links).Size(), 1);
        QORBaseUnknown_var linked;
        // Looks the reference up among loaded documents, without loading one for it.
        QORIExternalLink_var((*links)[1])->GetLinkedObject(linked, QORLinkAccess::LoadedOnly);
        EXPECT_EQ(linked, chain);

        for (const double ratio : {0.25, 0.75}) {
            OnlyParameterOf(instance)->Valuate(ratio);
            // For 0.25 the first point is at 512 and the last at 2045; for 0.75 they are at 1536
            // and 2047. The output must move with the parameter even if the inner geometry has
            // been dropped.
            EXPECT_THAT(PositionOf(instance), IsAt(Chain::LastPoint(ChainSite::kStart, ChainSite::kEnd, ratio)));
            EXPECT_THAT(PositionOf(output), IsAt(0, 2048 * ratio, 0));
        }
        OnlyParameterOf(instance)->Valuate(0.5);
        EXPECT_THAT(PositionOf(output), IsAt(0, 1024, 0));
        EXPECT_THAT(PositionOf(instance), IsAt(0, 2046, 0));
    }
}

TEST(PlacedInstance, APastedBossBuildsFromItsOwnComponents) {
    const Plate plate;
    const auto source = PlaceBoss(BossFeature(), plate, 30);
    const QORIUdfFeatureInstance_var copy = Paste({source}, plate.MainBody())[1];
    // Within one part the copy shares the input of its source. The change that follows must
    // therefore move the copy and leave the source where it is.
    EXPECT_EQ(InputOf(copy, "Centre"), InputOf(source, "Centre"));
    ASSERT_EQ(copy->SetNewInput("Centre", QORPathOf(plate.PointAt(70, 30))), Ok);
    OnlyParameterOf(copy)->Valuate(12);
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8) + Boss::Volume(12), 1e-6);

    // The copy has to keep building once its source is gone, which fails if it still uses any of
    // the source's components.
    LifeCycleObject_var(source)->remove();
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(12), 1e-6);
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(PlacedInstance, PastedIntoAnotherPartItStandsOnTheInputsThatCameAlong) {
    const ChainSite site;
    const ChainSite other;
    // The two points are pasted along with the chain, which comes third. The copied chain must
    // take the copied points and not the originals.
    const auto copies = Paste({site.start, site.end, PlaceChain(ChainFeature(), site)}, other.set);
    EXPECT_EQ(InputOf(copies[3], "Start"), copies[1]);
    // With the source document closed, the new ratio can take effect only if the copy has all it
    // needs in its own part.
    QORDocumentServices::Close(site.Document());
    OnlyParameterOf(copies[3])->Valuate(0.75);
    EXPECT_THAT(PositionOf(copies[3]), IsAt(0, 2047, 0));
    EXPECT_TRUE(IsConsistent(other.Document()));
}

TEST(TemplateSet, MayBeDeletedButNotCopied) {
    // The set is the father of the template's reference and is named so that the message can be
    // compared in full.
    const auto set = Named(QORISpecObject_var(ChainFeature())->GetFather(), "Library");
    QORUnicodeString message;
    // Only asks whether deletion is allowed; the set stays in place for the next question.
    EXPECT_TRUE(QORICCPable_var(set)->CanBeDeleted({}, message));
    EXPECT_FALSE(QORICCPable_var(set)->CanBeCopied({}, message));
    EXPECT_EQ(message, "Library cannot be copied. Place its template again instead.");
}

}  // namespace
