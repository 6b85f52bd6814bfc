#include "WZMUtilities/QORUdfPreconditions.h"
#include "build/PlacedFeatures.h"
#include "drafting/QORIDftGenRequest.h"
#include "drafting/QORITPSGenerateZRNDimension.h"
#include "feature/QORIDescendants.h"
#include "feature/QORStartUp.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORIMove.h"
#include "mechanical/QORIVisuChildren.h"
#include "support/DocumentTemplates.h"
#include "templates/QORUdfConfiguration.h"
#include "templates/QORUdfTypes.h"
#include "view/QORGraphNode.h"
#include "view/QORIDocumentPreview.h"

namespace {

using testing::ElementsAre;

// Builds a driving dimension on the parameter and publishes it under the holder, in whose
// container it is created. Callers compare the returned constraint by identity with what a user
// feature finds inside itself.
QORISpecObject_var AddDimension(const QORISpecObject_var& holder, const QORICkeParm_var& parameter) {
    auto constraint = QORCreateFeature(holder->GetFeatContainer(), kApplicationsCatalog, "DimensionConstraint");
    QORSpecAttribute{constraint, strDimensionValue}.SetSpecObject(parameter);
    QORSpecAttribute{constraint, "Mode"}.SetInteger(static_cast<int>(QORICst::Mode::Driving));
    QORIParmPublisher_var(holder)->Append(constraint);
    return constraint;
}

// The point and the sketch are appended to the boss as children, while the pad is one of its
// components. The box mode decides about the components alone, so both modes run through the same
// checks and differ in the first one.
TEST(UserFeatureDisplay, ShowsItsInsideOnlyAsAWhiteBox) {
    for (const auto box : {QORUdfBlackBox::WhiteBox, QORUdfBlackBox::BlackBox}) {
        const Plate plate;
        const auto reference = BossFeature();
        QORIUdfFeatureUser_var(reference)->SetBlackBox(box);
        const auto boss = PlaceBoss(reference, plate);
        const auto pad = Inside(boss, kPad);
        const auto child = plate.PointAt(1, 1);
        const auto sketch = plate.AddCircle(plate.TopPlane(), child, 1);
        QORIDescendants_var(boss)->Append(child);
        QORIDescendants_var(boss)->Append(sketch);

        // Hiding needs both a black box and an instance: the pad is hidden under the placed boss,
        // but under the reference it stays visible even when that reference is a black box.
        EXPECT_EQ(QORILqeHideFeatures_var(boss)->HideChild(pad), box == QORUdfBlackBox::BlackBox);
        EXPECT_FALSE(QORILqeHideFeatures_var(boss)->HideChild(child));
        EXPECT_FALSE(QORILqeHideFeatures_var(reference)->HideChild(Inside(reference, kPad)));
        QOROptionalObjects drawn;
        // Being a child is not enough to be drawn with the feature: the point is passed on, the
        // sketch built on it is not.
        QORIVisuChildren_var(boss)->GetChildrenToVisualize(drawn);
        EXPECT_TRUE(drawn.value().Contains(child));
        EXPECT_FALSE(drawn.value().Contains(sketch));

        const QORISpecVisibleChild_var children = boss;
        // With the visibility mode still untouched, a component follows its father, whereas an
        // appended child and the activity parameter are shown and hidden apart from it.
        EXPECT_EQ(children->VisibilityChildStatus(pad), QORChildStatus::WithFather);
        EXPECT_EQ(children->VisibilityChildStatus(child), QORChildStatus::Apart);
        EXPECT_EQ(children->VisibilityChildStatus(QORSpecAttribute(boss, "UdfActivity").GetSpecObject()),
                  QORChildStatus::Apart);
        EXPECT_EQ(QORISpecVisibleChild_var(reference)->VisibilityChildStatus(Inside(reference, kPad)),
                  QORChildStatus::WithFather);
        const QORIUdfFeaturePrivate_var dialog = boss;
        // Switching the mode changes the answer for the pad from WithFather to Apart, so this has
        // to come after the checks above. The handle taken earlier sees the change at once.
        dialog->SetChildrenVisibilityMode(QORUdfChildrenVisibility::Hidden);
        EXPECT_EQ(children->VisibilityChildStatus(pad), QORChildStatus::Apart);

        // Only its outputs are analysed as features of their own.
        const QORIMfAnalyseComponent_var analysis = boss;
        EXPECT_TRUE(analysis->IsAnalysedApart("UdfOutputsElts"));
        EXPECT_FALSE(analysis->IsAnalysedApart("UdfComponents"));
    }
}

// Without configuration data at the Solids level the list is left unset, which differs from an
// empty list. Once that data is created, the pad and the pocket are listed in this order.
TEST(UserFeatureDisplay, NamesItsSolidsOnlyAtOldLevels) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    QOROptionalObjects shapes;
    QORIMfAgregatedTool_var(boss)->GetAgregatedShapes(shapes);
    EXPECT_FALSE(shapes);
    CreateConfigDataOnUDF(boss, QORUdfConfigLevel::Solids);
    QORIMfAgregatedTool_var(boss)->GetAgregatedShapes(shapes);
    EXPECT_THAT(shapes.value(), ElementsAre(Inside(boss, kPad), Inside(boss, kPocket)));

