#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "feature/QORIDescendants.h"
#include "feature/QORStartUp.h"
#include "runtime/QORLevelFlags.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"
#include "view/QORApplicationFrame.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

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
    EXPECT_EQ(boss.reference->SetParameterRole(inPart, "Tall"), QORResult::Ok);
    EXPECT_THAT(PublishedRolesOf(boss.reference), ElementsAre("Tall"));
    EXPECT_EQ(inPart->GetName(), name);

    const QORIUdfFeatureUser_var user = boss.reference;
    QOROptionalObjects outputs;
    user->GetOutputs(outputs);
    ASSERT_EQ(QOROrEmpty(outputs).Size(), 1);
    EXPECT_TRUE(QORISpecObject_var(Given(outputs)[1])->IsUnder(boss.reference));
    QORUnicodeString role;
    EXPECT_EQ(user->GetOutputRole(1, role), QORResult::Ok);
    EXPECT_EQ(role, "Main result");
    EXPECT_EQ(user->SetOutputRole(1, "Other"), QORResult::False);
    EXPECT_EQ(user->RemoveOutput(Given(outputs)[1]), QORResult::Fail);
    EXPECT_EQ(user->AddOutput(Given(outputs)[1]), QORResult::Fail);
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
        EXPECT_EQ(boss.reference->VerifyComponents(QORListValQORBaseUnknown_var{}, report), QORResult::Fail);
        const std::string text = report.Utf8();
        const std::string empty = "needs at least one component";
        ASSERT_NE(text.find(empty), std::string::npos) << text;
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
        const QORListValQORBaseUnknown_var components{
            model.boss.pad, Named(model.plate.AddOffsetPlane(QORPickFace(model.boss.pad, {10, 10, 10}), 1), "Above")};
        QORUnicodeString report;
        const QORResult result = reference->VerifyComponents(components, report);
        EXPECT_THAT(report.Utf8(), testing::HasSubstr("depends on Plate, which is not a component"));
        EXPECT_EQ(result == QORResult::Fail, newer) << report.Utf8();
    }
}

TEST(NewerUserFeature, SwapsInputsInTheirRoleListAndRefusesAPositionOutsideThem) {
    const NewerBoss boss;
    const QORIUdfFeaturePrivate_var order = boss.reference;
    EXPECT_EQ(order->SwapOrderedInputsPosition(1, 2), QORResult::Ok);
    EXPECT_THAT(InputRolesOf(boss.reference), ElementsAre("Centre", "Support"));
    EXPECT_THAT(PresentedRolesOf(boss.reference).value(), ElementsAre("Centre", "Support"));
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
        if (component) inside.AppendAll(component->GetAllChildren());
    }
    for (const auto& feature : inside) {
        bool internal = false;
        EXPECT_EQ(spec->IsInternalComponent(feature, internal), QORResult::Ok);
        EXPECT_TRUE(internal) << QORISpecObject_var(feature)->GetName();
    }
    for (const QORBaseUnknown_var& outside : {QORBaseUnknown_var{boss.model.boss.Features()[1]},
                                              QORBaseUnknown_var{boss.model.centre}, QORBaseUnknown_var{}}) {
        bool internal = true;
        EXPECT_EQ(spec->IsInternalComponent(outside, internal), QORResult::Ok);
        EXPECT_FALSE(internal);
    }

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
    ASSERT_EQ(newer.user->RemoveOutput(Given(outputs)[3]), QORResult::Ok);
    ASSERT_EQ(newer.user->RemoveOutput(Given(outputs)[2]), QORResult::Ok);
    QORISpecObject_var(Given(outputs)[1])->Remove();
    const QORSpecAttribute stored{newer.reference, strUdfOutputs};
    ASSERT_TRUE(stored.TestAttributeValue());

    EXPECT_EQ(newer.user->AddOutput(newer.chain.points[1]), QORResult::Fail);
    EXPECT_EQ(stored.GetListSize(), 1);
    EXPECT_TRUE(stored.GetSpecObjects().IsEmpty());
}

TEST(NewerUserFeatureEdit, KeepsTheFurtherOutputsWithTheirRolesAndMarksTheDefinitionAsEdited) {
    const QORApplicationFrame frame;
    const NewerChain newer;
    const int count = newer.chain.part.Container()->ListMembers().Size();
    ASSERT_THAT(PublishedRolesOf(newer.reference), ElementsAre("Ratio"));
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
    QORIReplace_var(points[3])->Replace({}, newer.chain.part.AddPoint({1, 2, 3}), points[2]);
    points[2]->Remove();
    const QORApplicationFrame frame;

    Edit(newer.reference);
    ASSERT_EQ(frame.GetShown().size(), 1U);
    EXPECT_THAT(frame.GetShown()[0].text.Utf8(),
                testing::HasSubstr("Add them again by hand:\nSecond\nThese outputs could not be set again:\nFar\n"));
    EXPECT_THAT(newer.Roles(), ElementsAre("Near"));
    EXPECT_TRUE(IsConsistent(newer.chain.part.Document()));
}

}  // namespace
