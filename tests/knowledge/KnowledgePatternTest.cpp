/*
 * Tests patterns, which place one item per set of inputs and on a later run put new items in the
 * place of the former ones, and the item interfaces beneath them. A run leaves its name and
 * version on each item, which is how items are found again, even after a save. The lower-level
 * tests drive the two phases by hand: PrepareItem, then any inputs, then InstantiateItem on the
 * same reference. The same item interface is tried on bosses, points, document templates and
 * external views, where replacing and deleting mean different things.
 */
#include "WZMUtilities/QORDocTemplateServices.h"
#include "WZMUtilities/QORLqePatternItemInstanceBase.h"
#include "build/PlacedFeatures.h"
#include "feature/QORIExtendable.h"
#include "knowledge/QORIInstance.h"
#include "knowledge/QORIObjectRightsManager.h"
#include "mechanical/QORIPrtPart.h"
#include "mechanical/QORMmiKnowledgeServices.h"
#include "support/DocumentTemplates.h"
#include "templates/QORIDocExternalView.h"
#include "templates/QORIUdfInstantiate.h"
#include "templates/QORLqePattern.h"
#include "templates/QORUdfTypes.h"
#include "view/QORFrmEditor.h"

namespace {

using testing::ElementsAre;

/// The inputs of a boss on the plate at (`x`, 30), by the reference's input numbers.
QORLqePattern::Inputs BossAt(const QORIUdfFeature_var& reference, const QORBaseUnknown_var& support,
                             const QORBaseUnknown_var& centre) {
    // Both slots must exist before the loop, which assigns by input number starting at 1.
    QORLqePattern::Inputs inputs{nullptr, nullptr};
    for (int number = 1; number <= 2; ++number) {
        QORUnicodeString role;
        reference->GetInputRole(number, role);
        // The role decides the slot, so the helper does not depend on the reference's numbering:
        // if "Support" is input 2, the result is {centre, support}. Any other role gets the
        // centre.
        inputs[number] = role == "Support" ? support : centre;
    }
    return inputs;
}

std::vector<QORLqePattern::Inputs> BossesAt(const QORIUdfFeature_var& reference, const Plate& plate,
                                            std::initializer_list<double> xs) {
    std::vector<QORLqePattern::Inputs> items;
    // Each x adds a new point to the plate, so calling this changes the part's tree even before a
    // pattern runs.
    for (const double x : xs) items.push_back(BossAt(reference, plate.TopPlane(), plate.PointAt(x, 30)));
    return items;
}

using Recorded = std::pair<QORUnicodeString, int>;

// Reads back what SetPatternIdAndVersion recorded, as a pair that can be compared in one
// expectation. An item that has recorded nothing gives version 0.
Recorded PatternOf(const QORILqePatternItemInstance_var& item) {
    QORUnicodeString id;
    int version = 0;
    item->GetPatternId(id);
    item->GetPatternVersion(version);
    return {id, version};
}

TEST(KnowledgePattern, PlacesOneBossPerItemAndRunsAgainInThePlaceOfItsFormerItems) {
    const Plate plate;
    const auto reference = BossFeature();
    const QORLqePattern pattern{"Bosses"};
    const auto first = pattern.Run(reference, plate.MainBody(), BossesAt(reference, plate, {30, 60, 90, 120}));
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + 4 * Boss::Volume(8), kTolerance);
    EXPECT_THAT(NamesOf(first), ElementsAre("Boss.1", "Boss.2", "Boss.3", "Boss.4"));
    for (const auto& item : first) EXPECT_EQ(PatternOf(item), Recorded("Bosses", 1));

