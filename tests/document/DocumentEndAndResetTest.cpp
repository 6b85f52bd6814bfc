/*
 * Places a template's documents into a destination assembly and checks what is left after the
 * placement is cancelled, finished or questioned. DocumentSteps carries the state between the
 * calls: Pick puts a new component into the assembly, SetInput gives it the element for a named
 * input, and Finish ends the placement. The meaning of Reset depends on when it comes: before the
 * end it takes the new component out again, and after Finish it keeps the component, takes the
 * template out of the new part and updates that part. The later tests cover missing inputs, the
 * catalog entry, the extent of the update and the filter for picks.
 */
#include "WZMUtilities/QORDocTemplateServices.h"
#include "catalog/QORICatalogChapter.h"
#include "document/QORDocumentServices.h"
#include "document/QORIExternalLink.h"
#include "knowledge/QORICkeParm.h"
#include "runtime/QORLevelFlags.h"
#include "support/DocumentTemplates.h"
#include "templates/QORIUdfFactory.h"

namespace {

// Turns the emptiness of the main container's list round: one template gives true, none gives
// false. The tests for Reset after the end use it to see whether the new part still carries the
// template.
bool HasDocumentTemplates(const QORDocument_var& document) {
    return !QOROrEmpty(QORIUdfFactory_var(document->GetMainContainer())->ListDocumentTemplates()).IsEmpty();
}

/// A bracket placed on a point of the frame at (100, 50, 0), up to the end or not.
struct PlacedBracket {
    // The checks are EXPECT and not ASSERT, since a fatal assertion returns from its function and
    // cannot stand in a constructor. A failed step therefore lets the test go on, and shows up
    // again in the test's own checks.
    PlacedBracket() {
        EXPECT_EQ(steps.Pick(assembly.assembly), QORResult::Ok);
        // The pick has to come first: it makes the new component whose input is then set.
        EXPECT_EQ(steps.SetInput("Anchor", assembly.PathTo(anchor)), QORResult::Ok);
    }
    // Lists count from 1 here, so this is the first placed component. It may be called only while
    // one is placed, so not after a Reset that came before the end.
    QORDocument_var Renewed() const { return QORDocumentOf(assembly.Placed()[1]->GetReferenceProduct()); }

