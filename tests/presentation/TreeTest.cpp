/*
 * Checks how templates, user features and their sets appear in the specification tree: which
 * children are shown, in what order, and under what name and icon. ShownUnder gives each child as
 * its text with the icon in brackets, while the group interface gives the children with their
 * positions. Whether a feature is a reference or an instance again decides much of the result, and
 * that follows from where it is placed. Level flags are overridden for a scope, so the tests do
 * not leave them changed.
 */
#include "WZMUtilities/QORUdfPreconditions.h"
#include "build/PlacedFeatures.h"
#include "feature/QORIDescendants.h"
#include "feature/QORIExtendable.h"
#include "feature/QORStartUp.h"
#include "knowledge/QORIType.h"
#include "mechanical/QORIShapeFeatureProperties.h"
#include "presentation/BareFeatures.h"
#include "runtime/QORLevelFlags.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "templates/QORUdfServices.h"
#include "view/QORModelEvents.h"
#include "view/QORNavigController.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

TEST(TemplateTree, ShowsTheSetAndItsTemplatesAlsoAfterReopening) {
    const BossModel model;
    BossTemplate(model);
    QORIIcon_var(ChainTemplate(Chain{model.plate}))->SetIconName("I_Chain");

    // Runs on the live part and again on the saved and reopened one, so names, icons and order
    // must all come from stored data.
    const auto expectTree = [](const QORPartModeller& part) {
        // The set comes right behind the origin planes.
        ASSERT_EQ(ShownUnder(part.Part()).at(3), "Copy Templates [I_Template]");
        // The same entry as the one at index 3 above: the texts are counted from 0, the modeller's
        // list from 1.
        const QORINavigateObject_var set = QORINavigateObject_var(part.Part())->GetChildren().value()[4];
        EXPECT_THAT(ShownUnder(set), ElementsAre("Boss [I_Template]", "Chain [I_Chain]"));

        const QORNavigController tree{part.Part()};
        EXPECT_EQ(tree.FindNode(set)->GetText(), "Copy Templates");
        EXPECT_EQ(tree.FindNode(set)->GetImageName(), "I_Template");
        EXPECT_EQ(tree.GetDepth(), 0);
        const QORIGraphNode_var chain = tree.FindNode(set)->GetChildren()[2];
        EXPECT_EQ(chain->GetText(), "Chain");
        EXPECT_EQ(chain->GetImageName(), "I_Chain");
        EXPECT_FALSE(chain->HasMask(QORIGraphNode::Mask::OutOfDate));
        // Components and published parameters stay where they were modelled.
        EXPECT_TRUE(chain->GetChildren().IsEmpty());
    };
    expectTree(model.plate);
    // Declared before the reopened part is used and kept until the test ends, since the document
    // is saved and read through it.
    const TemporaryFolder folder;
    expectTree(QORPartModeller{folder.Reopen(model.plate.Document())});
}

// The material hangs below the boss in three steps: the extension lists a placed material, which
// in turn holds "Steel". The tree must skip the first two and show the last directly under the
// boss.
TEST(TemplateTree, ShowsTheMaterialPlacedOnAUserFeature) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    const QORIExtendable_var extendable = boss;
    ASSERT_EQ(extendable->AddExtension("MaterialExtension", kApplicationsCatalog, plate.Container()), QORResult::Ok);
    const auto extension = extendable->FindExtension("MaterialExtension");
    const auto positioned = QORCreateFeature(plate.Container(), kApplicationsCatalog, "PositionedMaterial");
    const auto steel = Named(QORCreateFeature(plate.Container(), kApplicationsCatalog, "PositionedMaterial"), "Steel");
    // A placed material that shows nothing adds nothing.
    QORSpecAttribute{extension, "_FtrList"}.SetSpecObject(positioned);
    EXPECT_FALSE(QOROrEmpty(QORINavigateObject_var(boss)->GetChildren()).Contains(positioned));
    QORIDescendants_var(positioned)->Append(steel);
    const auto children = QOROrEmpty(QORINavigateObject_var(boss)->GetChildren());
    EXPECT_TRUE(children.Contains(steel));
    EXPECT_FALSE(children.Contains(positioned));
    EXPECT_FALSE(children.Contains(extension));
}

