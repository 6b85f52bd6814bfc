/*
 * The tests build linked copies, instances that hold copies of a template's components and remain
 * tied to that template, their reference. The usual path is LinkedCopyOf to build the instance in
 * a target part, Init to start work with the reference, SetNewInput for each input, and Reset to
 * end the work. The results are read from the copied components, from positions and volumes, or by
 * mapping objects between reference and copy with CounterpartOf. A comparison opened on picked
 * objects narrows the inputs that the instance presents until Reset or a failed comparison brings
 * the full list back.
 */
#include "document/QORIExternalLink.h"
#include "document/QORIObjectRights.h"
#include "feature/QORStartUp.h"
#include "instantiation/Instantiation.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORICutAndPastable.h"
#include "templates/QORIUdfComparison.h"
#include "templates/QORUdfTypes.h"
#include "view/QORIContextualSubMenu.h"

namespace {

using testing::ElementsAre;
using enum QORResult;

// While an input has no value the answer in these tests is false, and it turns true once the last
// one is given, so the tests use it to ask whether an instance is complete. The message is
// dropped.
bool CanBeDeleted(const QORICCPable_var& instance) {
    QORUnicodeString message;
    return instance->CanBeDeleted({instance}, message);
}

// The list counts from 1 and follows the order of the template's components, so the last entry is
// the copy of the last component. A missing list becomes an empty one.
QORListValQORISpecObject_var CopiesOf(const QORIUdfClonsetInstance_var& instance) {
    QOROptionalObjects copies;
    EXPECT_EQ(instance->GetCopiedComponents(copies), Ok);
    return QOROrEmpty(copies);
}

QORListValQORISpecObject_var InstancesIn(const QORPartModeller& part) {
    return QOROrEmpty(QORIUdfFactoryPrivate_var(part.Container())->ListTemplateInstances());
}

// The side says where the given object lies, so Reference maps from the template to the copy. The
// result code has to agree with the handle: Ok with a counterpart, Fail with null.
QORBaseUnknown_var CounterpartOf(const QORIUdfComparison_var& instance, const QORBaseUnknown_var& object,
                                 QORUdfSide from) {
    QORBaseUnknown_var counterpart;
    const QORResult result = instance->GetCorrespondingObject(object, from, counterpart);
    EXPECT_EQ(result, counterpart ? Ok : Fail);
    return counterpart;
}

QORResult Compare(const QORIUdfClonsetInstance_var& instance, const QORListValQORBaseUnknown_var& picks) {
    return instance->OpenComparison(picks);
}

/// The chain as a copy template whose last point also takes a list "Guides" of one point, its third input "Guide".
struct GuidedChain {
    // The point is linked through a list attribute, so a test can see what becomes of an entry in
    // a list when its input has no value.
    QORISpecObject_var AddGuide() const {
        const auto point = Named(chain.part.AddPoint({1, 2, 3}), "Guide");
        QORISpecAttrAccess_var(chain.Last())
            ->AddAttribute(QORISpecAttrKey::ListOf("Guides", QORAttrKind::Link, QORAttrQuality::In))
            .SetSpecObject(point);
        return point;
    }

