#include "support/DocumentTemplates.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using Documents = QORDocumentServices;

auto IsPart(const std::string& partNumber, const std::string& name, double x) {
    return AllOf(Field(&PlacedPart::partNumber, partNumber), Field(&PlacedPart::documentName, name),
                 Field(&PlacedPart::centre, IsAt(x, 50, 5)));
}

TEST(DocumentTemplateFiles, StayAsTheyWereAndTheAssemblyOpensWithoutThem) {
    const TemporaryFolder folder;
    const BracketTemplate bracket;
    const std::string skeleton = BytesOf(bracket.skeletonFile);
    const std::string part = BytesOf(bracket.file);
    {
        const BracketAssembly assembly;
        for (const int number : {1, 2, 3}) {
            const auto anchor =
                assembly.PublishPoint("Anchor" + QORUnicodeString::FromNumber(number), {100.0 * number, 50, 0});
            ASSERT_TRUE(assembly.Place(bracket.Open(), anchor));
        }
        const auto placed =
            ElementsAre(IsPart("Bracket-X", "Bracket-X.QORPart", 100), IsPart("Bracket-X2", "Bracket-X2.QORPart", 200),
                        IsPart("Bracket-X3", "Bracket-X3.QORPart", 300));
        EXPECT_THAT(PlacedPartsOf(assembly.assembly), placed);

        std::filesystem::create_directory(folder / "assembly");
        assembly.frame.Document()->Rename("Frame.QORPart");
        assembly.document->Rename("Assembly.QORProduct");
        Documents::SaveAll(assembly.document, folder / "assembly");
        Documents::CloseAll();
    }
    EXPECT_EQ(BytesOf(bracket.skeletonFile), skeleton);
    EXPECT_EQ(BytesOf(bracket.file), part);

    std::filesystem::remove(bracket.skeletonFile);
    std::filesystem::remove(bracket.file);
    const auto reopened = PrdGiveDocRootProduct(Documents::Open(folder / "assembly/Assembly.QORProduct"));
    EXPECT_THAT(PlacedPartsOf(reopened), ElementsAre(IsPart("Bracket-X", "Bracket-X.QORPart", 100),
                                                     IsPart("Bracket-X2", "Bracket-X2.QORPart", 200),
                                                     IsPart("Bracket-X3", "Bracket-X3.QORPart", 300)));
    for (const auto& document : Documents::ListDocuments())
        EXPECT_NE(document->GetStorageName().parent_path(), folder.Path()) << document->GetName();
}

}  // namespace