    // Its solids are named, but it names no single tool that holds them.
    const QORIMfAgregatedTool_var aggregate = boss;
    // Starts out filled, so that the check below proves the failing call clears it rather than
    // leaving the old tool in place.
    QORISpecObject_var tool = plate.pad;
    EXPECT_EQ(aggregate->GetAgregatedTool(tool), QORResult::Fail);
    EXPECT_FALSE(tool);
    EXPECT_EQ(aggregate->SetAgregatedTool(plate.pad), QORResult::Fail);
    // The refused tool must not have disturbed the list: pad and pocket still make two.
    aggregate->GetAgregatedShapes(shapes);
    EXPECT_EQ(QOROrEmpty(shapes).Size(), 2);
}

TEST(UserFeatureDisplay, FindsTheDimensionsInsideIt) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    QOROptionalObjects edited;
    // A boss without any dimension inside reports a failure, not an empty success.
    EXPECT_EQ(QORIVisuForEdition_var(boss)->GetListOfDimensions(edited), QORResult::Fail);

    const auto set = plate.AddSet(QORSetType::Unordered);
    const auto constraint = AddDimension(plate.AddPoint({}), HeightOf(boss));
    // Overwrites the components of the placed boss with the set, so from here on the search for
    // dimensions starts at the set. The dimension sits on a point and not on the set itself, which
    // means the search has to go further down than the components.
    QORSpecAttribute{boss, "UdfComponents"}.SetSpecObject(set);
    QORIVisuForEdition_var(boss)->GetListOfDimensions(edited);
    EXPECT_THAT(QOROrEmpty(edited), ElementsAre(constraint));
    // Hiding is passed on to the constraint found inside, so the result is read from the
    // constraint's own show attribute and not from the boss.
    QORIDimVisualization_var(boss)->ShowDimensions(QORShowAttr::Hidden);
    EXPECT_EQ(QORIVisProperties_var(constraint)->GetShowAttr(), QORShowAttr::Hidden);
}