    // The order of these three members matters: AddGuide works on chain, and the reference is
    // built from both chain and guide. Members are initialised in the order of their declaration.
    Chain chain;
    QORISpecObject_var guide = AddGuide();
    QORIUdfFeature_var reference = QORTemplateDefinition{ChainTemplate(chain)}.NameInput(guide, "Guide").Reference();
};

TEST(LinkedCopy, TheChainTakesItsInputsOneByOne) {
    const QORPartModeller part;
    const auto start = part.AddPoint({0, 512, 0});
    const auto end = part.AddPoint({0, 0, 0});
    const auto instance = LinkedCopyOf(ChainTemplate(), part);
    ASSERT_EQ(instance->Init(), Ok);

    for (const auto& [role, point] : {std::pair{"Start", start}, {"End", end}}) {
        QORBaseUnknown_var input;
        // An input that has not been given yet answers Fail, and in the second round the instance
        // is still incomplete although it already has "Start".
        EXPECT_EQ(instance->GetInput(role, input), Fail);
        EXPECT_FALSE(CanBeDeleted(instance));
        EXPECT_EQ(instance->SetNewInput(role, QORPathOf(point)), Ok);
        EXPECT_EQ(instance->GetInput(role, input), Ok);
        EXPECT_EQ(input, point);
    }
    EXPECT_TRUE(CanBeDeleted(instance));
    // The last point of the chain stops short of the end by 1/1024 of the whole distance. From (0,
    // 512, 0) to the origin that leaves 512 / 1024 = 0.5.
    EXPECT_THAT(PositionOf(CopiesOf(instance).Last()), IsAt(0, 0.5, 0));
    EXPECT_TRUE(IsConsistent(part.Document()));
}

TEST(LinkedCopy, AnswersAsAPlacedInstanceByNumberAndPublishesTheCopiedRatio) {
    const QORPartModeller part;
    const auto start = part.AddPoint({0, 512, 0});
    const auto end = part.AddPoint({0, 0, 0});
    // This point is offered to FilterInput but never set, so the position checked later also
    // proves that filtering does not change an input.
    const auto elsewhere = part.AddPoint({1, 1, 1});
    const auto instance = LinkedCopyOf(ChainTemplate(), part);
    ASSERT_EQ(instance->Init(), Ok);
    int inputs = 0;
    ASSERT_EQ(instance->GetInputsNumber(inputs), Ok);
    ASSERT_EQ(inputs, 2);
    for (int position = 1; position <= inputs; ++position) {
        QORUnicodeString role;
        ASSERT_EQ(instance->GetInputRole(position, role), Ok);
        // The role is asked for by number and the point chosen to suit it, so the test does not
        // assume which input comes first.
        const auto point = role == "Start" ? start : end;
        QORBaseUnknown_var input;
        EXPECT_EQ(instance->GetInput(position, input), Fail);
        QORPathElement filtered;
        EXPECT_EQ(instance->FilterInput(position, QORPathOf(point), filtered), Ok);
        EXPECT_EQ(filtered.GetLeaf(), QORBaseUnknown_var{point});
        EXPECT_EQ(instance->SetNewInput(position, QORPathOf(point)), Ok);
        EXPECT_EQ(instance->GetInput(position, input), Ok);
        EXPECT_EQ(input, QORBaseUnknown_var{point});
        // The failed call leaves its argument alone, so the variable still holds the point from
        // the call before. GetOutput further down clears its argument instead.
        EXPECT_EQ(instance->GetSourceInput(role, input), Fail);
        EXPECT_EQ(input, QORBaseUnknown_var{point});
    }
    QORPathElement byRole;
    QORPathElement unknown;
    EXPECT_EQ(instance->FilterInput("End", QORPathOf(elsewhere), byRole), Ok);
    EXPECT_EQ(byRole.GetLeaf(), QORBaseUnknown_var{elsewhere});
    // An unknown role is not an error here. The call answers Ok with an empty path, so a caller
    // has to look at the path and not just at the result.
    EXPECT_EQ(instance->FilterInput("Nothing", QORPathOf(elsewhere), unknown), Ok);
    EXPECT_TRUE(unknown.IsEmpty());
    EXPECT_THAT(PositionOf(CopiesOf(instance).Last()), IsAt(0, 0.5, 0));

    QOROptionalObjects parameters;
    EXPECT_EQ(instance->GetParameters(parameters), Ok);
    ASSERT_EQ(QOROrEmpty(parameters).Size(), 1);
    const QORICkeParm_var ratio = QOROrEmpty(parameters)[1];
    // The parameter belongs to one of the copied components, so changing it affects this instance
    // and not the template.
    EXPECT_TRUE(CopiesOf(instance).Contains(QORISpecObject_var(ratio)->GetFather()));
    QORUnicodeString role;
    EXPECT_EQ(instance->GetParameterRole(ratio, role), Ok);
    EXPECT_EQ(role, "Ratio");
    ratio->Valuate(0.75);
    part.Part()->Update();
    // With the ratio at 0.75 instead of 0.5, the point concerned leaves a quarter of its distance
    // instead of a half. What remains at the end of the chain is halved with it, from 0.5 to 0.25.
    EXPECT_THAT(PositionOf(CopiesOf(instance).Last()), IsAt(0, 0.25, 0));

    // A linked copy has no outputs, and no links of its own to hand out.
    int outputs = -1;
    QORBaseUnknown_var output = start;
    EXPECT_EQ(instance->GetOutputsNumber(outputs), Ok);
    EXPECT_EQ(outputs, 0);
    EXPECT_EQ(instance->GetOutput(1, output), Fail);
    EXPECT_FALSE(output);
    output = start;
    EXPECT_EQ(instance->GetOutput("Ratio", output), Fail);
    EXPECT_FALSE(output);
    // The list is filled beforehand because GetExternalLinks answers Ok without touching it; the
    // entry has to survive.
    QOROptionalObjects links = QORListValQORBaseUnknown_var{start};
    EXPECT_EQ(instance->GetExternalLinks(links), Ok);
    EXPECT_THAT(QOROrEmpty(links), ElementsAre(start));
    EXPECT_TRUE(IsConsistent(part.Document()));
}

TEST(LinkedCopy, TheBossAddsItsVolumeOnceItHasItsInputs) {
    // The template is built once on a plane and once on a face, while the new support is a face in
    // both rounds. A template made on a plane thus accepts a face.
    for (const auto on : {BossModel::On::Plane, BossModel::On::Face}) {
        const Plate plate;
        const QORBaseUnknown_var top = plate.TopFace();
        const QORBaseUnknown_var centre = plate.PointAt(30, 30);
        const auto instance = LinkedCopyOf(BossTemplate(BossModel{on}), plate);
        instance->Init();
        EXPECT_FALSE(CanBeDeleted(instance));
        EXPECT_EQ(instance->SetNewInput("Support", QORPathOf(top)), Ok);
        EXPECT_EQ(instance->SetNewInput("Centre", QORPathOf(centre)), Ok);
        EXPECT_TRUE(CanBeDeleted(instance));
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);

        QORBaseUnknown_var height;
        instance->GetParameter("Height", height);
        // The height goes from 8 to 12, and the body has to follow with the volume of the higher
        // boss in place of the first one, not in addition to it.
        QORICkeParm_var(height)->Valuate(12.0);
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(12), 1e-6);
        EXPECT_TRUE(IsConsistent(plate.Document()));
    }
}

