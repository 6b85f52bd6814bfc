/*
 * Checks the user feature that the factory makes while NEW_USERFEATURE is on, a kUserFeatureSpec
 * which holds copies of its components, parameters and outputs under itself. The tests define one
 * from the sample boss or chain, then work on its outputs, inputs, parameters and modes through
 * the user feature interfaces. Output 1 is the main output and follows rules of its own; further
 * outputs carry roles that have to survive an edit. The flag must be on before the feature is
 * created, which the helper structs ensure by the order of their members. Some tests run with the
 * flag off as well, to set the older kind beside the newer one.
 */
#include <functional>

#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "feature/QORIDescendants.h"
#include "feature/QORStartUp.h"
#include "mechanical/QORIMf3DAxisSystem.h"
#include "runtime/QORLevelFlags.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "support/Snapshot.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"
#include "view/QORApplicationFrame.h"
#include "view/QORIVisProperties.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The order of the members matters, as they are built from top to bottom: the flag must be on
// before BossFeature runs, or the reference would be of the older kind. Being declared first, it
// is also the last to be undone.
struct NewerBoss {
    QORLevelFlagOverride level{QORUdfLevelManager::NEW_USERFEATURE, true};
    BossModel model;
    QORIUdfFeature_var reference = BossFeature(model);
};

QORListValQORUnicodeString InputRolesOf(const QORIUdfFeature_var& reference) {
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    reference->GetListInputs(inputs, roles);
    return QOROrEmpty(roles);
}

TEST(NewerUserFeature, DeclaresEachInputAsAUserInputAndHasTheLastSolidAsMainResult) {
    const NewerBoss boss;
    ASSERT_TRUE(QORISpecObject_var(boss.reference).IsAKindOf(kUserFeatureSpec));
    EXPECT_THAT(InputRolesOf(boss.reference), ElementsAre("Support", "Centre"));
    // Each entry of the role table begins with the type of the input that it declares. No separate
    // order attribute is set, because a swap acts on the role list itself.
    for (const auto& entry : QORSpecAttribute{boss.reference, strUdfInputsRoleTable}.GetStrings())
        EXPECT_TRUE(entry.StartsWith("UserInputSpec")) << entry;
    EXPECT_FALSE((QORSpecAttribute{boss.reference, strUdfOrderedInputs}.TestAttributeValue()));
    EXPECT_THAT(PublishedRolesOf(boss.reference), ElementsAre("Height"));
    // What is published is the reference's own copy; the part's parameter keeps its name.
    QOROptionalObjects published;
    boss.reference->GetParameters(published);
    EXPECT_TRUE(QORISpecObject_var(QOROrEmpty(published)[1])->IsUnder(boss.reference));
    const QORISpecObject_var inPart = boss.model.boss.Height();
    const QORUnicodeString name = inPart->GetName();
    // The part's parameter serves as the key to the published copy: the role goes to the copy, and
    // the name of the parameter in the part stays as it was.
    EXPECT_EQ(boss.reference->SetParameterRole(inPart, "Tall"), QORResult::Ok);
    EXPECT_THAT(PublishedRolesOf(boss.reference), ElementsAre("Tall"));
    EXPECT_EQ(inPart->GetName(), name);

    const QORIUdfFeatureUser_var user = boss.reference;
    QOROptionalObjects outputs;
    user->GetOutputs(outputs);
    ASSERT_EQ(QOROrEmpty(outputs).Size(), 1);
    // The output is a feature inside the reference, not the solid in the part from which it was
    // made.
    EXPECT_TRUE(QORISpecObject_var(Given(outputs)[1])->IsUnder(boss.reference));
    QORUnicodeString role;
    EXPECT_EQ(user->GetOutputRole(1, role), QORResult::Ok);
    EXPECT_EQ(role, "Main result");
    // The role of the main output is fixed. The answer is False here, not Fail, so a caller that
    // tests for Fail alone would miss the refusal.
    EXPECT_EQ(user->SetOutputRole(1, "Other"), QORResult::False);
    EXPECT_EQ(user->RemoveOutput(Given(outputs)[1]), QORResult::Fail);
    EXPECT_EQ(user->AddOutput(Given(outputs)[1]), QORResult::Fail);
    EXPECT_EQ(user->AddOutput(boss.model.boss.pad), QORResult::InvalidArgument) << "only the main output is a solid";
    // Starts at 7 to show that the call writes 0 although it answers NotImplemented.
    int count = 7;
    EXPECT_EQ(user->GetConfigurationsNumber(count), QORResult::NotImplemented);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(QORIUdfFeatureUserEdit_var(boss.reference)->GetVersion(), 1);
    EXPECT_TRUE(IsConsistent(boss.model.plate.Document()));
}

