/*
 * Checks where an instantiation puts its results, first which part or assembly it goes to and then
 * which place inside it. A Steps object holds one instantiation and carries path, destination,
 * mode and error from call to call, so a later step sees what an earlier one left. Outcomes are
 * read back from the product tree, the part's current feature, the posted message and a text
 * snapshot of the document. Where a test uses both, the destination is set before the insertion
 * place, and the copies made for the first may be kept or replaced by the second. Lists and input
 * numbers start at 1.
 */
#include "feature/QORIAlias.h"
#include "feature/QORIDescendants.h"
#include "feature/QORStartUp.h"
#include "mechanical/QORMechanicalTypes.h"
#include "product/QORIProduct.h"
#include "runtime/QORLevelFlags.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "support/Snapshot.h"
#include "templates/QORTemplatePlacement.h"

namespace {

using testing::EndsWith;

/// An instantiation that is driven step by step.
struct Steps {
    // The handle asks the reference for its instantiation interface, which lets the tests pass a
    // template or a plain body alike.
    explicit Steps(const QORBaseUnknown_var& reference) : instantiate{reference} {}

    // The call overwrites path and destination with what it settled on, which can differ from the
    // pick: an assembly comes back as the new component in it. Unlike InsertAt and Propose, this
    // does not clear error, so an earlier message may still be there.
    QORResult Pick(const QORPathElement& pick) { return instantiate->SetDestinationPath(pick, path, destination); }
    QORResult Pick(const QORBaseUnknown_var& object) { return Pick(QORPathOf(object)); }
    QORResult InsertAt(const QORBaseUnknown_var& target, const QORUnicodeString& mode) {
        // Clearing first means that an empty Message() afterwards shows this call was silent, not
        // that an older text was missed.
        error.Clean();
        return instantiate->SetDestinationPathOfInsertion(QORPathOf(target), mode);
    }
    QORResult Propose(const QORPartModeller& part, const QORISpecObject_var& current) {
        error.Clean();
        // The proposal is derived from the part's current feature, so that has to be set before
        // the call. A refused proposal leaves path and proposedMode empty, even when an earlier
        // one had filled them.
        part.SetCurrentFeature(current);
        return instantiate->GetDefaultDestinationOfInsertion(QORPathOf(part.Part()), path, proposedMode);
    }
    std::string Message() const { return error.GetErrorMessage().Utf8(); }

    // It is not handed to any call, yet the posted message is read from it. As the first member it
    // is built before the instantiation handle and destroyed after it.
    QORUdfInstantiationError error;
    QORIUdfInstantiate_var instantiate;
    QORPathElement path;
    QORBaseUnknown_var destination;
    QORUnicodeString proposedMode;
};

QORIProduct_var NewAssembly() { return PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument)); }

QORIUdfFeature_var TemplateOfAPoint() {
    // This part is local to the function, while callers go on using the returned reference. The
    // three coordinates differ, so a swapped or zeroed axis would show in a position check.
    const QORPartModeller part;
    part.AddSet(QORSetType::Unordered);
    return QORTemplateDefinition::CopyTemplate("Mark", {part.AddPoint({1, 2, 3})}).Reference();
}

TEST(Destination, AnAssemblyGetsANewPartThatOutlastsTheChoiceOfThePlace) {
    const auto assembly = NewAssembly();
    // The placement is a temporary that ends with this statement, so all the checks below see what
    // is left once it is gone.
    const auto copies = QORTemplatePlacement{TemplateOfAPoint(), assembly}.Finish();

    ASSERT_EQ(assembly->GetChildren().Size(), 1);
    // The child is a component in the assembly; its shape representation is the part itself. No
    // place was chosen, so the copy is expected directly under that part's main body.
    const QORIPrtPart_var part = QORIProductInSession_var(assembly->GetChildren()[1])->GetShapeRep();
    EXPECT_EQ(copies[1]->GetFather(), part->GetMainBody());
    EXPECT_THAT(PositionOf(copies[1]), IsAt(1, 2, 3));
    EXPECT_TRUE(IsConsistent(QORDocumentOf(part)));
}

