/*
 * Checks how a user feature is defined, how its outputs are kept, and what survives when it is
 * edited. An edit saves the present state with `PrepareEdit`, writes a new definition, and puts
 * roles, outputs, type and published parameters back with `RemapAfterEdit`; what cannot be put
 * back is told in one warning. Some tests run the whole edit through `Edit`, others take the steps
 * one by one to repeat, damage or interrupt them. Feature counts, snapshots and `IsConsistent`
 * show whether an edit left anything behind in the document.
 */
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "build/PlacedFeatures.h"
#include "mechanical/QORIMf3DAxisSystem.h"
#include "runtime/QORFaultSwitch.h"
#include "runtime/QORLevelFlags.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "support/Snapshot.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORTemplatePlacement.h"
#include "view/QORApplicationFrame.h"
#include "view/QORINavigateObject.h"
#include "view/QORIVisProperties.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Features = QORListValQORISpecObject_var;
using Texts = QORListValQORUnicodeString;

// A reference without outputs gives an empty list here, so tests can compare names without asking
// first whether there are any.
std::vector<std::string> OutputNamesOf(const QORIUdfFeatureUser_var& reference) {
    QOROptionalObjects outputs;
    reference->GetOutputs(outputs);
    return NamesOf(QOROrEmpty(outputs));
}

// Taken before and after an edit, this count reveals copies or saved data that were not cleaned
// up.
int FeatureCountOf(const QORPartModeller& part) { return part.Container()->ListMembers().Size(); }

/// Begins an edit as the edit command does, and answers the features to define the user feature from again.
QORListValQORISpecObject_var PrepareEdit(const QORIUdfFeatureUserEdit_var& edit) {
    QOROptionalObjects sources;
    QORUnicodeString gone;
    edit->GetSourceComponents(sources, gone);
    EXPECT_EQ(edit->PrepareEdit(), QORResult::Ok);
    // The sources must be present, as they are dereferenced without a check. Objects that are not
    // features are left out of the answer.
    return QORThoseAnswering<QORISpecObject>(*sources);
}

// The picks are given out of order on purpose. The line comes before the point and the axis system
// last, whatever the order of picking.
TEST(UserFeatureDefinition, ProposesTheShownElementsByFallingDimension) {
    const Chain chain{{}, 2};
    const auto point = Named(chain.points[1], "Point");
    const auto hidden = Named(chain.points[2], "Hidden");
    const auto line = Named(chain.part.AddLine(point, hidden), "Line");
    const auto axes = Named(chain.part.AddAxisSystem(point), "Axes");
    QORIVisProperties_var(hidden)->SetShowAttr(QORShowAttr::Hidden);
    const auto proposedFor = [](const Features& picks) {
        return OutputNamesOf(QORTemplateDefinition::UserFeature("Feature", picks).Reference());
    };

    // A hidden element is passed over while shown ones are there, but is proposed when it is the
    // only one.
    EXPECT_THAT(proposedFor({point, hidden, axes, line}), ElementsAre("Line", "Point", "Axes"));
    EXPECT_THAT(proposedFor({hidden}), ElementsAre("Hidden"));
    // With the flag off, an axis system among the components leaves the user feature without any
    // proposed output, even though "Point" alone would give one.
    const QORLevelFlagOverride level{QORUdfLevelManager::USERFEATURE_AXISSYSTEM, false};
    const auto reference = QORTemplateDefinition::UserFeature("Feature", {point}).Reference();
    reference->SetComponents(Features{point, axes});
    EXPECT_THAT(OutputNamesOf(reference), IsEmpty());
}

// `QORResult::False` is neither `Ok` nor `Fail`: the definition was written, and the caller learns
// that the copied axis system was the current one. The copy gives that state up, while the
// original keeps it.
TEST(UserFeatureDefinition, TellsWhenItsCopyOfAnAxisSystemWasCurrent) {
    const Chain chain{{}, 1};
    const QORIMf3DAxisSystem_var axes = chain.part.AddAxisSystem(chain.start);
    const auto reference = ChainFeature(chain);
    axes->SetCurrent(true);
    EXPECT_EQ(reference->SetComponents(Features{axes}), QORResult::False);
    EXPECT_FALSE(QORIMf3DAxisSystem_var(QORSpecAttribute(reference, strUdfComponents).GetSpecObject())->IsCurrent());
    EXPECT_TRUE(axes->IsCurrent());
}