    // Two sets of inputs follow four, so two former items are replaced and the other two are
    // simply deleted. The volume drops from four bosses to two, and every handle from the first
    // run becomes null.
    const auto second = pattern.Run(reference, plate.MainBody(), BossesAt(reference, plate, {40, 70}));
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + 2 * Boss::Volume(8), kTolerance);
    EXPECT_TRUE(std::ranges::none_of(first, [](const auto& item) { return bool(item); }));
    // Each new item has taken the name of the one that it replaced.
    EXPECT_THAT(NamesOf(second), ElementsAre("Boss.1", "Boss.2"));
    EXPECT_THAT(NamesOf(pattern.ItemsIn(plate.Part())), ElementsAre("Boss.1", "Boss.2"));
    // The version counts the runs of this pattern, so the items of the second run carry 2.
    EXPECT_EQ(PatternOf(second[1]), Recorded("Bosses", 2));
    // The lists that Run returns are numbered from 1: item 2 stands at x = 70, the second value
    // given.
    EXPECT_THAT(PositionOf(InputOf(second[2], "Centre")), IsAt(70, 30, 10));
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(KnowledgePattern, FindsItsItemsAfterSaveAndOpen) {
    const TemporaryFolder folder;
    const auto reference = BossFeature();
    QORDocument_var document;
    {
        const Plate plate;
        QORLqePattern{"Bosses"}.Run(reference, plate.MainBody(), BossesAt(reference, plate, {30, 60, 90}));
        // The plate's scope ends right after this, so the rest of the test can rely only on what
        // the reopened document holds.
        document = folder.Reopen(plate.Document());
    }
    const QORPartModeller part{document};
    // A newly made pattern with the same name finds the items; it shares no state with the object
    // that placed them.
    const QORLqePattern pattern{"Bosses"};
    const auto found = pattern.ItemsIn(part.Part());
    ASSERT_EQ(found.Size(), 3);
    EXPECT_EQ(PatternOf(found[2]), Recorded("Bosses", 1));
    // The search is bound to the given part and to the pattern's name: an empty part and another
    // name both give no items.
    EXPECT_TRUE(pattern.ItemsIn(QORPartModeller{}.Part()).IsEmpty());
    EXPECT_TRUE(QORLqePattern{"Other"}.ItemsIn(part.Part()).IsEmpty());

    // The inputs are taken from the third item before the run, because that run deletes all three
    // former items.
    const QORISpecObject_var support = InputOf(found[3], "Support");
    const QORISpecObject_var centre = InputOf(found[3], "Centre");
    pattern.Run(reference, part.MainBody(), {BossAt(reference, support, centre)});
    EXPECT_NEAR(part.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
    ASSERT_EQ(pattern.ItemsIn(part.Part()).Size(), 1);
    // The version goes on from the one saved in the document, from 1 to 2, although this pattern
    // object has run only once.
    EXPECT_EQ(PatternOf(pattern.ItemsIn(part.Part())[1]).second, 2);
    EXPECT_TRUE(IsConsistent(document));
}

TEST(KnowledgePattern, AnItemWithoutAllItsInputsStopsThePatternAndLeavesNothingBehind) {
    const Plate plate;
    const auto reference = BossFeature();
    const QORLqePattern pattern{"Bosses"};
    pattern.Run(reference, plate.MainBody(), BossesAt(reference, plate, {30, 60}));
    auto items = BossesAt(reference, plate, {30, 60, 90});
    // This is a std::vector, numbered from 0, so index 2 is the third set. The first two sets are
    // complete, yet the run as a whole must fail.
    items[2] = BossAt(reference, plate.TopPlane(), nullptr);
    // Counted after BossesAt has added its points, so that these do not appear as a difference
    // after the failed run.
    const int features = plate.Part()->ListTree().Size();
    try {
        pattern.Run(reference, plate.MainBody(), items);
        // Reached only if Run returns without throwing.
        ADD_FAILURE() << "no error";
    } catch (const QORLqePatternError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("inputs of Boss"));
        EXPECT_EQ(error.GetTitle(), "Pattern error");
        EXPECT_EQ(error.GetSeverity(), QORLqeSeverity::Error);
        // The error points at the reference, not at one of the items.
        EXPECT_EQ(error.GetObject(), reference);
    }
    EXPECT_EQ(plate.Part()->ListTree().Size(), features);
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + 2 * Boss::Volume(8), kTolerance);
    const auto kept = pattern.ItemsIn(plate.Part());
    ASSERT_EQ(kept.Size(), 2);
    // The items of the earlier run survive with version 1: a failed run neither replaces them nor
    // counts as a run.
    EXPECT_EQ(PatternOf(kept[1]).second, 1);
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(KnowledgePattern, MakesAnItemInTwoPhasesAndGivesThePartItsCurrentFeatureBack) {
    const Plate plate;
    const auto reference = BossFeature();
    // Makes a known feature current, so that a phase that moved the part's current feature and did
    // not restore it would be caught below.
    plate.SetCurrentFeature(plate.pad);
    const QORILqePatternItemReference_var maker = reference;
    const QORIUdfInstantiate_var instantiate = reference;
    QORILqePatternItemInstance_var item;
    ASSERT_EQ(maker->PrepareItem(plate.Part(), plate.Part(), plate.MainBody(), item), QORResult::Ok);
    ASSERT_TRUE(item);
    // After the first phase the item exists but has no father; it joins the main body only in the
    // second.
    EXPECT_FALSE(QORISpecObject_var(item)->GetFather());
    EXPECT_EQ(QORIPrtPart_var(plate.Part())->GetCurrentFeature(), plate.pad);

    const auto inputs = BossAt(reference, plate.TopPlane(), plate.PointAt(50, 50));
    // The inputs are set on the reference between the phases. Both interfaces come from the same
    // object, so InstantiateItem finds them there.
    for (int number = 1; number <= 2; ++number) instantiate->SetNewInput(number, QORPathOf(inputs[number]));
    // A fresh handle is passed in, so the equality below shows that the second phase returns the
    // item prepared by the first.
    QORILqePatternItemInstance_var made;
    ASSERT_EQ(maker->InstantiateItem(made), QORResult::Ok);
    EXPECT_EQ(made, item);
    EXPECT_EQ(QORISpecObject_var(made)->GetFather(), plate.MainBody());
    EXPECT_EQ(QORIPrtPart_var(plate.Part())->GetCurrentFeature(), plate.pad);
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
    EXPECT_EQ(made->IsInPart(), QORResult::Ok);
}

