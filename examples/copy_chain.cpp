// Defines a chain of points as a copy template, saves it, and places it twice in another part.

#include <cstdio>

#include "document/QORDocumentServices.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORPartModeller.h"
#include "templates/QORTemplateDefinition.h"
#include "templates/QORTemplatePlacement.h"

namespace {

/// Ten points, each half way from the one before it to the end.
void SaveChainTemplate(const char* file) {
    const QORPartModeller part;
    part.AddSet(QORSetType::Unordered);
    const auto start = part.AddPoint({0, 0, 0});
    const auto end = part.AddPoint({100, 0, 0});
    // Each point halves the distance that is left: x = 50, 75, 87.5 and so on. The list must start
    // with one point, because the loop builds on its last.
    QORListValQORISpecObject_var points{part.AddPointBetween(start, end, 0.5)};
    while (points.Size() < 10) points.Append(part.AddPointBetween(points.Last(), end, 0.5));

    // Lists count from 1, so the published Ratio is that of the first point; the other nine keep
    // 0.5. The two end points stay outside the template as its inputs.
    QORTemplateDefinition::CopyTemplate("Chain", points)
        .NameInput(start, "Start")
        .NameInput(end, "End")
        .Publish(QORCke_GetParm(points[1], "Ratio"), "Ratio");
    QORDocumentServices::SaveAs(part.Document(), file);
    QORDocumentServices::Close(part.Document());
}

// Updates the point before reading its body, so that the position reflects the inputs and the
// ratio of its placement.
double YOf(const QORISpecObject_var& point) {
    point->Update();
    return QORBodyOf(point)->GetCentre().y;
}

}  // namespace

int main() {
    SaveChainTemplate("chain.QORPart");
    const auto chain = QORPartModeller{QORDocumentServices::Open("chain.QORPart")}.Find("Chain");

    const QORPartModeller part;
    const auto set = part.AddSet(QORSetType::Unordered);
    const auto start = part.AddPoint({0, 0, 0});
    // With 2048 the results are whole numbers. Ten halvings leave 2048 / 1024 = 2, so the last
    // point is at 2046. With Ratio 0.75 the first point is at 1536, and nine halvings of the
    // remaining 512 leave 1, which gives 2047.
    const auto end = part.AddPoint({0, 2048, 0});

    const auto first = QORTemplatePlacement{chain, set}.SetInput("Start", start).SetInput("End", end).Finish();
    const auto second = QORTemplatePlacement{chain, set}
                            .SetInput("Start", start)
                            .SetInput("End", end)
                            .SetParameter("Ratio", 0.75)
                            .Finish();

    std::printf("Last point with Ratio left alone: y = %g\n", YOf(first.Last()));
    std::printf("Last point with Ratio 0.75:       y = %g\n", YOf(second.Last()));
}