// The user feature is given the template itself and not its components. Roles of inputs and the
// published parameter then come from the template, with no naming in this test.
TEST(UserFeatureDefinition, TakesOverTheRolesOfACopyTemplatePickedWhole) {
    const auto reference = QORTemplateDefinition::UserFeature("Boss", {BossTemplate()}).Reference();
    EXPECT_THAT(PresentedRolesOf(reference).value(), ElementsAre("Support", "Centre"));
    EXPECT_THAT(PublishedRolesOf(reference), ElementsAre("Height"));
    EXPECT_THAT(OutputNamesOf(reference), ElementsAre("BossPocket"));
}

TEST(UserFeatureDefinition, WritingAgainReplacesEverything) {
    const Chain chain{{}, 2};
    const auto reference =
        QORTemplateDefinition::UserFeature("Chain", chain.points).Publish(chain.Ratio(), "Ratio").Reference();
    // Counted after publishing, so it includes the copy made for "Ratio". Writing the components
    // again does not publish, which is why one feature fewer is expected below, in both rounds.
    const int count = FeatureCountOf(chain.part);
    const auto outputs = OutputNamesOf(reference);

    for (const bool fromItsOwnComponents : {false, true}) {
        SCOPED_TRACE(fromItsOwnComponents);
        // The second round hands the reference its own copies. They are read before
        // `SetComponents` begins to replace them, and the sources must still turn out to be the
        // original points.
        reference->SetComponents(fromItsOwnComponents ? QORSpecAttribute{reference, strUdfComponents}.GetSpecObjects()
                                                      : chain.points);
        const auto start = std::to_string(chain.start->GetTag());
        const auto end = std::to_string(chain.end->GetTag());
        // Three entries for two inputs: the tag of the end point stands twice, since an input has
        // an entry for each use and not one for each object.
        EXPECT_THAT(QORSpecAttribute(reference, strUdfInputsRoleTable).GetStrings(),
                    ElementsAre("UdfInputSpec1-0#" + start, "UdfInputSpec2-0#" + end, "UdfInputSpec3-0#" + end));
        QOROptionalObjects sources;
        QORUnicodeString gone;
        QORIUdfFeatureUserEdit_var(reference)->GetSourceComponents(sources, gone);
        EXPECT_THAT(*sources, ElementsAre(chain.points[1], chain.points[2]));
        EXPECT_EQ(OutputNamesOf(reference), outputs);
        EXPECT_EQ(FeatureCountOf(chain.part), count - 1) << "all but the copy of the published parameter";
        EXPECT_TRUE(IsConsistent(chain.part.Document()));
    }
}