TEST(LinkedCopy, SavedWithOneInputItTakesTheOtherLater) {
    // Both orders are run, so that each of the two inputs is once the one saved with the instance
    // and once the one still missing after reopening.
    for (const auto& [first, second] : {std::pair{"Start", "End"}, {"End", "Start"}}) {
        const TemporaryFolder folder;
        const Chain chain;
        const ChainSite site;
        {
            // The inner block lets go of the instance before its document is saved, closed and
            // opened again.
            const auto instance = LinkedCopyOf(ChainTemplate(chain), site);
            instance->Init();
            instance->SetNewInput(first, QORPathOf(site.Find(first)));
        }
        // The template gets a file of its own and is closed, so the instance has to find it
        // through its link when the site is opened again.
        QORDocumentServices::SaveAs(chain.part.Document(), folder / "template");
        QORDocumentServices::Close(chain.part.Document());
        const QORPartModeller part{folder.Reopen(site.Document())};
        const QORIUdfFeatureInstance_var instance = InstancesIn(part)[1];

        QORBytes identifier;
        // Opening the site does not load the template: one document is listed and the link gives
        // no identifier. Only Init makes the reference available, which is why it has to come
        // before SetNewInput.
        EXPECT_EQ(QORIExternalLink_var(instance)->GetLinkedIdentifier(identifier), Fail);
        EXPECT_EQ(QORDocumentServices::ListDocuments().Size(), 1);
        instance->Init();
        EXPECT_EQ(QORIExternalLink_var(instance)->GetLinkedIdentifier(identifier), Ok);
        EXPECT_FALSE(CanBeDeleted(instance));
        EXPECT_EQ(instance->SetNewInput(second, QORPathOf(part.Find(second))), Ok);
        EXPECT_THAT(PositionOf(CopiesOf(instance).Last()), IsAt(Chain::LastPoint(ChainSite::kStart, ChainSite::kEnd)));
        EXPECT_TRUE(IsConsistent(part.Document()));
        // Reset ends the work with the reference before the documents are closed, and the next
        // round starts with none open.
        instance->Reset();
        QORDocumentServices::CloseAll();
    }
}

TEST(LinkedCopy, InThePartOfItsTemplateItStartsWithTheTemplatesInputs) {
    const Chain chain;
    const auto end = chain.part.AddPoint({0, 512, 0});
    const auto instance = LinkedCopyOf(ChainTemplate(chain), chain.part);
    instance->Init();
    // No input has been set, yet the instance is complete, because in the same part the template's
    // own inputs can serve the copy as well.
    EXPECT_TRUE(CanBeDeleted(instance));
    EXPECT_EQ(instance->SetNewInput("End", QORPathOf(end)), Ok);
    // Only the end is replaced. From the origin to (0, 512, 0) the last point stops 512 / 1024 =
    // 0.5 short, at 511.5, while the template's own chain stays where it was.
    EXPECT_THAT(PositionOf(CopiesOf(instance).Last()), IsAt(0, 511.5, 0));
    EXPECT_THAT(PositionOf(chain.Last()), IsAt(1023, 0, 0));
    EXPECT_EQ(CounterpartOf(instance, chain.end, QORUdfSide::Reference), end);
    EXPECT_TRUE(IsConsistent(chain.part.Document()));
}

