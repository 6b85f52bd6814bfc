// Models a plate with one boss from plain features, edits it, saves it and opens it again.

#include <cstdio>

#include "document/QORDocumentServices.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORPartModeller.h"

int main() {
    const QORPartModeller part;
    const auto plate = part.AddPad(part.AddRectangle(part.OriginPlane(), part.AddPoint({100, 100, 0}), 200, 200), 10);

    const auto centre = part.AddPoint({30, 30, 10});
    const auto pad = part.AddPad(part.AddCircle(QORPickFace(plate, {30, 30, 10}), centre, 6), 8);
    // The pad's top is at 10 + 8 = 18, hence the pick point. A depth of 18 goes through both the
    // pad and the plate.
    const auto pocket = part.AddPocket(part.AddCircle(QORPickFace(pad, {30, 30, 18}), centre, 2), 18);
    const auto height = QORCke_GetParm(pad, "Height");
    part.AddFormula(QORCke_GetParm(pocket, "Depth"), 10, {{1, height}});
    std::printf("Volume with Height 8:  %.3f\n", part.Volume());

    // The formula takes Depth to 10 + 12 = 22, so the hole still reaches the underside. At its old
    // 18 it would end 4 above it.
    height->Valuate(12);
    std::printf("Volume with Height 12: %.3f\n", part.Volume());

    QORDocumentServices::SaveAs(part.Document(), "plate.QORPart");
    QORDocumentServices::Close(part.Document());
    // The document was closed first, so this reads the file, and the volume should equal the one
    // for Height 12.
    const QORPartModeller reopened{QORDocumentServices::Open("plate.QORPart")};
    std::printf("Saved and opened:      %.3f\n", reopened.Volume());
}