TEST(UserFeatureEdit, KeepsRolesOutputsParametersAndOrderAndLeavesNothingBehind) {
    const QORApplicationFrame frame;
    const Chain chain;
    Named(chain.points[1], "First");
    Named(chain.points[2], "Second");
    const auto reference = ChainFeature(chain);
    const QORIUdfFeatureUser_var user = reference;
    // "Second" is made the main output and "First" a further one, the reverse of their order in
    // the chain, so an edit that merely proposed the outputs anew would be noticed.
    user->SetOutput(1, chain.points[2]);
    user->AddOutput(chain.points[1]);
    user->SetOutputRole(2, "Middle");
    user->SetType("Approach");
    QORIIcon_var(reference)->SetIconName("I_Chain");
    // Turns the order "Start", "End" around. The expected "End", "Start" after each edit can then
    // only come from the saved order.
    QORIUdfFeaturePrivate_var(reference)->SwapOrderedInputsPosition(1, 2);
    const int count = FeatureCountOf(chain.part);

    // The second edit starts from what the first one restored, so a loss that shows only after a
    // full round is found too. The count must be the same both times.
    for (const int version : {1, 2}) {
        Edit(reference);
        QORUnicodeString role;
        QORUnicodeString type;
        user->GetOutputRole(2, role);
        user->GetType(type);
        EXPECT_THAT(OutputNamesOf(reference), ElementsAre("Second", "First"));
        EXPECT_EQ(role, "Middle");
        EXPECT_EQ(type, "Approach");
        EXPECT_EQ(QORIconNameOf(reference), "I_Chain");
        EXPECT_THAT(PresentedRolesOf(reference).value(), ElementsAre("End", "Start"));
        EXPECT_THAT(PublishedRolesOf(reference), ElementsAre("Ratio"));
        EXPECT_EQ(QORIUdfFeatureUserEdit_var(reference)->GetVersion(), version);
        EXPECT_EQ(FeatureCountOf(chain.part), count);
        EXPECT_TRUE(IsConsistent(chain.part.Document()));
    }
    EXPECT_THAT(frame.GetShown(), IsEmpty());

    // A chain without points provides just a start, an end and a set to place into. Inputs and
    // parameter are found by role, so the placement shows that the restored roles still lead to
    // the right objects.
    const Chain target{{}, 0};
    QORTemplatePlacement placement{reference, target.set};
    placement.SetInput("Start", target.start).SetInput("End", target.end).SetParameter("Ratio", 0.25);
    EXPECT_THAT(PositionOf(placement.Finish().Last()), IsAt(640, 0, 0));
}

TEST(UserFeatureEdit, AFaceKeepsItsRoleAlsoAfterAnEditThatWasBegunTwice) {
    const QORApplicationFrame frame;
    const BossModel model{BossModel::On::Face};
    const auto reference = BossFeature(model);
    const int count = FeatureCountOf(model.plate);
    const QORIUdfFeatureUserEdit_var edit = reference;

    // This first edit is begun but never finished with a remap. The definition then gets the new
    // roles "Floor" and "Axis", and the edit below must save these and not bring back the ones
    // stored here.
    edit->PrepareEdit();
    QORTemplateDefinition{reference}
        .Define(model.boss.Features())
        .NameInput(model.support, "Floor")
        .NameInput(model.centre, "Axis")
        .Publish(model.boss.Height(), "Height");
    Edit(reference);
    EXPECT_THAT(PresentedRolesOf(reference).value(), ElementsAre("Floor", "Axis"));
    EXPECT_THAT(frame.GetShown(), IsEmpty());
    EXPECT_EQ(FeatureCountOf(model.plate), count);
    EXPECT_TRUE(IsConsistent(model.plate.Document()));
    EXPECT_NEAR(model.plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);

    // The restored roles must also work in another part. The boss placed there has its height set
    // to 12, while the edited one keeps its volume for 8.
    const Plate plate;
    const auto centre = plate.PointAt(30, 30);
    QORTemplatePlacement{reference, plate.Part()}
        .SetInput("Floor", plate.TopFace())
        .SetInput("Axis", centre)
        .SetParameter("Height", 12.0)
        .Finish();
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(12), 1e-6);
}

TEST(UserFeatureEdit, NamesAllThatWasLostInOneWarning) {
    const Chain chain{{}, 3};
    const auto reference = ChainFeature(chain);
    QORIUdfFeatureUser_var(reference)->AddOutput(Named(chain.points[1], "First"));
    const QORApplicationFrame frame;

    // Leaving out the first point makes it an input of the second. It gets its own name as role,
    // while "Start" is no longer used and loses its role. "First" can no longer be an output, as
    // it now lies outside the definition.
    Edit(reference, {chain.points[2], Named(chain.points[3], "Last")});
    ASSERT_EQ(frame.GetShown().size(), 1U);
    EXPECT_EQ(frame.GetShown()[0].style, QORDlgNotify::Style::Warning);
    // The whole text is compared, so the order of the three lists and the single dialog are part
    // of what is promised.
    EXPECT_EQ(frame.GetShown()[0].text,
              "Not all could be carried over to the new definition. Set the rest by hand.\n"
              "These inputs are no longer there, and have lost their roles:\nStart\n"
              "These outputs could not be set again:\nFirst\n"
              "These parameters could not be published again:\nRatio\n");
    EXPECT_THAT(PresentedRolesOf(reference).value(), UnorderedElementsAre("First", "End"));
    EXPECT_THAT(OutputNamesOf(reference), ElementsAre("Last"));
    EXPECT_THAT(PublishedRolesOf(reference), ElementsAre());
    EXPECT_TRUE(IsConsistent(chain.part.Document()));
}