TEST(KnowledgePattern, AReplacementThatCannotBeMadeFailsAndKeepsTheItem) {
    const Plate plate;
    const auto reference = BossFeature();
    const QORILqePatternItemInstance_var boss = PlaceBoss(reference, plate);
    // Null, the boss itself and a point are all refused as replacements for a user feature, with
    // or without exceptions. Each refusal must leave the boss in place and still able to update.
    EXPECT_EQ(boss->ReplaceItem(nullptr), QORResult::Fail);
    EXPECT_EQ(boss->ReplaceItem(boss), QORResult::Fail);
    EXPECT_EQ(boss->ReplaceItemExcept(boss, std::nullopt), QORResult::Fail);
    const auto point = plate.PointAt(90, 30);
    EXPECT_EQ(boss->ReplaceItem(point), QORResult::Fail);
    EXPECT_EQ(boss->ReplaceItemExcept(point, std::nullopt), QORResult::Fail);
    EXPECT_TRUE(boss);
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
    EXPECT_EQ(boss->UpdateItem(), QORResult::Ok);
}

TEST(KnowledgePattern, ReplacesAUserFeatureButKeepsItWhenAskedTo) {
    const Plate plate;
    const auto reference = BossFeature();
    const QORILqePatternItemInstance_var old = PlaceBoss(reference, plate, 30);
    const QORISpecObject_var replacing = PlaceBoss(reference, plate, 90);
    // With nullopt the call succeeds but the old boss stays. The plain ReplaceItem that follows
    // deletes it and passes its name on, so the boss at x = 90 becomes "Boss.1".
    EXPECT_EQ(old->ReplaceItemExcept(replacing, std::nullopt), QORResult::Ok);
    EXPECT_TRUE(old);
    EXPECT_EQ(old->ReplaceItem(replacing), QORResult::Ok);
    EXPECT_FALSE(old);
    EXPECT_EQ(replacing->GetDisplayName(), "Boss.1");
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
}

/// A plate with two points and three circles about the first, which may lie between two others.
struct Circles : Plate {
    explicit Circles(bool lying = false) : between{lying} {}

    // Must stay declared before the points: members are initialised in declaration order, and the
    // initialiser of `first` reads it, as those of the circles read `first`.
    bool between;
    // Both variants start at the same place: half way from x = 20 to x = 40 is x = 30, the same as
    // the plain point at (30, 30).
    QORISpecObject_var first = between ? AddPointBetween(PointAt(20, 30), PointAt(40, 30), 0.5) : PointAt(30, 30),
                       second = PointAt(90, 90);
    QORISpecObject_var circles[3] = {AddCircle(TopPlane(), first, 3), AddCircle(TopPlane(), first, 4),
                                     AddCircle(TopPlane(), first, 5)};
};