TEST(LinkedCopy, TheTermsOfAFormulaAreInputsThatKeepTheirPlaces) {
    const QORPartModeller source;
    source.AddSet(QORSetType::Unordered, "Points");
    const auto point = source.AddPointBetween(source.AddPoint({0, 0, 0}), source.AddPoint({100, 0, 0}), 0.5);
    const auto tenths = source.AddParameter("Tenths", 1.0);
    const auto hundredths = source.AddParameter("Hundredths", 1.0);
    // The formula is 0 + 0.1 * Tenths + 0.01 * Hundredths, so the two terms have different weights
    // and an exchange of them would show.
    const auto formula = source.AddFormula(QORCke_GetParm(point, "Ratio"), 0, {{0.1, tenths}, {0.01, hundredths}});
    const auto definition = QORTemplateDefinition::CopyTemplate("Point", {point, formula});
    definition.NameInput(tenths, "Tenths").NameInput(hundredths, "Hundredths");

    const ChainSite site;
    const auto instance = LinkedCopyOf(definition.Reference(), site);
    instance->Init();
    // The inputs are given in the reverse order of the terms. In their right places they make 0.1
    // * 2 + 0.01 * 5 = 0.25; exchanged they would make 0.1 * 5 + 0.01 * 2 = 0.52.
    for (const auto& [role, value] : {std::pair{"Hundredths", 5.0}, {"Tenths", 2.0}}) {
        QORBaseUnknown_var input;
        EXPECT_EQ(instance->GetInput(role, input), Fail);
        EXPECT_EQ(instance->SetNewInput(role, QORPathOf(site.AddParameter(role, value))), Ok);
    }
    const auto ratio = QORCke_GetParm(CounterpartOf(instance, point, QORUdfSide::Reference), "Ratio");
    QORISpecObject_var(ratio)->Update();
    EXPECT_NEAR(ratio->AsReal(), 0.25, 1e-9);
    EXPECT_TRUE(IsConsistent(site.Document()));
}

TEST(LinkedCopy, WhatAListHasLostIsAnInputWithoutValue) {
    const GuidedChain guided;
    const auto& [chain, guide, reference] = guided;
    const ChainSite site;
    const auto instance = LinkedCopyOf(reference, site);
    instance->Init();
    instance->SetNewInput("Start", QORPathOf(site.start));
    instance->SetNewInput("End", QORPathOf(site.end));

    // The attribute is read anew at each check below, so this one object shows the list both
    // before and after the input is given.
    const QORSpecAttribute guides{CopiesOf(instance).Last(), "Guides"};
    EXPECT_THAT(NamesOf(guides.GetSpecObjects()), ElementsAre("Removed element (Guide)"));
    EXPECT_FALSE(CanBeDeleted(instance));
    // The missing input also blocks the deletion of the set that contains the instance, and giving
    // it frees that set again.
    EXPECT_FALSE(CanBeDeleted(QORISpecObject_var(instance)->GetFather()));
    EXPECT_EQ(instance->SetNewInput("Guide", QORPathOf(site.end)), Ok);
    EXPECT_THAT(guides.GetSpecObjects(), ElementsAre(site.end));
    EXPECT_TRUE(CanBeDeleted(QORISpecObject_var(instance)->GetFather()));
    QORUnicodeString message;
    // Being complete is enough for deletion but not for copying, which is still refused.
    EXPECT_FALSE(QORICCPable_var(instance)->CanBeCopied({instance}, message));
}

TEST(LinkedCopy, AFaceAndItsSolidAreSeparateInputs) {
    // The boss stands on a face of the plate's pad, and the new link "Base" points to that pad
    // itself. The template thus depends on the solid twice, once through its face and once
    // directly.
    const BossModel model{BossModel::On::Face};
    QORISpecAttrAccess_var(model.boss.pad)
        ->AddAttribute(QORISpecAttrKey::Single("Base", QORAttrKind::Link, QORAttrQuality::In))
        .SetSpecObject(model.plate.pad);
    const auto reference = QORTemplateDefinition{BossTemplate(model)}.NameInput(model.plate.pad, "Base").Reference();
    const Plate plate;
    const QORBaseUnknown_var top = plate.TopFace();
    const QORBaseUnknown_var centre = plate.PointAt(30, 30);
    const auto instance = LinkedCopyOf(reference, plate);
    instance->Init();

    EXPECT_EQ(instance->SetNewInput("Base", QORPathOf(plate.pad)), Ok);
    EXPECT_EQ(instance->SetNewInput("Centre", QORPathOf(centre)), Ok);
    // The pad is given as "Base", but the face of the same pad is not taken from it: "Support"
    // remains open until it is set itself.
    EXPECT_FALSE(CanBeDeleted(instance));
    EXPECT_EQ(instance->SetNewInput("Support", QORPathOf(top)), Ok);
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
}

