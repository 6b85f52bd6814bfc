/*
 * Asks a template feature for its external links and follows the one that leads to a drawing. A
 * template that consists of its own document has none, while each recorded external document gives
 * a link from the feature to that document. The drawing is saved and closed first, so that the
 * tests can tell a link that merely knows its target from one that loads it.
 */
#include "document/QORDocumentLinks.h"
#include "document/QORIExternalLink.h"
#include "product/QORIDrawing.h"
#include "support/DocumentTemplates.h"

namespace {

// A failed call is reported but does not stop the test, and the list is then answered as it
// stands.
QORListValQORBaseUnknown_var LinksOf(const QORISpecObject_var& feature) {
    QORListValQORBaseUnknown_var links;
    EXPECT_EQ(QORIExternalLinks_var(feature)->ListExternalLinks(links), QORResult::Ok);
    return links;
}

TEST(DocumentTemplateLinks, AreNoneForATemplateOfItsOwnDocumentAlone) {
    const BracketTemplate bracket;
    EXPECT_TRUE(LinksOf(bracket.Open()).IsEmpty());
}

/// A drawing of the bracket, saved apart and closed, is an external document of the template.
TEST(DocumentTemplateLinks, LeadToAnExternalDocumentThatOpensOnlyWhenAsked) {
    const BracketTemplate bracket;
    {
        const QORIDocumentTemplate_var definition = bracket.Open();
        const QORDocument_var drawing = QORDocumentServices::New(kDrawingDocument);
        QORIDrawing_var(drawing->GetRoots()[1])->AddSubject(QORDocumentOf(definition)->GetRoots()[1]);
        QORDocumentServices::SaveAs(drawing, bracket.folder / "Bracket.QORDrawing");
        definition->SetExternalDocuments({QORDocId{*drawing}});
        QORDocumentServices::Save(QORDocumentOf(definition));
        // Everything is closed, so that the drawing is not loaded when the template is opened
        // again below.
        QORDocumentServices::CloseAll();
    }
    const QORISpecObject_var feature = bracket.Open();
    const auto links = LinksOf(feature);
    ASSERT_EQ(links.Size(), 1);
    const QORIExternalLink_var link = links[1];
    // It belongs to no feature.
    EXPECT_TRUE(links[1].IsAKindOf("QORnull"));
    EXPECT_EQ(QORIExternalLinkType_var(link)->GetLinkType(), QORLinkType::Reference);
    // The link is the template's own: it is not edited in place.
    EXPECT_EQ(link->BeginEdit(), QORResult::Fail);
    EXPECT_EQ(link->EndEdit(), QORResult::Fail);
    QORUnicodeString type;
    link->GetLinkName(type);
    EXPECT_EQ(type, "Document Template");
    QORBaseUnknown_var pointing;
    ASSERT_EQ(link->GetPointingObject(pointing), QORResult::Ok);
    // The pointing side is the template feature itself, although the link claims to belong to no
    // feature.
    EXPECT_EQ(pointing, feature);

    const auto isOpen = [] {
        return std::ranges::any_of(QORDocumentServices::ListDocuments(),
                                   [](const auto& document) { return document.IsAKindOf(kDrawingDocument); });
    };
    QORBaseUnknown_var pointed;
    // The order of the three calls matters: asking for a loaded document fails while the drawing
    // is closed, Load opens it, and the first question then succeeds with the same document.
    EXPECT_EQ(link->GetLinkedObject(pointed, QORLinkAccess::LoadedOnly), QORResult::Fail);
    EXPECT_FALSE(isOpen());
    ASSERT_EQ(link->GetLinkedObject(pointed, QORLinkAccess::Load), QORResult::Ok);
    EXPECT_TRUE(pointed.IsAKindOf(kDrawingDocument));
    QORBaseUnknown_var again;
    ASSERT_EQ(link->GetLinkedObject(again, QORLinkAccess::LoadedOnly), QORResult::Ok);
    EXPECT_EQ(again, pointed);
    QORBytes identifier;
    EXPECT_EQ(link->GetLinkedIdentifier(identifier), QORResult::Ok);
    // The link identifies its target by the same linkable name that a document id made from the
    // opened drawing gives.
    EXPECT_EQ(identifier, QORDocId{*QORDocument_var(pointed)}.GetDocumentLinkableName());
}

}  // namespace