// The thread is put on the pocket of the model before the template is made from it, and the
// template is wrapped in another user feature. The drawing must therefore find the thread through
// two levels and give it on faces of the outer result.
TEST(UserFeatureDrafting, GivesTheThreadsInsideItOnItsOwnFaces) {
    // Stands in for the drawing's symbol factory. It turns each requested symbol into a point at
    // its centre, kept in a part of its own, so that the position can be measured afterwards.
    struct Symbols : QORIDftGenSRFactory {
        QORBaseUnknown_var CreateThreadSymbol(QORMathPoint centre, double, bool) override {
            return drawing.AddPoint(centre);
        }
        QORPartModeller drawing;
    } factory;
    const BossModel model;
    QORSetThread(model.boss.pocket, "Metric", 5, 0.8);
    const Plate plate;
    const auto boss = PlaceBoss(Wrapped(BossFeature(model)), plate);
    boss->Update();

    QORList<QORDftThread> threads;
    EXPECT_EQ(QORIGenDrwThreadableList_var(boss)->GiveThread({0, 0, 1}, "Metric", threads, boss), QORResult::Ok);
    ASSERT_EQ(threads.Size(), 1);
    EXPECT_EQ(threads[1].pitch, 0.8);
    // The picked point lies 2 beside the axis through (30, 30) on which the symbol below is
    // centred, so it hits the wall of the hole.
    EXPECT_TRUE(threads[1].face->IsSameCell(*QORPickFace(boss, {32, 30, 12})));

    QORListValQORBaseUnknown_var symbols;
    QORIDftGenRequest_var(boss)->GetSymbolicRep({}, factory, QORIdOf<QORISpecObject>(), symbols);
    ASSERT_EQ(symbols.Size(), 1);
    EXPECT_THAT(PositionOf(symbols[1]), IsAt(30, 30, 18));
}

// The height is published and carries a dimension; the depth of the pocket has neither here. The
// depth therefore serves as the failing case for both generating and looking up.
TEST(UserFeatureTolerancing, DimensionsPublishedParametersOnItsOwnFaces) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    const auto pad = Inside(boss, kPad);
    const QORICkeParm_var height = QORCke_GetParm(pad, "Height");
    const auto constraint = AddDimension(pad, height);
    boss->Update();
    // The generator is the boss itself, updated first because the generated geometry is compared
    // with a face of its result. Init comes before the parameters are asked for.
    const QORITPSGenerateZRNDimension_var generator = boss;
    ASSERT_EQ(generator->Init(), QORResult::Ok);
    QORList<QORICkeParm_var> offered;
    generator->GetParameters(offered);
    EXPECT_THAT(offered, ElementsAre(height));

    const QORTPSRequest request{plate.inputs, plate.OriginPlane()};
    QORSO geometry;
    // Both the parameter and the request must fit: an unoffered parameter fails with a good
    // request, and an offered one fails with an empty request.
    EXPECT_EQ(generator->Generate(QORCke_GetParm(Inside(boss, kPocket), "Depth"), request, geometry), QORResult::Fail);
    EXPECT_EQ(generator->Generate(height, {}, geometry), QORResult::Fail);
    EXPECT_EQ(generator->Generate(height, request, geometry), QORResult::Ok);
    ASSERT_EQ(geometry.Size(), 1);
    EXPECT_TRUE(QORIBRepAccess_var(geometry[1].GetLeaf())->IsSameCell(*QORPickFace(boss, {34, 30, 18})));

    QORIDimCst_var dimension;
    // The failing lookup comes first, while the handle is still null, to show that a failure puts
    // nothing into it.
    EXPECT_EQ(generator->GetDimension(QORCke_GetParm(Inside(boss, kPocket), "Depth"), dimension), QORResult::Fail);
    EXPECT_FALSE(dimension);
    EXPECT_EQ(generator->GetDimension(height, dimension), QORResult::Ok);
    EXPECT_EQ(dimension, constraint);
}

// The outer feature publishes the height of the inner one. What it offers is the parameter of the
// pad inside the nested copy, so the generator has to follow the publication through both levels.
TEST(UserFeatureTolerancing, ReachesIntoANestedUserFeature) {
    const Plate model;
    const Plate plate;
    const auto inner = PlaceBoss(BossFeature(), model);
    const auto outer = PlaceBoss(QORTemplateDefinition::UserFeature("Wrapper", {inner})
                                     .NameInput(InputOf(inner, "Support"), "Support")
                                     .NameInput(InputOf(inner, "Centre"), "Centre")
                                     .Publish(HeightOf(inner), "Height")
                                     .Reference(),
                                 plate);
    const QORITPSGenerateZRNDimension_var generator = outer;
    generator->Init();
    QORList<QORICkeParm_var> offered;
    generator->GetParameters(offered);
    EXPECT_THAT(offered, ElementsAre(QORCke_GetParm(Inside(outer, kPad), "Height")));
}