TEST(LinkedCopy, AComparisonNarrowsTheInputsToThosePickedInThePresentedOrder) {
    const Chain chain;
    const auto reference = ChainTemplate(chain);
    QORIUdfFeaturePrivate_var(reference)->SwapOrderedInputsPosition(1, 2);
    const ChainSite site;
    // Two instances of one reference are in the site, so FindComparableInstance has to tell them
    // apart by the copy among the picks.
    const auto other = LinkedCopyOf(reference, site);
    const auto instance = LinkedCopyOf(reference, site);
    other->Init();
    instance->Init();
    const auto copy = CopiesOf(instance)[1];

    QORIUdfFeatureInstance_var found;
    const QORListValQORBaseUnknown_var picks{copy, chain.start, chain.end};
    EXPECT_EQ(QORIUdfFactoryPrivate_var(site.Container())->FindComparableInstance(picks, found), Ok);
    EXPECT_EQ(found, instance);
    // The roles come in the order that the reference presents after the swap, and not in that of
    // the picks, where the start stands before the end.
    EXPECT_THAT(RolesOf(instance), ElementsAre("End", "Start"));
    // A comparison needs a copy together with something from the reference that it takes as an
    // input. Nothing, one side alone, or a set of points does not do, and each failure brings back
    // the full list of inputs.
    for (const QORListValQORBaseUnknown_var& useless :
         {QORListValQORBaseUnknown_var{}, {copy}, {chain.end}, {copy, chain.end->GetFather()}}) {
        EXPECT_EQ(Compare(instance, useless), Fail);
        EXPECT_THAT(RolesOf(instance), ElementsAre("Start", "End"));
    }
    // Making the set an ordered one does not help either: it still does not stand for the points
    // inside it.
    QORIWZMTool_var(chain.end->GetFather())->SetType(QORSetType::Ordered);
    EXPECT_EQ(Compare(instance, {copy, chain.end->GetFather()}), Fail);

    ASSERT_EQ(Compare(instance, {copy, chain.end}), Ok);
    EXPECT_THAT(RolesOf(instance), ElementsAre("End"));
    QORBaseUnknown_var theirs;
    QORIUdfClonsetInstance_var(instance)->GetReferenceInput(1, theirs);
    EXPECT_EQ(theirs, chain.end);
    // Numbers count within the narrowed list. "End" is number 1 here although it is number 2 in
    // the full list, so a number must not be carried over from one list to the other.
    EXPECT_EQ(instance->SetNewInput(1, QORPathOf(site.end)), Ok);
    instance->Reset();
    EXPECT_THAT(RolesOf(instance), ElementsAre("Start", "End"));

    ASSERT_EQ(Compare(instance, picks), Ok);
    // The end is picked again but has been replaced by site.end in the meantime, so "Start" is the
    // one input left to match.
    EXPECT_THAT(RolesOf(instance), ElementsAre("Start"));
    EXPECT_EQ(instance->SetNewInput(1, QORPathOf(site.start)), Ok);
    EXPECT_THAT(PositionOf(CopiesOf(instance).Last()), IsAt(Chain::LastPoint(ChainSite::kStart, ChainSite::kEnd)));
}

TEST(LinkedCopy, APickedBodyStandsForWhatItShows) {
    const QORPartModeller source;
    source.SetCurrentFeature(source.MainBody());
    const auto start = Named(source.AddPoint({0, 0, 0}), "Start");
    // The end goes into a set of its own outside the main body, so that picking the body covers
    // one of the two inputs and not the other.
    source.AddSet(QORSetType::Unordered, "Ends");
    const auto end = Named(source.AddPoint({100, 0, 0}), "End");
    const auto point = source.AddPointBetween(start, end, 0.5);
    const auto reference = QORTemplateDefinition::CopyTemplate("Point", {point})
                               .NameInput(start, "Start")
                               .NameInput(end, "End")
                               .Reference();
    const ChainSite site;
    const auto instance = LinkedCopyOf(reference, site);
    instance->Init();

    ASSERT_EQ(Compare(instance, {CopiesOf(instance)[1], source.MainBody()}), Ok);
    EXPECT_THAT(RolesOf(instance), ElementsAre("Start"));
}

TEST(LinkedCopy, ReplacingTheMatchedInputsMovesWhatTheCopiesStillTakeFromThem) {
    const Chain chain;
    const ChainSite site;
    const auto instance = LinkedCopyOf(ChainTemplate(chain), site);
    instance->Init();
    const auto copy = CopiesOf(instance)[1];
    // This list is put on the copy itself and is unknown to the template. It points straight at
    // the template's points, which setting the inputs does not change.
    const auto guides =
        QORISpecAttrAccess_var(copy)->AddAttribute(QORISpecAttrKey::ListOf("Guides", QORAttrKind::Link));
    for (const auto& guide : {chain.start, chain.end}) guides.SetSpecObject(guide);

    ASSERT_EQ(Compare(instance, {copy, chain.end}), Ok);
    // Both inputs are set by role although the comparison presents just one of them, so "Start"
    // gets a new value without being matched.
    instance->SetNewInput("Start", QORPathOf(site.start));
    instance->SetNewInput("End", QORPathOf(site.end));
    // The factory asks every instance about a selection, also about one that is meant for another.
    EXPECT_EQ(Compare(instance, {site.start}), Fail);
    EXPECT_EQ(QORIUdfClonsetInstance_var(instance)->ReplaceMatchedInputs(), Ok);
    // Only the end was matched by the comparison, so its entry moves to site.end, while the start
    // stays that of the template. The failed comparison in between has not undone the match.
    EXPECT_THAT(guides.GetSpecObjects(), ElementsAre(chain.start, site.end));
    EXPECT_THAT(PositionOf(chain.Last()), IsAt(1023, 0, 0));
}