TEST(Destination, TheNewPartGoesWithACancelOrAnotherDestination) {
    const Plate other;
    // Four ways to abandon the first destination, each run on a fresh Steps. In "last handle",
    // steps.destination still refers to the new part, so holding that alone must not keep the part
    // in the assembly.
    const std::map<std::string, std::function<void(Steps&)>> ways{
        {"reset", [](Steps& steps) { steps.instantiate->Reset(); }},
        {"last handle", [](Steps& steps) { steps.instantiate = nullptr; }},
        {"another part", [&](Steps& steps) { EXPECT_EQ(steps.Pick(other.Part()), QORResult::Ok); }},
        {"a place elsewhere", [&](Steps& steps) { EXPECT_EQ(steps.InsertAt(other.inputs, "Inside"), QORResult::Ok); }},
    };
    for (const auto& [name, leave] : ways) {
        for (const bool instantiated : {false, true}) {
            SCOPED_TRACE(name + (instantiated ? ", instantiated" : ""));
            const auto assembly = NewAssembly();
            // This component was there before the pick. It makes the new part child 2, and it must
            // be the one child left at the end, which proves that the clean-up takes no more than
            // the instantiation added.
            const auto bystander = QORIAProducts_var(assembly)->AddNewComponent("Part", {});
            Steps steps{TemplateOfAPoint()};
            ASSERT_EQ(steps.Pick(assembly), QORResult::Ok);
            ASSERT_EQ(assembly->GetChildren().Size(), 2);
            EXPECT_EQ(steps.path.GetLeaf(), assembly->GetChildren()[2]);

            // Neither picking it again nor choosing a place in it is another destination.
            ASSERT_EQ(steps.Pick(steps.destination), QORResult::Ok);
            ASSERT_EQ(steps.InsertAt(QORIPrtPart_var(steps.destination)->GetMainBody(), "Inside"), QORResult::Ok);
            // Running both with and without this step shows that the new part is withdrawn even
            // when it already holds results.
            if (instantiated) steps.instantiate->Instantiate(steps.destination);
            ASSERT_EQ(assembly->GetChildren().Size(), 2);

            leave(steps);
            ASSERT_EQ(assembly->GetChildren().Size(), 1);
            EXPECT_EQ(assembly->GetChildren()[1], bystander);
        }
    }
}

TEST(Destination, AComponentStandsForItsPartAndASubassemblyOwnsTheNewOne) {
    const Plate plate;
    const auto assembly = NewAssembly();
    const auto component = QORIAProducts_var(assembly)->AddComponent(PrdGiveDocRootProduct(plate.Document()));
    const auto group = QORIAProducts_var(assembly)->AddNewComponent("Product", "Group");
    Steps steps{TemplateOfAPoint()};

    // Picking the same group twice must reuse the part made by the first pick, so the group has
    // one child and not two.
    ASSERT_EQ(steps.Pick(group), QORResult::Ok);
    ASSERT_EQ(steps.Pick(group), QORResult::Ok);
    EXPECT_EQ(group->GetChildren().Size(), 1);

    // A component that already has a part resolves to that part, so nothing new is made. Moving
    // there also removes the part made in the group, which is why the group ends up empty.
    ASSERT_EQ(steps.Pick(component), QORResult::Ok);
    EXPECT_EQ(steps.destination, plate.Part());
    EXPECT_TRUE(group->GetChildren().IsEmpty());
    steps.instantiate->Reset();
    // The two that remain are the plate's component and the group, both added by the test itself.
    EXPECT_EQ(assembly->GetChildren().Size(), 2);
}

TEST(Destination, NeedsAPartOrAnAssembly) {
    Steps steps{TemplateOfAPoint()};
    // An empty path fails without a word. This goes first because Pick keeps old messages: after
    // the next case the text would no longer be empty.
    EXPECT_EQ(steps.Pick(QORPathElement{}), QORResult::Fail);
    EXPECT_EQ(steps.Message(), "");

    EXPECT_EQ(steps.Pick(QORPathElement{PrdGiveDocRootProduct(Plate{}.Document())}), QORResult::Fail);
    EXPECT_EQ(steps.Message(), "There is no part here, and none can be made. Pick a part or an assembly.");
    EXPECT_EQ(steps.error.GetSeverity(), QORUdfSeverity::Fatal);
}

