/*
 * Exercises the feature model beneath the duplication: attributes, the tree of fathers and
 * children, updates, copies and the searches of a container. The tests mostly start from a Chain,
 * in which each point lies between the one before it and a common end, change a link, parameter or
 * father, and then check what became outdated, moved or null. Copies are followed through an
 * association table that leads from each original to its copy. Many tests end with IsConsistent,
 * to catch damage that the single checks would miss.
 */
#include "feature/QORAttributesBackup.h"
#include "feature/QORCopier.h"
#include "feature/QORIDescendants.h"
#include "feature/QORISpecUpdate.h"
#include "feature/QORStartUp.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMmiDestination.h"
#include "support/Checks.h"
#include "support/SampleModels.h"

namespace {

using testing::HasSubstr;

QORSpecAttribute Add(const QORISpecObject_var& feature, const QORISpecAttrKey& key) {
    return QORISpecAttrAccess_var(feature)->AddAttribute(key);
}

TEST(Attribute, IsMissingUnvaluedOrValuedAndRefusesWhatDoesNotFit) {
    const Chain chain;
    EXPECT_FALSE((QORSpecAttribute{chain.start, "Notes"}));
    // The attribute is added to this one feature, not to its type, so the end point still lacks it
    // below.
    const auto notes = Add(chain.start, QORISpecAttrKey::ListOf("Notes", QORAttrKind::Text));
    EXPECT_TRUE(notes && !notes.TestAttributeValue());
    EXPECT_FALSE((QORSpecAttribute{chain.end, "Notes"}));

    // Without a position a value is appended; with one it replaces what is there, so a, b becomes
    // c, b. Position 3 of a list of two is refused rather than used to append.
    notes.SetString("a");
    notes.SetString("b");
    notes.SetString("c", 1);
    EXPECT_THROW(notes.SetString("d", 3), QORError);
    EXPECT_THROW(notes.SetInteger(1), QORError);
    EXPECT_THROW(Add(chain.start, QORISpecAttrKey::Single("Untyped", QORAttrKind::List)), QORError);
    EXPECT_THAT(notes.GetStrings(), testing::ElementsAre("c", "b"));

    // Removing the attribute also invalidates the handle that was obtained earlier.
    QORISpecAttrAccess_var(chain.start)->RemoveAttribute("Notes");
    EXPECT_FALSE(notes);
}

TEST(Feature, RemovalTakesItsTreeLeavesNullsAndNeverFreesATag) {
    const Chain chain;
    const auto ratio = chain.Ratio();
    // Read before the removals. The new point must get a higher tag even after a save and reopen,
    // so the tag of a removed feature is not given out again.
    const QORTag lastTag = chain.part.Container()->GetMaxContainerSharpTag();
    chain.points[1]->Remove();
    chain.Last()->Remove();

    EXPECT_FALSE(chain.points[1] || ratio);
    // The link to the removed first point keeps its slot but reads null, so the attribute still
    // counts as valued. That is what lets the update report a missing input by name.
    const QORSpecAttribute link{chain.points[2], "Start"};
    EXPECT_TRUE(link.TestAttributeValue() && !link.GetSpecObject());
    // The chain has ten points by default, and two of them are gone.
    EXPECT_EQ(QORIDescendants_var(chain.set)->GetNumberOfChildren(), 8);
    EXPECT_THAT(ErrorOf([&] { chain.part.Part()->Update(); }), HasSubstr("PointBetween.2: Its input Start is missing"));
    EXPECT_TRUE(QORIUpdateError_var(chain.points[2])->GetUpdateError());

    const TemporaryFolder folder;
    const QORPartModeller reopened{folder.Reopen(chain.part.Document())};
    EXPECT_GT(reopened.AddPoint({})->GetTag(), lastTag);
    EXPECT_TRUE(IsConsistent(reopened.Document()));
}

TEST(Feature, HasOneFatherAndIsNeverItsOwn) {
    const Chain chain;
    const QORIDescendants_var set = chain.set;
    // Prepending takes the point out of its former father, which is left with one child.
    set->Prepend(chain.start);
    // The target position is counted before the point leaves its place. Moving it from 1 to 4 puts
    // it in front of the member that was fourth, which makes it third.
    set->MoveChild(chain.start, 4);
    EXPECT_EQ(set->GetPosition(chain.start), 3);
    EXPECT_EQ(QORIDescendants_var(chain.end->GetFather())->GetNumberOfChildren(), 1);
    // Two fathers are refused: the part, which already contains the set, and a set that belongs to
    // a different part than the child.
    EXPECT_THROW(set->Append(chain.part.Part()), QORError);
    EXPECT_THROW(set->Append(Chain{}.start), QORError);
    EXPECT_TRUE(IsConsistent(chain.part.Document()));
}

/// Each member's position, as the set answers it, and the member that the set has at each position, agree with `model`.
void ExpectMembers(const QORIDescendants_var& set, const QORListValQORISpecObject_var& model) {
    // Stops the helper before the loop could ask for positions that one side does not have. An
    // ASSERT leaves this function only; the calling test goes on.
    ASSERT_EQ(set->GetNumberOfChildren(), model.Size());
    for (int position = 1; position <= model.Size(); ++position) {
        EXPECT_EQ(set->GetPosition(model[position]), position);
        EXPECT_EQ(set->GetChildAtPosition(position), model[position]);
    }
}

TEST(Descendants, KnowPositionsAsMembersComeMoveAndGoAnywhere) {
    const Chain chain{QORPartModeller{}, 30};
    const QORIDescendants_var set = chain.set;
    // A plain list gets the same changes as the set and serves as the expected result. Later steps
    // take their members from it, so both must be kept in step.
    QORListValQORISpecObject_var model = set->GetDirectChildren();
    ExpectMembers(set, model);

    const auto newcomer = chain.part.AddPoint({1, 2, 3});
    set->AddChild(newcomer, 7);
    model.RemoveValue(newcomer);
    model.InsertAt(7, newcomer);
    ExpectMembers(set, model);

    // Position 20 is counted with the moved member still at 3. Once it is taken out, the place is
    // 19, which is where the model inserts it.
    set->MoveChild(model[3], 20);
    const auto moved = model[3];
    model.RemovePosition(3);
    model.InsertAt(19, moved);
    ExpectMembers(set, model);

    // The first member is only detached from the set, while the next is deleted as a feature. Both
    // must close the gap.
    set->RemoveChild(model[5]);
    model.RemovePosition(5);
    model[12]->Remove();
    model.RemovePosition(12);
    ExpectMembers(set, model);

    // Prepending a present member moves it, so the number of members stays the same.
    set->Prepend(model.Last());
    const auto last = model.Last();
    model.RemovePosition(model.Size());
    model.InsertAt(1, last);
    ExpectMembers(set, model);

    // A copy fills its members in one go.
    QORBaseUnknown_Associations table;
    const QORIDescendants_var copy = QORCopyFeatures({chain.set}, chain.part.Container(), table)[1];
    QORListValQORISpecObject_var copies;
    // Built through the table and not from the copied set itself, so a wrong order in the copy
    // would show.
    for (const auto& member : model) copies.Append(QORISpecObject_var{table.IsAssociatedTo(member)});
    ExpectMembers(copy, copies);
    EXPECT_TRUE(IsConsistent(chain.part.Document()));
}

// A point links directly only to its predecessor and the end, so the longer distances need the
// links to be followed back step by step. The reverse question must give false.
TEST(Feature, DependsOnWhatItReadsHoweverFarBack) {
    const Chain chain{QORPartModeller{}, 100};
    for (const int length : {2, 33, 100}) {
        SCOPED_TRACE(length);
        EXPECT_TRUE(chain.points[length]->DependsOn(chain.points[1]));
        EXPECT_FALSE(chain.points[1]->DependsOn(chain.points[length]));
        EXPECT_TRUE(chain.points[length]->DependsOn(chain.start));
    }
    EXPECT_FALSE(chain.start->DependsOn(chain.end));
}

TEST(Designation, ReadsThroughFollowsACopyAndCarriesChanges) {
    const Chain chain;
    const auto holder = Add(chain.set, QORISpecAttrKey::Single("Held", QORAttrKind::Connection));
    const auto reader =
        Add(chain.points[1], QORISpecAttrKey::Single("Read", QORAttrKind::Connection, QORAttrQuality::In));
    const auto other = Named(chain.part.AddPoint({}), "Other");
    holder.SetSpecObject(chain.end);
    // The reader now holds no object of its own but gives what the holder gives. Designating back
    // would close a loop and is refused.
    reader.Designate(holder);
    EXPECT_THROW(holder.Designate(reader), QORError);
    // Brings everything up to date, so an outdated point below can only be due to the change that
    // precedes the check.
    chain.part.Part()->Update();

    holder.SetSpecObject(other);
    EXPECT_EQ(reader.GetSpecObject(), other);
    EXPECT_FALSE(chain.points[1]->IsUpToDate());
    chain.part.Part()->Update();
    // Here the holder keeps its link and only the object it leads to changes; the point that owns
    // the reader must still become outdated.
    QORCke_GetParm(other, "X")->Valuate(1);
    EXPECT_FALSE(chain.points[1]->IsUpToDate());

    QORBaseUnknown_Associations table;
    const auto copy = QORCopyFeatures({chain.set}, chain.part.Container(), table)[1];
    const QORSpecAttribute copiedReader{table.IsAssociatedTo(chain.points[1]), "Read"};
    // Set and points are copied together, so the copied reader must designate the attribute of the
    // new set, not that of the original.
    EXPECT_EQ(copiedReader.GetDesignated().GetOwner(), copy);
    EXPECT_EQ(copiedReader.GetSpecObject(), table.IsAssociatedTo(other));
    EXPECT_TRUE(IsConsistent(TemporaryFolder{}.Reopen(chain.part.Document())));
}

TEST(AttributesBackup, GivesBackWhatEachAttributeHeldInItsOrder) {
    const Chain chain;
    const QORISpecObject_var& point = chain.points[2];
    const auto notes = Add(point, QORISpecAttrKey::ListOf("Notes", QORAttrKind::Text));
    notes.SetStrings({"a", "b"});
    const auto links = Add(point, QORISpecAttrKey::ListOf("Links", QORAttrKind::Link));
    links.SetSpecObject(chain.start);
    links.SetSpecObject(chain.end);
    const auto holder = Add(chain.set, QORISpecAttrKey::Single("Held", QORAttrKind::Connection));
    holder.SetSpecObject(chain.end);
    const auto reader = Add(point, QORISpecAttrKey::Single("Read", QORAttrKind::Connection, QORAttrQuality::In));
    reader.Designate(holder);
    const auto namesOf = [&] {
        std::vector<std::string> names;
        for (const auto& attribute : QORISpecAttrAccess_var(point)->ListAttributes())
            names.push_back(attribute.GetName().Utf8());
        return names;
    };
    const auto names = namesOf();
    const QORUnicodeString start =
        QORSpecAttribute{point, QORMechanicalKeys::strStart}.GetSpecObject()->GetDisplayName();

    // The copy of the state is taken here, before five kinds of change: a replaced value, a
    // removed attribute, a designation turned into a direct link, an added attribute and a changed
    // input.
    const QORAttributesBackup backup{point};
    notes.SetString("c", 1);
    QORISpecAttrAccess_var(point)->RemoveAttribute("Links");
    reader.SetSpecObject(chain.start);
    Add(point, QORISpecAttrKey::Single("Added", QORAttrKind::Integer)).SetInteger(1);
    QORSpecAttribute{point, QORMechanicalKeys::strStart}.SetSpecObject(chain.end);
    backup.Restore();

    // Names are compared in order, so "Links" has to return to its place between "Notes" and
    // "Read" instead of the end, and "Added" has to be gone.
    EXPECT_EQ(namesOf(), names);
    EXPECT_THAT(notes.GetStrings(), testing::ElementsAre("a", "b"));
    EXPECT_EQ(QORSpecAttribute(point, "Links").GetSpecObjects(),
              (QORListValQORISpecObject_var{chain.start, chain.end}));
    EXPECT_EQ(reader.GetDesignated(), holder);
    EXPECT_EQ(QORSpecAttribute(point, QORMechanicalKeys::strStart).GetSpecObject()->GetDisplayName(), start);
    EXPECT_TRUE(IsConsistent(chain.part.Document()));
}

TEST(Update, ACycleNamesAFeatureAndCanBeMended) {
    const Chain chain;
    const QORSpecAttribute link{chain.points[1], "Start"};
    // The first point now reads the third, which reads the second, which reads the first.
    link.SetSpecObject(chain.points[3]);
    EXPECT_THROW(chain.part.Part()->Update(), QORSpecCycleError);
    EXPECT_THAT(ErrorOf([&] { chain.points[2]->Update(); }), HasSubstr("PointBetween.2: It depends on itself"));
    link.SetSpecObject(chain.start);
    // After ten halvings the distance to the end is 1024 / 2^10 = 1, hence 1023. The failed
    // updates must not have left the chain unusable.
    EXPECT_THAT(PositionOf(chain.Last()), IsAt(1023, 0, 0));
}

// With 100,000 points, an update or a save that called itself once for each link could exhaust the
// stack.
TEST(Update, AVeryLongChainNeedsNoDeepStackAndAChangeBuildsOnlyWhatFollows) {
    const Chain chain{{}, 100'000};
    Named(chain.Last(), "Last");
    EXPECT_THAT(PositionOf(chain.Last()), IsAt(Chain::kEnd));
    chain.part.Part()->Update();

    std::vector<QORBody_var> before;
    for (const auto& point : chain.points) before.push_back(QORBodyOf(point));
    QORCke_GetParm(chain.Last(), "Ratio")->Valuate(0.25);
    chain.part.Part()->Update();
    int built = 0;
    // A body that differs from the earlier one marks a rebuilt point. The last point has no
    // followers, so changing its ratio must rebuild it alone. The list counts from 1 and the
    // vector from 0.
    for (int i = 1; i <= chain.points.Size(); ++i) built += QORBodyOf(chain.points[i]) != before[i - 1];
    EXPECT_EQ(built, 1);

    chain.Ratio()->Valuate(0.75);
    EXPECT_FALSE(chain.Last()->IsUpToDate());
    // The chain is saved while its last point is outdated, and the reopened part must still give
    // the right position without an explicit Update.
    const QORPartModeller reopened{TemporaryFolder{}.Reopen(chain.part.Document())};
    EXPECT_THAT(PositionOf(reopened.Find("Last")), IsAt(Chain::kEnd));
}

TEST(Copier, CopiesInAnotherPartFollowTheirOwnCopies) {
    const Plate source;
    const Plate target;
    const auto centre = source.PointAt(30, 30);
    const Boss boss{source, source.TopPlane(), centre};

    QORBaseUnknown_Associations table;
    const auto copies = QORCopyFeatures(boss.Features(), target.Container(), table);
    // The centre is not among the copied features, so the copy keeps its link to the source part.
    EXPECT_EQ((QORSpecAttribute{copies[1], "Centre"}.GetSpecObject()), centre);
    for (const auto& copy : copies) QORMmrPlace(copy, QORMmiDestination::At(target.MainBody()));

    // Changing the copied height must reach the target only: its boss grows to 12 while the source
    // keeps 8. The fourth copy's Depth of 22, ten more than the new height, shows that it follows
    // the copied parameter too.
    QORICkeParm_var(table.IsAssociatedTo(boss.Height()))->Valuate(12);
    EXPECT_NEAR(target.Volume(), Plate::kVolume + Boss::Volume(12), 1e-6);
    EXPECT_NEAR(source.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
    EXPECT_EQ(QORCke_GetParm(copies[4], "Depth")->AsReal(), 22);
    EXPECT_TRUE(IsConsistent(source.Document()));
    EXPECT_TRUE(IsConsistent(target.Document()));
}

TEST(Container, FindsByDisplayNameAndOpensTheLibrarysCatalogs) {
    const Chain chain;
    Named(chain.start, "Point.3");
    EXPECT_EQ(chain.part.Find("Point.3"), chain.start);
    EXPECT_FALSE(chain.part.Find("Start"));
    // The name "Point.3" is already shown by the start point, so the new point must not get it.
    EXPECT_EQ(chain.part.AddPoint({})->GetName(), "Point.4");

    const QORICatalogManager_var catalogs = chain.part.Container();
    // The start-up is found only after its catalog has been opened.
    EXPECT_FALSE(catalogs->FindStartUp("UdfFeature"));
    for (const char* name : {"QORUdfDesign.feat", "QORUdfDesign2.feat", "QORUdfGeneric.feat", "QORExtView.feat"}) {
        EXPECT_EQ(catalogs->OpenCatalog(name), QORResult::Ok) << name;
    }
    EXPECT_TRUE(catalogs->FindStartUp("UdfFeature")->GetLateType().IsAKindOf(kGeometricalElement3D));
}

TEST(Container, FindsByLateTypeWhatIsOfItOrDerivesFromIt) {
    const Chain chain{QORPartModeller{}, 3};
    const auto set = chain.part.AddSet(QORSetType::Ordered);
    const QORIContainer_var container = chain.part.Container();
    EXPECT_EQ(container->FindByType(kWZMTool), (QORListValQORISpecObject_var{chain.part.Find("Ends"), chain.set, set}));
    EXPECT_EQ(container->FindByType(kPointBetween), chain.points);
    // An unknown type name gives an empty list, not an error.
    EXPECT_TRUE(container->FindByType("NoSuchType").IsEmpty());
    const auto geometry = container->FindByType(kGeometricalElement3D);
    EXPECT_TRUE(geometry.Contains(chain.start) && geometry.Contains(chain.points[2]));

    // The same types are asked for again after a removal and an addition, so an answer remembered
    // from the first search would be noticed.
    chain.points[2]->Remove();
    EXPECT_EQ(container->FindByType(kPointBetween), (QORListValQORISpecObject_var{chain.points[1], chain.points[3]}));
    const auto another = chain.part.AddSet(QORSetType::Unordered);
    EXPECT_EQ(container->FindByType(kWZMTool).Last(), another);
}

TEST(Copier, HoldsWhatADesignationReadsWhenTheStandInLacksTheAttribute) {
    const Chain chain;
    const auto reader = Add(chain.start, QORISpecAttrKey::Single("Read", QORAttrKind::Connection));
    reader.Designate({chain.points[1], "End"});

    QORBaseUnknown_Associations table;
    // Entered before the copy is made, this lets the set stand in for the first point. The set has
    // no "End" to designate, so the copied attribute has to hold the object that the designation
    // read, the chain's end.
    table.Associate(chain.points[1], chain.set);
    const auto copy = QORCopyFeatures({chain.start}, chain.part.Container(), table)[1];
    EXPECT_EQ((QORSpecAttribute{copy, "Read"}.GetSpecObject()), chain.end);
}

}  // namespace