TEST(LinkedCopy, ObjectsMapFromReferenceToCopyAndBack) {
    const Chain chain;
    const ChainSite site;
    const auto instance = LinkedCopyOf(ChainTemplate(chain), site);
    instance->Init();
    instance->SetNewInput("End", QORPathOf(site.end));
    // The three pairs are a copied component, an input that has been given, and the part itself,
    // and each is mapped in both directions.
    for (const auto& [theirs, ours] :
         {std::pair{chain.points[3], CopiesOf(instance)[3]}, {chain.end, site.end}, {chain.part.Part(), site.Part()}}) {
        EXPECT_EQ(CounterpartOf(instance, theirs, QORUdfSide::Reference), ours);
        EXPECT_EQ(CounterpartOf(instance, ours, QORUdfSide::Instance), theirs);
    }
    // The start has no value in the copy yet, so there is nothing to map it to. The second object
    // belongs to another chain that has nothing to do with this reference.
    EXPECT_FALSE(CounterpartOf(instance, chain.start, QORUdfSide::Reference));
    EXPECT_FALSE(CounterpartOf(instance, Chain{}.points[3], QORUdfSide::Reference));
}

TEST(LinkedCopy, TheReferenceIsLockedOnlyWhileItIsWorkedWith) {
    const TemporaryFolder folder;
    const Chain chain;
    const ChainSite site;
    const auto instance = LinkedCopyOf(ChainTemplate(chain), site);
    instance->Init();
    // Init locks the document of the reference and Reset releases it, so an Init without its Reset
    // leaves that document locked.
    EXPECT_TRUE(chain.part.Document()->IsLocked());
    EXPECT_EQ(Compare(instance, {CopiesOf(instance)[1], chain.end}), Ok);
    instance->Reset();
    EXPECT_FALSE(chain.part.Document()->IsLocked());

    instance->Init();
    {
        const QORFrmEditor editor{site.Document()};
        // Comparing twice with an editor open must still give a single window, which the count
        // below checks.
        for (int time = 1; time <= 2; ++time) EXPECT_EQ(Compare(instance, {CopiesOf(instance)[1], chain.end}), Ok);
        ASSERT_EQ(editor.GetWindows().Size(), 1);
        EXPECT_EQ(QORIUdfComparisonWindow_var(editor.GetWindows()[1])->GetTitle(), "Instance of Chain.1");
        instance->Reset();
        // While the comparison window is open, it keeps the reference locked even after Reset. The
        // lock goes when the editor is closed at the end of the block.
        EXPECT_TRUE(chain.part.Document()->IsLocked());
    }
    ASSERT_FALSE(chain.part.Document()->IsLocked());

    const QORPartModeller reopened{folder.Reopen(chain.part.Document())};
    QORBaseUnknown_var input;
    QORIUdfClonsetInstance_var(instance)->GetReferenceInput(2, input);
    // The instance has stayed in memory while its reference was closed and opened again, and it
    // answers with the point of the newly opened document instead of the old one.
    EXPECT_EQ(input, reopened.Find("End"));
}

TEST(LinkedCopy, AfterAnInstantiationItRecordsThatOnesPairs) {
    const BossModel model;
    // The template consists of the sketch and the pad alone, which is why the expected volume is
    // that of a plain cylinder and not Boss::Volume.
    const auto reference = QORTemplateDefinition::CopyTemplate("Pad", {model.boss.padSketch, model.boss.pad})
                               .NameInput(model.support, "Support")
                               .NameInput(model.centre, "Centre")
                               .Reference();
    for (const auto& mode : {kClassicalMode, kInstanceMode, kPartComparisonMode}) {
        SCOPED_TRACE(mode);
        const Plate plate;
        const auto top = plate.TopPlane();
        const auto centre = plate.PointAt(30, 30);
        const Instantiation placing{reference, plate.Part()};
        ASSERT_EQ(QORIUdfInstantiatePrivate_var(reference)->SetInstantiationMode(mode), Ok);
        placing.SetInput("Support", top);
        placing.SetInput("Centre", centre);
        ASSERT_EQ(placing.Instantiate(), Ok);
        const QORISpecObject_var sketch = placing->GetInstantiated(model.boss.padSketch);
        const QORISpecObject_var pad = placing->GetInstantiated(model.boss.pad);
        QORBaseUnknown_var instance;
        // This has to run between Instantiate and EndInstantiate, while the pairs of the placement
        // are known. Without duplication the instance records the objects just placed and makes no
        // copies of its own.
        ASSERT_EQ(QORIUdfFactoryPrivate_var(plate.Container())
                      ->CreateTemplateInstance(reference, instance, /*duplicate=*/false),
                  Ok);
        EXPECT_EQ(placing->EndInstantiate(), Ok);

        EXPECT_THAT(CopiesOf(instance), testing::IsSupersetOf({sketch, pad}));
        // The instance may record more than the two objects asked for above, so their number is
        // compared with that of an ordinary linked copy.
        EXPECT_EQ(CopiesOf(instance).Size(), CopiesOf(LinkedCopyOf(reference, Plate{})).Size());
        EXPECT_EQ(CounterpartOf(instance, pad, QORUdfSide::Instance), model.boss.pad);
        EXPECT_THAT(RolesOf(instance), testing::IsEmpty());
        // The cylinder adds pi * 36 * 8, about 904.8, and adds it once. A second pad made by the
        // instance would show as twice that.
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + std::numbers::pi * 36 * 8, 1e-6);
    }
}

