#include "document/QORDocumentServices.h"
#include "feature/QORStartUp.h"
#include "product/QORIDrawing.h"
#include "support/DocumentTemplates.h"
#include "view/QORFrmEditor.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Documents = QORDocumentServices;

/// A feature of `document` that links into the bracket, and has been read, so that the bracket knows of it.
void PointAtBracket(const QORDocument_var& document, const QORIDocumentTemplate_var& bracket) {
    QORBaseUnknown_var root;
    bracket->GetRootOfTemplate(root);
    const QORISpecAttrAccess_var feature =
        QORCreateFeature(document->GetMainContainer(), "Features.feat", "QORFeatureGroup", "Pointer");
    const auto link = feature->AddAttribute(QORISpecAttrKey::Single("Target", QORAttrKind::External));
    link.SetSpecObject(root);
    link.GetSpecObject();
}

TEST(DocumentSet, IsNotMadeAnewWhileAnEditorWorksOnItOrOnACatalogThatPointsAtIt) {
    enum class Edited { Catalog, Template };
    for (const Edited edited : {Edited::Catalog, Edited::Template}) {
        SCOPED_TRACE(static_cast<int>(edited));
        Documents::CloseAll();
        const BracketTemplate bracket;
        const QORIDocumentTemplate_var documentTemplate = bracket.Open();
        const auto catalog = Documents::New(kCatalogDocument);
        PointAtBracket(catalog, documentTemplate);
        // A part that points at the template would be made anew too; it must not hide the catalog's editor.
        PointAtBracket(QORPartModeller{}.Document(), documentTemplate);
        const QORFrmEditor editor{edited == Edited::Catalog ? catalog : QORDocumentOf(documentTemplate)};
        const BracketAssembly assembly;
        const auto anchor = assembly.PublishPoint("Anchor", {0, 0, 0});
        const int components = assembly.assembly->GetChildren().Size();

        EXPECT_THAT(ErrorOf([&] { assembly.Place(documentTemplate, anchor); }),
                    HasSubstr(edited == Edited::Catalog ? "A catalog that holds the template is open for editing"
                                                        : "is being edited, and belongs to the template"));
        EXPECT_EQ(assembly.assembly->GetChildren().Size(), components);
        EXPECT_FALSE(QORDocumentOf(documentTemplate)->GetStorageName().empty());
    }
}

TEST(DocumentSet, LeavesOutAnExternalDocumentThatCannotBeOpenedAndSaysSo) {
    const BracketTemplate bracket;
    const auto drawing = Documents::New(kDrawingDocument);
    Documents::SaveAs(drawing, bracket.folder / "Gone.QORDrawing");
    {
        const QORIDocumentTemplate_var documentTemplate = bracket.Open();
        QORList<QORDocId> external;
        external.Append(QORDocId{*drawing});
        documentTemplate->SetExternalDocuments(external);
        Documents::Save(QORDocumentOf(documentTemplate));
        Documents::CloseAll();
    }
    std::filesystem::remove(bracket.folder / "Gone.QORDrawing");
    DelayedMessages();

    const BracketAssembly assembly;
    EXPECT_TRUE(assembly.Place(bracket.Open(), assembly.PublishPoint("Anchor", {0, 0, 0})));
    EXPECT_THAT(DelayedMessages(), ElementsAre(HasSubstr("Gone.QORDrawing cannot be opened, and is left out.")));
}

}  // namespace
