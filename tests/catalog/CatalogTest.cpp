/*
 * Checks how the templates of a part are filed in a catalog document as chapters, descriptions and
 * keywords. A typical test builds a part with templates, saves them with SaveInCatalog, opens the
 * catalog through its main container and compares its outline or the keyword values of a
 * description. Others make the saving fail, by a missing path, a file of another kind or a
 * creation that is made to fail, and check that the catalog or file is as before. The temporary
 * folder is declared before the part saved in it, so it is destroyed after it.
 */
#include <fstream>

#include "WZMUtilities/QORUdfCatalog.h"
#include "catalog/QORICatalogChapter.h"
#include "document/QORDocumentServices.h"
#include "feature/QORIAlias.h"
#include "runtime/QORFaultSwitch.h"
#include "runtime/QORLevelFlags.h"
#include "support/Checks.h"
#include "support/DocumentTemplates.h"
#include "support/SampleTemplates.h"
#include "view/QORGraphNode.h"

namespace {

/// A part that holds the boss as a copy template and as a user feature, which is a solid, and the chain as a user
/// feature, which is not; saved in a folder.
struct BossPart {
    // Members are initialised in this order: the chain and the features are built on the model or
    // its plate, so the model has to come first. The constructor body then saves a document that
    // already holds the three features.
    BossModel model;
    Chain chain{model.plate};
    QORIUdfFeature_var copy = BossTemplate(model);
    QORIUdfFeature_var feature = BossFeature(model);
    QORIUdfFeature_var chainFeature = ChainFeature(chain);

