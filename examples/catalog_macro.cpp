// Files the templates of a part in a catalog, then places the boss twice from a macro, found through the catalog.

#include <cstdio>

#include "WZMUtilities/QORUdfCatalog.h"
#include "catalog/QORICatalogChapter.h"
#include "document/QORDocumentServices.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORPartModeller.h"
#include "scripting/QORIABase.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORTemplateDefinition.h"

namespace {

// The path is relative, so the files land under the working directory; main removes the folder
// with all its contents before it starts.
const std::filesystem::path folder = "catalog_macro.files";

/// A part with the boss as a copy template and as a user feature, and a document template of the part itself.
void SaveTemplates() {
    const QORPartModeller library;
    const auto support = library.OriginPlane();
    const auto centre = library.AddPoint({0, 0, 0});
    const auto outline = library.AddCircle(support, centre, 6);
    const auto pad = library.AddPad(outline, 8);
    // The pick point lies at z = 8, the height of the pad, so the circle is drawn on the pad's top
    // face.
    const auto mouth = library.AddCircle(QORPickFace(pad, {0, 0, 8}), centre, 2);
    // The depth of 18 is the pad's 8 plus 10 more, so on a plate 10 thick the hole ends at the
    // underside.
    const auto pocket = library.AddPocket(mouth, 18);
    const auto height = QORCke_GetParm(pad, "Height");
    // Ties the pocket to the pad: Depth = 10 + 1 x Height, which for Height 8 gives the 18 set
    // above. The formula is captured with the features below, so each placed boss keeps the rule.
    const auto formula = library.AddFormula(QORCke_GetParm(pocket, "Depth"), 10, {{1, height}});
    // Both kinds capture the same five features. The support and the centre are left out of the
    // list and named as inputs, to be replaced at each placement.
    for (const auto& define : {&QORTemplateDefinition::CopyTemplate, &QORTemplateDefinition::UserFeature}) {
        define("Boss", {outline, pad, mouth, pocket, formula})
            .NameInput(support, "Support")
            .NameInput(centre, "Centre")
            .Publish(height, "Height");
    }
    QORIUdfFactory_var(library.Container())->CreateDocumentTemplate(/*fileInSet=*/true);
    // The part gets its file before the catalog is made, because a catalog description refuses a
    // feature of another document that has no file.
    QORDocumentServices::SaveAs(library.Document(), folder / "Boss.QORPart");
    SaveInCatalog((folder / "Templates.QORCatalog").string(), library.Container(), QORCatalogOpening::Create, "");
    QORDocumentServices::CloseAll();
}

/// Prints the chapters and their keywords, and answers the file and name of the first user feature described.
std::pair<QORScriptText, QORScriptText> PrintCatalog() {
    const QORICatalogChapterFactory_var catalog =
        QORDocumentServices::Open(folder / "Templates.QORCatalog")->GetMainContainer();
    std::pair<QORScriptText, QORScriptText> boss;
    for (const auto& chapter : catalog->ListChapters()) {
        std::printf("%-18s", ("\"" + chapter->GetChapterName().Utf8() + "\"").c_str());
        for (const auto& keyword : chapter->ListKeywords()) std::printf(" [%s]", keyword.name.Utf8().c_str());
        std::puts("");
        for (const auto& description : chapter->ListDescriptions()) {
            // A chapter that is not an end chapter describes further chapters, so it is passed
            // over. Once a name is held, the remaining descriptions are skipped as well.
            if (!chapter->IsEndChapter() || !boss.first.empty()) continue;
            QORUnicodeString role;
            // The role stays empty, and is printed so, when the description has no value for this
            // keyword.
            description->GetStringValue("Input 1", role);
            std::printf("  %s, first input \"%s\"\n", description->GetName().Utf8().c_str(), role.Utf8().c_str());
            // The name comes first and the file second, the order in which main unpacks them.
            boss = {QORToScriptText(description->GetName()), QORToScriptText(description->GetDocumentName())};
        }
    }
    return boss;
}

}  // namespace

int main() {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    SaveTemplates();
    const auto [name, file] = PrintCatalog();

    const QORPartModeller part;
    const auto plate = part.AddPad(part.AddRectangle(part.OriginPlane(), part.AddPoint({100, 100, 0}), 200, 200), 10);
    const QORIAInstanceFactory_var factory = part.Part();
    // One opened reference serves both placements; each pass of the loop then runs from
    // SetDestination to EndInstantiation, and CloseReference follows the last.
    factory->OpenReference(name, file);
    const auto face = QORPickFace(plate, {100, 100, 10});
    // The centres lie 40 to either side of the plate's middle at x = 100, both on the top face at
    // z = 10.
    for (const double x : {60.0, 140.0}) {
        factory->SetDestination();
        const auto centre = part.AddPoint({x, 100, 10});
        factory->PutInputData(L"Support", face);
        factory->PutInputData(L"Centre", centre);
        QORBaseUnknown_var instance;
        factory->Instantiate(instance);
        factory->EndInstantiation();
    }
    factory->CloseReference();
    std::printf("Volume with two bosses: %.3f\n", part.Volume());
}