TEST(LinkedCopy, IsNumberedAmongThoseOfItsReferenceAndOutlivesThat) {
    const Chain chain;
    const auto reference = ChainTemplate(chain);
    const Plate plate;
    // The numbers run separately for each reference: the second instance of the chain is number 2,
    // although it is the third one in the part.
    for (const auto& each : {reference, BossTemplate(), reference}) LinkedCopyOf(each, plate);
    const auto instances = InstancesIn(plate);
    ASSERT_THAT(NamesOf(instances), ElementsAre("Instance of Chain.1", "Instance of Boss.1", "Instance of Chain.2"));
    EXPECT_EQ(QORAliasOf(Named(instances[3], "Mine")), "Mine");
    // Giving the object its internal name as alias counts as giving none, and the generated name
    // comes back.
    EXPECT_EQ(QORAliasOf(Named(instances[3], instances[3]->GetName())), "Instance of Chain.2");

    QORIObjectRightsInSession_var(chain.part.Document())->SetRight(kLockSaveRight, false);
    LifeCycleObject_var(instances[1])->remove();
    // Removing one instance gives the template's document its right back, even though another
    // instance of the same reference is still there.
    EXPECT_TRUE(QORIObjectRightsInSession_var(chain.part.Document())->HasRight(kLockSaveRight));
    // The number follows the position among the remaining instances, so number 2 becomes number 1.
    // A generated name is therefore no lasting key for an instance.
    EXPECT_EQ(QORAliasOf(instances[3]), "Instance of Chain.1");

    const auto menu = QORIContextualSubMenu_var(instances[3])->GetContextualSubMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->GetName(), "QOROpenComparisonWindowFromQXInstHdr");
    EXPECT_FALSE(menu->GetNext());

    QORDocumentServices::Close(chain.part.Document());
    const QORIExternalLink_var link = instances[3];
    QORUnicodeString linkName;
    EXPECT_EQ(link->GetLinkName(linkName), Ok);
    EXPECT_EQ(linkName, "ClonsetReference");
    QORBaseUnknown_var object;
    // The reference was never saved and is now closed, so loading it fails. The instance itself
    // can still be asked for its link name and for the object that holds the link.
    EXPECT_EQ(link->GetLinkedObject(object, QORLinkAccess::Load), Fail);
    EXPECT_EQ(link->GetPointingObject(object), Ok);
    EXPECT_EQ(object, instances[3]);
    EXPECT_EQ(QORIUdfFeatureInstance_var(link)->Init(), Ok);
    // Without its reference the instance has no template name to show, which leaves a gap before
    // the number. It can still be initialised and removed.
    EXPECT_THAT(NamesOf(InstancesIn(plate)), ElementsAre("Instance of Boss.1", "Instance of .1"));
    LifeCycleObject_var(instances[3])->remove();
    EXPECT_THAT(InstancesIn(plate), ElementsAre(instances[2]));
}

TEST(LinkedCopy, ADuplicationThatFailsLeavesNothing) {
    const Chain chain;
    const auto reference = ChainTemplate(chain);
    // Copying an empty element of this name throws; see the tests of duplication.
    QORISpecAttrAccess_var(chain.Last())
        ->AddAttribute(QORISpecAttrKey::Single("Piece", QORAttrKind::Component))
        .SetSpecObject(QORCreateFeature(chain.part.Container(), "QORUdfDesign.feat", kEmptyElement, "Fragile"));
    // The second way to fail is a template whose components are removed after it was defined, so
    // there is nothing left to copy.
    const Chain emptied;
    const auto withoutComponents = ChainTemplate(emptied);
    for (const auto& point : emptied.points) point->Remove();

    for (const auto& broken : {reference, withoutComponents}) {
        const ChainSite site;
        const auto before = site.Container()->ListMembers();
        EXPECT_FALSE(LinkedCopyOf(broken, site));
        // The members are compared with those from before the attempt, so a copy that was begun
        // and then given up must not leave parts of itself behind.
        EXPECT_EQ(site.Container()->ListMembers(), before);
    }
}

TEST(LinkedCopy, AnInputThatTheReferenceHasLostShiftsNoRole) {
    const Chain chain;
    const auto reference = ChainTemplate(chain);
    // The start is removed before the instance is built, so the instance never knows of it and
    // presents the end as its one input.
    chain.start->Remove();
    const ChainSite site;
    const auto instance = LinkedCopyOf(reference, site);
    instance->Init();
    EXPECT_THAT(RolesOf(instance), ElementsAre("End"));
    EXPECT_EQ(instance->SetNewInput("End", QORPathOf(site.end)), Ok);
    // The value has to arrive in the attribute "End". If roles were matched by bare position, the
    // loss of the first input would push it into the wrong one.
    EXPECT_EQ(QORSpecAttribute(CopiesOf(instance)[1], "End").GetSpecObject(), site.end);
}