TEST(InsertionPlace, ARefusalSaysWhyAndChangesNothing) {
    const Plate plate;
    const auto point = Named(plate.PointAt(30, 30), "Spot");
    // The reference state is taken after the point is renamed, so the rename does not count as a
    // change.
    const std::string before = SnapshotOf(plate.Document());
    // An empty message stands for a silent refusal, with severity None; a text goes with severity
    // Error. Only the last row depends on what is being inserted, so its text names BossPad, while
    // the fourth and fifth are about the target.
    const struct {
        QORBaseUnknown_var target;
        QORUnicodeString mode;
        std::string message;
    } cases[]{
        {plate.pad, "Inside", ""},
        {plate.pad, "Before", ""},
        {nullptr, "After", ""},
        {plate.OriginPlane(), "After", "Nothing can be inserted there. Choose a body, a set or one of their features."},
        {point, "After", "Nothing can be inserted after Spot, since its set is not ordered. Insert inside the set."},
        {plate.inputs, "Inside", "BossPad cannot be inserted there (inside Inputs). Choose another place."},
    };
    Steps steps{BossTemplate()};
    for (const auto& [target, mode, message] : cases) {
        SCOPED_TRACE(mode.Utf8() + " " + QORAliasOf(target).Utf8());
        EXPECT_EQ(steps.InsertAt(target, mode), QORResult::Fail);
        EXPECT_EQ(steps.Message(), message);
        EXPECT_EQ(steps.error.GetSeverity(), message.empty() ? QORUdfSeverity::None : QORUdfSeverity::Error);
        EXPECT_EQ(SnapshotOf(plate.Document()), before);
        // The snapshot is compared separately from the current feature, which a refused call must
        // not move either.
        EXPECT_EQ(QORIPrtPart_var(plate.Part())->GetCurrentFeature(), plate.MainBody());
    }
}

TEST(InsertionPlace, WarnsOfWhatGoesElsewhereAndCutsALongListOfNames) {
    const BossModel model;
    const Plate plate;
    // The instantiation is created before the formula gets its long names, so the warning has to
    // read the name at the time of each call.
    Steps steps{BossTemplate(model)};
    const std::string warning = "These go to their usual place instead of the chosen one (After Plate):\n";
    // A list of 999 characters is shown whole. At 1000 it is cut to its first 299 characters
    // followed by " ...", so 303 characters are shown.
    for (const auto& [length, shownLength, cut] : {std::tuple{999, 999, ""}, {1000, 299, " ..."}}) {
        Named(model.boss.formula, std::string(length, 'x').c_str());
        EXPECT_EQ(steps.InsertAt(plate.pad, "After"), QORResult::Ok);
        EXPECT_EQ(steps.Message(), warning + std::string(shownLength, 'x') + cut);
        EXPECT_EQ(steps.error.GetSeverity(), QORUdfSeverity::Warning);
        EXPECT_EQ(QORIPrtPart_var(plate.Part())->GetCurrentFeature(), plate.pad);
    }
    // An accepted place makes its target the current feature. Reset must put back the one that was
    // current before, here the main body.
    steps.instantiate->Reset();
    EXPECT_EQ(QORIPrtPart_var(plate.Part())->GetCurrentFeature(), plate.MainBody());
}