// The reference lies outside a body, the placed boss in one. The flag switches the sketches on and
// off under the reference, and must make no difference under the boss.
TEST(TemplateTree, ShowsTheSketchesOfASolidUserFeatureOutsideABodyOnlyWithFavourites) {
    const Plate plate;
    const QORIUdfFeature_var reference = BossFeature();
    const auto boss = PlaceBoss(reference, plate);
    const auto sketches = QORIShapeFeatureProperties_var(reference)->GetSketches();
    // Makes sure there is something to look for, since the loops below would pass on an empty
    // list.
    ASSERT_EQ(sketches.Size(), 2);
    for (const bool favourites : {false, true}) {
        SCOPED_TRACE(favourites);
        const QORLevelFlagOverride flag{QORUdfLevelManager::USERFEATURE_GRAPH_WITH_FAVORITES, favourites};
        const auto underReference = QOROrEmpty(QORINavigateObject_var(reference)->GetChildren());
        for (const auto& sketch : sketches) EXPECT_EQ(underReference.Contains(sketch), favourites);
        // In a body the sketches stay where the solids show them.
        const auto underBoss = QOROrEmpty(QORINavigateObject_var(boss)->GetChildren());
        for (const auto& sketch : QORIShapeFeatureProperties_var(boss)->GetSketches())
            EXPECT_FALSE(underBoss.Contains(sketch));
    }
}

TEST(TemplateTree, LosesATemplateThatIsRemoved) {
    const Chain chain;
    QORISpecObject_var(ChainTemplate(chain))->Remove();
    // The set is fetched after the removal and would be created if it were gone, so this proves
    // that it is empty and not that it survived.
    EXPECT_THAT(ShownUnder(TemplateSet(chain.part, QORUdfSetKind::CopyTemplates)), IsEmpty());
}

TEST(TemplateIcon, IsTheStoredOneExceptForAnOutput) {
    const QORPartModeller part;
    const struct {
        std::string_view type;
        const char *atFirst, *afterSetting;
    } cases[] = {
        {kUdfTemplate, "I_TestandTry", "I_Mine"},
        {kUdfTemplateInstance, "I_TestandTry", "I_Mine"},
        {kUdfFeature, "I_TestandTry", "I_Mine"},
        {kUdfFeatureOutput, "I_UDFOutput", "I_UDFOutput"},
    };
    for (const auto& [type, atFirst, afterSetting] : cases) {
        SCOPED_TRACE(type);
        const QORIIcon_var icon = Bare(part, type);
        QORUnicodeString name;
        // The result is False although the name is filled in, so callers must not take it for a
        // failure. Setting an icon answers the same way, whether the new icon is taken over or, as
        // for an output, ignored.
        EXPECT_EQ(icon->GetIconName(name), QORResult::False);
        EXPECT_EQ(name, atFirst);
        EXPECT_EQ(icon->SetIconName("I_Mine"), QORResult::False);
        EXPECT_EQ(QORIconNameOf(icon), afterSetting);
    }
}

TEST(TemplateSet, TakesNameAndIconFromItsKind) {
    const QORPartModeller part;
    // Created early because its expected name is read from the feature itself; asking for this
    // kind again in the loop gives the existing set.
    const auto pasted = TemplateSet(part, QORUdfSetKind::PastedUserFeatures);
    const struct {
        QORUdfSetKind kind;
        QORUnicodeString name, icon;
    } cases[] = {
        {QORUdfSetKind::CopyTemplates, "Copy Templates", "I_Template"},
        {QORUdfSetKind::KnowledgeTemplates, "Knowledge Templates", "I_InstantiateUDF"},
        {QORUdfSetKind::CopyTemplateInstances, "Template Instances", "I_InstantiateTemplate"},
        {QORUdfSetKind::PastedUserFeatures, QORISpecObject_var(pasted)->GetName(), "I_InstantiateUDF"},
    };
    for (const auto& [kind, name, icon] : cases) {
        const auto set = TemplateSet(part, kind);
        EXPECT_EQ(QORAliasOf(set), name);
        // Reports success, yet the icon still follows from the kind of set. The alias is
        // different: a new one is taken over and shown in the tree.
        EXPECT_EQ(QORIIcon_var(set)->SetIconName("I_Mine"), QORResult::Ok);
        EXPECT_EQ(QORIconNameOf(set), icon);
        QORIAlias_var(set)->SetAlias("Mine");
        EXPECT_EQ(QORINavigateObject_var(set)->GetIdentificators(), QORListValQORUnicodeString{"Mine"});
    }
}

// Here the set lives in the main container of a product document and not in a part. It is created
// before the template, so the new template has to find its way into the existing set.
TEST(TemplateSet, OfAProductIsShownByItsKindWithItsElements) {
    const QORIUdfFactory_var factory = QORDocumentServices::New(kProductDocument)->GetMainContainer();
    const QORINavigateObject_var copies = factory->GetOrCreateTemplateSet(QORUdfSetKind::CopyTemplates);
    const auto made = factory->CreateCopyTemplate();
    EXPECT_EQ(QORIconNameOf(copies), "I_Template");
    EXPECT_EQ(copies->GetIdentificators(), QORListValQORUnicodeString{"Copy Templates"});
    EXPECT_EQ(QOROrEmpty(copies->GetChildren()), QORListValQORBaseUnknown_var{made});
    EXPECT_EQ(QORIconNameOf(factory->GetOrCreateTemplateSet(QORUdfSetKind::CopyTemplateInstances)),
              "I_InstantiateTemplate");
}