TEST(UserFeatureEdit, ReportsDeletedSourcesAndInputs) {
    const Chain chain{{}, 3};
    Named(chain.points[1], "First");
    Named(chain.points[3], "Last");
    const auto reference = ChainFeature(chain);
    QORIUdfFeatureUser_var(reference)->AddOutput(Named(chain.points[2], "Second"));
    // The last point was the main output. Its removal leaves two sources and its name in `gone`,
    // one name to a line.
    chain.points[3]->Remove();

    QOROptionalObjects sources;
    QORUnicodeString gone;
    QORIUdfFeatureUserEdit_var(reference)->GetSourceComponents(sources, gone);
    EXPECT_THAT(NamesOf(*sources), ElementsAre("First", "Second"));
    EXPECT_EQ(gone, "Last\n");

    // The first point is moved to another start before the old one is removed, so the chain itself
    // stays whole and just the input of the reference is lost.
    QORIReplace_var(chain.points[1])->Replace({}, chain.part.AddPoint({1, 2, 3}), chain.start);
    chain.start->Remove();
    const QORApplicationFrame frame;
    Edit(reference);
    ASSERT_EQ(frame.GetShown().size(), 1U);
    // A deleted input is told as "Role Start", whereas one that still exists is told as "Start".
    // Since the text ends there, no outputs or parameters were reported as lost.
    EXPECT_THAT(frame.GetShown()[0].text.Utf8(), testing::EndsWith("roles:\nRole Start\n"));
    // With the last point gone, "Second" becomes the main output. It was a further output before,
    // and must not be added again as one.
    EXPECT_THAT(OutputNamesOf(reference), ElementsAre("Second"));
}

TEST(UserFeatureEdit, AnOutputThatTakesTheMainOnesPlaceIsNotThereTwice) {
    const Chain chain{{}, 2};
    const auto reference = ChainFeature(chain);
    QORIUdfFeatureUser_var(reference)->AddOutput(Named(chain.points[1], "First"));
    // The new definition has one point, which becomes the main output by itself. The saved further
    // output is the same point and has to be dropped without a second entry.
    Edit(reference, {chain.points[1]});
    EXPECT_THAT(OutputNamesOf(reference), ElementsAre("First"));
}

// A number cannot be set while there is no version yet. `kNextVersion` starts at 1, after which 5
// is accepted, and a remap adds one to give 6, here even without a prepared edit.
TEST(UserFeatureEdit, AVersionExistsOnceItIsAskedForOrRaised) {
    const QORIUdfFeatureUserEdit_var edit = ChainFeature();
    EXPECT_EQ(edit->SetVersion(5), QORResult::Fail);
    EXPECT_EQ(edit->SetVersion(QORIUdfFeatureUserEdit::kNextVersion), QORResult::Ok);
    EXPECT_EQ(edit->GetVersion(), 1);
    EXPECT_EQ(edit->SetVersion(5), QORResult::Ok);
    EXPECT_EQ(edit->RemapAfterEdit(), QORResult::Ok);
    EXPECT_EQ(edit->GetVersion(), 6);
}