TEST(InsertionPlace, InsideAFeatureMeansInsideItsSetUnlessThatIsPrivate) {
    const Plate plate;
    const auto owner = QORCreateFeature(plate.Container(), kApplicationsCatalog, "GeometricalFeatureWithASet");
    const auto set = QORCreateFeature(plate.Container(), kMechanicalCatalog, kWZMTool);
    // Only the owner is appended to the body. The set is reached through the owner's "Set"
    // attribute, so a child found in it later proves that the attribute was followed.
    QORIDescendants_var(plate.MainBody())->Append(owner);
    QORSpecAttribute{owner, "Set"}.SetSpecObject(set);
    Steps steps{TemplateOfAPoint()};

    ASSERT_EQ(steps.Propose(plate, owner), QORResult::Ok);
    EXPECT_EQ(steps.path.GetLeaf(), owner);
    EXPECT_EQ(steps.proposedMode, "Inside");
    ASSERT_EQ(steps.InsertAt(owner, "Inside"), QORResult::Ok);
    ASSERT_EQ(steps.instantiate->Instantiate(plate.Part()), QORResult::Ok);
    EXPECT_EQ(QORIDescendants_var(set)->GetNumberOfChildren(), 1);
    // The copy is withdrawn before the attribute changes, so the second half starts without a
    // placement.
    steps.instantiate->Reset();

    QORSpecAttribute{owner, "SetIsPrivate"}.SetBoolean(true);
    EXPECT_EQ(steps.InsertAt(owner, "Inside"), QORResult::Fail);
    // With the set private, "Inside" is refused when asked for and "After" is proposed for the
    // same feature.
    ASSERT_EQ(steps.Propose(plate, owner), QORResult::Ok);
    EXPECT_EQ(steps.proposedMode, "After");
}

TEST(DefaultPlace, IsInsideTheCurrentSetOrAfterTheCurrentFeature) {
    const BossModel model;
    Named(model.boss.formula, "Drill");
    const Plate plate;
    Steps steps{BossTemplate(model)};
    // A set that is current gets "Inside", a feature gets "After". The same Steps serves both
    // passes and the refusal below, so path and mode hold values that the refusal has to clear.
    for (const auto& [current, mode] : {std::pair{plate.MainBody(), "Inside"}, {plate.pad, "After"}}) {
        ASSERT_EQ(steps.Propose(plate, current), QORResult::Ok);
        EXPECT_EQ(steps.path, QORPathOf(current));
        EXPECT_EQ(steps.proposedMode, mode);
        // The start of the warning names the chosen place and so differs between the passes; the
        // end, with the formula's name, is the same.
        EXPECT_THAT(steps.Message(), EndsWith("):\nDrill"));
        EXPECT_EQ(steps.error.GetSeverity(), QORUdfSeverity::Warning);
    }

    EXPECT_EQ(steps.Propose(plate, plate.inputs), QORResult::Fail);
    EXPECT_EQ(steps.Message(), "BossPad cannot be inserted there (inside Inputs). Choose another place.");
    EXPECT_EQ(steps.error.GetSeverity(), QORUdfSeverity::Error);
    EXPECT_TRUE(steps.path.IsEmpty());
    EXPECT_EQ(steps.proposedMode, "");
}

TEST(DefaultPlace, FallsBackInSilenceOnTheOtherMode) {
    const Plate plate;
    Steps steps{QORPartModeller{}.AddBody("Tool")};
    // Asking for "Inside" outright is refused with a message. That establishes that the proposal
    // below has to fall back, and leaves a text that must not survive it.
    EXPECT_EQ(steps.InsertAt(plate.inputs, "Inside"), QORResult::Fail);
    EXPECT_EQ(steps.Message(), "Tool cannot be inserted there (inside Inputs). Choose another place.");

    ASSERT_EQ(steps.Propose(plate, plate.inputs), QORResult::Ok);
    EXPECT_EQ(steps.proposedMode, "After");
    EXPECT_EQ(steps.Message(), "");
}

