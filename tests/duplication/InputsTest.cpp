/*
 * Checks how a duplication's inputs are replaced, by a pick or by a search for names, and what
 * remains in the documents after a reset. Choose looks the old input up in GetListInputs, so tests
 * that pick call Validate first, then place the copies and read links and positions off them. The
 * IdenticalName cases run twice, in batch and with an editor open on the target, because the
 * search is stricter with an editor. The last fixture runs its checks in child processes, one for
 * each state of an environment variable.
 */
#include "duplication/Duplication.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "mechanical/QORInputServices.h"
#include "product/QORIProduct.h"
#include "support/SampleTemplates.h"
#include "support/Snapshot.h"
#include "templates/QORTemplatePlacement.h"
#include "view/QORApplicationFrame.h"
#include "view/QORFrmEditor.h"

namespace {

using testing::ElementsAre;

// Each input's replacement is the other input's old value. Replacing them one after the other over
// the same links would go wrong: once Start holds the end, a second pass that turns the end into
// the start would undo it.
TEST(DuplicationInputs, StartAndEndCanChangePlacesInTheTemplatesOwnPart) {
    const Chain chain;
    const auto copies = QORTemplatePlacement{ChainTemplate(chain), chain.set}
                            .SetInput("Start", chain.end)
                            .SetInput("End", chain.start)
                            .Finish();
    EXPECT_EQ(QORSpecAttribute(copies[1], "Start").GetSpecObject(), chain.end);
    for (const auto& copy : copies) EXPECT_EQ(QORSpecAttribute(copy, "End").GetSpecObject(), chain.start);
    // NOLINTNEXTLINE(readability-suspicious-call-argument): the copy runs from the end to the start
    EXPECT_THAT(PositionOf(copies.Last()), IsAt(Chain::LastPoint(Chain::kEnd, Chain::kStart)));
    // Template and copies share one part here, so the source chain is measured too and must still
    // run from start to end.
    EXPECT_THAT(PositionOf(chain.Last()), IsAt(Chain::LastPoint(Chain::kStart, Chain::kEnd)));
}

TEST(DuplicationInputs, EachValueOfAListIsReplacedOnceAndInItsOwnPlace) {
    const Chain chain;
    const auto holder = chain.part.AddPoint({});
    const auto gone = chain.part.AddPoint({});
    const auto guides = QORISpecAttrAccess_var(holder)->AddAttribute(
        QORISpecAttrKey::ListOf("Guides", QORAttrKind::Link, QORAttrQuality::In));
    for (const auto& guide : {gone, chain.start, chain.end}) guides.SetSpecObject(guide);
    // Removal empties the slot at position 1 but does not close the gap, so start and end stay at
    // 2 and 3. Replacements that were counted without the null would land at 1 and 2.
    gone->Remove();
    const TwoPoints target;
    Duplication copy{{holder}, target};
    copy.Validate();
    copy.Choose(chain.start, QORPathOf(target.start));
    copy.Choose(chain.end, QORPathOf(target.end));
    copy.Duplicate(QORPathOf(target.set));
    const QORSpecAttribute copied{copy.GetDuplicated(holder), "Guides"};
    EXPECT_EQ(copied.GetPosition(target.start), 2);
    EXPECT_EQ(copied.GetPosition(target.end), 3);

    // With position 3 cleared as well, ValidateReplace still accepts the list, and GetSpecObjects
    // has no entry for either empty slot.
    copied.SetSpecObject(nullptr, 3);
    EXPECT_EQ(copy.ValidateReplace(), QORResult::Ok);
    EXPECT_THAT(copied.GetSpecObjects(), ElementsAre(target.start));
}

// The flag counts as it stood when Choose ran. The top plane lies at z = 10 and the copied plane
// is offset by 1, so an unreversed pick gives 10 + 1 = 11 and a reversed one 10 - 1 = 9.
TEST(DuplicationInputs, TakesTheOrientationThatAPickHadWhenItWasChosen) {
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        const Plate source;
        const Plate target;
        const auto top = source.TopPlane();
        const auto support = target.TopPlane();
        const auto plane = source.AddOffsetPlane(top, 1);
        QORIOrientationFlag_var(support)->SetReversed(reversed);
        Duplication copy{{plane}, target};
        ASSERT_EQ(copy.Validate(), QORResult::Ok);
        ASSERT_EQ(copy.Choose(top, QORPathOf(support)), QORResult::Ok);
        // Flipping the flag after the pick would swap the two results if it were read only at
        // placement. When reversed is false, this also leaves the flag set just before Finish, so
        // the last check shows that it gets cleared.
        QORIOrientationFlag_var(support)->SetReversed(!reversed);
        EXPECT_NEAR(PositionOf(copy.Finish(target.inputs)[1]).z, reversed ? 9 : 11, 1e-9);
        EXPECT_FALSE(QORIOrientationFlag_var(support)->IsReversed()) << "the flag serves one replacement only";
    }
}