TEST(NewerUserFeature, RefusesAnEmptyDefinitionOnceWhateverTheLevelFlag) {
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked);
        const QORLevelFlagOverride level{QORUdfLevelManager::USERFEATURE_CHECK_EMPTY_CREATION, checked};
        const NewerBoss boss;
        QORUnicodeString report;
        // An empty list is an empty definition and is refused. It is not the same as std::nullopt,
        // which SetComponents accepts in a later test as nothing to change.
        EXPECT_EQ(boss.reference->VerifyComponents(QORListValQORBaseUnknown_var{}, report), QORResult::Fail);
        const std::string text = report.Utf8();
        const std::string empty = "needs at least one component";
        // Must stop the test when the text is missing: npos + 1 wraps round to 0, and the search
        // below would then find nothing and pass.
        ASSERT_NE(text.find(empty), std::string::npos) << text;
        // Searches again from one character after the first hit, so finding nothing means that the
        // sentence stands in the report once.
        EXPECT_EQ(text.find(empty, text.find(empty) + 1), std::string::npos) << text;
    }
}

TEST(NewerUserFeature, RefusesAFaceMadeOutsideAlsoWhereFacesAreReroutedAtPlacement) {
    const QORLevelFlagOverride rerouting{QORUdfLevelManager::UDF_PROTO("REROUTEBREP"), true};
    for (const bool newer : {false, true}) {
        SCOPED_TRACE(newer);
        const QORLevelFlagOverride level{QORUdfLevelManager::NEW_USERFEATURE, newer};
        const BossModel model;
        const QORIUdfFeature_var reference = BossFeature(model);
        // The plane is offset from a face picked on the pad in the part. Although the pad is a
        // component, the report still finds that the definition depends on Plate.
        const QORListValQORBaseUnknown_var components{
            model.boss.pad, Named(model.plate.AddOffsetPlane(QORPickFace(model.boss.pad, {10, 10, 10}), 1), "Above")};
        QORUnicodeString report;
        const QORResult result = reference->VerifyComponents(components, report);
        EXPECT_THAT(report.Utf8(), testing::HasSubstr("depends on Plate, which is not a component"));
        // Both kinds put the dependency in the report, but it makes the call fail for the newer
        // kind alone. With newer false the comparison must be false, so any result other than Fail
        // passes.
        EXPECT_EQ(result == QORResult::Fail, newer) << report.Utf8();
    }
}

TEST(NewerUserFeature, RefusesStoredComponentsThatUseAFeatureOfAnotherPartAsEveryUserFeatureDoes) {
    for (const bool newer : {false, true}) {
        SCOPED_TRACE(newer);
        const QORLevelFlagOverride level{QORUdfLevelManager::NEW_USERFEATURE, newer};
        const Chain chain{{}, 1};
        const Chain other{{}, 1};
        const QORIUdfFeature_var reference = ChainFeature(chain);
        // A stored copy comes to use a point of the other part.
        const QORISpecObject_var copy = QOROrEmpty(reference->GetReferenceComponents())[1];
        QORSpecAttribute{copy, "End"}.SetSpecObject(Named(other.end, "Far end"));
        QORUnicodeString report;
        // The component handed over is a sound one of the first part. The refusal comes from the
        // altered copy that the reference has stored, and it is the same for both kinds.
        EXPECT_EQ(reference->VerifyComponents(QORListValQORBaseUnknown_var{chain.points[1]}, report), QORResult::Fail);
        EXPECT_THAT(report.Utf8(), testing::HasSubstr("uses Far end, which lies outside the part."));
    }
}