TEST(InsertionPlace, KeepsTheCopiesMadeForTheDestinationWhileTheyWouldComeOutTheSame) {
    enum class Change { None, ContentsMoved, InputChosen, SourceEdited, CopyEdited };
    // In each row one thing happens between setting the destination and choosing the place. keeps
    // tells whether the first copies survive, and ratio is the value the final geometry must
    // follow: 0.75 where the template was edited, otherwise 0.5.
    const struct {
        const char* story;
        Change change;
        bool keeps;
        double ratio;
    } cases[] = {
        {"as they are", Change::None, true, 0.5},
        {"copies for a place are made otherwise", Change::ContentsMoved, false, 0.5},
        {"an input was chosen for them", Change::InputChosen, false, 0.5},
        {"the template was edited", Change::SourceEdited, false, 0.75},
        {"a copy was edited", Change::CopyEdited, false, 0.5},
    };
    for (const auto& [story, change, keeps, ratio] : cases) {
        SCOPED_TRACE(story);
        const QORIUdfFeature_var reference = ChainTemplate();
        // Declared ahead of the pick, because Pick already makes copies. The flag is on for the
        // ContentsMoved row alone.
        const QORLevelFlagOverride flag{QORMmrLevelManagerCommon::SET_USE_INSTANTIATE_FOR_DUPLICATION,
                                        change == Change::ContentsMoved};
        const QORPartModeller part;
        const auto set = part.AddSet(QORSetType::Unordered);
        const auto start = part.AddPoint({0, 0, 0});
        const auto end = part.AddPoint({0, 512, 0});
        Steps steps{reference};
        ASSERT_EQ(steps.Pick(part.Part()), QORResult::Ok);
        const QORIUdfInstantiatePrivate_var lists = steps.instantiate;
        // Holds the copies made by the pick, before any place is known, for comparison with the
        // list after InsertAt.
        QOROptionalObjects madeFirst;
        QOROptionalObjects sources;
        lists->GetDuplicationLists(madeFirst, sources);
        ASSERT_TRUE(madeFirst);
        if (change == Change::InputChosen) {
            ASSERT_EQ(steps.instantiate->SetNewInput(1, QORPathOf(start)), QORResult::Ok);
        }
        if (change == Change::SourceEdited)
            QORCke_GetParm(QOROrEmpty(reference->GetReferenceComponents())[1], "Ratio")->Valuate(ratio);
        if (change == Change::CopyEdited) QORIAlias_var((*madeFirst)[2])->SetAlias("Renamed");
        // Counted after the change and before the place is chosen, so the later comparison covers
        // InsertAt alone.
        const int members = part.Container()->ListMembers().Size();

        ASSERT_EQ(steps.InsertAt(set, kInsertInside), QORResult::Ok);
        QOROptionalObjects copies;
        lists->GetDuplicationLists(copies, sources);
        ASSERT_TRUE(copies);
        EXPECT_EQ(*copies == *madeFirst, keeps);
        // Handles to deleted copies turn null. At least one null is therefore expected when the
        // copies are replaced, and none when they are kept.
        EXPECT_EQ(std::ranges::all_of(*madeFirst, [](const auto& copy) { return copy != nullptr; }), keeps);
        // Replacing must not pile up: the old copies leave the container as the new ones arrive,
        // and the count stays equal.
        EXPECT_EQ(part.Container()->ListMembers().Size(), members);

        ASSERT_EQ(steps.instantiate->SetNewInput(1, QORPathOf(start)), QORResult::Ok);
        ASSERT_EQ(steps.instantiate->SetNewInput(2, QORPathOf(end)), QORResult::Ok);
        ASSERT_EQ(steps.instantiate->Instantiate(steps.destination), QORResult::Ok);
        EXPECT_EQ(steps.instantiate->EndInstantiate(), QORResult::Ok);
        // The set already holds the start and end points, to which the ten copies of the chain are
        // added, giving 12.
        EXPECT_EQ(QORIDescendants_var(set)->GetNumberOfChildren(), 2 + 10);
        part.Part()->Update();
        // Positions are valid only after the update above. In the edited row, copies still made
        // with ratio 0.5 would miss the point computed with 0.75.
        EXPECT_LT((PositionOf(copies->Last()) - Chain::LastPoint({0, 0, 0}, {0, 512, 0}, ratio)).Norm(), 1e-9);
        EXPECT_TRUE(IsConsistent(part.Document()));
    }
}

