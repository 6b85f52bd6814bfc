#include "document/QORDocumentServices.h"
#include "support/DocumentTemplates.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORTemplatePlacement.h"

namespace {

using testing::ElementsAre;
using Documents = QORDocumentServices;

struct Clash {
    std::string suffix;
    bool renamesAll;
    std::vector<std::string> inDestination;
    std::string expected;
};

TEST(PartNumber, OfANewDocumentTakesTheSuffixAndTheFirstFreeNumber) {
    const std::vector<Clash> clashes{
        {"-X", true, {}, "P1-X"},
        {"-X", false, {}, "P1"},
        {"-X", false, {"P1"}, "P1-X"},
        {"-X", false, {"P1", "P1-X"}, "P1-X2"},
        {"-X", false, {"P1", "P1-X", "P1-X2"}, "P1-X3"},
        {"-X", true, {"P1-X"}, "P1-X2"},
        {"", false, {"P1"}, "P11"},
        {"", false, {"P1", "P11"}, "P12"},
    };
    for (const auto& [suffix, renamesAll, inDestination, expected] : clashes) {
        SCOPED_TRACE(expected);
        Documents::CloseAll();
        const TemporaryFolder folder;
        const BracketTemplate bracket{"P1", suffix};
        const BracketAssembly assembly;
        for (const auto& partNumber : inDestination) assembly.AddPart(partNumber);
        const QORIDocumentTemplate_var documentTemplate = bracket.Open();
        documentTemplate->SetAutoRenamePartNumbers(renamesAll);

        const auto placed = assembly.Place(documentTemplate, assembly.PublishPoint("Anchor", {0, 0, 0}));
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->GetPartNumber(), expected);
        EXPECT_EQ(QORDocumentOf(placed->GetReferenceProduct())->GetName(), expected + ".QORPart");
    }
}

TEST(PartNumber, NamesTheNewDocumentUnlessItCannotNameAFile) {
    struct Case {
        std::string partNumber, expected;
    };
    const std::vector<Case> cases{
        {"PRT7", "PRT71.QORPart"},     {"PRT7.QORPart", "PRT71.QORPart"}, {"../Escape", "Part1.QORPart"},
        {"sub/Name", "Part1.QORPart"}, {"Tab\tName", "Part1.QORPart"},    {"", "Part1.QORPart"},
    };
    for (const auto& [partNumber, expected] : cases) {
        SCOPED_TRACE(partNumber);
        Documents::CloseAll();
        const TemporaryFolder folder;
        const BracketTemplate bracket{partNumber, ""};
        // Documents of these names are open already: the frame is Part1, and one is called PRT7.
        const BracketAssembly assembly;
        assembly.frame.Document()->Rename("Part1.QORPart");
        Documents::New(kPartDocument)->Rename("PRT7.QORPart");
        const QORIDocumentTemplate_var documentTemplate = bracket.Open();
        documentTemplate->SetAutoRenamePartNumbers(false);

        const auto placed = assembly.Place(documentTemplate, assembly.PublishPoint("Anchor", {0, 0, 0}));
        ASSERT_TRUE(placed);
        const auto document = QORDocumentOf(placed->GetReferenceProduct());
        EXPECT_EQ(document->GetName(), expected == "Part1.QORPart" ? "Part2.QORPart" : expected);
        EXPECT_EQ(placed->GetPartNumber(), partNumber);

        // What a user typed never leads a file out of the folder.
        assembly.document->Rename("Assembly.QORProduct");
        std::filesystem::create_directory(folder / "out");
        Documents::SaveAll(assembly.document, folder / "out");
        EXPECT_EQ(document->GetStorageName().parent_path(), folder.Path() / "out");
        EXPECT_FALSE(std::filesystem::exists(folder / "Escape.QORPart"));
    }
}

TEST(PartNumber, DifferentOnesOfTheTemplateStayDifferentAndEqualOnesEqual) {
    const TemporaryFolder folder;
    {
        const auto pair = Documents::New(kProductDocument);
        const QORIProduct_var product = PrdGiveDocRootProduct(pair);
        product->SetPartNumber("Pair");
        int number = 0;
        for (const std::string partNumber : {"P1", "P1-X", "P1"}) {
            const QORPartModeller part;
            PrdGiveDocRootProduct(part.Document())->SetPartNumber(partNumber);
            part.Document()->Rename("Piece" + std::to_string(++number) + ".QORPart");
            QORIAProducts_var(product)->AddComponent(PrdGiveDocRootProduct(part.Document()));
        }
        const QORIDocumentTemplate_var definition =
            QORIUdfFactory_var(QORISpecObject_var(product)->GetFeatContainer())->CreateDocumentTemplate(true);
        ASSERT_TRUE(definition);
        definition->SetAutoRenamePartNumbers(false);
        definition->SetAutoRenamePartNumbersSuffix("-X");
        pair->Rename("Pair.QORProduct");
        Documents::SaveAll(pair, folder.Path());
        Documents::CloseAll();
    }
    const BracketAssembly assembly;
    assembly.AddPart("P1");
    const QORIUdfFactory_var factory =
        QORISpecObject_var(PrdGiveDocRootProduct(Documents::Open(folder / "Pair.QORProduct")))->GetFeatContainer();
    QORTemplatePlacement{factory->ListDocumentTemplates().value()[1], assembly.assembly}.Finish();

    const auto pair = assembly.assembly->GetChildren().Last();
    std::vector<std::string> partNumbers;
    for (const auto& component : pair->GetChildren()) partNumbers.push_back(component->GetPartNumber().Utf8());
    // "P1-X" is taken by the template itself, so the clashing "P1" cannot become it.
    EXPECT_THAT(partNumbers, ElementsAre("P1-X2", "P1-X", "P1-X2"));
    EXPECT_EQ(pair->GetPartNumber(), "Pair");
}

}  // namespace