TEST(NewerUserFeature, SwapsInputsInTheirRoleListAndRefusesAPositionOutsideThem) {
    const NewerBoss boss;
    const QORIUdfFeaturePrivate_var order = boss.reference;
    // Changes the definition order as well as the presented one, since both come from the role
    // list. In a copy template the same call leaves the definition order alone.
    EXPECT_EQ(order->SwapOrderedInputsPosition(1, 2), QORResult::Ok);
    EXPECT_THAT(InputRolesOf(boss.reference), ElementsAre("Centre", "Support"));
    EXPECT_THAT(PresentedRolesOf(boss.reference).value(), ElementsAre("Centre", "Support"));
    // With two inputs, 3 is past the end while 0 and -1 are before the start. The bad number
    // stands in either place, and the order from the first swap has to stay.
    for (const auto& [first, second] : {std::pair{1, 3}, {0, 1}, {2, -1}}) {
        EXPECT_EQ(order->SwapOrderedInputsPosition(first, second), QORResult::Fail);
        EXPECT_THAT(InputRolesOf(boss.reference), ElementsAre("Centre", "Support"));
    }
}

TEST(NewerUserFeature, KnowsItsComponentsAndWhatLiesInsideThem) {
    const NewerBoss boss;
    const QORIUserFeatureSpec_var spec = boss.reference;
    const auto components = QOROrEmpty(boss.reference->GetReferenceComponents());
    ASSERT_FALSE(components.IsEmpty());
    QORListValQORBaseUnknown_var inside = components;
    for (const QORIDescendants_var component : components) {
        // The handle is null for a component that cannot hold others; such a component is already
        // in the list and adds nothing more.
        if (component) inside.AppendAll(component->GetAllChildren());
    }
    for (const auto& feature : inside) {
        bool internal = false;
        EXPECT_EQ(spec->IsInternalComponent(feature, internal), QORResult::Ok);
        EXPECT_TRUE(internal) << QORISpecObject_var(feature)->GetName();
    }
    // The boss feature and the centre lie in the part, outside the reference with its copies. A
    // null feature is no error either: the answer is Ok with false.
    for (const QORBaseUnknown_var& outside : {QORBaseUnknown_var{boss.model.boss.Features()[1]},
                                              QORBaseUnknown_var{boss.model.centre}, QORBaseUnknown_var{}}) {
        bool internal = true;
        EXPECT_EQ(spec->IsInternalComponent(outside, internal), QORResult::Ok);
        EXPECT_FALSE(internal);
    }

    // Made straight from the catalogue and never given components. Without a definition the
    // question fails, and the flag, true beforehand, must come back false.
    const QORIUserFeatureSpec_var empty =
        QORCreateFeature(boss.model.plate.Container(), "QORUdfDesign2.feat", kUserFeatureSpec, "Empty");
    bool internal = true;
    EXPECT_EQ(empty->IsInternalComponent(inside[1], internal), QORResult::Fail);
    EXPECT_FALSE(internal);
}

TEST(NewerUserFeature, TakesNoNewMainOutputOnceTheStoredOneIsGone) {
    const NewerChain newer;
    QOROptionalObjects outputs;
    newer.user->GetOutputs(outputs);
    ASSERT_EQ(QOROrEmpty(outputs).Size(), 3);
    // Takes the two further outputs away through the interface. The main one is deleted as a
    // feature instead, since RemoveOutput refuses it.
    ASSERT_EQ(newer.user->RemoveOutput(Given(outputs)[3]), QORResult::Ok);
    ASSERT_EQ(newer.user->RemoveOutput(Given(outputs)[2]), QORResult::Ok);
    QORISpecObject_var(Given(outputs)[1])->Remove();
    const QORSpecAttribute stored{newer.reference, strUdfOutputs};
    ASSERT_TRUE(stored.TestAttributeValue());

    EXPECT_EQ(newer.user->AddOutput(newer.chain.points[1]), QORResult::Fail);
    // The attribute keeps one entry whose feature is gone: its size is 1 while the list of live
    // objects is empty. AddOutput has to notice that entry, or the new point would become an
    // unintended main output.
    EXPECT_EQ(stored.GetListSize(), 1);
    EXPECT_TRUE(stored.GetSpecObjects().IsEmpty());
}