TEST(PatternElement, ReplacingAPointMovesAllThatStandsOnItAndDeletesIt) {
    for (const bool between : {false, true}) {
        SCOPED_TRACE(between ? "point between" : "point");
        const Circles model{between};
        const QORILqePatternItemInstance_var item = model.first;
        ASSERT_TRUE(item);
        EXPECT_EQ(item->ReplaceItem(nullptr), QORResult::Fail);
        // All three circles follow to (90, 90) and the old point is deleted, whether it was a
        // plain point or one lying between two others.
        EXPECT_EQ(item->ReplaceItem(model.second), QORResult::Ok);
        EXPECT_FALSE(model.first);
        for (const auto& circle : model.circles) EXPECT_THAT(PositionOf(circle), IsAt(90, 90, 10));
        EXPECT_TRUE(IsConsistent(model.Document()));
    }
}

TEST(PatternElement, ReplacingAPointExceptForSomeFeaturesKeepsItForThem) {
    const Circles model;
    const QORILqePatternItemInstance_var item = model.first;
    // The listed circles keep the old point, so only the third, at index 2, moves to (90, 90). The
    // point cannot go while the other two stand on it, and it remains a working item of the part.
    EXPECT_EQ(item->ReplaceItemExcept(model.second, QORListValQORBaseUnknown_var{model.circles[0], model.circles[1]}),
              QORResult::Ok);
    EXPECT_TRUE(model.first);
    EXPECT_THAT(PositionOf(model.circles[0]), IsAt(30, 30, 10));
    EXPECT_THAT(PositionOf(model.circles[1]), IsAt(30, 30, 10));
    EXPECT_THAT(PositionOf(model.circles[2]), IsAt(90, 90, 10));
    EXPECT_EQ(item->UpdateItem(), QORResult::Ok);
    EXPECT_EQ(item->IsInPart(), QORResult::Ok);
}

TEST(PatternElement, AReplacementThatIsRefusedFailsAndKeepsThePoint) {
    const Circles model;
    const QORILqePatternItemInstance_var item = model.first;
    // A circle cannot be centred on a plane.
    EXPECT_EQ(item->ReplaceItem(model.TopPlane()), QORResult::Fail);
    EXPECT_EQ(item->ReplaceItemExcept(model.TopPlane(), QORListValQORBaseUnknown_var{model.circles[0]}),
              QORResult::Fail);
    EXPECT_TRUE(model.first);
    // The refusal holds for the whole set: no circle may be left moved, including the two that the
    // second call did not list as exceptions.
    for (const auto& circle : model.circles) EXPECT_THAT(PositionOf(circle), IsAt(30, 30, 10));

    EXPECT_TRUE(IsConsistent(model.Document()));
}

TEST(PatternElement, RecordsItsPatternOverWhatItRecordedBefore) {
    const Plate plate;
    const QORILqePatternItemInstance_var item = plate.PointAt(10, 10);
    EXPECT_EQ(PatternOf(item), Recorded("", 0));
    // A plain point has no attribute for the pattern id until something is recorded. The id is
    // then kept as text and the version as an integer, and recording again overwrites both.
    EXPECT_FALSE(QORSpecAttribute(item, patternId));
    item->SetPatternIdAndVersion(3, "Holes");
    EXPECT_EQ(QORSpecAttribute(item, patternId).GetAttrKey().kind, QORAttrKind::Text);
    EXPECT_EQ(QORSpecAttribute(item, patternVersion).GetAttrKey().kind, QORAttrKind::Integer);
    item->SetPatternIdAndVersion(4, "Slots");
    EXPECT_EQ(PatternOf(item), Recorded("Slots", 4));
    EXPECT_EQ(item->DeleteItem(), QORResult::Ok);
    EXPECT_FALSE(item);
}

}  // namespace

