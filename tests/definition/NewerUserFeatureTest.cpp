#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "runtime/QORLevelFlags.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"

namespace {

using testing::ElementsAre;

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

    const QORIUdfFeatureUser_var user = boss.reference;
    QOROptionalObjects outputs;
    user->GetOutputs(outputs);
    ASSERT_EQ(QOROrEmpty(outputs).Size(), 1);
    EXPECT_TRUE(QORISpecObject_var((*outputs)[1])->IsUnder(boss.reference));
    QORUnicodeString role;
    EXPECT_EQ(user->GetOutputRole(1, role), QORResult::Ok);
    EXPECT_EQ(role, "Main result");
    EXPECT_EQ(user->SetOutputRole(1, "Other"), QORResult::False);
    EXPECT_EQ(user->RemoveOutput((*outputs)[1]), QORResult::Fail);
    EXPECT_EQ(user->AddOutput((*outputs)[1]), QORResult::Fail);
    int count = 7;
    EXPECT_EQ(user->GetConfigurationsNumber(count), QORResult::NotImplemented);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(QORIUdfFeatureUserEdit_var(boss.reference)->GetVersion(), 1);
    EXPECT_TRUE(IsConsistent(boss.model.plate.Document()));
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

}  // namespace