TEST(NewerUserFeature, HasNeitherConfigurationsNorSwitchesButKeepsItsBlackBoxMode) {
    const NewerChain newer;
    const QORIUdfFeatureUser_var& user = newer.user;
    // Taken once before all the calls, so any change that one of them makes to the document shows
    // up, also in the checks of those that follow.
    const std::string before = SnapshotOf(newer.chain.part.Document());
    QORBaseUnknown_var parameter;
    QORUnicodeString name;
    bool allowed = false;
    int number = 7;
    QORIUdfFeature_var reference;
    // The lambdas capture by reference and write to the locals above, which is why parameter and
    // reference can be checked after the loop.
    const std::vector<std::pair<const char*, std::function<QORResult()>>> unsupported{
        {"SetAllowExplode", [&] { return user->SetAllowExplode(true); }},
        {"GetAllowExplode", [&] { return user->GetAllowExplode(allowed); }},
        {"GetConfigurationParameter", [&] { return user->GetConfigurationParameter(parameter); }},
        {"SetCurrentConfiguration", [&] { return user->SetCurrentConfiguration(1); }},
        {"AddConfiguration", [&] { return user->AddConfiguration("Far"); }},
        {"RemoveConfiguration", [&] { return user->RemoveConfiguration(1); }},
        {"GetConfigurationName", [&] { return user->GetConfigurationName(1, name); }},
        {"SetConfigurationName", [&] { return user->SetConfigurationName(1, "Near"); }},
        {"SetInactiveInput", [&] { return user->SetInactiveInput(2, 1); }},
        {"GetInactiveResult", [&] { return user->GetInactiveResult(newer.chain.points[1], parameter); }},
        {"GetInactiveInput", [&] { return user->GetInactiveInput(2, number); }},
        {"ReservedOperation1", [&] { return user->ReservedOperation1(); }},
        {"ReservedOperation2", [&] { return user->ReservedOperation2(); }},
        {"SetVersion", [&] { return QORIUdfFeatureUserEdit_var(user)->SetVersion(3); }},
        {"GetReference", [&] { return QORIUdfFeatureUserEdit_var(user)->GetReference(reference); }},
    };
    for (const auto& [operation, call] : unsupported) {
        SCOPED_TRACE(operation);
        EXPECT_EQ(call(), QORResult::NotImplemented);
        EXPECT_EQ(SnapshotOf(newer.chain.part.Document()), before);
    }
    EXPECT_FALSE(parameter);
    EXPECT_FALSE(reference);
    EXPECT_EQ(user->GetCurrentConfiguration(number), QORResult::NotImplemented);
    EXPECT_EQ(number, 0);

    const QORSpecAttribute stored{newer.reference, strUdfBlackBox};
    // WhiteBox comes last on purpose: it leaves 0 in the attribute, and the final check uses that
    // to show that the two refused values were not stored.
    for (const QORUdfBlackBox mode : {QORUdfBlackBox::Protected, QORUdfBlackBox::BlackBox, QORUdfBlackBox::WhiteBox}) {
        EXPECT_EQ(user->SetBlackBox(mode), QORResult::Ok);
        QORUdfBlackBox read = QORUdfBlackBox::BlackBox;
        EXPECT_EQ(user->GetBlackBox(read), QORResult::Ok);
        EXPECT_EQ(read, mode);
    }
    // The casts give 3 and -1, which match none of the three modes. An enum can hold such values,
    // so the method has to check its range itself.
    EXPECT_EQ(user->SetBlackBox(static_cast<QORUdfBlackBox>(3)), QORResult::Fail);
    EXPECT_EQ(user->SetBlackBox(static_cast<QORUdfBlackBox>(-1)), QORResult::Fail);
    EXPECT_EQ(stored.GetInteger(), 0);
}