namespace {

/// A document template of a part with a plate, opened afresh from its file.
QORBaseUnknown_var PlateTemplate(const std::filesystem::path& file) {
    const Plate plate;
    PrdGiveDocRootProduct(plate.Document())->SetPartNumber("Plate");
    QORIUdfFactory_var(plate.Container())->CreateDocumentTemplate(true);
    QORDocumentServices::SaveAs(plate.Document(), file);
    // The document is closed and opened again, so the template returned is one read from the file
    // and not the one just created. Templates are numbered from 1.
    QORDocumentServices::Close(plate.Document());
    const QORIUdfFactory_var factory = QORDocumentServices::Open(file)->GetMainContainer();
    return factory->ListDocumentTemplates().value()[1];
}

TEST(KnowledgePattern, MakesNewDocumentsOfADocumentTemplateInTwoPhases) {
    const TemporaryFolder folder;
    const QORIProduct_var assembly = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    for (int made = 1; made <= 2; ++made) {
        // Each pass saves its template under its own file name, Plate1 and then Plate2, in the
        // shared folder.
        const QORILqePatternItemReference_var maker =
            PlateTemplate(folder / ("Plate" + std::to_string(made) + ".QORPart"));
        ASSERT_TRUE(maker);
        // The state of the placement lives in this interface until the item is made.
        const QORIUdfInstantiate_var placement = maker;
        QORILqePatternItemInstance_var item;
        ASSERT_EQ(maker->PrepareItem(assembly, assembly, nullptr, item), QORResult::Ok);
        ASSERT_EQ(maker->InstantiateItem(item), QORResult::Ok);
        // Each pass adds exactly one component, so the number of children equals the loop counter.
        ASSERT_EQ(assembly->GetChildren().Size(), made);
    }
    for (const auto& component : assembly->GetChildren()) {
        const QORIPrtPart_var part = QORDocTemplateServices::GetProductPart(component);
        ASSERT_TRUE(part);
        // Measures the part behind each component: the new document must contain the template's
        // plate, not just an empty part.
        EXPECT_NEAR(QORPartModeller{QORDocumentOf(part)}.Volume(), Plate::kVolume, kTolerance);
    }
}

TEST(KnowledgePattern, PutsTheNewDocumentsInASubAssemblyAndLeavesNothingWhenAnInputIsMissing) {
    const TemporaryFolder folder;
    const QORIProduct_var assembly = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    const QORIProduct_var group = QORIAProducts_var(assembly)->AddNewComponent("Product", "Group");
    const QORILqePatternItemReference_var plate = PlateTemplate(folder / "Plate.QORPart");
    // As a pattern does, the placement is held from one phase to the next.
    const QORIUdfInstantiate_var placement = plate;
    QORILqePatternItemInstance_var item;
    // The second argument says where the component goes. The root therefore keeps one child, the
    // group, and the group receives the new document.
    ASSERT_EQ(plate->PrepareItem(assembly, group, nullptr, item), QORResult::Ok);
    ASSERT_EQ(plate->InstantiateItem(item), QORResult::Ok);
    EXPECT_EQ(assembly->GetChildren().Size(), 1);
    ASSERT_EQ(group->GetChildren().Size(), 1);
    EXPECT_NEAR(
        QORPartModeller{QORDocumentOf(QORDocTemplateServices::GetProductPart(group->GetChildren()[1]))}.Volume(),
        Plate::kVolume, kTolerance);

    // The bracket stands on a point that nobody gave it.
    const BracketTemplate bracket;
    const QORILqePatternItemReference_var unplaceable = bracket.Open();
    const QORIUdfInstantiate_var failing = unplaceable;
    ASSERT_EQ(unplaceable->PrepareItem(assembly, assembly, nullptr, item), QORResult::Ok);
    // Unlike a boss, a prepared document already has its component in the assembly: the group and
    // the bracket make 2. When the second phase fails for want of the point, that component is
    // removed and the count returns to 1.
    EXPECT_EQ(assembly->GetChildren().Size(), 2);
    EXPECT_EQ(unplaceable->InstantiateItem(item), QORResult::Fail);
    EXPECT_EQ(assembly->GetChildren().Size(), 1);
    EXPECT_TRUE(IsConsistent(QORDocumentOf(assembly)));
}

}  // namespace