TEST(DuplicationInputs, APickInAnotherPartOfTheAssemblyBecomesAnImportThatGoesAtReset) {
    const Chain chain;
    const TwoPoints target;
    const TwoPoints neighbour;
    const auto root = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    QORIAProducts_var(root)->AddComponent(PrdGiveDocRootProduct(target.Document()));
    const auto instance = QORIAProducts_var(root)->AddComponent(PrdGiveDocRootProduct(neighbour.Document()));
    const auto far = neighbour.AddPoint({0, 0, 512});
    // The path has to lead through the instance in the root product. The bare path of the same
    // point is refused below.
    const auto pick = QORIBuildPath_var(far)->ExtractPathElement(QORPathOf(instance));
    // Taken once the assembly and the far point exist but before the first pick, so a later
    // difference can only come from the duplication.
    const std::string before = SnapshotOf(target.Document());

    // Reset is tried straight after the pick and again after placement, since the import must go
    // in both cases.
    for (const bool placed : {false, true}) {
        Duplication copy{chain.points, target};
        copy.Validate();
        EXPECT_EQ(copy.Choose(chain.end, QORPathOf(far)), QORResult::Fail) << "picked outside the assembly";
        EXPECT_EQ(copy.Choose(chain.end, pick), QORResult::Ok);
        if (placed) copy.Duplicate(QORPathOf(target.set));
        copy.Reset();
        EXPECT_EQ(SnapshotOf(target.Document()), before);
    }

    const auto copies = QORTemplatePlacement{ChainTemplate(chain), target.set}
                            .SetInput("Start", target.start)
                            .SetInput("End", pick)
                            .Finish();
    // The copies link to an import in their own document, and the import leads on to the point in
    // the neighbour.
    const auto import = QORSpecAttribute{copies.Last(), "End"}.GetSpecObject();
    EXPECT_EQ(QORDocumentOf(import), target.Document());
    EXPECT_EQ(QORIMechanicalImportInternal_var(import)->GetImportedObject(), far);
    EXPECT_THAT(PositionOf(copies.Last()), IsAt(Chain::LastPoint(TwoPoints::kStart, {0, 0, 512})));
    EXPECT_TRUE(IsConsistent(target.Document()));
}

TEST(DuplicationInputs, ABossStandsOnAFaceOfAnotherPart) {
    const Plate plate;
    const Plate neighbour;
    const auto root = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    QORIAProducts_var(root)->AddComponent(PrdGiveDocRootProduct(plate.Document()));
    const auto instance = QORIAProducts_var(root)->AddComponent(PrdGiveDocRootProduct(neighbour.Document()));
    // One placement mixes a support picked through the assembly with a centre that belongs to the
    // plate itself.
    QORTemplatePlacement{BossTemplate(), plate.Part()}
        .SetInput("Support", QORIBuildPath_var(neighbour.TopFace())->ExtractPathElement(QORPathOf(instance)))
        .SetInput("Centre", plate.PointAt(30, 30))
        .Finish();
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
    EXPECT_TRUE(IsConsistent(plate.Document()) && IsConsistent(neighbour.Document()));
}