TEST(UserFeatureEdit, ASecondRemapPutsTheSavedRolesOntoADefinitionMadeAnewAgain) {
    const QORApplicationFrame frame;
    const Chain chain;
    const auto reference = ChainFeature(chain);
    QOREUdfFeatureCommon{reference}.SetInputRole(1, "From");
    const QORIUdfFeatureUserEdit_var edit = reference;
    // The edit is prepared once, but remapped twice. The first remap must therefore leave the
    // saved roles in place, because `Define` wipes them from the reference again in the second
    // round.
    const auto picks = PrepareEdit(edit);
    for (const int version : {1, 2}) {
        SCOPED_TRACE(version);
        QORTemplateDefinition{reference}.Define(picks);
        EXPECT_EQ(edit->RemapAfterEdit(), QORResult::Ok);
        EXPECT_EQ(QOREUdfFeatureCommon{reference}.GetInputRole(1), "From");
        EXPECT_EQ(edit->GetVersion(), version);
    }
    EXPECT_THAT(frame.GetShown(), IsEmpty());
}

TEST(UserFeatureEdit, AReferenceThatLostItsOutputsIsEditedWithItsRolesTypeAndParameters) {
    const BossModel model;
    const auto reference = BossFeature(model);
    QOREUdfFeatureCommon{reference}.SetInputRole(2, "Middle");
    const QORIUdfFeatureUser_var user = reference;
    user->SetType("Bossy");
    // Roles, type and published parameter are kept apart from the outputs, so they can still be
    // saved. The main output is then proposed anew from the features.
    QORISpecAttrAccess_var(reference)->RemoveAttribute(strUdfOutputs);
    const QORApplicationFrame frame;
    Edit(reference);
    EXPECT_THAT(PublishedRolesOf(reference), ElementsAre("Height"));
    EXPECT_EQ(QOREUdfFeatureCommon{reference}.GetInputRole(2), "Middle");
    QORUnicodeString type;
    user->GetType(type);
    EXPECT_EQ(type, "Bossy");
    EXPECT_THAT(OutputNamesOf(reference), ElementsAre("BossPocket"));
    EXPECT_TRUE(IsConsistent(model.plate.Document()));
}

/// A chain of three points as a user feature of the older kind, whose further outputs "Near" and "Far" are its first
/// and second points.
struct OlderChain {
    OlderChain() {
        // Output 1 is the main one, made by the definition, so the further outputs added here are
        // numbers 2 and 3.
        user->AddOutput(chain.points[1]);
        user->AddOutput(chain.points[2]);
        user->SetOutputRole(2, "Near");
        user->SetOutputRole(3, "Far");
    }

    std::vector<std::string> Roles() const {
        std::vector<std::string> roles;
        // Starts at 2 to leave out the main output. An output whose object is gone still counts,
        // so the numbers behind it do not shift.
        for (int number = 2; number <= static_cast<int>(OutputNamesOf(user).size()); ++number) {
            QORUnicodeString role;
            user->GetOutputRole(number, role);
            roles.push_back(role.Utf8());
        }
        return roles;
    }

    // These members are built in the order of declaration, each from the one before, and all
    // before the body of the constructor uses them. Changing the order would read a member that is
    // not yet built.
    Chain chain{{}, 3};
    QORIUdfFeature_var reference = ChainFeature(chain);
    QORIUdfFeatureUser_var user = reference;
};

// Removing the object of an output leaves an empty entry, and not a shorter list. Outputs 2 and 3
// keep their numbers and with them their roles.
TEST(UserFeatureOutputs, KeepEachOutputAtItsPlaceOnceTheMainOneIsGone) {
    const OlderChain older;
    QOROptionalObjects before;
    older.user->GetOutputs(before);
    QORISpecObject_var(Given(before)[1])->Remove();
    QOROptionalObjects outputs;
    older.user->GetOutputs(outputs);
    ASSERT_EQ(QOROrEmpty(outputs).Size(), 3);
    EXPECT_FALSE(Given(outputs)[1]);
    EXPECT_EQ(Given(outputs)[3], Given(before)[3]);
    EXPECT_EQ(older.Roles(), (std::vector<std::string>{"Near", "Far"}));
}