TEST(TemplatePreview, ComesAtTheAskedSize) {
    const BracketTemplate bracket;
    for (const QORIUdfFeature_var& reference : {ChainTemplate(), ChainFeature(), QORIUdfFeature_var{bracket.Open()}}) {
        SCOPED_TRACE(QORAliasOf(reference).Utf8());
        const QORIObjectPreview_var preview = reference;
        std::optional<QORPixelImage> image;
        // Without a stored picture there is nothing to scale, so a size other than that of the
        // icon fails in both interfaces.
        EXPECT_EQ(preview->GetObjectPreview(22, 23, image), QORResult::Fail);
        EXPECT_FALSE(QORIDocumentPreview_var(reference)->GetDocumentPreview(22, 23));

        reference->SetPreview(QORPixelImage{64, 64});
        // Sizes are cut to whole pixels, not rounded: 22 by 23.9 gives an image of 22 by 23.
        preview->GetObjectPreview(22, 23.9, image);
        EXPECT_EQ(image, QORPixelImage(22, 23));
        EXPECT_EQ(QORIDocumentPreview_var(reference)->GetDocumentPreview(22, 23.9), image);
        // At exactly 22 by 22 the icon is preferred to the stored picture, although that one
        // exists by now.
        preview->GetObjectPreview(22, 22, image);
        EXPECT_EQ(image, QORGraphNode::GetPixelImageFromFile(QORIconNameOf(reference), 1));
        // A negative or huge size must be refused before it is turned into a pixel count.
        EXPECT_EQ(preview->GetObjectPreview(-1, 1e30, image), QORResult::Fail);
        // The picture is the template's own, and stays with it.
        EXPECT_EQ(preview->ReleasePreview(), QORResult::Ok);
        EXPECT_EQ(preview->GetObjectPreview(22, 23, image), QORResult::Ok);
    }
}

// Follows the order of choice at 22 by 22: an icon with an image comes first, then the stored
// picture scaled down from 64 by 64, and with neither of them the request fails.
TEST(TemplatePreview, AtIconSizeFallsBackOnTheStoredPreviewWhenTheIconHasNoImage) {
    for (const QORIUdfFeature_var& reference : {ChainTemplate(), ChainFeature()}) {
        SCOPED_TRACE(QORAliasOf(reference).Utf8());
        const QORIObjectPreview_var preview = reference;
        std::optional<QORPixelImage> image;
        QORIIcon_var(reference)->SetIconName("I_NoSuchIcon");
        EXPECT_EQ(preview->GetObjectPreview(22, 22, image), QORResult::Fail);

        reference->SetPreview(QORPixelImage{64, 64});
        EXPECT_EQ(preview->GetObjectPreview(22, 22, image), QORResult::Ok);
        EXPECT_EQ(image, QORPixelImage(22, 22));

        // A usable icon takes over again, even though the stored picture is still there.
        QORIIcon_var(reference)->SetIconName("I_Part");
        preview->GetObjectPreview(22, 22, image);
        EXPECT_EQ(image, QORGraphNode::GetPixelImageFromFile("I_Part", 1));
    }
}