namespace {

// Gives the knowledge type of a point, read from a sample that is added to the plate. The handle
// starts null, so callers check it before running a pattern on it.
QORIType_var PointType(const Plate& plate) {
    const auto point = plate.PointAt(0, 0);
    PositionOf(point);
    QORIType_var type;
    QORMmiPrivateServicesAccess::GetKnolServicesPrivate().GetGeometricalType(point, type);
    return type;
}

TEST(KnowledgePattern, MakesPointsOfTheirKnowledgeTypeAndMovesWhatStandsOnThemToTheNextRun) {
    const Plate plate;
    const QORIType_var type = PointType(plate);
    ASSERT_TRUE(type);
    const QORISpecObject_var current = QORIPrtPart_var(plate.Part())->GetCurrentFeature();
    const QORLqePattern pattern{"Points"};
    // A type can stand where a reference feature would. The points need no inputs, so each empty
    // set asks for one item, three in all, placed in the given set without changing the current
    // feature.
    const auto points = pattern.Run(type, plate.inputs, {{}, {}, {}});
    ASSERT_EQ(points.Size(), 3);
    EXPECT_EQ(QORIPrtPart_var(plate.Part())->GetCurrentFeature(), current);
    for (const QORISpecObject_var point : points) EXPECT_EQ(point->GetFather(), plate.inputs);

    const QORIInstance_var third = points[3];
    EXPECT_EQ(third->SetValue("X", QORParmDictionary::GetVolatileFactory().CreateLiteral({}, 40.0)), QORResult::Ok);
    // Only X was written, so the point moves along x from the origin to (40, 0, 0).
    EXPECT_THAT(PositionOf(points[3]), IsAt(40, 0, 0));
    // The circle stands on the first point, which the next run replaces; this is the link that has
    // to be carried over.
    const auto circle = plate.AddCircle(plate.TopPlane(), points[1], 5);

    const auto next = pattern.Run(type, plate.inputs, {{}});
    ASSERT_EQ(next.Size(), 1);
    EXPECT_TRUE(std::ranges::none_of(points, [](const auto& point) { return bool(point); }));
    // The circle's centre must now name the new point. The other two former points have no
    // successor and are deleted, leaving one item.
    EXPECT_EQ(QORSpecAttribute(circle, QORMechanicalKeys::strCentre).GetSpecObject(), next[1]);
    EXPECT_EQ(pattern.ItemsIn(plate.Part()).Size(), 1);
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

}  // namespace

namespace {

TEST(KnowledgePattern, AViewInADocumentOpenedAloneStandsForNoProductToReplaceOrDelete) {
    const Plate plate;
    const QORIUdfFactory_var factory = plate.Container();
    const QORILqePatternItemInstance_var view = factory->CreateExternalView();
    const QORILqePatternItemInstance_var other = factory->CreateExternalView();
    ASSERT_TRUE(view);
    // Without an assembly around the document there is no product instance for the view to act on,
    // so these calls fail.
    EXPECT_EQ(view->ReplaceItem(other), QORResult::Fail);
    EXPECT_EQ(view->DeleteItem(), QORResult::Fail);
    EXPECT_EQ(view->UpdateItem(), QORResult::Fail);
    EXPECT_EQ(view->IsInPart(), QORResult::Fail);
    // With nullopt the replaced item is kept, as with the bosses, so this succeeds even without a
    // product. Recording a pattern on the view works too.
    EXPECT_EQ(view->ReplaceItemExcept(other, std::nullopt), QORResult::Ok);
    view->SetPatternIdAndVersion(1, "Views");
    EXPECT_EQ(PatternOf(view), Recorded("Views", 1));
    EXPECT_TRUE(view);
}

}  // namespace

namespace {

/// A plate with an external view that its document files and activates, or that lies loose in it.
struct ShownPlate : Plate {
    // The body runs after the member initialisers, so `factory` and `view`, though declared
    // further down, are ready here. `factory` must stay ahead of `view`, which is created from it.
    explicit ShownPlate(bool filed) {
        if (!filed) return;
        const QORIDocumentExternalViews_var views =
            QORIExtendable_var(factory->GetExternalViewsRoot())->FindExtension(kExternalViews);
        EXPECT_EQ(views->AddExternalView(view), QORResult::Ok);
        EXPECT_EQ(views->ActivateExternalView(view), QORResult::Ok);
    }