TEST(UserFeatureOutputs, EachKeepsItsRoleOnceTheOutputFeatureOfAnotherIsGone) {
    const OlderChain older;
    QOROptionalObjects before;
    older.user->GetOutputs(before);
    const QORBaseUnknown_var far = Given(before)[3];
    // This list holds the further outputs without the main one, so its first entry belongs to
    // "Near". Here the output itself goes, and "Far" moves from number 3 to 2 but has to keep its
    // own role.
    QORSpecAttribute{older.reference, strUdfOutputsElts}.GetSpecObject(1)->Remove();
    EXPECT_EQ(older.Roles(), (std::vector<std::string>{"Far"}));
    EXPECT_EQ(older.user->SetOutputRole(2, "Farther"), QORResult::Ok);
    EXPECT_EQ(older.Roles(), (std::vector<std::string>{"Farther"}));
    EXPECT_EQ(older.user->RemoveOutput(far), QORResult::Ok);
    EXPECT_EQ(QORSpecAttribute(older.reference, strUdfOutputsRole).GetListSize(), 1);
}

// `gone` counts outputs with the main one as 1. Losing the object of output 2 costs its role
// "Near" and is told, while "Far" moves up with its role.
TEST(UserFeatureEdit, KeepsEachOutputWhoseInternalFeatureWasGoneOrNamesIt) {
    const struct {
        int gone;
        /// Those of the further outputs.
        std::vector<std::string> roles;
        /// Empty when nothing is to be told.
        std::string told;
    } cases[] = {
        // The new definition makes its own main output; the further ones keep their places and roles.
        {1, {"Near", "Far"}, ""},
        {2, {"Far"}, "These outputs could not be set again:\nNear\n"},
    };
    for (const auto& [gone, roles, told] : cases) {
        SCOPED_TRACE(gone);
        const OlderChain older;
        const std::string shown = EditOnceAnInternalOutputIsGone(older.reference, gone, older.chain.points);
        EXPECT_EQ(older.Roles(), roles);
        // Both branches need a common type, so the matcher for an empty text is wrapped
        // explicitly; the other one converts to it.
        EXPECT_THAT(shown, told.empty() ? testing::Matcher<std::string>(IsEmpty()) : testing::HasSubstr(told));
        EXPECT_TRUE(IsConsistent(older.chain.part.Document()));
    }
}

TEST(UserFeatureEdit, ASecondRemapNamesTheFaceRoleThatItCanNoLongerMap) {
    const QORApplicationFrame frame;
    const BossModel model{BossModel::On::Face};
    const auto reference = BossFeature(model);
    const QOREUdfFeatureCommon common{reference};
    const int face = common.GetInputPos("Support");
    // Position 0 means that no input has this role, and renaming would then make no sense, so the
    // test stops here.
    ASSERT_NE(face, 0);
    common.SetInputRole(face, "Ground");
    const QORIUdfFeatureUserEdit_var edit = reference;
    const auto picks = PrepareEdit(edit);
    QORTemplateDefinition{reference}.Define(picks);
    edit->RemapAfterEdit();
    EXPECT_NE(common.GetInputPos("Ground"), 0);
    EXPECT_THAT(frame.GetShown(), IsEmpty());

    // Defined again from the same picks without a new `PrepareEdit`. Roles of points survive this,
    // but the face can no longer be matched to its input, so its role has to be named in a warning
    // and not vanish silently.
    QORTemplateDefinition{reference}.Define(picks);
    edit->RemapAfterEdit();
    ASSERT_EQ(frame.GetShown().size(), 1U);
    EXPECT_THAT(frame.GetShown()[0].text.Utf8(), testing::HasSubstr("lost their roles:\nGround\n"));
}

