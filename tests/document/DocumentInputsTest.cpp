/*
 * Follows an input of a template from the element it has in the template to the one that takes its
 * place in the new documents. The old inputs are read from the template, and after Pick a
 * replacement is supplied by SetInput, by matching names or directly through VerifyReplace.
 * GetNewInput then answers the element that stands in the new documents, or null while nothing has
 * been chosen. After Finish, most tests read the centre of the placed bracket, which lies 5 above
 * its anchor and so shows which point really drives it.
 */
#include "WZMUtilities/QORDocTemplateServices.h"
#include "feature/QORIAlias.h"
#include "knowledge/QORICkeParm.h"
#include "mechanical/QORMcoReplaceObject.h"
#include "product/QORIPrdObjectPublisher.h"
#include "support/DocumentTemplates.h"

namespace {

TEST(DocumentInputs, TheImportFromOutsideIsFoundAsAnInputNamedAfterItsPublication) {
    const BracketTemplate bracket;
    const auto feature = bracket.Open();
    const DocumentSteps steps{feature};

    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    ASSERT_EQ(steps.instantiate->GetOldInputs(inputs, roles), QORResult::Ok);
    ASSERT_EQ(inputs->Size(), 1);
    EXPECT_EQ(*roles, QORListValQORUnicodeString{"Anchor"});
    // The input is the import inside the template's own document, not the point outside that it
    // was imported from.
    EXPECT_EQ(QORDocumentOf((*inputs)[1]), QORDocumentOf(feature));
    EXPECT_EQ(steps.instantiate->GetOldInput(1), (*inputs)[1]);
    // A number beyond the last input answers null.
    EXPECT_EQ(steps.instantiate->GetOldInput(2), nullptr);
    // Handing out into lists that are there already is refused.
    EXPECT_EQ(steps.instantiate->GetOldInputs(inputs, roles), QORResult::Fail);
}

/// The frame offers a point under the input's name, as a publication or as a plain name.
TEST(DocumentInputs, AreMatchedByPublicationNameOrByAlias) {
    for (const bool published : {true, false}) {
        SCOPED_TRACE(published ? "publication" : "alias");
        const BracketTemplate bracket;
        const BracketAssembly assembly;
        // A point that must not be taken. A match by anything other than the name could put the
        // bracket at (10, 10, 5) instead of (60, 40, 5).
        assembly.Publish("Elsewhere", {10, 10, 0});
        const auto anchor = assembly.Publish(published ? "Anchor" : "Frame anchor", {60, 40, 0});
        // In this pass the publication is called "Frame anchor", so only the name of the point
        // itself can match the input.
        if (!published) anchor->SetName("Anchor");
        DocumentSteps steps{bracket.Open()};
        ASSERT_EQ(steps.Pick(assembly.assembly), QORResult::Ok);

        EXPECT_EQ(steps.instantiate->UseIdenticalName(steps.path.GetLeaf()), QORResult::Ok);
        ASSERT_NE(steps.instantiate->GetNewInput(1), nullptr);
        // What was found is shown once as it was found, and then as it stands in the new documents.
        QORPathElement shown;
        QORPathElement then;
        // Reading has an effect here: the first call answers the frame's point, and the second the
        // element in the new documents. An extra call in between would shift the answers.
        ASSERT_EQ(steps.instantiate->GetNewInputPathElement(1, shown), QORResult::Ok);
        EXPECT_EQ(shown.GetLeaf(), anchor);
        ASSERT_EQ(steps.instantiate->GetNewInputPathElement(1, then), QORResult::Ok);
        EXPECT_EQ(then.GetLeaf(), steps.instantiate->GetNewInput(1));
        EXPECT_EQ(steps.instantiate->GetNewInputPathElement(2, then), QORResult::Fail);

        ASSERT_EQ(steps.Finish(), QORResult::Ok);
        EXPECT_THAT(BracketAssembly::CentreOf(assembly.Placed()[1]), IsAt(60, 40, 5));
    }
}

TEST(DocumentInputs, MatchingByNameNeedsAParameterPublisher) {
    const BracketTemplate bracket;
    const BracketAssembly assembly;
    DocumentSteps steps{bracket.Open()};
    ASSERT_EQ(steps.Pick(assembly.assembly), QORResult::Ok);
    // Without an object to search, the matching fails, unlike a search that finds nothing.
    EXPECT_EQ(steps.instantiate->UseIdenticalName(nullptr), QORResult::Fail);
    // Nothing of that name: the input stays to be chosen.
    EXPECT_EQ(steps.instantiate->UseIdenticalName(steps.path.GetLeaf()), QORResult::Ok);
    // The call above reports Ok without a match, so only the new input tells whether anything was
    // found.
    EXPECT_EQ(steps.instantiate->GetNewInput(1), nullptr);
    EXPECT_EQ(steps.instantiate->Instantiate(steps.destination), QORResult::Fail);
}

TEST(DocumentInputs, MovingAPublishedPointMovesThatBracketAlone) {
    const BracketTemplate bracket;
    const BracketAssembly assembly;
    QORListValQORISpecObject_var anchors;
    for (const int number : {1, 2}) {
        // Number 1 gives the point at X = 100 and number 2 the one at X = 200, each with a
        // publication name of its own.
        anchors.Append(assembly.Publish("Anchor" + QORUnicodeString::FromNumber(number), {100.0 * number, 50, 0}));
        // Each bracket gets its own steps and is finished before the next is begun.
        DocumentSteps steps{bracket.Open()};
        ASSERT_EQ(steps.Pick(assembly.assembly), QORResult::Ok);
        ASSERT_EQ(steps.SetInput("Anchor", assembly.PathTo(anchors.Last())), QORResult::Ok);
        ASSERT_EQ(steps.Finish(), QORResult::Ok);
    }
    // Moves the first anchor from 100 to 150. The first bracket has to follow to (150, 50, 5), and
    // the second has to stay at (200, 50, 5).
    QORCke_GetParm(anchors[1], "X")->Valuate(150);

    const auto placed = assembly.Placed();
    ASSERT_EQ(placed.Size(), 2);
    EXPECT_THAT(BracketAssembly::CentreOf(placed[1]), IsAt(150, 50, 5));
    EXPECT_THAT(BracketAssembly::CentreOf(placed[2]), IsAt(200, 50, 5));
}

TEST(DocumentInputs, ASecondChoiceReplacesTheFirst) {
    const BracketTemplate bracket;
    const BracketAssembly assembly;
    const auto first = assembly.Publish("Anchor1", {100, 50, 0});
    const auto second = assembly.Publish("Anchor2", {200, 50, 0});
    DocumentSteps steps{bracket.Open()};
    ASSERT_EQ(steps.Pick(assembly.assembly), QORResult::Ok);

    ASSERT_EQ(steps.SetInput("Anchor", assembly.PathTo(first)), QORResult::Ok);
    // Kept to compare the later choices with, and to ask at the end what became of this element.
    const QORISpecObject_var firstChoice = steps.instantiate->GetNewInput(1);
    // The same pick again changes nothing.
    ASSERT_EQ(steps.SetInput("Anchor", assembly.PathTo(first)), QORResult::Ok);
    EXPECT_EQ(steps.instantiate->GetNewInput(1), firstChoice);
    QORPathElement filtered;
    // The filter only tests the second point; the first choice stays in force until SetInput is
    // called.
    EXPECT_EQ(steps.instantiate->FilterInput(1, assembly.PathTo(second), filtered), QORResult::Ok);
    EXPECT_EQ(filtered.GetLeaf(), second);
    // An element of the component being placed cannot serve as that component's own input.
    EXPECT_EQ(steps.instantiate->FilterInput(1, QORPathOf(steps.instantiate->GetInstantiated({})), filtered),
              QORResult::Fail);

    ASSERT_EQ(steps.SetInput("Anchor", assembly.PathTo(second)), QORResult::Ok);
    EXPECT_NE(steps.instantiate->GetNewInput(1), firstChoice);
    // The new document is reached through the second choice while the steps still know it, and is
    // checked after the end.
    const QORDocument_var renewed = QORDocumentOf(steps.instantiate->GetNewInput(1));
    ASSERT_EQ(steps.Finish(), QORResult::Ok);
    EXPECT_THAT(BracketAssembly::CentreOf(assembly.Placed()[1]), IsAt(200, 50, 5));
    // The element of the first choice is gone from the new part.
    EXPECT_EQ(ErrorOf([&] { firstChoice->GetFather(); }), "An object that is missing or has been deleted was used.");
    EXPECT_TRUE(IsConsistent(renewed));
}

/// The step that the filter and the setter share changes the new documents, but records nothing of the input.
TEST(DocumentInputs, TheReplacementStepChecksOrReplacesWithoutRecordingTheChoice) {
    using enum QORDocTemplate::Replacement;
    const BracketTemplate bracket;
    const BracketAssembly assembly;
    const auto point = assembly.Publish("Anchor1", {100, 50, 0});
    DocumentSteps steps{bracket.Open()};
    // VerifyReplace is called on the class behind the interface, without the filter or the setter
    // around it.
    QORDocTemplate& documentTemplate = ExportedClassOf(steps.definition);
    QORPathElement path;
    QORUnicodeString message;
    const QORBaseUnknown_var old = steps.instantiate->GetOldInput(1);
    // Before the pick there are no new documents to replace anything in, so even a suitable point
    // is answered with null.
    EXPECT_EQ(documentTemplate.VerifyReplace(1, assembly.PathTo(point), old, point, CheckOnly, path, message), nullptr);

    ASSERT_EQ(steps.Pick(assembly.assembly), QORResult::Ok);
    // The old input is asked for again after the pick, since the replacement works on the element
    // of the new documents.
    const QORBaseUnknown_var renewed = steps.instantiate->GetOldInput(1);
    // CheckOnly answers the very point that was offered, with its path unchanged, and imports
    // nothing.
    EXPECT_EQ(documentTemplate.VerifyReplace(1, assembly.PathTo(point), renewed, point, CheckOnly, path, message),
              point);
    EXPECT_EQ(path, assembly.PathTo(point));
    // Two refusals follow, one without an element to replace and one with an input number that
    // does not exist.
    EXPECT_EQ(documentTemplate.VerifyReplace(1, assembly.PathTo(point), nullptr, point, CheckOnly, path, message),
              nullptr);
    EXPECT_EQ(documentTemplate.VerifyReplace(2, assembly.PathTo(point), renewed, point, CheckOnly, path, message),
              nullptr);

    // ByElement works from the element alone, so the path passed in is empty. The path handed back
    // ends at the replacement.
    const QORISpecObject_var replacing =
        documentTemplate.VerifyReplace(1, {}, renewed, point, ByElement, path, message);
    ASSERT_TRUE(replacing);
    // What lies in another document is imported next to the element that it replaces.
    EXPECT_EQ(QORDocumentOf(replacing), QORDocumentOf(renewed));
    EXPECT_EQ(path.GetLeaf(), replacing);
    // The replacement has been made, but the input still counts as not chosen.
    EXPECT_EQ(steps.instantiate->GetNewInput(1), nullptr);
    QORMcoReplaceObject pointings{replacing};
    // The template's own references are set aside. What still points at the replacement shows that
    // other elements were moved over to it.
    pointings.RemovePointingsBelongingTo({steps.definition});
    EXPECT_FALSE(pointings.GetPointingObjects().IsEmpty());
}

/// Places the bracket with its thickness, a parameter of its part declared as an input, taken from the frame;
/// answers the parameter that stands for it in the new part.
QORICkeParm_var PlaceWithFramesThickness(const QORICkeParm_var& frameThickness, const BracketAssembly& assembly) {
    const BracketTemplate bracket;
    DocumentSteps steps{bracket.Open()};
    QORBaseUnknown_var root;
    steps.definition->GetRootOfTemplate(root);
    // The parameter starts at 10, so a different value in the new part can only have come from the
    // frame.
    const auto height = QORPartModeller{QORDocumentOf(root)}.AddParameter("Height", 10.0);
    // The two lists belong together by position: the parameter called "Height" becomes the input
    // called "Thickness".
    steps.definition->SetInputs(QORListValQORBaseUnknown_var{height}, QORListValQORUnicodeString{"Thickness"});
    EXPECT_EQ(steps.Pick(assembly.assembly), QORResult::Ok);
    EXPECT_EQ(steps.SetInput("Anchor", assembly.PublishPoint("Anchor", {0, 0, 0})), QORResult::Ok);
    EXPECT_EQ(steps.SetInput("Thickness", assembly.PathTo(frameThickness)), QORResult::Ok);
    // Fetched before Finish and looked up by role, so the position of the input among the others
    // does not matter. It is null if nothing was chosen, which the callers check.
    QORICkeParm_var chosen = steps.instantiate->GetNewInput(steps.InputNumber("Thickness"));
    EXPECT_EQ(steps.Finish(), QORResult::Ok);
    return chosen;
}

TEST(DocumentInputs, AParameterChosenForAnInputTakesTheInputsRole) {
    const BracketAssembly assembly;
    const auto thickness = assembly.frame.AddParameter("FrameThickness", 25.0);
    const QORICkeParm_var chosen = PlaceWithFramesThickness(thickness, assembly);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Name(), "Thickness");
    // The value is the frame's 25, not the 10 that the template's parameter had.
    EXPECT_EQ(chosen->Value(), QORCkeValue{25.0});
    // Only the parameter in the new part takes the role as its name; the frame's own keeps
    // "FrameThickness".
    EXPECT_EQ(thickness->Name(), "FrameThickness");
}

TEST(DocumentInputs, AParameterChosenForAnInputKeepsItsNameUnderTheVariable) {
    // Has to be set before the placement, as the parameter is given its name there.
    setenv("DTE_NoRenameOnInputParms", "1", 1);
    const BracketAssembly assembly;
    const QORICkeParm_var chosen =
        PlaceWithFramesThickness(assembly.frame.AddParameter("FrameThickness", 25.0), assembly);
    ASSERT_TRUE(chosen);
    EXPECT_NE(chosen->Name(), "Thickness");
    // The variable affects the name alone: the value still comes from the frame.
    EXPECT_EQ(chosen->Value(), QORCkeValue{25.0});
    unsetenv("DTE_NoRenameOnInputParms");
}

}  // namespace
