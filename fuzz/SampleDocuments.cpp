/*
 * Builds the documents that the fuzzer starts from and saves them as three files. One part holds
 * the templates, a second part places them on a plate, and an assembly refers to both parts. The
 * placements need the templates still open, so everything is built first, then saved, and closed
 * at the end.
 */
#include "SampleDocuments.h"

#include "document/QORDocumentServices.h"
#include "product/QORIProduct.h"
#include "support/SampleTemplates.h"
#include "templates/QORIDocumentTemplate.h"
#include "templates/QORTemplatePlacement.h"

namespace {

QORPixelImage Preview() {
    QORPixelImage image{16, 8};
    // The row wraps at the image height, which draws two diagonals: x = 3 is set in row 3, and x =
    // 11 in row 3 again.
    for (int x = 0; x < image.GetWidth(); ++x) image.SetPixel(x, x % image.GetHeight(), {255, 128, 0});
    return image;
}

}  // namespace

void SaveSampleDocuments(const std::filesystem::path& folder) {
    using Documents = QORDocumentServices;
    const BossModel model;
    // The chain is built on the boss model's plate, so the first file holds the templates of both.
    const Chain chain{model.plate};
    const auto boss = BossTemplate(model);
    // The preview is set before the part is saved, so that the file gives a reader of previews
    // something to decode.
    boss->SetPreview(Preview());
    const auto bossFeature = BossFeature(model);
    const auto chainFeature = ChainFeature(chain);
    int automaticInputs = 0;
    QORIDocumentTemplate_var(QORIUdfFactory_var(model.plate.Container())->CreateDocumentTemplate(true))
        ->FindAutomaticInputs(automaticInputs);

    // The two bosses stand apart at x = 40 and x = 160. The first changes Height to 12, while the
    // second keeps the value of its template.
    const Plate placed;
    QORTemplatePlacement{boss, placed.Part()}
        .SetInput("Support", placed.TopPlane())
        .SetInput("Centre", placed.PointAt(40, 40))
        .SetParameter("Height", 12.0)
        .Finish();
    QORTemplatePlacement{bossFeature, placed.Part()}
        .SetInput("Support", placed.TopPlane())
        .SetInput("Centre", placed.PointAt(160, 40))
        .Finish("Boss");
    QORTemplatePlacement{chainFeature, placed.Part()}
        .SetInput("Start", placed.PointAt(0, 0))
        .SetInput("End", placed.PointAt(200, 200))
        .Finish("Chain");

    const auto assembly = PrdGiveDocRootProduct(Documents::New(kProductDocument));
    QORIAProducts_var(assembly)->AddComponent(PrdGiveDocRootProduct(model.plate.Document()));
    QORIAProducts_var(assembly)->AddComponent(PrdGiveDocRootProduct(placed.Document()));

    // The parts are saved before the assembly, so they have files by the time the document that
    // refers to them is written.
    Documents::SaveAs(model.plate.Document(), folder / "templates.QORPart");
    Documents::SaveAs(placed.Document(), folder / "placed.QORPart");
    Documents::SaveAs(QORDocumentOf(assembly), folder / "assembly.QORProduct");
    Documents::CloseAll();
}