    bool Editable() const {
        // Starts as true, so a false result must come from the rights. The tests get false for a
        // plate whose view is filed and activated.
        bool editable = true;
        QORIObjectRightsRuntime_var(Document())->IsEditable(editable, {});
        return editable;
    }

    QORIUdfFactory_var factory = Container();
    QORILqePatternItemInstance_var view = factory->CreateExternalView();
};

/// The documents of the components of an assembly, in their order.
std::vector<QORDocument_var> PartsOf(const QORIProduct_var& assembly) {
    // Holds one entry per component, so a part that is placed twice appears twice; the tests rely
    // on this to follow replacements and their order.
    std::vector<QORDocument_var> parts;
    for (const auto& component : assembly->GetChildren())
        parts.push_back(QORDocumentOf(component->GetReferenceProduct()));
    return parts;
}

TEST(KnowledgePattern, AViewInAnAssemblyStandsForTheInstanceOfItsPart) {
    for (const bool filed : {false, true}) {
        SCOPED_TRACE(filed ? "filed and activated" : "loose");
        const ShownPlate first{filed};
        const ShownPlate second{filed};
        EXPECT_EQ(first.Editable(), !filed);
        const QORDocument_var document = QORDocumentServices::New(kProductDocument);
        const QORIAProducts_var assembly = PrdGiveDocRootProduct(document);
        for (const Plate* plate : {&first, &second}) assembly->AddComponent(PrdGiveDocRootProduct(plate->Document()));
        const QORFrmEditor editor{document};

        std::vector<QORBaseUnknown_var> updated;
        // Subscribed after the components are added, and checked before anything is replaced, so
        // the list holds just what UpdateItem reports: the root product of the first part.
        const auto listening =
            QOREvents::Subscribe(QORPrdGetRootEventDispatcher(), kProductUpdated,
                                 [&](const QORBaseUnknown_var& product) { updated.push_back(product); });
        EXPECT_EQ(first.view->UpdateItem(), QORResult::Ok);
        EXPECT_THAT(updated, ElementsAre(QORBaseUnknown_var{PrdGiveDocRootProduct(first.Document())}));
        EXPECT_EQ(first.view->ReplaceItem(second.view), QORResult::Ok);
        // The first component now refers to the second part, so the components go from {first,
        // second} to {second, second}.
        EXPECT_THAT(PartsOf(assembly), ElementsAre(second.Document(), second.Document()));
        // The view still belongs to its part, which the assembly no longer holds.
        EXPECT_TRUE(first.view);
        EXPECT_EQ(first.Editable(), !filed);
        // No component refers to the first part any longer, so its view has nothing to delete. The
        // second part has two instances, and deleting through its view removes just one of them.
        EXPECT_EQ(first.view->DeleteItem(), QORResult::Fail);
        EXPECT_EQ(second.view->DeleteItem(), QORResult::Ok);
        EXPECT_THAT(PartsOf(assembly), ElementsAre(second.Document()));
        EXPECT_TRUE(IsConsistent(document));
    }
}

TEST(KnowledgePattern, AViewItemReplacesAndDeletesItsOwnInstanceWhenOthersHaveItsName) {
    const ShownPlate first{false};
    const ShownPlate second{false};
    const ShownPlate third{false};
    const QORDocument_var document = QORDocumentServices::New(kProductDocument);
    const QORIAProducts_var assembly = PrdGiveDocRootProduct(document);
    for (const Plate* plate : {&first, &second, &third})
        assembly->AddComponent(PrdGiveDocRootProduct(plate->Document()))->SetName("Plate");
    const QORFrmEditor editor{document};

    // All three components have the same name, so a choice by name could hit the wrong one. The
    // replacement keeps its position: {first, second, third} becomes {third, second, third}.
    EXPECT_EQ(first.view->ReplaceItem(third.view), QORResult::Ok);
    EXPECT_THAT(PartsOf(assembly), ElementsAre(third.Document(), second.Document(), third.Document()));
    // The component to go is in the middle, between two others with the same name; removing it
    // must leave both instances of the third part.
    EXPECT_EQ(second.view->DeleteItem(), QORResult::Ok);
    EXPECT_THAT(PartsOf(assembly), ElementsAre(third.Document(), third.Document()));
    EXPECT_TRUE(IsConsistent(document));
}

}  // namespace