TEST(NewerUserFeature, ItsGeometricalComponentsAreItsComponentsEachFollowedByWhatItHolds) {
    const QORLevelFlagOverride level{QORUdfLevelManager::NEW_USERFEATURE, true};
    // The set is the one component and holds three points, so the expected list has 1 + 3 = 4
    // entries.
    const Chain chain{{}, 3};
    const QORIUdfFeatureUser_var user = QORTemplateDefinition::UserFeature("Whole", {chain.set})
                                            .NameInput(chain.start, "Start")
                                            .NameInput(chain.end, "End")
                                            .Reference();
    QOROptionalObjects components;
    ASSERT_EQ(user->GetComponents(components), QORResult::Ok);
    QORListValQORBaseUnknown_var expected;
    // Builds the expected order: each component, directly followed by its children, and then the
    // next component.
    for (const QORISpecObject_var component : QOROrEmpty(components)) {
        expected.Append(component);
        if (const QORIDescendants_var holder = component) expected.AppendAll(holder->GetAllChildren());
    }
    // Guards the comparison below: were the set empty, the lists could agree without testing the
    // children.
    ASSERT_EQ(expected.Size(), 1 + 3);
    QOROptionalObjects geometrical;
    EXPECT_EQ(user->GetGeometricalComponents(geometrical), QORResult::Ok);
    EXPECT_EQ(QOROrEmpty(geometrical), expected);
}

/// A chain of three points whose first two are joined by the line "Link"; only the last point is shown, so that it is
/// the main output.
struct NewerChainWithLine {
    // These members are built in this order, and each needs those before it: the line joins two
    // points of the chain, and Define uses the points, their names and the line while the flag is
    // on.
    QORLevelFlagOverride level{QORUdfLevelManager::NEW_USERFEATURE, true};
    Chain chain{{}, 3};
    QORISpecObject_var line = Named(chain.part.AddLine(chain.points[1], chain.points[2]), "Link");
    // Exists for its effect: it gives the points their names before Define runs, so that the
    // outputs made from them can be told apart by name.
    bool named = Named(chain.points[1], "First") && Named(chain.points[2], "Second");
    QORIUdfFeature_var reference = Define();

    QORIUdfFeature_var Define() const {
        // Hides everything but the last point, which is thereby the one left to become the main
        // output.
        for (const QORISpecObject_var& feature : {chain.points[1], chain.points[2], line})
            QORIVisProperties_var(feature)->SetShowAttr(QORShowAttr::Hidden);
        QORListValQORISpecObject_var picks = chain.points;
        // The line goes after the points that it joins.
        picks.Append(line);
        return QORTemplateDefinition::UserFeature("Linked", picks)
            .NameInput(chain.start, "Start")
            .NameInput(chain.end, "End")
            .Reference();
    }
};

std::vector<std::string> OutputNamesOf(const QORIUdfFeatureUser_var& user) {
    QOROptionalObjects outputs;
    user->GetOutputs(outputs);
    std::vector<std::string> names;
    for (const auto& output : QOROrEmpty(outputs)) names.push_back(QORAliasOf(output).Utf8());
    return names;
}

