/*
 * Checks which documents a placement makes anew together with the template, and when it refuses or
 * leaves one out. Other documents come in as external documents, as entries of the template's own
 * list, or by pointing at the template. Most tests prepare and save these documents, close them,
 * and then place the reopened template in an assembly. The result is read from the list of open
 * documents, where a new one has no storage name yet, and from the delayed messages. As both are
 * shared, the tests clear them at the points where older entries would upset a count.
 */
#include "WZMUtilities/QORDocTemplateKeys.h"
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
    // The link goes to the root of the template and not to the template feature.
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
        // Documents of the first pass would otherwise still be open in the second and could point
        // at a template there.
        Documents::CloseAll();
        const BracketTemplate bracket;
        const QORIDocumentTemplate_var documentTemplate = bracket.Open();
        const auto catalog = Documents::New(kCatalogDocument);
        PointAtBracket(catalog, documentTemplate);
        // A part that points at the template would be made anew too; it must not hide the catalog's editor.
        PointAtBracket(QORPartModeller{}.Document(), documentTemplate);
        // The editor stays for the rest of the pass, so it is at work while the placement is
        // tried.
        const QORFrmEditor editor{edited == Edited::Catalog ? catalog : QORDocumentOf(documentTemplate)};
        const BracketAssembly assembly;
        const auto anchor = assembly.PublishPoint("Anchor", {0, 0, 0});
        // Counted before the attempt. The same number afterwards shows that the refusal came
        // without a component being left in the assembly.
        const int components = assembly.assembly->GetChildren().Size();

        EXPECT_THAT(ErrorOf([&] { assembly.Place(documentTemplate, anchor); }),
                    HasSubstr(edited == Edited::Catalog ? "A catalog that holds the template is open for editing"
                                                        : "is being edited, and belongs to the template"));
        EXPECT_EQ(assembly.assembly->GetChildren().Size(), components);
        // A document made anew has no storage name, so a name that is still there shows that the
        // template's document was left as it was.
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
    // Removed only after the template has been saved with the drawing's id, so the template names
    // a document whose file is gone.
    std::filesystem::remove(bracket.folder / "Gone.QORDrawing");
    // The answer is dropped on purpose: earlier messages are fetched here because the check below
    // accepts exactly one.
    DelayedMessages();

    const BracketAssembly assembly;
    // The missing drawing does not stop the placement; it is only reported.
    EXPECT_TRUE(assembly.Place(bracket.Open(), assembly.PublishPoint("Anchor", {0, 0, 0})));
    EXPECT_THAT(DelayedMessages(), ElementsAre(HasSubstr("Gone.QORDrawing cannot be opened, and is left out.")));
}

bool IsDrawing(const QORDocument_var& document) { return document.IsAKindOf(kDrawingDocument); }

TEST(DocumentSet, TakesADrawingToMakeAnewWhenItHadToOpenItAndLeavesItOutWhenItWasOpen) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "open before" : "not open");
        Documents::CloseAll();
        const BracketTemplate bracket;
        const auto file = bracket.folder / "Bracket.QORDrawing";
        {
            const auto drawing = Documents::New(kDrawingDocument);
            Documents::SaveAs(drawing, file);
            const QORISpecObject_var feature = bracket.Open();
            // Written straight into the feature's attribute, past the template's interface, and
            // saved with it.
            QORSpecAttribute{feature, dteDocsToNewFrom}.SetSpecObject(drawing->GetRoots()[1]);
            Documents::Save(QORDocumentOf(feature));
            Documents::CloseAll();
        }
        // In one pass the drawing is opened before the template, as if the user were already
        // working on it; in the other it is closed when the template opens.
        const QORDocument_var drawing = open ? Documents::Open(file) : nullptr;
        const QORISpecObject_var feature = bracket.Open();
        {
            // It stays so however often it is asked, and whoever asks.
            const QORIDocumentTemplate_var documentTemplate = feature;
            for (int asking = 1; asking <= 3; ++asking) {
                QOROptionalDocuments toNewFrom;
                ASSERT_EQ(documentTemplate->GetDocsToNewFrom(toNewFrom), QORResult::Ok);
                // A drawing that was closed is in the list once, and one that was open is not.
                // Asking three times shows that the first question, which may open the drawing,
                // does not change the later answers.
                EXPECT_EQ(std::ranges::count_if(*toNewFrom, IsDrawing), open ? 0 : 1);
            }
            // The stored entry remains even when the drawing is left out of the answer, and
            // repeated asking does not add to it.
            EXPECT_EQ(QORSpecAttribute(documentTemplate, dteDocsToNewFrom).GetListSize(), 1);
        }

        // A placement makes a new drawing of the one that it opened itself.
        const BracketAssembly assembly;
        ASSERT_TRUE(assembly.Place(feature, assembly.PublishPoint("Anchor", {0, 0, 0})));
        // The drawing from the file has a storage name, so only one made by the placement is
        // counted.
        const auto renewed = std::ranges::count_if(Documents::ListDocuments(), [](const QORDocument_var& document) {
            return IsDrawing(document) && document->GetStorageName().empty();
        });
        EXPECT_EQ(renewed, open ? 0 : 1);
    }
}

TEST(DocumentSet, RecordsExternalDocumentsWithoutOpeningThem) {
    const BracketTemplate bracket;
    const auto file = bracket.folder / "Bracket.QORDrawing";
    const auto gone = bracket.folder / "Gone.QORDrawing";
    QORList<QORDocId> ids;
    for (const auto& each : {file, gone}) {
        const auto drawing = Documents::New(kDrawingDocument);
        Documents::SaveAs(drawing, each);
        ids.Append(QORDocId{*drawing});
        // Closed again at once, so that a drawing opened by the calls below would raise the number
        // of documents.
        Documents::Close(drawing);
    }
    std::filesystem::remove(gone);
    {
        const QORIDocumentTemplate_var documentTemplate = bracket.Open();
        // Counted after the template is open, so its own documents are already included.
        const int open = Documents::ListDocuments().Size();
        // Recording succeeds for both ids, even though the file of the second is already gone.
        EXPECT_EQ(documentTemplate->SetExternalDocuments(ids), QORResult::Ok);
        EXPECT_EQ(Documents::ListDocuments().Size(), open);
        // The one whose file is gone cannot be had, and is not handed out.
        QORList<QORDocId> recorded;
        EXPECT_EQ(documentTemplate->GetExternalDocuments(recorded), QORResult::Ok);
        // Lists count from 1, so this is the first id, that of Bracket.QORDrawing, whose file
        // still exists.
        EXPECT_EQ(recorded, QORList<QORDocId>{ids[1]});
        // Reading the ids back opens nothing either.
        EXPECT_EQ(Documents::ListDocuments().Size(), open);
        Documents::Save(QORDocumentOf(documentTemplate));
        Documents::CloseAll();
    }
    DelayedMessages();

    // The placement opens the one that is there, and tells of the other.
    const BracketAssembly assembly;
    EXPECT_TRUE(assembly.Place(bracket.Open(), assembly.PublishPoint("Anchor", {0, 0, 0})));
    // The order is part of the check: first the drawing that is left out, then the one made anew.
    EXPECT_THAT(DelayedMessages(), ElementsAre(HasSubstr("Gone.QORDrawing cannot be opened, and is left out."),
                                               HasSubstr("These external documents have been made anew: Drawing1")));
}

}  // namespace