    explicit BossPart(const TemporaryFolder& folder) {
        QORDocumentServices::SaveAs(model.plate.Document(), folder.Path() / "Boss.QORPart");
    }
    QORIContainer_var Container() const { return model.plate.Container(); }
};

QORICatalogChapterFactory_var CatalogAt(const std::filesystem::path& file) {
    return QORDocumentServices::Open(file)->GetMainContainer();
}

/// Each chapter with the names of its descriptions: "Root: Clonset, ShapeDesign".
std::vector<std::string> Outline(const QORICatalogChapterFactory_var& catalog) {
    std::vector<std::string> outline;
    for (const auto& chapter : catalog->ListChapters()) {
        std::string line = chapter->GetChapterName().Utf8() + ":";
        for (const auto& description : chapter->ListDescriptions()) line += " [" + description->GetName().Utf8() + "]";
        outline.push_back(line);
    }
    return outline;
}

// A failed read is recorded with its keyword and the test goes on, with whatever the call left in
// the value.
QORUnicodeString StringValue(const QORICatalogDescription_var& description, const QORUnicodeString& keyword) {
    QORUnicodeString value;
    EXPECT_EQ(description->GetStringValue(keyword, value), QORResult::Ok) << keyword;
    return value;
}

// Gives the first description, as the list counts from 1. The chapter has to exist and hold at
// least one description, since neither is checked here.
QORICatalogDescription_var DescriptionIn(const QORICatalogChapterFactory_var& catalog,
                                         const QORUnicodeString& chapter) {
    QORICatalogChapter_var found;
    catalog->GetChapter(chapter, found);
    return found->ListDescriptions()[1];
}

TEST(Catalog, FilesEachKindByItsNumberOfInputsAndSavingAgainAddsNothing) {
    const TemporaryFolder folder;
    const BossPart part{folder};
    const auto file = folder.Path() / "Templates.QORCatalog";
    // The first call creates the catalog with an empty root name, which gives Clonset Catalog. The
    // second opens it and passes another name, which changes nothing.
    ASSERT_EQ(SaveInCatalog(file.string(), part.Container(), QORCatalogOpening::Create, ""), QORResult::Ok);
    ASSERT_EQ(SaveInCatalog(file.string(), part.Container(), QORCatalogOpening::Open, "Ignored"), QORResult::Ok);

    const auto catalog = CatalogAt(file);
    // Chapters of different kinds do not share a name, so a count that is already in use gets
    // spaces at its end: the copy template is filed under the plain 2 inputs, the chain with one
    // space and the boss feature with two. The second saving has to find these again, or the list
    // would show more chapters for 2 inputs.
    EXPECT_THAT(Outline(catalog),
                testing::ElementsAre("Clonset Catalog: [Clonset] [ShapeDesign] [PartDesign]", "Clonset: [2 inputs]",
                                     "ShapeDesign: [2 inputs ]", "PartDesign: [2 inputs  ]", "2 inputs: [Boss]",
                                     "2 inputs : [Chain]", "2 inputs  : [Boss]"));
    QORICatalogChapter_var chapter;
    catalog->GetChapter("2 inputs  ", chapter);
    EXPECT_THAT(
        chapter->ListKeywords(),
        testing::ElementsAre(QORCatalogKeyword{"Name", "String"}, QORCatalogKeyword{"Input 1", "String"},
                             QORCatalogKeyword{"Input 2", "String"}, QORCatalogKeyword{"Outputs number", "Integer"},
                             QORCatalogKeyword{"Allow explode", "String"}));

    const auto boss = DescriptionIn(catalog, "2 inputs  ");
    EXPECT_EQ(StringValue(boss, "Input 1"), "Support");
    EXPECT_EQ(StringValue(boss, "Input 2"), "Centre");
    EXPECT_EQ(StringValue(boss, "Allow explode"), "No");
    int outputs = -1;
    EXPECT_EQ(boss->GetIntegerValue("Outputs number", outputs), QORResult::Ok);
    EXPECT_EQ(outputs, 1);  // its main result
    QORBaseUnknown_var object;
    // The description leads back to the very feature that was filed, not to a copy.
    ASSERT_EQ(boss->GetObject(object), QORResult::Ok);
    EXPECT_EQ(object, part.feature);
}

TEST(Catalog, AnInputCountChapterThatHadToBeLengthenedIsFoundAgain) {
    // The copy template takes "1 input" in the catalog, so the document template's chapter becomes "1 input ".
    const BracketTemplate bracket;
    const QORPartModeller part{QORDocumentOf(bracket.Open())};
    const auto pad = part.AddPad(part.AddCircle(part.OriginPlane(), part.AddPoint({50, 0, 0}), 5), 5);
    QORTemplateDefinition::CopyTemplate("Peg", {pad}).Reference();
    const auto file = bracket.folder / "Templates.QORCatalog";
    // The first pass creates both chapters. The two that follow have to find the lengthened one
    // and not add a further one with two spaces.
    for (const auto opening : {QORCatalogOpening::Create, QORCatalogOpening::Open, QORCatalogOpening::Open})
        ASSERT_EQ(SaveInCatalog(file.string(), part.Container(), opening, ""), QORResult::Ok);

    EXPECT_THAT(Outline(CatalogAt(file)),
                testing::ElementsAre("Clonset Catalog: [Clonset] [DocumentTemplate]", "Clonset: [1 input]",
                                     "DocumentTemplate: [1 input ]", "1 input: [Peg]", "1 input : [dteDocTemplate.1]"));
}

TEST(Catalog, ATemplateWithoutPreviewShowsItsIcon) {
    const TemporaryFolder folder;
    const BossPart part{folder};
    const auto file = folder.Path() / "Templates.QORCatalog";
    ASSERT_EQ(SaveInCatalog(file.string(), part.Container(), QORCatalogOpening::Create, "Mine"), QORResult::Ok);

    std::optional<QORPixelImage> preview;
    DescriptionIn(CatalogAt(file), "2 inputs")->GetPreview(preview);
    ASSERT_TRUE(preview);
    auto icon = Given(QORGraphNode::GetPixelImageFromFile("I_Template", 1));
    ASSERT_EQ(icon.ChangeFormat(QORPixelFormat::RGB), QORResult::Ok);
    EXPECT_EQ(Given(preview).GetWidth(), icon.GetWidth());
    // The preview is stored as JPEG, so its pixels are near those of the icon only.
    EXPECT_NEAR(Given(preview).GetPixel(0, 0).red, icon.GetPixel(0, 0).red, 24);
    EXPECT_FALSE(QORGraphNode::isPixmapNameValid("I_NoSuchIcon"));
}

TEST(Catalog, ADescriptionRefreshedAfterARoleWasRenamedShowsTheNewRole) {
    const TemporaryFolder folder;
    const BossPart part{folder};
    const auto file = folder.Path() / "Templates.QORCatalog";
    ASSERT_EQ(SaveInCatalog(file.string(), part.Container(), QORCatalogOpening::Create, ""), QORResult::Ok);
    // The role changes in the part after the saving, so the description still holds the old one
    // until Synchronize brings it up to date.
    part.copy->SetInputRole(1, "Plane");

    const auto description = DescriptionIn(CatalogAt(file), "2 inputs");
    EXPECT_EQ(StringValue(description, "Input 1"), "Support");
    ASSERT_EQ(description->Synchronize(), QORResult::Ok);
    EXPECT_EQ(StringValue(description, "Input 1"), "Plane");
    EXPECT_EQ(StringValue(description, "Name"), "Boss");
}

TEST(Catalog, ACatalogThatCannotBeOpenedOrFilledFailsAndAFileThereStaysAsItWas) {
    const TemporaryFolder folder;
    const BossPart part{folder};
    const auto missing = folder.Path() / "Missing.QORCatalog";
    EXPECT_EQ(SaveInCatalog(missing.string(), part.Container(), QORCatalogOpening::Open, ""), QORResult::Fail);
    EXPECT_FALSE(std::filesystem::exists(missing));

    // A part is no catalog: it is refused and not overwritten.
    const auto partFile = folder.Path() / "Boss.QORPart";
    const auto before = std::filesystem::last_write_time(partFile);
    // The part is closed first, so that the call has to deal with the file and not with a document
    // that is already open.
    QORDocumentServices::Close(part.model.plate.Document());
    EXPECT_EQ(SaveInCatalog(partFile.string(), nullptr, QORCatalogOpening::Open, ""), QORResult::Fail);
    EXPECT_EQ(std::filesystem::last_write_time(partFile), before);

    const auto unwritable = folder.Path() / "no such folder" / "Templates.QORCatalog";
    EXPECT_EQ(SaveInCatalog(unwritable.string(), nullptr, QORCatalogOpening::Create, ""), QORResult::Fail);
}

TEST(Catalog, WithoutSavingTheCatalogIsFilledAndClosed) {
    const TemporaryFolder folder;
    const BossPart part{folder};
    const auto file = folder.Path() / "Templates.QORCatalog";
    EXPECT_EQ(SaveInCatalog(file.string(), part.Container(), QORCatalogOpening::Create, "", QORCatalogSaving::DontSave),
              QORResult::Ok);
    EXPECT_FALSE(std::filesystem::exists(file));
    const auto open = QORDocumentServices::ListDocuments();
    EXPECT_TRUE(std::ranges::none_of(open, [](const auto& document) { return document.IsAKindOf(kCatalogDocument); }));
}

TEST(Catalog, ATemplateGivesItsNumberOfInputsAndNoOtherNumberOrFlag) {
    const TemporaryFolder folder;
    const BossPart part{folder};
    for (const QORIUdfFeature_var& reference : {part.copy, part.feature}) {
        const QORICatalogSynchronize_var source{reference};
        ASSERT_TRUE(source);
        int count = 0;
        EXPECT_EQ(source->GetKeywordIntegerValue("Inputs number", count), QORResult::Ok);
        EXPECT_EQ(count, 2);
        // The number of outputs is refused here even for the user feature, although a description
        // made from that feature holds it. The number of inputs is given as an integer and refused
        // as a real.
        EXPECT_EQ(source->GetKeywordIntegerValue("Outputs number", count), QORResult::Fail);
        double real = 0;
        EXPECT_EQ(source->GetKeywordRealValue("Inputs number", real), QORResult::Fail);
        bool flag = false;
        EXPECT_EQ(source->GetKeywordBooleanValue("Allow explode", flag), QORResult::Fail);
    }
}

TEST(Catalog, WithoutAdvancedUserFeaturesADescriptionTellsNothingOfExploding) {
    // The override switches the level off while it lives, so it has to stand before the saving
    // that builds the keywords.
    const QORLevelFlagOverride basic{QORUdfLevelManager::USERFEATURE_ADVANCED, false};
    const TemporaryFolder folder;
    const BossPart part{folder};
    const auto file = folder.Path() / "Templates.QORCatalog";
    ASSERT_EQ(SaveInCatalog(file.string(), part.Container(), QORCatalogOpening::Create, ""), QORResult::Ok);
    const auto catalog = CatalogAt(file);
    QORICatalogChapter_var chapter;
    catalog->GetChapter("2 inputs  ", chapter);
    ASSERT_TRUE(chapter);
    EXPECT_THAT(
        chapter->ListKeywords(),
        testing::ElementsAre(QORCatalogKeyword{"Name", "String"}, QORCatalogKeyword{"Input 1", "String"},
                             QORCatalogKeyword{"Input 2", "String"}, QORCatalogKeyword{"Outputs number", "Integer"}));
    QORUnicodeString value;
    EXPECT_EQ(DescriptionIn(catalog, "2 inputs  ")->GetStringValue("Allow explode", value), QORResult::Fail);
}

TEST(Catalog, AFillThatCannotBeMadeFailsAndLeavesAnOpenCatalogAsItWas) {
    const TemporaryFolder folder;
    const BossModel model;
    BossTemplate(model);
    QORDocumentServices::SaveAs(model.plate.Document(), folder / "Boss.QORPart");
    const auto file = folder.Path() / "Templates.QORCatalog";
    // Without a container the new catalog holds no templates, which is the state that the passes
    // below start from.
    ASSERT_EQ(SaveInCatalog(file.string(), nullptr, QORCatalogOpening::Create, "Root"), QORResult::Ok);
    int failures = 0;
    // Pass n lets the n-th creation of a feature fail. The loop ends at the first pass whose fill
    // needs fewer creations than that, so by then every creation in the fill has failed once.
    for (int failing = 1;; ++failing) {
        SCOPED_TRACE(failing);
        const auto document = QORDocumentServices::Open(file);
        const QORICatalogChapterFactory_var catalog = document->GetMainContainer();
        const auto before = Outline(catalog);
        QORResult result = QORResult::Ok;
        bool failed = false;
        {
            // The override is confined to this block, so that it has ended before the outline is
            // read again and the document closed; HasFailed has to be asked while it still exists.
            const QORFaultOverride fault{QORFaultSite::FeatureCreation, failing};
            result = SaveInCatalog(file.string(), model.plate.Container(), QORCatalogOpening::Open, "Root",
                                   QORCatalogSaving::DontSave);
            failed = fault.HasFailed();
        }
        if (!failed) {
            // Even this complete fill is not written to disk, because of DontSave, so the file
            // still holds no templates for what follows.
            EXPECT_EQ(result, QORResult::Ok);
            QORDocumentServices::Close(document);
            break;
        }
        ++failures;
        EXPECT_EQ(result, QORResult::Fail);
        EXPECT_EQ(Outline(catalog), before);
        QORDocumentServices::Close(document);
    }
    // The fill adds the chapters Clonset and 2 inputs, and a description for each of them and one
    // for the boss: 5 creations at least, so at least 5 failing passes.
    EXPECT_GE(failures, 5) << "two chapters and three descriptions";

    // A fill that cannot be saved, as a folder has taken the file's place, is taken out again too.
    const auto document = QORDocumentServices::Open(file);
    const auto before = Outline(document->GetMainContainer());
    // The document stays open while its file is replaced. The folder is given a file of its own,
    // as an empty one could be removed or replaced more easily by the saving.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    std::ofstream{file / "inside"} << "x";
    EXPECT_EQ(SaveInCatalog(file.string(), model.plate.Container(), QORCatalogOpening::Open, "Root"), QORResult::Fail);
    EXPECT_EQ(Outline(document->GetMainContainer()), before);
}

TEST(Catalog, TwoTemplatesOfOneNameGetADescriptionEachWithTheirOwnRoles) {
    const TemporaryFolder folder;
    const BossModel model;
    BossTemplate(model);
    const Chain chain{model.plate};
    // The chain template takes the boss template's name, and both have 2 inputs, so they meet in
    // one chapter.
    QORIAlias_var(ChainTemplate(chain))->SetAlias("Boss");
    QORDocumentServices::SaveAs(model.plate.Document(), folder / "Boss.QORPart");
    const auto file = folder.Path() / "Templates.QORCatalog";
    ASSERT_EQ(SaveInCatalog(file.string(), model.plate.Container(), QORCatalogOpening::Create, "Root"), QORResult::Ok);

    QORICatalogChapter_var chapter;
    ASSERT_EQ(CatalogAt(file)->GetChapter("2 inputs", chapter), QORResult::Ok);
    std::vector<std::string> firstRoles;
    for (const auto& description : chapter->ListDescriptions())
        firstRoles.push_back(StringValue(description, "Input 1").Utf8());
    // Matching by name alone would leave one description here. The order of the two does not
    // matter.
    EXPECT_THAT(firstRoles, testing::UnorderedElementsAre("Support", "Start"));
}

}  // namespace