TEST(NewerUserFeature, SetsAnOutputOnlyWhereNoFurtherOutputOutranksTheMainOne) {
    const NewerChainWithLine model;
    const QORIUdfFeatureUser_var user = model.reference;
    const auto& points = model.chain.points;
    // The name of the main output is kept from here, so that the checks below need not rely on
    // what its copy is called.
    const std::vector<std::string> shown = OutputNamesOf(user);
    ASSERT_EQ(shown.size(), 1U);
    // This object has recorded no dimension yet: a further output of a known dimension is refused.
    EXPECT_EQ(user->SetOutput(2, points[1]), QORResult::Fail);

    ASSERT_EQ(user->AddOutput(model.line), QORResult::Ok);
    // The line now stands at position 2. Putting a point at position 1 would place dimension 0
    // above dimension 1, so it is refused and both outputs stay as they were.
    EXPECT_EQ(user->SetOutput(1, points[2]), QORResult::Fail) << "a point cannot rank above the line";
    EXPECT_EQ(OutputNamesOf(user), (std::vector<std::string>{shown[0], "Link"}));

    QOROptionalObjects outputs;
    user->GetOutputs(outputs);
    // With the line gone from position 2, nothing outranks position 1 any more and the line may
    // become the main output itself.
    ASSERT_EQ(user->RemoveOutput((*outputs)[2]), QORResult::Ok);
    ASSERT_EQ(user->SetOutput(1, model.line), QORResult::Ok);
    ASSERT_EQ(user->AddOutput(points[1]), QORResult::Ok);
    // A point below a line is in order, so "Second" takes the place of "First" at position 2, and
    // the role read below follows the new output.
    EXPECT_EQ(user->SetOutput(2, points[2]), QORResult::Ok);
    EXPECT_EQ(OutputNamesOf(user), (std::vector<std::string>{"Link", "Second"}));
    QORUnicodeString role;
    user->GetOutputRole(2, role);
    EXPECT_EQ(role, "Second");
    // An output that is there already is not set twice.
    EXPECT_EQ(user->SetOutput(2, model.line), QORResult::Ok);
    EXPECT_EQ(OutputNamesOf(user), (std::vector<std::string>{"Link", "Second"}));
    EXPECT_TRUE(IsConsistent(model.chain.part.Document()));
}

TEST(NewerUserFeature, AWithdrawnParameterTakesBackTheNameItHadBeforeItsRole) {
    const NewerBoss boss;
    QOROptionalObjects published;
    boss.reference->GetParameters(published);
    const QORISpecObject_var copy = QOROrEmpty(published)[1];
    // The name from before the role is kept here, because SetParameterRole writes the role over
    // it.
    const QORUnicodeString name = copy->GetName();
    const QORBaseUnknown_var inPart = boss.model.boss.Height();
    ASSERT_EQ(boss.reference->SetParameterRole(inPart, "Tall"), QORResult::Ok);
    ASSERT_EQ(copy->GetName(), "Tall");

    // The copy stays alive after it is withdrawn and gets its former name back. A second
    // withdrawal fails, as the parameter is no longer published.
    EXPECT_EQ(boss.reference->RemoveParameter(inPart), QORResult::Ok);
    EXPECT_TRUE(PublishedRolesOf(boss.reference).IsEmpty());
    EXPECT_EQ(copy->GetName(), name);
    EXPECT_EQ(boss.reference->RemoveParameter(inPart), QORResult::Fail);
}

TEST(NewerUserFeature, AnswersWhetherItCouldDefineItsOutputsAndKeepsItsDefinitionWhenGivenNone) {
    const NewerBoss boss;
    const std::string before = SnapshotOf(boss.model.plate.Document());
    // No list at all means that nothing is to change: the answer is Ok and the document stays the
    // same to the last detail of the snapshot.
    EXPECT_EQ(boss.reference->SetComponents(std::nullopt), QORResult::Ok);
    EXPECT_EQ(SnapshotOf(boss.model.plate.Document()), before);

    // Nothing that it could copy is shown; a current axis system among the copies changes nothing in the answer.
    const Chain chain{{}, 2};
    const QORIMf3DAxisSystem_var axes = chain.part.AddAxisSystem(chain.start);
    axes->SetCurrent(true);
    for (const QORISpecObject_var& feature : {chain.points[1], chain.points[2], QORISpecObject_var{axes}})
        QORIVisProperties_var(feature)->SetShowAttr(QORShowAttr::Hidden);
    // The flag held by boss above is still on, which is why this factory makes the newer kind, as
    // the next line confirms.
    const QORIUdfFeature_var hidden = QORIUdfFactory_var(chain.part.Container())->CreateUserFeature("Hidden");
    ASSERT_TRUE(QORISpecObject_var(hidden).IsAKindOf(kUserFeatureSpec));
    // Fail here means that no output could be defined, not that nothing was done: the three
    // components are stored all the same, as the last check shows.
    EXPECT_EQ(hidden->SetComponents(QORListValQORBaseUnknown_var{chain.points[1], chain.points[2], axes}),
              QORResult::Fail);
    // Copying an axis system that is current must not take that state away from the one in the
    // part.
    EXPECT_TRUE(axes->IsCurrent());
    QOROptionalObjects outputs;
    QORIUdfFeatureUser_var(hidden)->GetOutputs(outputs);
    EXPECT_TRUE(QOROrEmpty(outputs).IsEmpty());
    EXPECT_EQ(QOROrEmpty(hidden->GetReferenceComponents()).Size(), 3);
}