// The size is read inside the redraw event. Sizes 1 and 2 prove that each addition redraws once
// and after the element is stored; an event sent too early would give 0 and 1.
TEST(TemplateSet, IsRedrawnOnceItHoldsANewElement) {
    const QORPartModeller part;
    const auto set = TemplateSet(part, QORUdfSetKind::CopyTemplates);
    std::vector<int> sizes;
    const auto subscription = QOREvents::Subscribe(
        set, kRedraw, [&](const QORBaseUnknown_var&) { sizes.push_back(set->GetSetElements().value().Size()); });
    for (const char* name : {"A", "B"}) EXPECT_EQ(set->AddSetElement(Bare(part, kUdfTemplate, name)), QORResult::Ok);
    EXPECT_THAT(sizes, ElementsAre(1, 2));
    EXPECT_THAT(NamesOf(set->GetSetElements().value()), ElementsAre("A", "B"));
}

// The set keeps its elements apart from group children. Through the group interface they can be
// listed, but not added, removed or moved; changes go through AddSetElement.
TEST(TemplateSet, IsSearchedOneLevelDeepAndNotChangedAsAGroup) {
    const QORPartModeller part;
    const auto set = TemplateSet(part, QORUdfSetKind::KnowledgeTemplates);
    const auto reference = Bare(part, kUdfFeature, "Reference");
    BareOutput(part, reference);
    set->AddSetElement(reference);

    const QORIDescendants_var group = set;
    // Neither call has an effect: the appended feature does not turn up below, and the reference
    // is still listed although its removal was asked for.
    group->Append(Bare(part, kUdfFeature));
    group->RemoveChild(reference);
    EXPECT_EQ(group->GetNumberOfChildren(), 0);
    // The reference has an output, which is missing here because the search stops at the elements
    // themselves.
    EXPECT_THAT(NamesOf(group->GetAllChildren()), ElementsAre("Reference"));
    EXPECT_THAT(NamesOf(group->GetDirectChildren(QORIdOf<QORIUdfFeatureSet>())), IsEmpty());

    const auto other = Bare(part, kUdfFeature, "Other");
    group->Prepend(other);
    group->AddChild(other, 1);
    group->MoveChild(reference, 1);
    // Position 0 means not a child, as positions start at 1. The reference is an element of the
    // set but no child of the group, even after the attempt to move it.
    EXPECT_EQ(group->GetPosition(reference), 0);
    EXPECT_FALSE(group->GetChildAtPosition(1));
    EXPECT_THAT(NamesOf(QOROrEmpty(set->GetSetElements())), ElementsAre("Reference"));
}

TEST(TemplateSet, StaysOutOfTheTreeWhenItHidesInstances) {
    const QORPartModeller part;
    const auto shown = TemplateSet(part, QORUdfSetKind::CopyTemplates);
    const auto hidden = TemplateSet(part, QORUdfSetKind::PastedUserFeatures);
    // The property on the set decides, so the tree and the condition function must agree on it.
    // The condition lets a null object pass.
    QORIProperty_var(hidden)->AddProperty(QORUserServicesSet::kHiddenSpecInstances);

    const QORNavigController tree{part.Part()};
    EXPECT_TRUE(tree.FindNode(shown));
    EXPECT_FALSE(tree.FindNode(hidden));
    EXPECT_TRUE(QOREUdfFeatureSetGraphPreCond(shown));
    EXPECT_FALSE(QOREUdfFeatureSetGraphPreCond(hidden));
    EXPECT_TRUE(QOREUdfFeatureSetGraphPreCond(nullptr));
}

// An output is shown in the tree but is not a group child. It is therefore absent from the count
// and the positions, and comes last in the full list.
TEST(UserFeatureTree, ListsChildrenBeforeOutputs) {
    const QORPartModeller part;
    const auto feature = Bare(part, kUdfFeature);
    BareOutput(part, feature);
    EXPECT_THAT(ShownUnder(feature), ElementsAre("Output [I_UDFOutput]"));

    const QORIDescendants_var group = feature;
    // Placed in the feature itself, so it becomes its first child until "First" is put before it.
    const auto inner = BareInstance(part, feature, "Inner");
    QORIDescendants_var(inner)->Append(Bare(part, kUdfTemplate, "Deep"));
    group->Prepend(Bare(part, kUdfTemplate, "First"));
    // A null child is ignored, leaving "First" at position 1 and "Inner" at 2; asking beyond the
    // end gives null.
    group->Append(nullptr);
    EXPECT_EQ(group->GetNumberOfChildren(), 2);
    EXPECT_EQ(group->GetChildAtPosition(2), inner);
    EXPECT_EQ(group->GetPosition(inner), 2);
    EXPECT_FALSE(group->GetChildAtPosition(3));
    // The full list goes down into each child before moving on, hence "Deep" directly behind
    // "Inner".
    EXPECT_THAT(NamesOf(group->GetAllChildren()), ElementsAre("First", "Inner", "Deep", "Output"));
}

