// Defines a drilled boss as a user feature, and places it four times on a plate in another part.

#include <cstdio>
#include <iostream>
#include <utility>

#include "document/QORDocumentServices.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORPartModeller.h"
#include "templates/QORTemplateDefinition.h"
#include "templates/QORTemplatePlacement.h"
#include "view/QORNavigController.h"

int main() {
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

    // Capture it. What it takes from outside becomes its inputs.
    const auto boss = QORTemplateDefinition::UserFeature("Boss", {outline, pad, mouth, pocket, formula})
                          .NameInput(support, "Support")
                          .NameInput(centre, "Centre")
                          .Publish(height, "Height")
                          .Reference();
    QORDocumentServices::SaveAs(library.Document(), "boss.QORPart");

    // Place it on a plate of 200 x 200 x 10 mm.
    const QORPartModeller part;
    const auto plate = part.AddPad(part.AddRectangle(part.OriginPlane(), part.AddPoint({100, 100, 0}), 200, 200), 10);
    QORISpecObject_var last;
    for (double x = 40; const double bossHeight : {8, 8, 12, 16}) {
        const auto point = part.AddPoint({std::exchange(x, x + 40), 100, 10});
        last = QORTemplatePlacement{boss, part.Part()}
                   .SetInput("Support", QORPickFace(plate, {100, 100, 10}))
                   .SetInput("Centre", point)
                   .SetParameter("Height", bossHeight)
                   .Finish()
                   .Last();
    }
    std::cout << QORNavigController{part.Part()};
    std::printf("Volume:                %.3f\n", part.Volume());

    QORIMechanicalProperties_var(last)->InActivate();
    std::printf("Without the last boss: %.3f\n", part.Volume());

    QORDocumentServices::SaveAs(part.Document(), "boss_plate.QORPart");
    std::puts("Saved as boss.QORPart and boss_plate.QORPart in the working folder.");
}