    // The order of these members matters, as they are initialised from top to bottom: the bytes
    // need the file of the bracket, the anchor needs the assembly, and the steps open the template
    // last. They are destroyed the other way round, the steps first.
    BracketTemplate bracket;
    // Read before the template is opened, so that a later comparison shows whether a placement has
    // written to the template's file.
    std::string templateBytes = BytesOf(bracket.file);
    BracketAssembly assembly;
    // Published as "Anchor1" while the input is called "Anchor", so the names differ and the point
    // has to be handed over by SetInput.
    QORISpecObject_var anchor = assembly.Publish("Anchor1", {100, 50, 0});
    DocumentSteps steps{bracket.Open()};
};

// The picked element is itself a linked import in the frame, so a Reset that broke the links
// around the pick would show at once.
TEST(DocumentReset, BeforeTheEndLeavesTheLinksOfTheDestinationEvenOfTheElementPicked) {
    // Of an assembly template too, where breaking every link of the documents of the picks would cut the user's own.
    for (const bool isAssembly : {false, true}) {
        SCOPED_TRACE(isAssembly ? "an assembly" : "a part");
        const BracketTemplate bracket;
        const UnitTemplate unit;
        const BracketAssembly assembly;
        const QORPartModeller source;
        // The source part becomes a component of the same assembly, which gives its points a path
        // from the assembly for the imports below.
        QORIAProducts_var(assembly.assembly)->AddComponent(PrdGiveDocRootProduct(source.Document()));
        const QORIBreak_var picked = assembly.frame.AddImport(assembly.PathTo(source.AddPoint({100, 50, 0})));
        // This second import is never picked. It shows whether a Reset reaches further than the
        // pick, to other links of the same document.
        const QORIBreak_var other = assembly.frame.AddImport(assembly.PathTo(source.AddPoint({0, 0, 0})));
        ASSERT_TRUE(picked && other);
        {
            // The steps live in a block of their own, so the links are looked at after both the
            // Reset and the destruction of the steps.
            DocumentSteps steps{isAssembly ? unit.Open() : bracket.Open()};
            ASSERT_EQ(steps.Pick(assembly.assembly), QORResult::Ok) << steps.Message();
            // Input 1 is set by its number and with the path to the import in the frame, not with
            // the path to the point in the source part.
            ASSERT_EQ(steps.instantiate->SetNewInput(1, assembly.PathTo(picked)), QORResult::Ok);
            ASSERT_EQ(steps.instantiate->Instantiate(steps.destination), QORResult::Ok);
            EXPECT_EQ(steps.instantiate->Reset(), QORResult::Ok);
        }
        EXPECT_EQ(picked->GetBreakStatus(), QORIBreak::Status::Linked);
        EXPECT_EQ(other->GetBreakStatus(), QORIBreak::Status::Linked);
        EXPECT_TRUE(IsConsistent(assembly.frame.Document()));
    }
}

TEST(DocumentReset, BeforeTheEndTakesTheNewComponentOutAgain) {
    const PlacedBracket placed;
    ASSERT_EQ(placed.assembly.Placed().Size(), 1);
    // With an empty argument, GetInstantiated answers the placed component itself, and null once
    // the Reset has taken it out.
    ASSERT_EQ(placed.steps.instantiate->GetInstantiated({}), placed.assembly.Placed()[1]);

    EXPECT_EQ(placed.steps.instantiate->Reset(), QORResult::Ok);
    EXPECT_TRUE(placed.assembly.Placed().IsEmpty());
    EXPECT_EQ(placed.steps.instantiate->GetInstantiated({}), nullptr);
    // The cancelled placement cannot be ended any more: the Reset has left nothing to finish.
    EXPECT_EQ(placed.steps.instantiate->EndInstantiate(), QORResult::Fail);
    EXPECT_TRUE(IsConsistent(QORDocumentOf(placed.assembly.assembly)));
    // Neither placing nor cancelling may change the template's file on disk.
    EXPECT_EQ(BytesOf(placed.bracket.file), placed.templateBytes);
}

TEST(DocumentReset, BeforeTheEndLeavesNoRenewedDocumentOnceThePlacementIsGone) {
    const BracketTemplate bracket;
    const BracketAssembly assembly;
    const auto anchor = assembly.Publish("Anchor1", {100, 50, 0});
    // New documents are recognised by having neither a storage name nor a name. Both must be
    // empty, so an unsaved document that has been given a name is not counted.
    const auto nameless = [] {
        std::vector<QORDocument_var> documents;
        for (const auto& document : QORDocumentServices::ListDocuments()) {
            if (document->GetStorageName().empty() && document->GetName().IsEmpty()) documents.push_back(document);
        }
        return documents;
    };
    // Taken once the assembly is there, so that unnamed documents of the test itself belong to the
    // starting state.
    const auto before = nameless();
    // Three rounds are compared with the same starting list, so a document left behind by one
    // round would still be seen in the next.
    for (int cancel = 1; cancel <= 3; ++cancel) {
        SCOPED_TRACE(cancel);
        {
            DocumentSteps steps{bracket.Open()};
            ASSERT_EQ(steps.Pick(assembly.assembly), QORResult::Ok);
            ASSERT_EQ(steps.SetInput("Anchor", assembly.PathTo(anchor)), QORResult::Ok);
            ASSERT_EQ(steps.instantiate->Instantiate(steps.destination), QORResult::Ok);
            EXPECT_EQ(steps.instantiate->Reset(), QORResult::Ok);
            // The template that was placed is still there to be asked.
            EXPECT_EQ(steps.instantiate->EndInstantiate(), QORResult::Fail);
            // The Reset alone does not remove the new documents. They are still there while the
            // steps live, and are gone after the block has ended.
            EXPECT_GT(nameless().size(), before.size());
        }
        // Compares the documents themselves and not just their number, so one document exchanged
        // for another would be noticed.
        EXPECT_EQ(nameless(), before);
        EXPECT_TRUE(assembly.Placed().IsEmpty());
        EXPECT_TRUE(IsConsistent(assembly.document));
    }
}

/// None of the new documents keeps a link to the destination, not even one that stands for no input.
TEST(DocumentReset, BeforeTheEndBreaksEveryLinkOfTheNewDocumentsOfAnAssembly) {
    const UnitTemplate unit;
    const BracketAssembly assembly;
    const auto anchor = assembly.Publish("Anchor1", {100, 50, 0});
    DocumentSteps steps{unit.Open()};
    ASSERT_EQ(steps.Pick(assembly.assembly), QORResult::Ok);
    ASSERT_EQ(steps.SetInput("Anchor", assembly.PathTo(anchor)), QORResult::Ok);
    // The element that replaced input 1 lies in one of the new documents, which gives the test a
    // way to that document.
    const QORDocument_var base = QORDocumentOf(steps.instantiate->GetNewInput(1));
    // A link added by hand from the new document to the frame. No input of the template stands for
    // it, so going through the inputs alone would miss it.
    const QORIBreak_var further = QORPartModeller{base}.AddImport(QORPathOf(assembly.frame.AddPoint({0, 0, 0})));
    // Without this check, a link that was never whole would pass for one that the Reset had
    // broken.
    ASSERT_EQ(further->GetBreakStatus(), QORIBreak::Status::Linked);

    EXPECT_EQ(steps.instantiate->Reset(), QORResult::Ok);
    EXPECT_EQ(further->GetBreakStatus(), QORIBreak::Status::Broken);
    QORListValQORBaseUnknown_var links;
    ASSERT_EQ(QORIExternalLinks_var(base)->ListExternalLinks(links), QORResult::Ok);
    // An empty list would pass this loop unseen, which is why the added link is also checked by
    // itself above.
    for (const QORIBreak_var link : links) EXPECT_EQ(link->GetBreakStatus(), QORIBreak::Status::Broken);
    EXPECT_TRUE(IsConsistent(assembly.document));
}

/// Part numbers that the template leaves to the user go back to what they were; those it renames itself stay renamed.
TEST(DocumentReset, BeforeTheEndPutsBackThePartNumbersUnlessTheTemplateRenamesThemAll) {
    for (const bool renamesAll : {false, true}) {
        SCOPED_TRACE(renamesAll);
        const BracketTemplate bracket{"P1", "-X"};
        const BracketAssembly assembly;
        // The destination holds a part numbered P1 too, the same number as the template's part.
        assembly.AddPart("P1");
        DocumentSteps steps{bracket.Open()};
        steps.definition->SetAutoRenamePartNumbers(renamesAll);
        QORBaseUnknown_var root;
        ASSERT_EQ(steps.definition->GetRootOfTemplate(root), QORResult::Ok);
        // Fetched before the pick and kept, so the three part numbers are read from one and the
        // same product: P1 at first, P1-X after the pick, and after the Reset P1 again or still
        // P1-X.
        const QORIProduct_var product = PrdGiveDocRootProduct(QORDocumentOf(root));
        ASSERT_EQ(steps.Pick(assembly.assembly), QORResult::Ok);
        // Makes sure that the pick has renamed the product. Otherwise finding P1 after the Reset
        // would prove nothing.
        ASSERT_EQ(product->GetPartNumber(), "P1-X");

        EXPECT_EQ(steps.instantiate->Reset(), QORResult::Ok);
        EXPECT_EQ(product->GetPartNumber(), renamesAll ? "P1-X" : "P1");
    }
}

TEST(DocumentReset, BeforeAnyDestinationOnlyCleans) {
    const BracketTemplate bracket;
    DocumentSteps steps{bracket.Open()};
    // With nothing placed yet, a Reset succeeds and leaves the steps usable: the pick that follows
    // still places its one component.
    EXPECT_EQ(steps.instantiate->Reset(), QORResult::Ok);
    const BracketAssembly assembly;
    EXPECT_EQ(steps.Pick(assembly.assembly), QORResult::Ok);
    EXPECT_EQ(assembly.Placed().Size(), 1);
}

TEST(DocumentReset, AfterTheEndTakesTheTemplateOutOfTheNewPartAndUpdatesIt) {
    PlacedBracket placed;
    ASSERT_EQ(placed.steps.Finish(), QORResult::Ok);
    const QORDocument_var renewed = placed.Renewed();
    // Finishing leaves the template inside the new part. This has to hold first, or its absence
    // after the Reset would say nothing.
    ASSERT_TRUE(HasDocumentTemplates(renewed));
    EXPECT_EQ(BytesOf(placed.bracket.file), placed.templateBytes);

    // The new part is out of date when the reset comes.
    QORCke_GetParm(placed.anchor, "X")->Valuate(120);
    const QORISpecObject_var part = renewed->GetRoots()[1];
    // The moved anchor must have made the part out of date, or the update by the Reset could not
    // be seen.
    ASSERT_FALSE(part->IsUpToDate());
    EXPECT_EQ(placed.steps.instantiate->Reset(), QORResult::Ok);
    EXPECT_FALSE(HasDocumentTemplates(renewed));
    EXPECT_TRUE(part->IsUpToDate());
    // Unlike a Reset before the end, this one leaves the component in the assembly.
    ASSERT_EQ(placed.assembly.Placed().Size(), 1);
    // The centre lies 5 above the anchor. The anchor went from (100, 50, 0) to (120, 50, 0), so
    // the updated bracket is expected at (120, 50, 5).
    EXPECT_THAT(BracketAssembly::CentreOf(placed.assembly.Placed()[1]), IsAt(120, 50, 5));
    EXPECT_TRUE(IsConsistent(renewed));
}

TEST(DocumentReset, AfterTheEndKeepsTheTemplateForDebugging) {
    // Set before the placement begins. With this variable the Reset still succeeds, but the
    // template stays in the new part, contrary to the test above.
    setenv("DebugDte", "1", 1);
    PlacedBracket placed;
    ASSERT_EQ(placed.steps.Finish(), QORResult::Ok);
    EXPECT_EQ(placed.steps.instantiate->Reset(), QORResult::Ok);
    EXPECT_TRUE(HasDocumentTemplates(placed.Renewed()));
    unsetenv("DebugDte");
}

TEST(DocumentInstantiate, AMissingInputIsRefusedUnlessTheTemplateAcceptsIt) {
    for (const int accepts : {0, 1}) {
        SCOPED_TRACE(accepts);
        const BracketTemplate bracket;
        // The point in the template's own skeleton part that the input comes from. It is kept so
        // that it can be moved after the placement.
        const QORISpecObject_var skeletonAnchor = QORDocumentServices::Open(bracket.folder / "Skeleton.QORPart")
                                                      ->GetMainContainer()
                                                      ->FindByName("Point.1")[1];
        const BracketAssembly assembly;
        const auto feature = bracket.Open();
        DocumentSteps steps{feature};
        steps.definition->SetAcceptInstantiationWithNotAllInputs(accepts);
        ASSERT_EQ(steps.Pick(assembly.assembly), QORResult::Ok);

        if (accepts == 0) {
            // Input 1 was never set, so the placement is refused when the template does not accept
            // missing inputs.
            EXPECT_EQ(steps.instantiate->Instantiate(steps.destination), QORResult::Fail);
            continue;
        }
        ASSERT_EQ(steps.Finish(), QORResult::Ok);
        // The old input stays, cut from the part that it came from.
        EXPECT_EQ(steps.instantiate->GetNewInput(1), nullptr);
        // A part still linked to the skeleton would follow this move to (30, 0, 5). The bracket
        // stays at (0, 0, 5), which shows that the link is cut.
        QORCke_GetParm(skeletonAnchor, "X")->Valuate(30);
        EXPECT_THAT(BracketAssembly::CentreOf(assembly.Placed()[1]), IsAt(0, 0, 5));
    }
}

TEST(DocumentInstantiate, AnswersTheSmallQuestionsOfTheDialog) {
    const PlacedBracket placed;
    const auto& instantiate = placed.steps.instantiate;
    const auto& ui = placed.steps.ui;

    QOROptionalTexts formats;
    ASSERT_EQ(instantiate->GetListAvalaibleFormat(formats), QORResult::Ok);
    EXPECT_EQ(*formats, QORListValQORUnicodeString{"Specifications"});
    // The list is handed out only into an empty holder. The first call has filled it, so the
    // second fails; GetInstantiatedElements below behaves in the same way.
    EXPECT_EQ(instantiate->GetListAvalaibleFormat(formats), QORResult::Fail);
    QORUnicodeString format;
    // The name is not one of the available formats, of which there is only "Specifications", and
    // yet it is kept and given back as it is.
    instantiate->SetCurrentFormat("Mine");
    instantiate->GetCurrentFormat(format);
    EXPECT_EQ(format, "Mine");

    QORString interfaceName;
    QORUdfPreviewMode mode{};
    EXPECT_EQ(ui->GetPreviewInterfaces(interfaceName, mode), QORResult::Ok);
    EXPECT_EQ(interfaceName, "QORI3DGeoVisu");
    // Starts with some text, so that an empty name afterwards shows that the call cleared it.
    QORUnicodeString name = "something";
    EXPECT_EQ(ui->GetDefaultName(name), QORResult::Ok);
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_EQ(ui->IsRepeatAllowed(), QORResult::Ok);
    EXPECT_EQ(ui->OnPreview(), QORResult::Ok);

    QOROptionalObjects elements;
    ASSERT_EQ(ui->GetInstantiatedElements(elements), QORResult::Ok);
    EXPECT_EQ(*elements, QORListValQORBaseUnknown_var{placed.assembly.Placed()[1]});
    EXPECT_EQ(ui->GetInstantiatedElements(elements), QORResult::Fail);
    QOROptionalObjects links;
    // The holder is empty here, so this failure does not come from a list that was there already.
    EXPECT_EQ(instantiate->GetExternalLinks(links), QORResult::Fail);
}

TEST(DocumentInstantiate, LeavesTheCatalogEntryThatItCameFromDescribingTheTemplate) {
    // The entry has to describe the template again whichever way the placement goes out, so both
    // ways run through the same checks.
    enum class Outcome { Ended, Reset };
    for (const Outcome outcome : {Outcome::Ended, Outcome::Reset}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        const BracketTemplate bracket;
        const BracketAssembly assembly;
        const auto anchor = assembly.PublishPoint("Anchor", {100, 50, 0});
        DocumentSteps steps{bracket.Open()};
        const auto catalog = QORDocumentServices::New(kCatalogDocument);
        QORICatalogChapter_var chapter;
        QORICatalogChapterFactory_var(catalog->GetMainContainer())->CreateChapter("Brackets", true, chapter);
        QORICatalogDescription_var entry;
        chapter->AddDescription(entry);
        ASSERT_EQ(entry->SetObject(QORILinkableObject_var(steps.definition)), QORResult::Ok);
        // Saved before the placement, so that the catalog counting as changed at the end could
        // only come from the steps that follow.
        QORDocumentServices::SaveAs(catalog, bracket.folder / "Brackets.QORCatalog");
        // Answers an empty path in two cases: the entry leads to no object, or it leads to one
        // whose document has never been saved.
        const auto described = [&] {
            QORBaseUnknown_var object;
            entry->GetObject(object);
            return object ? QORDocumentOf(object)->GetStorageName() : std::filesystem::path{};
        };

        EXPECT_EQ(steps.definition->SetCatalogDescription(entry), QORResult::Ok);
        ASSERT_EQ(steps.Pick(assembly.assembly), QORResult::Ok);
        // While the template's documents are made anew, the entry must not follow them.
        EXPECT_TRUE(described().empty());
        ASSERT_EQ(steps.SetInput("Anchor", anchor), QORResult::Ok);
        if (outcome == Outcome::Ended)
            EXPECT_EQ(steps.Finish(), QORResult::Ok);
        else
            EXPECT_EQ(steps.instantiate->Reset(), QORResult::Ok);

        // Finished or cancelled, the entry leads to the template's file once more, and not to the
        // documents made from it.
        EXPECT_EQ(described(), bracket.file);
        // Letting go of the template and taking it up again must not leave the user a catalog that
        // asks to be saved.
        EXPECT_FALSE(catalog->IsDirty());
    }
}

TEST(DocumentInstantiate, UpdatesTheDestinationAtTheEndUnlessTold) {
    for (const bool updates : {true, false}) {
        SCOPED_TRACE(updates);
        PlacedBracket placed;
        // Set after the pick and the input, and still in time: the choice takes effect when the
        // placement is finished.
        EXPECT_EQ(placed.steps.definition->SetUpdateBehavior(updates), QORResult::Ok);
        ASSERT_EQ(placed.steps.Finish(), QORResult::Ok);
        EXPECT_EQ(QORISpecObject_var(placed.assembly.assembly)->IsUpToDate(), updates);
    }
}

TEST(DocumentInstantiate, UpdatesTheWholeAssemblyOnlyUnderItsFlag) {
    for (const bool wholeAssembly : {false, true}) {
        SCOPED_TRACE(wholeAssembly);
        const QORLevelFlagOverride flag{QORUdfLevelManager::DTE_UPDATE, wholeAssembly};
        const BracketTemplate bracket;
        const BracketAssembly assembly;
        // A level between the assembly and the bracket, which makes it possible to tell an update
        // of the destination from one of everything above it.
        const QORIProduct_var group = QORIAProducts_var(assembly.assembly)->AddNewComponent("Product", "Group");
        const auto anchor = assembly.PublishPoint("Anchor", {0, 0, 0});
        DocumentSteps steps{bracket.Open()};
        // The path ends at the group, so the bracket is placed in the group and not directly under
        // the assembly.
        ASSERT_EQ(steps.Pick(QORDocTemplateServices::BuildPathFromProductToProduct(assembly.assembly, group)),
                  QORResult::Ok);
        ASSERT_EQ(steps.SetInput("Anchor", anchor), QORResult::Ok);
        ASSERT_EQ(steps.Finish(), QORResult::Ok);
        EXPECT_TRUE(QORISpecObject_var(group)->IsUpToDate());
        // The group is up to date in both passes, but the assembly above it only in the pass with
        // the flag set.
        EXPECT_EQ(QORISpecObject_var(assembly.assembly)->IsUpToDate(), wholeAssembly);
    }
}

TEST(DocumentInstantiate, AfterAPreviewRefusesToFilterWhatWasPickedAlready) {
    const PlacedBracket placed;
    const QORPathElement taken = placed.assembly.PathTo(placed.anchor);
    QORPathElement filtered;
    // The constructor has already set this point as input 1, and the filter still accepts it as
    // long as there has been no preview.
    EXPECT_EQ(placed.steps.instantiate->FilterInput(1, taken, filtered), QORResult::Ok);
    EXPECT_EQ(placed.steps.ui->OnPreview(), QORResult::Ok);
    EXPECT_EQ(placed.steps.instantiate->FilterInput(1, taken, filtered), QORResult::Fail);
    const QORPathElement other = placed.assembly.PublishPoint("Anchor2", {0, 20, 0});
    // The preview shuts out only the point that is already taken; a different one can still be
    // chosen.
    EXPECT_EQ(placed.steps.instantiate->FilterInput(1, other, filtered), QORResult::Ok);
}

}  // namespace
