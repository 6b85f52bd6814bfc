/*
 * Each test builds its own model, asks one interface of a user feature reference, its
 * specification or its placed result, and checks the answer: what the tree shows, which icon is
 * used, what may be copied, pasted or cut, and what is published to knowledge and parent-child
 * queries. Lists count from one, so [1] is the first entry. The tests share no model; the one
 * piece of shared state is the static handle that switches a test publisher on for a single
 * result, and it has to be set before that result is asked for its publisher.
 */
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "WZMUtilities/QORUserParmPublisherAdapter.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORICutAndPastable.h"
#include "mechanical/QORIVisuChildren.h"
#include "own_feature/OwnFeatureTypes.h"
#include "runtime/QORMsgCatalog.h"
#include "runtime/QORScopeExit.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "support/UserResults.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORTemplatePlacement.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"
#include "view/QORIParentChildDescriptor.h"
#include "view/QORIVisProperties.h"
#include "view/QORModelEvents.h"
#include "view/QORNavigController.h"

namespace {

using testing::ElementsAre;

// Goes through the public parameter query, so the tests compare against the very objects the
// reference hands out and not against the parameters of the chain it was made from. With
// NewerChain the first entry is Ratio.
QORListValQORBaseUnknown_var PublishedOf(const QORIUdfFeature_var& reference) {
    QOROptionalObjects parameters;
    reference->GetParameters(parameters);
    return QOROrEmpty(std::move(parameters));
}

// The first output gets no node of its own: the output list has at least three entries, yet just
// Near and Far appear. Parameters come before outputs, and each line joins the title with the icon
// name in brackets.
TEST(UserSpecTree, ShowsTheShownParametersAndANodeForEachFurtherOutput) {
    const NewerChain newer;
    EXPECT_THAT(ShownUnder(newer.reference),
                ElementsAre("Ratio = 0.5 [I_RealParameter]", "Near [I_UDFOutput]", "Far [I_UDFOutput]"));

    // Hiding the parameter removes its line, which also moves the output nodes up: Near goes from
    // 2 to 1 and Far from 3 to 2. The index used below depends on this.
    QORIVisProperties_var(PublishedOf(newer.reference)[1])->SetShowAttr(QORShowAttr::Hidden);
    EXPECT_THAT(ShownUnder(newer.reference), ElementsAre("Near [I_UDFOutput]", "Far [I_UDFOutput]"));

    // A node whose output is one no more has no title.
    const QORINavigateObject_var far = QOROrEmpty(QORINavigateObject_var(newer.reference)->GetChildren())[2];
    // Far is the second node but the third entry of the output list, hence the different indices.
    // The node is fetched before the removal, so the test can ask a node that outlives its output.
    QOROptionalObjects outputs;
    newer.user->GetOutputs(outputs);
    newer.user->RemoveOutput(QOROrEmpty(outputs)[3]);
    EXPECT_FALSE(far->GetIdentificators());
    EXPECT_THAT(ShownUnder(newer.reference), ElementsAre("Near [I_UDFOutput]"));
}

// A node can be selected on its own, yet it must not offer hiding, because its look follows the
// output it stands for. The test checks the answers of one node first and then compares its image
// in two trees.
TEST(UserSpecTree, AnOutputNodeIsSelectedButNeverHiddenThroughTheTreeAndLooksHiddenWithItsOutput) {
    const NewerChain newer;
    const auto nodes = QOROrEmpty(QORINavigateObject_var(newer.reference)->GetChildren());
    // Ratio is shown in this test, so it takes the first place and Near is the second of three
    // nodes.
    ASSERT_EQ(nodes.Size(), 3);
    const QORISelectShow_var near = nodes[2];
    ASSERT_TRUE(near);
    EXPECT_EQ(near->GetSelectionInterface(), QORIdOf<QORISelectShow>());
    EXPECT_EQ(near->CanBeSelected(), QORResult::Ok);
    // The two refusals have different codes: swapping is not implemented at all, while the
    // question whether the node can be hidden is answered with Fail. A change that merges the
    // codes breaks this test.
    EXPECT_EQ(near->SwapShow(), QORResult::NotImplemented);
    EXPECT_EQ(near->CanBeHidden(), QORResult::Fail);
    EXPECT_EQ(QORIIcon_var(near)->SetIconName("I_Near"), QORResult::NotImplemented);
    EXPECT_EQ(QORIconNameOf(near), "I_UDFOutput");
    EXPECT_FALSE(QORINavigateObject_var(near)->GetChildren());

    QOROptionalObjects elements;
    newer.user->GetOutputElements(elements);
    const auto outputs = QOROrEmpty(elements);
    // This list leaves out the first output, so Near is at 1 here, although it is the second node
    // in the tree.
    ASSERT_EQ(outputs.Size(), 2);
    QORIVisProperties_var(outputs[1])->SetShowAttr(QORShowAttr::Shown);
    // One tree is built while Near is shown and another after it is hidden. Changing the attribute
    // between them is what makes the two nodes differ.
    const QORNavigController shown{newer.chain.part.Part()};
    ASSERT_TRUE(shown.FindNode(newer.reference));
    const QORIGraphNode_var shownNode = shown.FindNode(newer.reference)->GetChildren()[2];
    ASSERT_EQ(shownNode->GetText(), "Near");
    QORIVisProperties_var(outputs[1])->SetShowAttr(QORShowAttr::Hidden);
    const QORNavigController hidden{newer.chain.part.Part()};
    const QORIGraphNode_var hiddenNode = hidden.FindNode(newer.reference)->GetChildren()[2];
    ASSERT_EQ(hiddenNode->GetText(), "Near");
    // The image of the first tree is read only after the output was hidden, so the check relies on
    // that tree keeping the look it had when it was built.
    QORPixelImage inverted = shownNode->GetImage();
    inverted.InvertTransparency();
    EXPECT_EQ(hiddenNode->GetImage(), inverted);
    // Rules out an image that equals its own inverse, such as an empty one, with which the check
    // above would pass without proving anything.
    EXPECT_NE(hiddenNode->GetImage(), shownNode->GetImage());
}

// The same boss is placed twice and differs only in its box kind. The black box gives one child,
// its parameter; the white box gives two, with the group in front.
TEST(UserResultTree, AWhiteBoxShowsItsInsideFirstInAGroupThatIsNoFeature) {
    for (const auto box : {QORUdfBlackBox::WhiteBox, QORUdfBlackBox::BlackBox}) {
        SCOPED_TRACE(static_cast<int>(box));
        const BossResult placed;
        // The kind must be set before the children are asked for, since it decides whether the
        // group is among them.
        QORIUdfFeatureUser_var(placed.Spec())->SetBlackBox(box);
        const auto children = QOROrEmpty(QORINavigateObject_var(placed.result)->GetChildren());
        ASSERT_FALSE(children.IsEmpty());
        // This handle and the group handle below reach the same child through different
        // interfaces, so an icon name set through one must be read back through the other.
        const QORIIcon_var first = children[1];
        if (box == QORUdfBlackBox::BlackBox) {
            EXPECT_EQ(children.Size(), 1);
            EXPECT_TRUE(QORBaseUnknown_var(children[1]).Answers<QORICkeParm>());
            continue;
        }
        ASSERT_EQ(children.Size(), 2);
        const QORINavigateObject_var group = children[1];
        EXPECT_EQ(QOROrEmpty(group->GetIdentificators())[1],
                  QORMsgCatalog::BuildMessage("QORUdfFeatureVirtualNode", "For Debug Only", {}, "For Debug Only"));
        // Compares whole lists, so the order of the components counts as well as their number.
        EXPECT_EQ(QOROrEmpty(group->GetChildren()),
                  QORListValQORBaseUnknown_var{QORSpecAttribute(placed.Spec(), "UdfComponents").GetSpecObjects()});
        EXPECT_EQ(QORIconNameOf(group), "");
        EXPECT_EQ(first->SetIconName("I_Inside"), QORResult::Ok);
        EXPECT_EQ(QORIconNameOf(group), "I_Inside");
        bool groupOnly = false;
        EXPECT_EQ(QORHandle<QORINavigateObjectModify>(group)->IsGroupOnly(groupOnly), QORResult::Ok);
        EXPECT_TRUE(groupOnly);
        // Asked again, it holds the same components once.
        const QORINavigateObject_var again = QOROrEmpty(QORINavigateObject_var(placed.result)->GetChildren())[1];
        // Guards against a group that is filled afresh on every request without being emptied: two
        // requests would then give twice the number of components.
        EXPECT_EQ(QOROrEmpty(again->GetChildren()).Size(),
                  QORSpecAttribute(placed.Spec(), "UdfComponents").GetSpecObjects().Size());
    }
}

TEST(UserSpecTree, ShowsOnlyTheParametersOfAReferenceWithoutFurtherOutputs) {
    // Declared before the model, so the flag is in force while the feature is built and is put
    // back only after the model is gone.
    const QORLevelFlagOverride level{QORUdfLevelManager::NEW_USERFEATURE, true};
    const BossModel model;
    const QORINavigateObject_var reference = BossFeature(model);
    EXPECT_THAT(ShownUnder(reference), ElementsAre("Height = 8 [I_RealParameter]"));
    EXPECT_EQ(QOROrEmpty(reference->GetIdentificators())[1], "Boss");
}

TEST(UserSpecTree, ShowsNoHiddenSpecification) {
    const BossResult placed;
    ASSERT_TRUE(placed.Spec());
    // A hidden specification answers with no list of children, which differs from an empty list.
    EXPECT_FALSE(QORINavigateObject_var(placed.Spec())->GetChildren());
    const QORNavigController tree{placed.plate.Part()};
    // Finding the result shows that the tree was really filled, so the missing specification below
    // cannot be explained by an empty tree.
    EXPECT_TRUE(tree.FindNode(placed.result));
    EXPECT_FALSE(tree.FindNode(placed.Spec()));
}

TEST(UserSpecIcon, IsThatOfUserFeaturesUntilOneIsGiven) {
    const NewerChain newer;
    const QORIIcon_var icon = newer.reference;
    QORUnicodeString name;
    EXPECT_EQ(icon->GetIconName(name), QORResult::Ok);
    EXPECT_EQ(name, "I_NewUdf");
    EXPECT_EQ(icon->SetIconName("I_Chain"), QORResult::Ok);
    EXPECT_EQ(QORIconNameOf(newer.reference), "I_Chain");
    // The given name is stored in an attribute of the reference itself. Until then the default
    // I_NewUdf is answered.
    EXPECT_EQ(QORSpecAttribute(newer.reference, strUdfIcon).GetString(), "I_Chain");
}

TEST(UserSpecCopy, AReferenceIsDeletedButNeverCopiedAndAHiddenSpecificationIsNotDeletedAlone) {
    const BossResult placed;
    const QORICCPable_var reference = placed.reference;
    QORUnicodeString message;
    EXPECT_TRUE(reference->CanBeDeleted({}, message));
    EXPECT_TRUE(message.IsEmpty());
    EXPECT_FALSE(reference->CanBeCopied({}, message));
    // The extra parentheses are needed because the preprocessor would otherwise split the macro
    // arguments at the comma inside the braces.
    EXPECT_EQ(message, (QORMessage{"QORUdfFeatureError", "ImpossibleCopyUDF"}()));

    // The refused copy left its text in the message. Without this reset the check for a silent
    // refusal below would see that old text.
    message = {};
    EXPECT_FALSE(QORICCPable_var(placed.Spec())->CanBeDeleted({}, message));
    EXPECT_TRUE(message.IsEmpty());
}

TEST(UserSpecPaste, FilesAPastedReferenceInTheSetOfPastedUserFeatures) {
    const NewerChain newer;
    // The paste goes into a second part, so the set found below can only have come from the paste
    // and not from the source model.
    const QORPartModeller other;
    const auto pasted =
        QORICutAndPastable_var(other.Container())
            ->Paste({newer.reference}, QORPathOf(other.Part()), *QORFormat::GetRegisteredFormat(QORFormat::kLinked));
    ASSERT_EQ(pasted.Size(), 1);
    const QORIUdfFeatureSet_var set = pasted[1]->GetFather();
    ASSERT_TRUE(set);
    EXPECT_EQ(set->GetSetKind(), QORUdfSetKind::PastedUserFeatures);
    // The set must hold exactly the pasted reference, once; an entry filed twice would fail here.
    EXPECT_THAT(QOROrEmpty(set->GetSetElements()), ElementsAre(pasted[1]));
    EXPECT_TRUE(IsConsistent(other.Document()));
}

TEST(UserSpecPaste, LeavesTheSpecificationOfAPastedResultInItsResult) {
    const BossResult placed;
    const auto pasted = QORICutAndPastable_var(placed.plate.Container())
                            ->Paste({placed.result}, QORPathOf(placed.plate.Part()),
                                    *QORFormat::GetRegisteredFormat(QORFormat::kLinked));
    ASSERT_EQ(pasted.Size(), 1);
    // A pasted result brings a specification of its own, different from the original one, and that
    // specification stays below the pasted result.
    const QORISpecObject_var spec = QORUserServicesResult::GetSpecInstance(pasted[1]);
    ASSERT_TRUE(spec);
    EXPECT_NE(spec, placed.Spec());
    EXPECT_EQ(spec->GetFather(), pasted[1]);
    // A set may answer with no list at all, so an empty list stands in for it and the search then
    // finds nothing.
    EXPECT_FALSE(QORIUdfFactory_var(placed.plate.Container())
                     ->GetOrCreateTemplateSet(QORUdfSetKind::PastedUserFeatures)
                     ->GetSetElements()
                     .value_or(QORListValQORISpecObject_var{})
                     .Contains(spec));
}

TEST(UserSpecCut, TakesAReferenceOutOfItsSetAndRedrawsTheSet) {
    const NewerChain newer;
    const QORIUdfFeatureSet_var set =
        QORIUdfFactory_var(newer.chain.part.Container())->GetOrCreateTemplateSet(QORUdfSetKind::KnowledgeTemplates);
    set->AddSetElement(QORISpecObject_var(newer.reference));
    // The tag is noted before the cut, because the reference is gone afterwards and the container
    // can then be searched only by tag.
    const QORTag tag = QORISpecObject_var(newer.reference)->GetTag();
    // Counting starts after the reference was added to the set, so that step cannot add to the
    // count and the cut alone must account for exactly one redraw.
    int redrawn = 0;
    const auto subscription = QOREvents::Subscribe(set, kRedraw, [&](const QORBaseUnknown_var&) { ++redrawn; });

    QORICutAndPastable_var(newer.chain.part.Container())->BoundaryRemove({newer.reference}, nullptr);
    EXPECT_EQ(redrawn, 1);
    EXPECT_TRUE(set->GetSetElements().value_or(QORListValQORISpecObject_var{}).IsEmpty());
    EXPECT_FALSE(newer.chain.part.Container()->FindByTag(tag));

    // A feature that has no say of its own is deleted by the part, together with what lies below it.
    const QORISpecObject_var last = newer.chain.Last();
    // The parameter lies below the last feature and is not named in the cut. Its tag shows whether
    // it went along with its father.
    const QORTag ratio = QORISpecObject_var(QORCke_GetParm(last, "Ratio"))->GetTag();
    QORICutAndPastable_var(newer.chain.part.Container())->BoundaryRemove({last}, nullptr);
    EXPECT_FALSE(newer.chain.part.Container()->FindByTag(ratio));
    EXPECT_TRUE(IsConsistent(newer.chain.part.Document()));
}

TEST(UserSpecKnowledge, PublishesTheParametersAndFurtherOutputsOfAReference) {
    const NewerChain newer;
    const QORIParmPublisher_var publisher = newer.reference;
    const auto ratio = PublishedOf(newer.reference)[1];
    QOROptionalObjects elements;
    newer.user->GetOutputElements(elements);
    const auto outputs = QOROrEmpty(elements);
    ASSERT_EQ(outputs.Size(), 2);

    QORListValQORISpecObject_var parameters;
    QORListValQORISpecObject_var features;
    QORListValQORISpecObject_var all;
    // The requested interface works as a filter: asking for parameters gives Ratio alone, while
    // asking for specification objects gives Ratio followed by the two further outputs.
    publisher->GetDirectChildren(QORIdOf<QORICkeParm>(), parameters);
    EXPECT_THAT(parameters, ElementsAre(ratio));
    publisher->GetDirectChildren(QORIdOf<QORISpecObject>(), features);
    EXPECT_THAT(features, ElementsAre(ratio, outputs[1], outputs[2]));
    publisher->GetAllChildren(QORIdOf<QORISpecObject>(), all);
    // Everything lies directly below the reference, so asking for all children adds nothing to the
    // direct ones and repeats none of them.
    EXPECT_EQ(all, features);
    EXPECT_THAT(QORPublished<QORISpecObject>(publisher, QORVisitDepth::Recursive),
                ElementsAre(ratio, outputs[1], outputs[2]));
}

/// The adapter as an application would use it unchanged, for the results of one placement only.
struct PlainPublisher final : QORUserParmPublisherAdapter {
    // Null except while a test wants the adapter to answer. It is static because the registered
    // condition captures nothing and has to reach it from outside any object.
    static inline QORBaseUnknown_var applies;
};
// Registered for the result's own type, since there the example's publisher would answer first.
const auto plainPublisher = QORRegister<PlainPublisher>("PlainPublisher")
                                .On("UserFeatureMechanicalShapeFeature")
                                .AsWhen<QORIParmPublisher>([](const QORBaseUnknown_var& result) {
                                    // The first half matters while nothing is selected: two null
                                    // handles would compare equal, and the condition would then
                                    // hold for a null result.
                                    return PlainPublisher::applies && result == PlainPublisher::applies;
                                });

TEST(UserParmPublisherAdapter, PublishesTheParametersOfAPlacedResult) {
    const BossResult placed;
    PlainPublisher::applies = placed.result;
    // A failed ASSERT leaves the test early, and this guard clears the handle even then. It is
    // declared after the model, so it runs before the model is destroyed and no handle to a dead
    // result stays behind.
    const QORScopeExit forget{[] { PlainPublisher::applies = nullptr; }};
    QORBaseUnknown_var height;
    QORIUdfFeatureInstance_var(placed.result)->GetParameter("Height", height);
    ASSERT_TRUE(height);

    const QORIParmPublisher_var publisher = placed.result;
    // Another publisher could list the same parameter, so the test first makes sure that the
    // adapter is the one answering.
    ASSERT_NE(dynamic_cast<PlainPublisher*>(&*publisher), nullptr);
    QORListValQORISpecObject_var parameters;
    publisher->GetDirectChildren(QORIdOf<QORICkeParm>(), parameters);
    EXPECT_THAT(parameters, ElementsAre(height));
    EXPECT_THAT(QORPublished<QORICkeParm>(publisher, QORVisitDepth::Recursive), ElementsAre(height));
}

TEST(UserSpecVisibleChild, ShowsThePublishedParametersApart) {
    const NewerChain newer;
    const QORISpecVisibleChild_var visible = newer.reference;
    // Only the parameter object published by the reference is shown apart. The parameter of the
    // original chain, a component of the reference and null all fall back to being shown with
    // their father.
    EXPECT_EQ(visible->VisibilityChildStatus(PublishedOf(newer.reference)[1]), QORChildStatus::Apart);
    const auto component = QORISpecObject_var(newer.reference)->ListComponents()[1];
    EXPECT_EQ(visible->VisibilityChildStatus(component), QORChildStatus::WithFather);
    EXPECT_EQ(visible->VisibilityChildStatus(newer.chain.Ratio()), QORChildStatus::WithFather);
    EXPECT_EQ(visible->VisibilityChildStatus(nullptr), QORChildStatus::WithFather);
}

TEST(UserSpecParentChild, ListsTheComponentsOfAReferenceAmongItsChildren) {
    const NewerChain newer;
    const QORISpecObject_var reference = newer.reference;
    // A reference need not be used by anything to have children here: its components are counted
    // too, which is how it differs from the ordinary point checked at the end.
    const auto children = QORParentChildServices::ListChildren(reference);
    for (const auto& component : reference->ListComponents()) EXPECT_TRUE(children.Contains(component));
    // An ordinary feature has only its users as children.
    EXPECT_THAT(QORParentChildServices::ListChildren(newer.chain.points[1]), ElementsAre(newer.chain.points[2]));
}

}  // namespace
