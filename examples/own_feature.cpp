// An application's own type of user feature: a boss that adds a solid to the body it is placed in. The application
// writes only its type word and its geometry (see own_feature/); the template library does the rest.

#include <cstdio>

#include "document/QORDocumentServices.h"
#include "knowledge/QORICkeParm.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORPartModeller.h"
#include "own_feature/OwnFeatureTypes.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORTemplateDefinition.h"
#include "templates/QORTemplatePlacement.h"

int main() {
    const QORLevelFlagOverride newer{QORUdfLevelManager::NEW_USERFEATURE, true};

    // Model one boss: a pad, and a pocket from its top that always goes 10 mm further down.
    const QORPartModeller library;
    const auto support = library.OriginPlane();
    const auto centre = library.AddPoint({0, 0, 0});
    const auto outline = library.AddCircle(support, centre, 6);
    const auto pad = library.AddPad(outline, 8);
    const auto mouth = library.AddCircle(QORPickFace(pad, {0, 0, 8}), centre, 2);
    const auto pocket = library.AddPocket(mouth, 18);
    const auto height = QORCke_GetParm(pad, "Height");
    const auto formula = library.AddFormula(QORCke_GetParm(pocket, "Depth"), 10, {{1, height}});

    // Capture it as a user feature of the application's solid type.
    const auto boss = QORTemplateDefinition::UserFeature("Boss", {outline, pad, mouth, pocket, formula})
                          .NameInput(support, "Support")
                          .NameInput(centre, "Centre")
                          .Publish(height, "Height")
                          .Reference();
    QORIUdfFeatureUser_var(boss)->SetType(OwnFeatureTypes::kSolid);

    // Place it on a plate of 200 x 200 x 10 mm.
    const QORPartModeller part;
    const auto plate = part.AddPad(part.AddRectangle(part.OriginPlane(), part.AddPoint({100, 100, 0}), 200, 200), 10);
    const auto result = QORTemplatePlacement{boss, part.Part()}
                            .SetInput("Support", QORPickFace(plate, {100, 100, 10}))
                            .SetInput("Centre", part.AddPoint({100, 100, 10}))
                            .Finish()
                            .Last();
    std::printf("Placed a %s\n", result->GetType().c_str());
    std::printf("Volume:         %.3f\n", part.Volume());

    // The result carries the published parameter; the feature inside follows it.
    QORBaseUnknown_var shown;
    QORIUdfFeatureInstance_var(result)->GetParameter("Height", shown);
    QORICkeParm_var(shown)->Valuate(12);
    std::printf("Height 12:      %.3f\n", part.Volume());
}
