/*
 * Places the boss user feature on a second plate, apart from the model's own, and keeps the last
 * feature that results.
 */
#include "support/UserResults.h"

#include "own_feature/OwnFeatureTypes.h"
#include "templates/QORTemplatePlacement.h"

BossResult::BossResult() {
    // The type is set on the reference before the placement makes an instance of it.
    QORIUdfFeatureUser_var(reference)->SetType(OwnFeatureTypes::kSolid);
    result = QORTemplatePlacement{reference, plate.Part()}
                 .SetInput("Support", plate.TopPlane())
                 .SetInput("Centre", plate.PointAt(100, 100))
                 .Finish()
                 .Last();
}