TEST(UserFeatureEdit, AReferenceThatLostADefinitionAttributeIsDefinedWholeAgainAndPlaces) {
    for (const char* attribute :
         {"UdfShapeFeature", "UdfComponentsTable", "UdfComponents", "UdfInputsRole", "UdfInputsRoleTable",
          "UdfOutputsRole", "UdfOutputs", "UdfOrderedInputs", "UdfOutputsElts", "UdfShapeIn", "UdfShapeOut"}) {
        SCOPED_TRACE(attribute);
        const BossModel model;
        const auto reference = BossFeature(model);
        QORISpecAttrAccess_var(reference)->RemoveAttribute(attribute);
        const QORApplicationFrame frame;
        // The features are passed in directly, so the edit does not depend on what the reference
        // can still tell about its sources once an attribute is gone.
        EXPECT_NO_THROW(Edit(reference, model.boss.Features()));
        int inputs = 0;
        QOREUdfFeatureCommon{reference}.GetInputsNumber(inputs);
        EXPECT_EQ(inputs, 2);
        // With the role list, the roles were lost before the edit: the inputs take their default roles.
        if (std::string_view{attribute} == "UdfInputsRole") continue;
        const Plate plate;
        EXPECT_NO_THROW(PlaceBoss(reference, plate));
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-4);
    }
}

TEST(UserFeatureEdit, AfterAnOutputFeatureWentKeepsTheOtherWithItsRole) {
    const OlderChain older;
    // Unlike the test of the outputs alone, this runs a whole edit afterwards. "Near" must not
    // return, and "Far" must not take over the role of the entry that went.
    QORSpecAttribute{older.reference, strUdfOutputsElts}.GetSpecObject(1)->Remove();
    Edit(older.reference, older.chain.points);
    EXPECT_EQ(older.Roles(), (std::vector<std::string>{"Far"}));
}

TEST(UserFeatureEdit, WhoseNewDefinitionCannotBeWrittenKeepsTheFormerOne) {
    // Runs with the flag in both states, since either kind of user feature must fall back on its
    // former definition.
    for (const bool newer : {false, true}) {
        SCOPED_TRACE(newer);
        const QORLevelFlagOverride level{QORUdfLevelManager::NEW_USERFEATURE, newer};
        const BossModel model;
        const auto reference = BossFeature(model);
        QOREUdfFeatureCommon{reference}.SetInputRole(2, "Middle");
        // Taken before the edit is prepared. The later comparison thus covers the half-written
        // definition and also what `PrepareEdit` stored.
        const std::string before = SnapshotOf(model.plate.Document());
        const QORIUdfFeatureUserEdit_var edit = reference;
        const auto picks = PrepareEdit(edit);
        const std::string error = ErrorOf([&] {
            // The fault lives as long as the lambda's body, so it strikes the definition and is
            // over before the remap has to restore the document.
            const QORFaultOverride fault{QORFaultSite::FeatureCreation, 1};
            QORTemplateDefinition{reference}.Define(picks);
        });
        EXPECT_EQ(error, "The feature creation was made to fail.");
        const QORApplicationFrame frame;
        // Falling back counts as success for the caller. The user learns of it from the one
        // warning.
        EXPECT_EQ(edit->RemapAfterEdit(), QORResult::Ok);
        ASSERT_EQ(frame.GetShown().size(), 1U);
        EXPECT_THAT(frame.GetShown()[0].text.Utf8(), testing::HasSubstr("keeps the definition that it had"));
        EXPECT_EQ(SnapshotOf(model.plate.Document()), before);
        EXPECT_TRUE(IsConsistent(model.plate.Document()));

        // Edited again, it is defined anew from the same features, with its roles.
        QORTemplateDefinition{reference}.Define(PrepareEdit(edit));
        EXPECT_EQ(edit->RemapAfterEdit(), QORResult::Ok);
        EXPECT_EQ(QOREUdfFeatureCommon{reference}.GetInputRole(2), "Middle");
        EXPECT_TRUE(IsConsistent(model.plate.Document()));
        if (newer) continue;
        const Plate plate;
        // No height is set, so the boss is placed with its default of 8. The renamed role "Middle"
        // has to lead to the centre point after the failed and the repeated edit.
        QORTemplatePlacement{reference, plate.MainBody()}
            .SetInput("Support", plate.TopPlane())
            .SetInput("Middle", plate.PointAt(30, 30))
            .Finish();
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
    }
}

}  // namespace