TEST(NewerUserFeatureEdit, KeepsTheFurtherOutputsWithTheirRolesAndMarksTheDefinitionAsEdited) {
    const QORApplicationFrame frame;
    const NewerChain newer;
    // Counted before the first edit and compared after each one, so leftovers of a former
    // definition would show as a higher number.
    const int count = newer.chain.part.Container()->ListMembers().Size();
    ASSERT_THAT(PublishedRolesOf(newer.reference), ElementsAre("Ratio"));
    // Edits twice because the second edit starts from what the first one has left. The stored
    // version is 2 both times: it marks that an edit took place and does not count them, while
    // GetVersion stays at 1.
    for (int edit = 1; edit <= 2; ++edit) {
        Edit(newer.reference);
        EXPECT_THAT(newer.Roles(), ElementsAre("Near", "Far"));
        EXPECT_THAT(PublishedRolesOf(newer.reference), ElementsAre("Ratio"));
        EXPECT_THAT(InputRolesOf(newer.reference), ElementsAre("Start", "End"));
        EXPECT_EQ(QORSpecAttribute(newer.reference, strUdfVersion).GetInteger(), 2);
        EXPECT_EQ(QORIUdfFeatureUserEdit_var(newer.reference)->GetVersion(), 1);
        // Nothing of the former definition stays behind, its input-holding attributes included.
        EXPECT_EQ(newer.chain.part.Container()->ListMembers().Size(), count);
        EXPECT_TRUE(IsConsistent(newer.chain.part.Document()));
    }
    EXPECT_THAT(frame.GetShown(), IsEmpty());
}

TEST(NewerUserFeatureEdit, NamesTheFurtherOutputWhoseSourceIsGone) {
    const NewerChain newer;
    const auto& points = newer.chain.points;
    // Moves points[3] from points[2] to a new point first, so that it still has something to rest
    // on when points[2] is removed.
    QORIReplace_var(points[3])->Replace({}, newer.chain.part.AddPoint({1, 2, 3}), points[2]);
    points[2]->Remove();
    const QORApplicationFrame frame;

    Edit(newer.reference);
    // Both losses have to be told in one message: "Second" is to be added again by hand, and "Far"
    // could not be set again. "Near" comes through the edit untouched.
    ASSERT_EQ(frame.GetShown().size(), 1U);
    EXPECT_THAT(frame.GetShown()[0].text.Utf8(),
                testing::HasSubstr("Add them again by hand:\nSecond\nThese outputs could not be set again:\nFar\n"));
    EXPECT_THAT(newer.Roles(), ElementsAre("Near"));
    EXPECT_TRUE(IsConsistent(newer.chain.part.Document()));
}

TEST(NewerUserFeature, KeepsEachOutputAtItsPlaceOnceTheMainOneIsGone) {
    const NewerChain newer;
    QOROptionalObjects before;
    newer.user->GetOutputs(before);
    ASSERT_EQ(QOROrEmpty(before).Size(), 3);
    // Deletes the feature of the main output directly, without telling the reference through its
    // interface.
    QORISpecObject_var(Given(before)[1])->Remove();

    QOROptionalObjects outputs;
    EXPECT_EQ(newer.user->GetOutputs(outputs), QORResult::Ok);
    // GetOutputs keeps an empty place for the deleted output, so numbers and roles still match:
    // the third is the same object with the role "Far". GetOutputElements leaves the gap out,
    // which moves the former second output to index 1.
    ASSERT_EQ(QOROrEmpty(outputs).Size(), 3);
    EXPECT_FALSE(Given(outputs)[1]);
    EXPECT_EQ(Given(outputs)[3], Given(before)[3]);
    QOROptionalObjects elements;
    EXPECT_EQ(newer.user->GetOutputElements(elements), QORResult::Ok);
    ASSERT_EQ(QOROrEmpty(elements).Size(), 2);
    EXPECT_EQ(Given(elements)[1], Given(before)[2]);
    QORUnicodeString role;
    newer.user->GetOutputRole(3, role);
    EXPECT_EQ(role.Utf8(), "Far");
}