TEST(DuplicationInputs, TheImportOfAFaceLeavesNothingInEitherPartAtReset) {
    const BossModel model;
    const Plate plate;
    const Plate neighbour;
    const auto root = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    // Only the neighbour becomes a component of the root product here; the pick is accepted
    // although the receiving plate is not in the assembly.
    const auto instance = QORIAProducts_var(root)->AddComponent(PrdGiveDocRootProduct(neighbour.Document()));
    const auto pick = QORIBuildPath_var(neighbour.TopFace())->ExtractPathElement(QORPathOf(instance));
    // Both texts are kept because an import could leave something in the part that receives it or
    // in the part that owns the face.
    const std::string before = SnapshotOf(plate.Document()) + SnapshotOf(neighbour.Document());
    Duplication copy{model.boss.Features(), plate};
    copy.Validate();
    EXPECT_EQ(copy.Choose(model.support, pick), QORResult::Ok);
    copy.Duplicate(QORPathOf(plate.MainBody()));
    copy.Reset();
    EXPECT_EQ(SnapshotOf(plate.Document()) + SnapshotOf(neighbour.Document()), before);
}

TEST(IdenticalName, OfTwoNamesakesBatchTakesTheFirstAndAnEditorNeither) {
    for (const bool interactive : {false, true}) {
        SCOPED_TRACE(interactive);
        const Chain chain;
        const TwoPoints target;
        Named(target.AddPoint({1, 1, 1}), "End");
        std::optional<QORFrmEditor> editor;
        // An editor on the target's document is enough to make the case interactive; it is not
        // passed to the agent. Being declared after the target, it is also destroyed before it.
        if (interactive) editor.emplace(target.Document());
        Duplication copy{chain.points, target};
        copy.Validate();
        // An ambiguous name is no error: the call returns Ok either way, and an input that was not
        // resolved shows as null in GetNewInput.
        EXPECT_EQ(copy.UseIdenticalName(target.Part(), {}, {}), QORResult::Ok);
        EXPECT_EQ(copy.GetNewInput(1), target.start);
        EXPECT_EQ(copy.GetNewInput(2), interactive ? nullptr : target.end);
    }
}

TEST(IdenticalName, RolesAreLookedForAndAChosenInputStays) {
    for (const bool interactive : {false, true}) {
        SCOPED_TRACE(interactive);
        const Chain chain;
        const TwoPoints target;
        const auto chosen = target.AddPoint({512, 0, 0});
        const auto tip = Named(target.AddPoint({0, 0, 512}), "Tip");
        std::optional<QORFrmEditor> editor;
        if (interactive) editor.emplace(target.Document());
        Duplication copy{chain.points, target};
        copy.Validate();
        copy.Choose(chain.start, QORPathOf(chosen));
        // The lists pair up by position: start is looked for as "Start" and end as "Tip". The
        // target has a "Start" of its own, but the input that was already chosen keeps its pick,
        // so the copy runs from (512, 0, 0) to (0, 0, 512).
        copy.UseIdenticalName(target.Part(), QORListValQORBaseUnknown_var{chain.start, chain.end},
                              QORListValQORUnicodeString{"Start", "Tip"});
        EXPECT_THAT(PositionOf(copy.Finish(target.set).Last()),
                    IsAt(Chain::LastPoint(PositionOf(chosen), PositionOf(tip))));
    }
}

TEST(IdenticalName, AUsersParameterIsFoundByItsName) {
    for (const bool interactive : {false, true}) {
        SCOPED_TRACE(interactive);
        const Chain chain{{}, 1};
        const auto share = chain.part.AddParameter("Share", 0.25);
        // The formula drives the ratio of the single point and is copied with it, which leaves
        // Share as an input to be found by name. The target's 0.75 gives y = 0.75 * 2048 = 1536;
        // the source's 0.25 would give 512.
        const auto formula = chain.part.AddFormula(chain.Ratio(), 0, {{1, share}});
        const TwoPoints target;
        target.AddParameter("Share", 0.75);
        std::optional<QORFrmEditor> editor;
        if (interactive) editor.emplace(target.Document());
        Duplication copy{{chain.Last(), formula}, target};
        copy.Validate();
        copy.UseIdenticalName(target.Part(), {}, {});
        EXPECT_THAT(PositionOf(copy.Finish(target.set)[1]), IsAt(0, 1536, 0));
    }
}