TEST(UserFeatureCommands, MoveItByItsInputsAndNoteWhatItDuplicates) {
    const Plate plate;
    const auto boss = PlaceBoss(BossFeature(), plate);
    const auto parents = QORIAncestry_var(boss)->ListMovableParents();
    // The boss has a support and a centre as inputs, but just the centre point can be moved. Both
    // ways of asking must give the same list.
    ASSERT_THAT(parents, ElementsAre(InputOf(boss, "Centre")));
    QORListValQORBaseUnknown_var listed;
    EXPECT_EQ(QORIAncestry_var(boss)->GetMovableParents(listed), QORResult::Ok);
    EXPECT_EQ(listed, parents);
    // Moving the centre by 20 along x carries the boss with it: the point on its top face goes
    // from x = 34 to x = 54.
    QORIMove_var(parents[1])->Move({20, 0, 0});
    EXPECT_TRUE(QORPickFace(boss, {54, 30, 18}));
    // Dragged by itself, it is redrawn where its inputs keep it.
    QORIMove_var(boss)->Move({0, 50, 0});
    EXPECT_THAT(QORIMove_var(boss)->GetMovedObjects(), ElementsAre(boss));
    EXPECT_TRUE(QORPickFace(boss, {54, 30, 18}));

    const QORIWZMDuplicate_var duplicate = boss;
    duplicate->SetDuplicatedElement(plate.pad);
    duplicate->SetDuplicationParameter(HeightOf(boss));
    EXPECT_EQ(duplicate->GetDuplicatedElement(), plate.pad);
    // Passing null removes the attribute itself instead of storing an empty value, and the
    // duplication parameter set before is untouched by it.
    duplicate->SetDuplicatedElement(nullptr);
    EXPECT_FALSE(QORSpecAttribute(boss, "WZMDupElt").TestAttributeValue());
    EXPECT_EQ(duplicate->GetDuplicationParameter(), HeightOf(boss));
    // The support is treated unlike the element and the parameter: after it is set, the getter
    // still gives nothing.
    duplicate->SetDuplicationSupport(plate.TopPlane());
    EXPECT_FALSE(duplicate->GetDuplicationSupport());

    // Starts as true, and is false before the second call, so each check proves that the call
    // wrote its answer.
    bool replacable = true;
    QORIReplacable_var(boss)->IsReplacable("UdfParameters", replacable);
    EXPECT_FALSE(replacable);
    QORIReplacable_var(boss)->IsReplacable("UdfInputSpec1", replacable);
    EXPECT_TRUE(replacable);

    // A feature without the attribute and a null feature both count as 0; otherwise the stored
    // integer is handed back as it is, here 2.
    EXPECT_EQ(QORUdfIsAWZMDuplicate(boss), 0);
    QORISpecAttrAccess_var(boss)
        ->AddAttribute(QORISpecAttrKey::Single("WZMDuplicate", QORAttrKind::Integer))
        .SetInteger(2);
    EXPECT_EQ(QORUdfIsAWZMDuplicate(boss), 2);
    EXPECT_EQ(QORUdfIsAWZMDuplicate(nullptr), 0);
}

TEST(RemovedElement, KeepsTheDimensionOfWhatItStandsFor) {
    const Plate plate;
    const QORIMmEmptyElem_var removed = QORCreateFeature(plate.Container(), "QORUdfDesign.feat", kEmptyElement);
    const auto centre = plate.PointAt(5, 5);
    // The same removed element is reused, each call replacing the dimension before it. The solid
    // comes last, which leaves 3 as the value that must survive the refused elements below.
    for (const auto& [element, dimension] : {std::pair<QORBaseUnknown_var, int>{centre, 0},
                                             {plate.AddLine(centre, plate.PointAt(9, 9)), 1},
                                             {plate.TopPlane(), 2},
                                             {plate.pad, 3}}) {
        ASSERT_EQ(removed->SetRemovedElement(element), QORResult::Ok) << dimension;
        // Reset to an impossible dimension each time, so a value left from the previous element
        // cannot pass for a new one.
        int kept = -1;
        EXPECT_EQ(removed->GetDimension(kept), QORResult::Ok);
        EXPECT_EQ(kept, dimension);
    }
    // Neither nothing nor a parameter has a dimension; the one kept stays.
    for (const QORBaseUnknown_var& element :
         {QORBaseUnknown_var{}, QORBaseUnknown_var{plate.AddParameter("Length", 1.0)}})
        EXPECT_EQ(removed->SetRemovedElement(element), QORResult::Fail);
    int kept = -1;
    removed->GetDimension(kept);
    EXPECT_EQ(kept, 3);
}

}  // namespace
