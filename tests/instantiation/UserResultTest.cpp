#include "own_feature/OwnFeatureTypes.h"
#include "runtime/QORLevelFlags.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORTemplatePlacement.h"

namespace {

TEST(UserResult, PlacesTheBossAsAResultOfTheApplicationsTypeThatAnswersByRole) {
    const QORLevelFlagOverride newer{QORUdfLevelManager::NEW_USERFEATURE, true};
    const BossModel model;
    const QORIUdfFeature_var reference = BossFeature(model);
    QORIUdfFeatureUser_var(reference)->SetType(OwnFeatureTypes::kSolid);
    Plate plate;
    const auto centre = plate.PointAt(100, 100);
    const auto result = QORTemplatePlacement{reference, plate.Part()}
                            .SetInput("Support", plate.TopPlane())
                            .SetInput("Centre", centre)
                            .Finish()
                            .Last();
    EXPECT_EQ(result->GetType(), "UserFeatureMechanicalShapeFeature");
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);

    const QORIUdfFeatureInstance_var instance = result;
    QORBaseUnknown_var input, parameter;
    EXPECT_EQ(instance->GetInput("Centre", input), QORResult::Ok);
    EXPECT_EQ(input, QORBaseUnknown_var{centre});
    EXPECT_EQ(instance->GetInput("Nothing", input), QORResult::Fail);
    EXPECT_EQ(instance->GetParameter("Height", parameter), QORResult::Ok);
    QORUnicodeString role;
    EXPECT_EQ(instance->GetParameterRole(parameter, role), QORResult::Ok);
    EXPECT_EQ(role, "Height");
}

}  // namespace
