// Places bosses on a plate with a knowledge pattern, one per point, then runs the pattern again over fewer points.

#include <cstdio>
#include <iostream>

#include "document/QORDocumentServices.h"
#include "knowledge/QORILqePatternItem.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORPartModeller.h"
#include "templates/QORIUdfFeature.h"
#include "templates/QORLqePattern.h"
#include "templates/QORTemplateDefinition.h"
#include "view/QORNavigController.h"

namespace {

/// The number of the boss's input of that role.
int InputNumber(const QORIUdfFeature_var& boss, const QORUnicodeString& role) {
    int count = 0;
    boss->GetInputsNumber(count);
    for (int number = 1; number <= count; ++number) {
        if (QORUnicodeString itsRole; Succeeded(boss->GetInputRole(number, itsRole)) && itsRole == role) return number;
    }
    return 0;
}

/// One item per centre, each on the plate's top face.
std::vector<QORLqePattern::Inputs> BossesOn(const QORIUdfFeature_var& boss, const QORBaseUnknown_var& top,
                                            const QORListValQORISpecObject_var& centres) {
    std::vector<QORLqePattern::Inputs> items;
    for (const auto& centre : centres) {
        QORLqePattern::Inputs inputs{nullptr, nullptr};
        inputs[InputNumber(boss, "Support")] = top;
        inputs[InputNumber(boss, "Centre")] = centre;
        items.push_back(inputs);
    }
    return items;
}

}  // namespace

int main() {
    // The boss of the other examples: a pad, and a pocket from its top that always goes 10 mm further down.
    const QORPartModeller library;
    const auto support = library.OriginPlane();
    const auto centre = library.AddPoint({0, 0, 0});
    const auto outline = library.AddCircle(support, centre, 6);
    const auto pad = library.AddPad(outline, 8);
    const auto mouth = library.AddCircle(QORPickFace(pad, {0, 0, 8}), centre, 2);
    const auto pocket = library.AddPocket(mouth, 18);
    const auto height = QORCke_GetParm(pad, "Height");
    const auto formula = library.AddFormula(QORCke_GetParm(pocket, "Depth"), 10, {{1, height}});
    const QORIUdfFeature_var boss = QORTemplateDefinition::UserFeature("Boss", {outline, pad, mouth, pocket, formula})
                                        .NameInput(support, "Support")
                                        .NameInput(centre, "Centre")
                                        .Publish(height, "Height")
                                        .Reference();

    // A plate of 200 x 200 x 10 mm, and ten points on its top.
    const QORPartModeller part;
    const auto plate = part.AddPad(part.AddRectangle(part.OriginPlane(), part.AddPoint({100, 100, 0}), 200, 200), 10);
    QORListValQORISpecObject_var centres;
    for (int rank = 0; rank < 10; ++rank) centres.Append(part.AddPoint({20.0 + 18 * rank, 100, 10}));
    const auto top = QORPickFace(plate, {100, 100, 10});

    const QORLqePattern pattern{"Bosses"};
    pattern.Run(boss, part.MainBody(), BossesOn(boss, top, centres));
    std::printf("10 bosses:                   %.3f\n", part.Volume());

    QORListValQORISpecObject_var fewer;
    for (int rank = 1; rank <= 6; ++rank) fewer.Append(centres[rank]);
    pattern.Run(boss, part.MainBody(), BossesOn(boss, top, fewer));
    std::printf("6 bosses:                    %.3f\n", part.Volume());

    auto withAGap = BossesOn(boss, top, centres);
    withAGap[3][InputNumber(boss, "Centre")] = nullptr;
    try {
        pattern.Run(boss, part.MainBody(), withAGap);
    } catch (const QORLqePatternError& error) {
        std::printf("%s: %s\n", error.GetTitle().Utf8().c_str(), error.what());
    }
    std::printf("Still %d bosses:              %.3f\n", pattern.ItemsIn(part.Part()).Size(), part.Volume());
    std::cout << QORNavigController{part.Part()};
}