// The group appears under a white box instance, ahead of the published parameter and the activity.
// The reference is a white box too, but shows no such group.
TEST(UserFeatureTree, GroupsTheComponentsOfAWhiteBoxOnly) {
    const Plate plate;
    const auto reference = BossFeature();
    QORIUdfFeatureUser_var(reference)->SetBlackBox(QORUdfBlackBox::WhiteBox);
    const auto boss = PlaceBoss(reference, plate);
    const QORINavigateObject_var node = boss;
    EXPECT_THAT(ShownUnder(node), ElementsAre(StartsWith("Components"), StartsWith("Height"), StartsWith("Activity")));
    // Asked again, the group does not grow.
    EXPECT_EQ(QORINavigateObject_var(node->GetChildren().value()[1])->GetChildren().value(), ComponentsOf(boss));
    EXPECT_THAT(ShownUnder(reference), Not(Contains(StartsWith("Components"))));

    // Turning the instance into a black box removes the group and leaves the other two entries as
    // they were.
    QORIUdfFeatureUser_var(boss)->SetBlackBox(QORUdfBlackBox::BlackBox);
    EXPECT_THAT(ShownUnder(node), ElementsAre(StartsWith("Height"), StartsWith("Activity")));
}

TEST(UserFeatureTree, IsNotSearchedBelowAChildOfAnotherKind) {
    const Chain chain;
    const QORIDescendants_var feature = Bare(chain.part, kUdfFeature);
    // The set is taken out of the part before it is put below the feature, so that it has one
    // father at a time.
    QORIDescendants_var(chain.part.Part())->RemoveChild(chain.set);
    feature->Append(chain.set);
    EXPECT_EQ(feature->GetAllChildren().Size(), 11);
    // The set is not of the kind asked for, so the search ends there and nothing beneath it is
    // reached, although the unfiltered search finds 11 objects.
    EXPECT_THAT(NamesOf(feature->GetAllChildren(QORIdOf<QORIGeometricalElement>())), IsEmpty());
}

// The type translates "Start" into "Departure" and has no word for "End". With the level on, the
// instance and its output are labelled "Departure" when named "Start"; with it off the plain name
// stays, and "End" is unchanged in both cases.
TEST(UserFeatureAlias, NamesAnInstanceAndItsOutputsInTheWordsOfTheirTypeUnderItsLevel) {
    QORGlobalFunctions::GetTypeDictionary().AddType("Approach path", nullptr, {{"Start", "Departure"}});
    const Chain model;
    const Chain ends{{}, 0};
    const auto reference = ChainFeature(model);
    // The type and the output are set on the reference before it is placed, because the instance
    // is made from it and its first output is asked for below.
    QORIUdfFeatureUser_var(reference)->SetType("Approach path");
    QORIUdfFeatureUser_var(reference)->AddOutput(model.points[1]);
    const QORIUdfFeatureInstance_var placed = PlaceChain(reference, ends);
    QORBaseUnknown_var output;
    placed->GetOutput(1, output);
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        const QORLevelFlagOverride level{QORCkeVersion13, on};
        for (const QORISpecObject_var labelled : {QORBaseUnknown_var{placed}, output}) {
            EXPECT_EQ(QORAliasOf(Named(labelled, "Start")), on ? "Departure" : "Start");
            EXPECT_EQ(QORAliasOf(Named(labelled, "End")), "End");
        }
    }
}

TEST(UserFeatureAlias, RenamesAReferenceButOnlyLabelsAnInstance) {
    const QORPartModeller part;
    const auto feature = BareInstance(part, part.AddSet(QORSetType::Unordered), "Original");
    EXPECT_EQ(QORAliasOf(Named(feature, "Label")), "Label");
    EXPECT_EQ(feature->GetName(), "Original");

    // Adding the same feature to the template set turns it from an instance into a reference. From
    // then on a new label changes its real name too.
    TemplateSet(part, QORUdfSetKind::KnowledgeTemplates)->AddSetElement(feature);
    // Two names in a row show that the renaming works again after the first time, and that the
    // earlier "Label" does not hide the new name.
    for (const char* name : {"Renamed", "Again"}) {
        EXPECT_EQ(QORAliasOf(Named(feature, name)), name);
        EXPECT_EQ(feature->GetName(), name);
    }
}

}  // namespace