TEST(LinkedCopy, KeepsTheReferencesInputsAsTheyWereAtItsBuildWhenTheReferenceLosesOne) {
    const GuidedChain guided;
    const auto& [chain, guide, reference] = guided;
    const ChainSite site;
    const auto instance = LinkedCopyOf(reference, site);
    instance->Init();
    ASSERT_THAT(RolesOf(instance), ElementsAre("Start", "End", "Guide"));
    // Here the input is lost after the build, so the instance goes on counting three: the end
    // keeps number 2 and the guide number 3.
    chain.start->Remove();

    for (const auto& [position, expected] : {std::pair{2, chain.end}, {3, guide}}) {
        QORBaseUnknown_var input;
        QORIUdfClonsetInstance_var(instance)->GetReferenceInput(position, input);
        EXPECT_EQ(input, expected) << position;
    }
    const auto guideHere = site.AddPoint({4, 5, 6});
    EXPECT_EQ(instance->SetNewInput("End", QORPathOf(site.end)), Ok);
    EXPECT_EQ(QORSpecAttribute(CopiesOf(instance).Last(), "End").GetSpecObject(), site.end);
    EXPECT_EQ(CounterpartOf(instance, chain.end, QORUdfSide::Reference), site.end);
    EXPECT_EQ(instance->SetNewInput("Guide", QORPathOf(guideHere)), Ok);
    // The list takes the new point and the template's guide maps to it, so the recorded numbers
    // serve both for setting an input and for finding counterparts.
    EXPECT_THAT(QORSpecAttribute(CopiesOf(instance).Last(), "Guides").GetSpecObjects(), ElementsAre(guideHere));
    EXPECT_EQ(CounterpartOf(instance, guide, QORUdfSide::Reference), guideHere);
}

TEST(LinkedCopy, AnotherViewFindsTheReferencesInputsOfItsBuildThoughTheirRolesChangeOrAreShared) {
    for (const bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "one role for two" : "a role renamed");
        const GuidedChain guided;
        const auto& [chain, guide, reference] = guided;
        if (shared) {
            // Shared roles are set before the build and the renaming comes after it, so one round
            // records roles that are ambiguous and the other a role that no longer matches the
            // reference.
            for (const int number : {1, 2}) ASSERT_EQ(reference->SetInputRole(number, "Point"), Ok);
        }
        const ChainSite site;
        // Only the object that built the instance keeps what it recorded; the next holder has an object of its own.
        const QORISpecObject_var feature = LinkedCopyOf(reference, site);
        if (!shared) {
            ASSERT_EQ(reference->SetInputRole(2, "Finish"), Ok);
        }

        const QORIUdfClonsetInstance_var view = feature;
        for (const auto& [position, expected] : {std::pair{1, chain.start}, {2, chain.end}, {3, guide}}) {
            QORBaseUnknown_var input;
            view->GetReferenceInput(position, input);
            EXPECT_EQ(input, expected) << position;
        }
        // The input is set by number, because in one round its role stands for two inputs and in
        // the other it has changed since the build.
        EXPECT_EQ(QORIUdfFeatureInstance_var(feature)->SetNewInput(2, QORPathOf(site.end)), Ok);
        EXPECT_EQ(CounterpartOf(QORIUdfComparison_var{feature}, chain.end, QORUdfSide::Reference), site.end);
    }
}

TEST(LinkedCopy, ASecondBuildTakesOnlyFreeNumbersForItsInputAttributes) {
    // A chain of one point has two inputs on a single copy, which gives the first build two
    // numbered attributes.
    const auto reference = ChainTemplate(Chain{{}, 1});
    const ChainSite site;
    const QORIUdfClonsetInstance_var instance = LinkedCopyOf(reference, site);
    const auto second = QORSpecAttribute{instance, "UdfInputSpec2"}.GetDesignated();
    // Removing number 1 leaves a gap below number 2, which is still in use. The second build needs
    // two numbers and has to take 1 and 3.
    QORISpecAttrAccess_var(instance)->RemoveAttribute("UdfInputSpec1");
    ASSERT_EQ(instance->BuildFromReference(reference, /*duplicate=*/true), Ok);
    // Number 2 still designates what it did before. Number 3 belongs to the copy that the second
    // build added, so the links of the first copy are not overwritten.
    EXPECT_EQ(QORSpecAttribute(instance, "UdfInputSpec2").GetDesignated(), second);
    EXPECT_EQ(QORSpecAttribute(instance, "UdfInputSpec3").GetDesignated().GetOwner(), CopiesOf(instance)[2]);
}

}  // namespace