TEST(NewerUserFeatureEdit, KeepsEachOutputWhoseInternalFeatureWasGoneOrNamesIt) {
    // In the first case the main output is gone and the edit makes a new one, so nothing is lost
    // or told. In the second it is "Near", which cannot be restored and must be named to the user.
    const struct {
        int gone;
        std::vector<std::string> roles;
        /// Empty when nothing is to be told.
        std::string told;
    } cases[] = {
        // The new definition makes its own main output; the further ones keep their roles.
        {1, {"Near", "Far"}, ""},
        {2, {"Far"}, "Add them again by hand:\nNear\n"},
    };
    for (const auto& [gone, roles, told] : cases) {
        SCOPED_TRACE(gone);
        const NewerChain newer;
        // The same components as before, the one whose copy was deleted among them.
        const std::string shown = EditOnceAnInternalOutputIsGone(newer.reference, gone, newer.chain.points);
        EXPECT_EQ(newer.Roles(), roles);
        // The empty string would be found in any text, so that case needs a matcher of its own,
        // which requires that nothing was shown.
        EXPECT_THAT(shown, told.empty() ? testing::Matcher<std::string>(IsEmpty()) : testing::HasSubstr(told));
        EXPECT_TRUE(IsConsistent(newer.chain.part.Document()));
    }
}

TEST(NewerUserFeature, RefusesARoleForAnOutputThatItDoesNotHave) {
    const NewerChain newer;
    // The chain has three outputs, so 4 is the first number beyond them.
    for (const int number : {-1, 4, 40}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(newer.user->SetOutputRole(number, "Beyond"), QORResult::Fail);
        // Holds an old text because a refused read must empty it; otherwise a caller who ignores
        // the result would go on with a role from elsewhere.
        QORUnicodeString role = "Stale";
        EXPECT_EQ(newer.user->GetOutputRole(number, role), QORResult::Fail);
        EXPECT_TRUE(role.IsEmpty());
    }
    EXPECT_THAT(newer.Roles(), ElementsAre("Near", "Far"));
}

TEST(NewerUserFeature, ARoleThatCannotBeStoredIsNoSuccess) {
    const NewerChain newer;
    // Takes the third entry out of the role list while the third output stays, so there is no
    // place for its role. The call has to report that instead of answering Ok.
    QORSpecAttribute(newer.reference, strUdfOutputsRole).RemovePosition(3);
    EXPECT_EQ(newer.user->SetOutputRole(3, "Farther"), QORResult::Fail);
}

TEST(NewerUserFeatureEdit, AReferenceThatLostADefinitionAttributeIsDefinedWholeAgain) {
    // Each pass removes one attribute from a fresh reference, so the cases do not affect one
    // another.
    for (const char* attribute : {"UdfComponents", "UdfComponentsTable", "UdfInputsRoleTable", "UdfOutputs"}) {
        SCOPED_TRACE(attribute);
        const NewerChain newer;
        QORISpecAttrAccess_var(newer.reference)->RemoveAttribute(attribute);
        // The points are handed over again as components, so the edit can define the feature anew
        // without the attribute that was lost. Both input roles have to be there afterwards.
        EXPECT_NO_THROW(Edit(newer.reference, newer.chain.points));
        EXPECT_THAT(InputRolesOf(newer.reference), ElementsAre("Start", "End"));
    }
}

}  // namespace