TEST(IdenticalName, OnlyBatchTakesWhatComesAfterTheCurrentFeature) {
    for (const bool interactive : {false, true}) {
        const Chain chain;
        const QORPartModeller target;
        target.AddSet(QORSetType::Ordered);
        const auto current = target.AddPoint({});
        const auto later = Named(target.AddPoint({}), "Start");
        // Makes the earlier point current again, so that "Start" now lies behind it in the ordered
        // set.
        target.SetCurrentFeature(current);
        std::optional<QORFrmEditor> editor;
        if (interactive) editor.emplace(target.Document());
        Duplication copy{chain.points, target};
        copy.Validate();
        copy.UseIdenticalName(target.Part(), {}, {});
        EXPECT_EQ(copy.GetNewInput(1), interactive ? nullptr : later);
    }
}

/// Death tests give each state of a switch a process that has not read it yet.
class DuplicationSwitch : public testing::TestWithParam<bool> {
protected:
    template <class Check>
    void ExpectWith(const char* name, Check check) {
        // The threadsafe style executes the test binary anew for the child. A plain fork would
        // inherit a switch that the parent process had already read.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // Expectations that fail in the child do not reach the parent by themselves, so HasFailure
        // becomes the exit code, where 0 passes. The variable is set or removed before the check
        // runs, since the code under test may read it once only.
        EXPECT_EXIT(
            {
                GetParam() ? setenv(name, "", 1) : unsetenv(name);
                check();
                std::_Exit(HasFailure());
            },
            testing::ExitedWithCode(0), "");
    }
};

TEST_P(DuplicationSwitch, SortsAFaceBehindItsSolidExceptInARebuild) {
    ExpectWith("New_Sorted_QX_Inputs", [] {
        const Plate plate;
        const auto point = plate.PointAt(0, 0);
        const auto holder = plate.PointAt(1, 1);
        const auto face = plate.TopFace()->Featurize(plate.Container());
        const auto guides = QORISpecAttrAccess_var(holder)->AddAttribute(
            QORISpecAttrKey::ListOf("Guides", QORAttrKind::Link, QORAttrQuality::In));
        for (const auto& guide : {plate.pad, point, face}) guides.SetSpecObject(guide);
        for (const auto purpose : {Duplication::Purpose::Instantiation, Duplication::Purpose::Rebuild}) {
            Duplication copy{{holder}, plate};
            copy.ComputeExternalReference(purpose);
            // The links were given as pad, point, face. The switch and an instantiation together
            // move the face up behind its pad; a rebuild keeps the given order even when the
            // switch is set.
            const bool sorted = GetParam() && purpose == Duplication::Purpose::Instantiation;
            EXPECT_THAT(copy.GetListInputs(), ElementsAre(plate.pad, sorted ? face : point, sorted ? point : face));
        }
    });
}

TEST_P(DuplicationSwitch, ShowsWhyAPickIsRefused) {
    ExpectWith("QORNotifyOnImpossibleDecode", [] {
        const Chain chain;
        const TwoPoints target;
        Duplication copy{chain.points, target};
        copy.Validate();
        EXPECT_EQ(copy.Choose(chain.end, QORPathOf(target.OriginPlane())), QORResult::Fail);
        // The first refusal came before there was a frame and still had to return Fail. From here
        // on a message can be shown, and exactly one is expected with the switch set, so the
        // earlier refusal is not shown belatedly.
        const QORApplicationFrame frame;
        EXPECT_EQ(copy.Choose(chain.end, QORPathOf(target.OriginPlane())), QORResult::Fail);
        ASSERT_EQ(frame.GetShown().size(), GetParam() ? 1U : 0U);
        for (const auto& shown : frame.GetShown()) EXPECT_EQ(shown.title, "Impossible Selection (KVR mode)");
    });
}

INSTANTIATE_TEST_SUITE_P(, DuplicationSwitch, testing::Bool());

}  // namespace
