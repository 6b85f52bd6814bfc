// Makes a whole part a template, and places it three times in an assembly, each time as a new document.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "WZMUtilities/QORDocTemplateServices.h"
#include "document/QORDocumentServices.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORPartModeller.h"
#include "product/QORIPrdObjectPublisher.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORTemplatePlacement.h"

namespace {

using Services = QORDocTemplateServices;

// Relative to the working folder. It is deleted with all its contents at the start of each run, so
// nothing else should be kept there.
const std::filesystem::path folder = "bracket_assembly.files";

QORIPrdObjectPublisher_var PublisherOf(const QORPartModeller& part) { return PrdGiveDocRootProduct(part.Document()); }

/// The bracket stands on a point of another part. That import is found as its input, named after the publication.
void SaveBracketTemplate() {
    const QORPartModeller skeleton;
    const QORPartModeller bracket;
    const auto anchor = skeleton.AddPoint({0, 0, 0});
    // Published before the import is made from it. The input takes this name, so it must stay
    // equal to the one that main passes to SetInput.
    PublisherOf(skeleton)->Publish("Anchor", anchor);
    PrdGiveDocRootProduct(bracket.Document())->SetPartNumber("Bracket");
    bracket.AddPad(bracket.AddRectangle(bracket.OriginPlane(), bracket.AddImport(QORPathOf(anchor)), 40, 20), 10);

    const QORIDocumentTemplate_var definition = QORIUdfFactory_var(bracket.Container())->CreateDocumentTemplate(true);
    int inputCount = 0;
    definition->FindAutomaticInputs(inputCount);
    definition->SetAutoRenamePartNumbersSuffix("-X");
    QORDocumentServices::SaveAs(skeleton.Document(), folder / "Skeleton.QORPart");
    QORDocumentServices::SaveAs(bracket.Document(), folder / "Bracket.QORPart");
}

/// A placement uses up the loaded document, so each one opens the file afresh.
QORISpecObject_var OpenBracketTemplate() {
    const QORIUdfFactory_var factory = QORDocumentServices::Open(folder / "Bracket.QORPart")->GetMainContainer();
    const auto templates = factory->ListDocumentTemplates();
    if (!templates) throw std::runtime_error{"Bracket.QORPart lists no template"};
    // The file holds the one template that SaveBracketTemplate defined, and the list counts from
    // 1.
    return (*templates)[1];
}

// Reads in binary mode, so that the comparison in main is of the exact bytes. A file that cannot
// be opened gives an empty string.
std::string BytesOf(const std::filesystem::path& file) {
    return (std::ostringstream{} << std::ifstream{file, std::ios::binary}.rdbuf()).str();
}

void PrintBrackets(const QORIProduct_var& assembly) {
    // The centres are read from computed solids, so the whole assembly is updated first, both
    // after the placements and after it is opened again.
    QORISpecObject_var(assembly)->Update();
    for (const auto& component : assembly->GetChildren()) {
        const QORIPrtPart_var part = Services::GetProductPart(component);
        const QORBody_var solid = QORBodyOf(part->GetMainBody());
        // The frame is a component as well, but it only holds points; a component without a solid
        // gets no line.
        if (!solid) continue;
        const auto [x, y, z] = solid->GetCentre();
        std::printf("  %-11s %-19s centre %.1f %.1f %.1f\n", component->GetPartNumber().Utf8().c_str(),
                    QORDocumentOf(part)->GetName().Utf8().c_str(), x, y, z);
    }
}

}  // namespace

int main() {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    SaveBracketTemplate();
    const std::filesystem::path templateFiles[] = {folder / "Skeleton.QORPart", folder / "Bracket.QORPart"};
    // Taken after the template is saved and before the first placement, as the state to compare
    // with at the end.
    const std::string templateBytes[] = {BytesOf(templateFiles[0]), BytesOf(templateFiles[1])};

    const QORDocument_var document = QORDocumentServices::New(kProductDocument);
    const QORIProduct_var assembly = PrdGiveDocRootProduct(document);
    const QORPartModeller frame;
    // The frame must be a component before anything is placed, because each input is given as a
    // path from the assembly down to a point in the frame.
    QORIAProducts_var(assembly)->AddComponent(PrdGiveDocRootProduct(frame.Document()));
    frame.AddSet(QORSetType::Unordered, "Anchors");
    for (const int number : {1, 2, 3}) {
        const auto point = frame.AddPoint({100.0 * number, 50, 0});
        // The frame's publications are numbered Anchor1 to Anchor3, at x = 100, 200 and 300, while
        // the template's input is called "Anchor" in every placement.
        PublisherOf(frame)->Publish("Anchor" + QORUnicodeString::FromNumber(number), point);
        QORTemplatePlacement{OpenBracketTemplate(), assembly}
            .SetInput("Anchor", Services::BuildPathFromProductToObject(assembly, point))
            .Finish();
    }
    std::puts("Placed:");
    PrintBrackets(assembly);

    // Both documents get their names before SaveAll writes them to the folder; the assembly is
    // opened again below by the name given here.
    frame.Document()->Rename("Frame.QORPart");
    document->Rename("Assembly.QORProduct");
    QORDocumentServices::SaveAll(document, folder);
    // With everything closed, the later Open has to read the assembly from its files. The handles
    // made above, such as `assembly` and `frame`, are not used after this.
    QORDocumentServices::CloseAll();
    const bool isUnchanged =
        BytesOf(templateFiles[0]) == templateBytes[0] && BytesOf(templateFiles[1]) == templateBytes[1];
    std::printf("The template's files are %s.\n", isUnchanged ? "as they were" : "changed");

    // The new parts owe nothing to the template's files.
    for (const auto& file : templateFiles) std::filesystem::remove(file);
    std::puts("Saved and opened again, without the template's files:");
    // PrintBrackets updates the opened assembly before it reads the centres, so equal lines in
    // both lists show that the brackets still compute without the template's files.
    PrintBrackets(PrdGiveDocRootProduct(QORDocumentServices::Open(folder / "Assembly.QORProduct")));
}