TEST(InsertionPlace, CopiesAgainWhenTheTemplateHasChangedSinceTheDestinationWasSet) {
    const QORPartModeller library;
    library.AddSet(QORSetType::Unordered);
    const auto first = library.AddPoint({1, 2, 3});
    const auto second = library.AddPoint({4, 5, 6});
    const QORIUdfFeature_var marks = QORTemplateDefinition::CopyTemplate("Marks", {first, second}).Reference();
    const QORPartModeller part;
    const auto set = part.AddSet(QORSetType::Unordered);
    Steps steps{marks};
    ASSERT_EQ(steps.Pick(part.Part()), QORResult::Ok);
    // The template shrinks from two points to one after the pick has copied both. Reusing those
    // copies would give two results, the first at 1, 2, 3.
    ASSERT_EQ(marks->SetComponents(QORListValQORBaseUnknown_var{second}), QORResult::Ok);

    ASSERT_EQ(steps.InsertAt(set, kInsertInside), QORResult::Ok);
    QOROptionalObjects copies;
    QOROptionalObjects sources;
    QORIUdfInstantiatePrivate_var(steps.instantiate)->GetDuplicationLists(copies, sources);
    ASSERT_TRUE(copies);
    ASSERT_EQ(copies->Size(), 1);
    EXPECT_THAT(PositionOf((*copies)[1]), IsAt(4, 5, 6));
}

TEST(InsertionPlace, CopiesAgainWhenAComponentOrAnInputHasBeenDeletedSinceTheDestinationWasSet) {
    // 1 and 10 delete that point of the chain; 0 deletes its start input instead.
    for (const int deleted : {1, 10, 0}) {
        SCOPED_TRACE(deleted);
        const Chain chain;
        const QORPartModeller part;
        const auto set = part.AddSet(QORSetType::Unordered);
        const auto start = part.AddPoint({0, 0, 0});
        const auto end = part.AddPoint({0, 512, 0});
        Steps steps{ChainTemplate(chain)};
        ASSERT_EQ(steps.Pick(part.Part()), QORResult::Ok);
        (deleted == 0 ? chain.start : chain.points[deleted])->Remove();

        ASSERT_EQ(steps.InsertAt(set, kInsertInside), QORResult::Ok);
        int inputs = 0;
        // Inputs are counted until the first number that has none. Deleting point 10 leaves both
        // inputs, while deleting point 1 or the start leaves one.
        for (int number = 1; steps.instantiate->GetOldInput(number); ++number) ++inputs;
        EXPECT_EQ(inputs, deleted == 10 ? 2 : 1);
        for (int number = 1; number <= inputs; ++number)
            steps.instantiate->SetNewInput(number, QORPathOf(number == inputs ? end : start));
        ASSERT_EQ(steps.instantiate->Instantiate(steps.destination), QORResult::Ok);
        ASSERT_EQ(steps.instantiate->EndInstantiate(), QORResult::Ok);
        // A deleted point means one copy fewer, but a deleted input leaves all ten. For 10 the set
        // therefore holds 2 + 9 = 11 children.
        const int copies = deleted == 0 ? 10 : 9;
        EXPECT_EQ(QORIDescendants_var(set)->GetNumberOfChildren(), 2 + copies);
        // Searching the whole container finds copies outside the set as well, so leftovers of the
        // first copying would raise this number.
        EXPECT_EQ(part.Container()->FindByType(kPointBetween).Size(), copies);
        EXPECT_THAT(SnapshotOf(part.Document()), testing::Not(testing::HasSubstr("(far)")));
    }
}

TEST(InsertionPlace, ARefusedPlacementLeavesNothingEvenWhileAHandleIsHeld) {
    // This handle outlives the failed placement, so the undoing cannot depend on the last handle
    // being released.
    const QORIUdfInstantiate_var held = BossTemplate();
    const Plate plate;
    const std::string before = SnapshotOf(plate.Document());
    EXPECT_THROW(QORTemplatePlacement(held, plate.inputs), QORError);
    EXPECT_EQ(SnapshotOf(plate.Document()), before);
}

}  // namespace
