/*
 * Tests how a Duplication copies features from one part to another or within one part, and how it
 * backs out. Most tests build a source and a target from the shared fixtures, hand the elements
 * and the destination to a Duplication, call Validate, and then Duplicate or Finish with a place
 * in the target. The copies are then looked up through GetDuplicated, or the target is compared
 * with a snapshot taken beforehand, often after Reset. Two extensions registered on empty elements
 * act by alias: one makes a copy fail, the other reports a removal. The last tests choose a Route
 * and take the place from the part's paste destination.
 */
#include "duplication/Duplication.h"
#include "feature/QORIDescendants.h"
#include "feature/QORStartUp.h"
#include "knowledge/QORCkeDelayedMessage.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "product/QORIProduct.h"
#include "runtime/QORDictionary.h"
#include "runtime/QORLevelFlags.h"
#include "support/AllocationFault.h"
#include "support/Snapshot.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORUdfInstantiationError.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfTypes.h"
#include "view/QORISelectionSet.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Purpose = Duplication::Purpose;
using Route = Duplication::Route;

/// Makes the copying of an empty element named "Fragile" fail half way.
class Fragile final : public QORExtension<QORIMechanicalInstanciate> {
public:
    // The extension is registered for the type of empty elements as a whole, so the alias check is
    // what confines the throw to the intended ones. It looks at the source, not at the copy being
    // completed.
    void CompleteCopy(const QORBaseUnknown_var& source) override {
        if (QORAliasOf(source) == "Fragile") throw QORError{"broken"};
    }
};

// Nothing reads this constant: its initialiser does the registering, before the tests that need
// the extension run.
const auto registration = QORRegister<Fragile>("Fragile").On(kEmptyElement).As<QORIMechanicalInstanciate>();

/// Tells the designer when an empty element named "Noisy" goes.
class Noisy final : public QORExtension<LifeCycleObject> {
public:
    // The alias is read and the message posted while the element still exists. The removal notice
    // is ignored, so whether a message appears depends on this method being reached at all.
    void remove(QORRemovalNotice) override {
        if (QORAliasOf(Self()) == "Noisy")
            QORCkeDelayedMessage{QORCkeDelayedMessage::Kind::Warning, "Noisy", "Removed", "Noisy is gone"}.Post();
        // Outside the condition on purpose of the other empty elements: whatever its alias, the
        // element still has to go.
        QORISpecObject_var(Self())->Remove();
    }
};

const auto noisyRegistration = QORRegister<Noisy>("Noisy").On(kEmptyElement).As<LifeCycleObject>();

// The last argument is the name that Fragile::CompleteCopy compares with. Changed here alone, the
// copy would succeed and the tests that count on its failure would lose their cause.
QORISpecObject_var AddFragile(const QORPartModeller& part) {
    return QORCreateFeature(part.Container(), "QORUdfDesign.feat", kEmptyElement, "Fragile");
}

// The place is held by the part's container and not by a Duplication. Callers therefore set it
// before Validate, and can move it between two attempts of the same copy.
void PasteAt(const QORPartModeller& part, const QORISpecObject_var& target) {
    QORIPrtContCCPManagement_var(part.Container())->SetPasteDestination(QORMmiDestination::At(target));
}

TEST(Duplication, CopiesGetTagsAboveThoseOfBothParts) {
    // The longer chain is first in the destination, then in the source. A copy that looked at the
    // highest tag of only one part would fail in one of the two rounds.
    for (const auto& [sourceLength, destinationLength] : {std::pair{1, 30}, {30, 1}}) {
        const Chain source{{}, sourceLength};
        const Chain destination{{}, destinationLength};
        // Read before the copy exists, because the copies themselves raise the highest tag.
        const QORTag highest = std::max(source.part.Container()->GetMaxContainerSharpTag(),
                                        destination.part.Container()->GetMaxContainerSharpTag());
        Duplication copy{{source.points[1]}, destination.part};
        ASSERT_EQ(copy.Validate(), QORResult::Ok);
        // Lists here count from 1, so [1] is the copy of the single element handed over.
        EXPECT_GT(copy.Finish(destination.set)[1]->GetTag(), highest);
        EXPECT_TRUE(IsConsistent(destination.part.Document()));
    }

    // Within one part the copies take the next tags, and leave no gap.
    const Chain chain{{}, 1};
    const QORIContainer_var& container = chain.part.Container();
    // Tag and member count are taken at the same moment, so that their growth can be compared
    // after Finish.
    const QORTag highest = container->GetMaxContainerSharpTag();
    const int members = container->ListMembers().Size();
    Duplication copy{chain.points, chain.part};
    ASSERT_EQ(copy.Validate(), QORResult::Ok);
    copy.Finish(chain.set);
    // Growth is compared with growth: from a highest tag of 40, five new members must lead to
    // exactly 45. Counting members rather than copied points includes whatever else the copy adds
    // to the container.
    EXPECT_EQ(container->GetMaxContainerSharpTag(), highest + (container->ListMembers().Size() - members));
}

TEST(Duplication, TakesAFeatureListOnceAndLetsAnObjectListGrow) {
    const Chain chain{{}, 3};
    QORUdfDuplicateAgentFormat byFeatures;
    QORUdfDuplicateAgentFormat byObjects;
    // Other libraries read the results of the exported agent: none of these can fail.
    EXPECT_EQ(byFeatures.SetListToDuplicate(QORListValQORISpecObject_var{chain.points[1], chain.points[2]}),
              QORResult::Ok);
    // The second feature list is answered with Ok and yet ignored: the list stays at points 1 and
    // 2, without point 3.
    EXPECT_EQ(byFeatures.SetListToDuplicate(QORListValQORISpecObject_var{chain.points[3]}), QORResult::Ok);
    EXPECT_THAT(*byFeatures.GetListToDuplicate(), ElementsAre(chain.points[1], chain.points[2]));

    // Lists of objects add up instead: {1}, then {2}, then a null that leaves no entry, then 3
    // give {1, 2, 3} in the order of the calls.
    EXPECT_EQ(byObjects.SetListToDuplicate(QORListValQORBaseUnknown_var{chain.points[1]}), QORResult::Ok);
    EXPECT_EQ(byObjects.SetListToDuplicate(QORListValQORBaseUnknown_var{chain.points[2]}), QORResult::Ok);
    EXPECT_EQ(byObjects.SetElementToDuplicate(nullptr), QORResult::Ok);
    EXPECT_EQ(byObjects.SetElementToDuplicate(chain.points[3]), QORResult::Ok);
    EXPECT_THAT(*byObjects.GetListToDuplicate(), ElementsAre(chain.points[1], chain.points[2], chain.points[3]));
    // Handing over elements makes no copies, so there is no list of results yet, not even an empty
    // one.
    EXPECT_FALSE(byObjects.GetListDuplicated());
    EXPECT_EQ(byObjects.ValidateListToDuplicate(Purpose::Instantiation), QORResult::Fail) << "no destination";
}

TEST(Duplication, OffersTheResultFormatsOnlyBehindTheLinkedOne) {
    const auto format = [](std::string_view name) { return QORFormat::GetRegisteredFormat(name); };
    // One agent serves the whole test, because what it offers depends on the format chosen
    // earlier.
    QORUdfDuplicateAgentFormat agent;
    QORListPtrQORFormat offered;
    agent.GetAvailableFormats(offered);
    EXPECT_THAT(offered, ElementsAre(format(QORFormat::kLinked), format(QORFormat::kResult),
                                     format(QORFormat::kResultWithoutLink)));

    // Ok reports a change of format, False that nothing changed. The third call also shows that
    // the null did not clear the choice: had it done so, setting the result format again would be
    // a change.
    EXPECT_EQ(agent.SetCurrentFormat(format(QORFormat::kResult)), QORResult::Ok);
    EXPECT_EQ(agent.SetCurrentFormat(nullptr), QORResult::False);
    EXPECT_EQ(agent.SetCurrentFormat(format(QORFormat::kResult)), QORResult::False);
    QORListPtrQORFormat alone;
    // With a result format current, that one alone is offered, and the linked one is gone.
    agent.GetAvailableFormats(alone);
    EXPECT_THAT(alone, ElementsAre(format(QORFormat::kResult)));
}

TEST(Duplication, ResetRemovesTheProductMadeForTheCopiesUntilTheyAreKept) {
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept);
        const Chain chain;
        const TwoPoints target;
        const auto root = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
        // The target's root product becomes the only child of a new product. That child is what
        // Reset is expected to take away.
        const auto component = QORIAProducts_var(root)->AddComponent(PrdGiveDocRootProduct(target.Document()));
        Duplication copy{chain.points, target};
        // Registers the pair of father and component, which has to happen before the Reset that
        // acts on it.
        ASSERT_EQ(copy.SetProductToDeleteDuringReset(root, component), QORResult::Ok);
        // A pair with a null in it leaves the earlier pair in place.
        EXPECT_EQ(copy.SetProductToDeleteDuringReset(nullptr, component), QORResult::InvalidArgument);
        EXPECT_EQ(copy.SetProductToDeleteDuringReset(root, nullptr), QORResult::InvalidArgument);
        ASSERT_EQ(copy.Validate(), QORResult::Ok);
        // ValidateDuplicate is the step that keeps the copies; after it, Reset must leave the
        // component alone.
        if (kept) copy.ValidateDuplicate();
        copy.Reset();
        EXPECT_EQ(root->GetChildren().Size(), kept ? 1 : 0);
    }
}

TEST(Duplication, AnElementWithoutCopyShiftsNoOther) {
    const Chain chain{{}, 2};
    const TwoPoints target;
    // The document comes first and gets no copy, so the list of copies is shorter than the list of
    // sources. Point 1 is second among the sources but first among the copies; pairing by position
    // would give it the copy of point 2.
    Duplication copy{{chain.part.Document(), chain.points[1], chain.points[2]}, target};
    ASSERT_EQ(copy.Validate(), QORResult::Ok);
    EXPECT_EQ(copy.GetDuplicated(chain.points[1]), (*copy.GetListDuplicated())[1]);
    // A parameter was not in the list, yet its copy can be looked up because it went along with
    // its point.
    EXPECT_EQ(copy.GetDuplicated(chain.Ratio()), QORCke_GetParm(copy.GetDuplicated(chain.points[1]), "Ratio"));

    QORSpecAttributes ofSources;
    QORSpecAttributes ofCopies;
    copy.GetInputAttributes(ofSources, ofCopies);
    ASSERT_EQ(ofSources.Size(), 3);
    // The two attribute lists run in parallel: entry i of the copies must belong to the copy of
    // the owner of entry i of the sources.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(ofCopies[i].GetOwner(), copy.GetDuplicated(ofSources[i].GetOwner()));
}

TEST(Duplication, AResultHasNoInputsAndFollowsItsSourceOnlyWithALink) {
    // The ratio is the one at which the result must stand after the source has moved to 0.75: the
    // linked result follows, the other stays at 0.5.
    for (const auto& [name, ratio] : {std::pair{QORFormat::kResult, 0.75}, {QORFormat::kResultWithoutLink, 0.5}}) {
        SCOPED_TRACE(name);
        const Chain chain;
        const TwoPoints target;
        const std::string before = SnapshotOf(target.Document());
        Duplication copy{{chain.Last()}, target};
        copy.Validate();
        EXPECT_EQ(copy.SetCurrentFormat(copy.GetCurrentFormat()), QORResult::False);
        // In the format the copy starts with, the point needs two inputs. This makes the empty
        // list further down an effect of the result format.
        EXPECT_EQ(copy.GetListInputs().Size(), 2);

        ASSERT_EQ(copy.SetCurrentFormat(QORFormat::GetRegisteredFormat(name)), QORResult::Ok);
        // With an empty list there is nothing to copy, and Duplicate must fail. The element is
        // then handed over again and validated anew.
        copy.SetListToDuplicate(QORListValQORBaseUnknown_var{});
        EXPECT_EQ(copy.Duplicate(QORPathOf(target.set)), QORResult::Fail);
        copy.SetElementToDuplicate(chain.Last());
        ASSERT_EQ(copy.Validate(), QORResult::Ok);
        EXPECT_TRUE(copy.GetListInputs().IsEmpty());
        // Two validations and one failed Duplicate have run by now, and none of them may leave a
        // trace in the target.
        EXPECT_EQ(SnapshotOf(target.Document()), before);

        copy.Finish(target.set);
        const auto members = QORIDescendants_var(target.set)->GetDirectChildren();
        ASSERT_EQ(members.Size(), 3);
        // The result must be a datum, without the history that an ordinary copy would carry.
        EXPECT_NE(QORMmrDatumServices::GetDatumStatus(members[3]), QORMmrDatumServices::Status::HasHistory);
        EXPECT_THAT(PositionOf(members[3]), IsAt(Chain::LastPoint(Chain::kStart, Chain::kEnd)));
        // Only the source is changed and updated; the test asks for no update of the target before
        // it looks at the position.
        chain.Ratio()->Valuate(0.75);
        chain.Last()->Update();
        EXPECT_THAT(PositionOf(members[3]), IsAt(Chain::LastPoint(Chain::kStart, Chain::kEnd, ratio)));
        EXPECT_TRUE(IsConsistent(target.Document()));
    }
}

TEST(Duplication, TheResultOfABodyIsOneSolid) {
    // The factor is the expected volume after the source plate has doubled: 2 for the linked
    // result, 1 for the one without a link.
    for (const auto& [name, factor] : {std::pair{QORFormat::kResult, 2}, {QORFormat::kResultWithoutLink, 1}}) {
        SCOPED_TRACE(name);
        const Plate plate;
        const QORPartModeller target;
        Duplication copy{{}, target};
        copy.SetCurrentFormat(QORFormat::GetRegisteredFormat(name));
        copy.SetElementToDuplicate(plate.MainBody());
        copy.Validate();
        copy.Finish(target.Part());
        EXPECT_NEAR(target.Volume(), Plate::kVolume, 1e-6);
        QORCke_GetParm(plate.pad, "Height")->Valuate(20);
        plate.Part()->Update();
        EXPECT_NEAR(target.Volume(), factor * Plate::kVolume, 1e-6);
        // The body arrives as a single child of the target's main body, not as one child for each
        // feature of the plate.
        EXPECT_EQ(QORIDescendants_var(target.MainBody())->GetDirectChildren().Size(), 1);
    }
}

TEST(Duplication, SelectionSetsFollowTheirCopiedElementsUnderAFreeName) {
    const Chain chain;
    const TwoPoints target;
    const QORISelectionSetsFactory_var from = chain.part.Document();
    const QORISelectionSetsFactory_var to = target.Document();
    // The start point is an input and not among the copied points, so this set has nothing to hold
    // in the target and must not appear there.
    from->CreateSelectionSet("Inputs")->AddElement(QORPathOf(chain.start));
    from->CreateSelectionSet("Ratios")->AddElement(QORPathOf(chain.Ratio()));
    const auto ends = from->CreateSelectionSet("Ends");
    // Only the last point is copied, so the set shrinks from two elements to one.
    for (const auto& element : {chain.end, chain.Last()}) ends->AddElement(QORPathOf(element));
    // Both names are taken in advance, which pushes the copied set on to "Ends#3".
    for (const auto* name : {"Ends", "Ends#2"}) to->CreateSelectionSet(name);

    Duplication copy{chain.points, target};
    copy.Validate();
    copy.Duplicate(QORPathOf(target.set));
    EXPECT_EQ(copy.DuplicateSelectionSet(chain.part.Document(), target.Document(), chain.points), QORResult::Ok);
    const auto sets = to->ListSelectionSets();
    // The sets already in the target come first, then the new ones in the order of the source.
    ASSERT_THAT(NamesOf(sets), ElementsAre("Ends", "Ends#2", "Ratios", "Ends#3"));
    EXPECT_THAT(sets[3]->ListElements(), ElementsAre(copy.GetDuplicated(chain.Ratio())));
    EXPECT_THAT(sets[4]->ListElements(), ElementsAre(copy.GetDuplicated(chain.Last())));
}

TEST(Duplication, SelectionSetsLeaveFacesBehind) {
    const Plate source;
    const Boss boss{source, source.TopPlane(), source.PointAt(50, 50)};
    // The support of the pocket's sketch yields a face. The assertion below makes sure of that,
    // since with another kind of element the test would prove nothing.
    const QORISpecObject_var face = QORSpecAttribute(boss.pocketSketch, "Support").GetSpecObject();
    ASSERT_TRUE(face.Answers<QORIMfBRep>());
    const QORISelectionSetsFactory_var from = source.Document();
    from->CreateSelectionSet("Faces")->AddElement(QORPathOf(face));
    from->CreateSelectionSet("Pads")->AddElement(QORPathOf(boss.pad));

    const Plate target;
    Duplication copy{boss.Features(), target};
    copy.Validate();
    copy.Duplicate(QORPathOf(target.MainBody()));
    copy.DuplicateSelectionSet(source.Document(), target.Document(), boss.Features());
    const auto sets = QORISelectionSetsFactory_var(target.Document())->ListSelectionSets();
    // The set of faces would be left empty and is not made at all; the set with the pad arrives.
    ASSERT_THAT(NamesOf(sets), ElementsAre("Pads"));
    EXPECT_THAT(sets[1]->ListElements(), ElementsAre(copy.GetDuplicated(boss.pad)));
}

TEST(Duplication, WhatAListLosesLeavesAnEmptyElementOnlyInARebuild) {
    for (const auto purpose : {Purpose::Instantiation, Purpose::Rebuild}) {
        const Chain chain{{}, 2};
        // A list of input links is added to the last point, so that one attribute can lose some of
        // its elements and keep others.
        const auto guides =
            QORISpecAttrAccess_var(chain.Last())
                ->AddAttribute(QORISpecAttrKey::ListOf("Guides", QORAttrKind::Link, QORAttrQuality::In));
        const auto line = Named(chain.part.AddLine(chain.start, chain.end), "Axis");
        // Of these three only points[1] is copied along. The start point and the line are lost,
        // one on either side of the element that stays.
        for (const auto& guide : {chain.start, chain.points[1], line}) guides.SetSpecObject(guide);
        const TwoPoints target;
        Duplication copy{chain.points, target};
        // The same purpose goes to the validation and to Finish.
        copy.ValidateListToDuplicate(purpose);
        const auto copies = copy.Finish(target.set, purpose);

        // A single link simply loses its value, whichever the purpose.
        EXPECT_FALSE(QORSpecAttribute(copies[1], "Start").TestAttributeValue());
        EXPECT_THAT(SnapshotOf(target.Document()), testing::Not(HasSubstr("(far)")));
        EXPECT_TRUE(IsConsistent(target.Document()));
        const auto left = QORSpecAttribute{copies[2], "Guides"}.GetSpecObjects();
        if (purpose == Purpose::Instantiation) {
            // For an instantiation the lost entries drop out, and three guides become one.
            EXPECT_THAT(left, ElementsAre(copies[1]));
            continue;
        }
        ASSERT_THAT(NamesOf(left), ElementsAre("Removed element (Start)", testing::_, "Removed element (Axis)"));
        for (const auto& [position, expected] : {std::pair{1, 0}, {3, 1}}) {
            // Starts at a value that is no dimension, so a call that answers Ok without writing
            // would be noticed.
            int dimension = -1;
            EXPECT_EQ(QORIMmEmptyElem_var(left[position])->GetDimension(dimension), QORResult::Ok);
            EXPECT_EQ(dimension, expected);
        }
        EXPECT_EQ(QORIMmEmptyElem_var(left[1])->SetRemovedElement(nullptr), QORResult::Fail);
    }
}

TEST(Duplication, WithinOnePartACopiedParameterLeavesARelationThatWasNotCopied) {
    for (const bool active : {true, false}) {
        const Chain chain{{}, 1};
        const auto formula = chain.part.AddFormula(chain.Ratio(), 0, {{1, chain.part.AddParameter("Share", 0.25)}});
        // Covers a relation that is switched off while the copy is made, as well as one that is at
        // work.
        if (!active) formula->Deactivate();
        Duplication copy{chain.points, chain.part};
        copy.Validate();
        const auto ratio = QORCke_GetParm(copy.Finish(chain.set)[1], "Ratio");
        // Activated before the checks in both rounds, so that a copied parameter still tied to the
        // formula would show it now.
        formula->Activate();
        EXPECT_FALSE(ratio->Relation());
        EXPECT_EQ(chain.Ratio()->Relation(), formula);
    }
}

TEST(Duplication, ResetRemovesWhatAFailedCopyHasMade) {
    const Chain chain;
    const TwoPoints target;
    const std::string before = SnapshotOf(target.Document());
    // The sound point stands ahead of the fragile element, so the failure can strike when part of
    // the work is done.
    Duplication copy{{chain.Last(), AddFragile(chain.part)}, target};
    // Here the error leaves Validate as an exception. On the route through consecutive contents,
    // tested further down, the same element leads to a Fail with a message.
    EXPECT_THROW(copy.Validate(), QORError);
    EXPECT_EQ(copy.Reset(), QORResult::Ok);
    EXPECT_EQ(SnapshotOf(target.Document()), before);
}

TEST(Duplication, ResetRemovesCopiesFreedFromTheirSourcesButNotKept) {
    // Freed whole, or up to an allocation that failed on the way: a placement frees its copies before it keeps them.
    for (std::int64_t failing = 0;; ++failing) {
        SCOPED_TRACE(testing::Message() << "allocation " << failing << " fails");
        const Chain chain;
        const TwoPoints target;
        const std::string before = SnapshotOf(target.Document());
        Duplication copy{chain.points, target};
        ASSERT_EQ(copy.Validate(), QORResult::Ok);
        // The chain's input is matched with a point of the target before the copies are made, as a
        // placement would do.
        ASSERT_EQ(copy.Choose(chain.start, QORPathOf(target.start)), QORResult::Ok);
        ASSERT_EQ(copy.Duplicate(QORPathOf(target.set)), QORResult::Ok);
        // Declared outside the block because it is needed after the fault is gone.
        bool struck = false;
        {
            // The fault lives only in this block, so that it covers EndDuplicate but not the Reset
            // and the comparisons that follow.
            const AllocationFault fault{failing};
            try {
                copy.EndDuplicate(Purpose::Instantiation);
            } catch (const std::bad_alloc&) {
            }
            // Asked while the fault still exists; it tells a round that was hit from one in which
            // EndDuplicate got through.
            struck = fault.HasFailed();
        }
        EXPECT_EQ(copy.Reset(), QORResult::Ok);
        EXPECT_EQ(SnapshotOf(target.Document()), before);
        EXPECT_TRUE(IsConsistent(target.Document()));
        // Ends the loop once the count lies beyond the allocations that EndDuplicate makes. Round
        // 0 cannot end it, so at least one more round is run.
        if (failing > 0 && !struck) break;
        // Stops at the first allocation that leads to a failure, instead of repeating the report
        // for those after it.
        if (HasFailure()) return;
    }
}

TEST(Duplication, ResetTellsTheDesignerNothingOfTheCopiesThatItTakesBack) {
    const Chain chain;
    const TwoPoints target;
    const auto noisy = QORCreateFeature(chain.part.Container(), "QORUdfDesign.feat", kEmptyElement, "Noisy");
    Duplication copy{{chain.Last(), noisy}, target};
    ASSERT_EQ(copy.Validate(), QORResult::Ok);
    ASSERT_EQ(copy.Duplicate(QORPathOf(target.set)), QORResult::Ok);
    // Empties the queue, so that what is taken later can only come from Reset.
    QORCkeDelayedMessage::TakeAll();

    EXPECT_EQ(copy.Reset(), QORResult::Ok);
    EXPECT_TRUE(QORCkeDelayedMessage::TakeAll().empty());
    // Taken away by the designer, it speaks.
    RemoveUdfFeature(noisy);
    // Shows that the silence above means something: the extension does work, and the source
    // element posts exactly one message when it is removed in the ordinary way.
    EXPECT_EQ(QORCkeDelayedMessage::TakeAll().size(), 1U);
}

TEST(MovableContents, EachFailureHasItsMessageAndLeavesNothingBehind) {
    // Declared first and so destroyed last: the level holds for as long as the other objects of
    // the test live.
    const QORLevelFlagOverride advanced{QORUdfLevelManager::CLONSET_QZM9SP1};
    const QORPartModeller source;
    source.AddSet(QORSetType::Ordered);
    const auto first = source.AddPoint({1, 0, 0});
    const auto second = source.AddPoint({2, 0, 0});
    const auto third = source.AddPoint({3, 0, 0});
    const TwoPoints target;
    const auto parameter = target.AddParameter("Length", 1.0);
    // Taken once for all cases, since each of them must bring the target back to this state.
    const std::string before = SnapshotOf(target.Document());

    // Each row gives the elements, the paste destination and a fragment of the expected message. A
    // missing place and a parameter, which cannot hold features, share one message; the first row
    // skips the second point.
    const struct {
        QORListValQORBaseUnknown_var features;
        QORISpecObject_var place;
        std::string message;
    } cases[] = {
        {{first, third}, target.set, "do not follow one another"},
        {{first, second}, nullptr, "Choose a place"},
        {{first, second}, parameter, "Choose a place"},
        {{first, source.Document()}, target.set, "cannot be copied together"},
        {{first, AddFragile(source)}, target.set, "could not be made"},
    };
    for (const auto& [features, place, message] : cases) {
        SCOPED_TRACE(message);
        // Created anew for each case and before the copy. It is not handed to the Duplication, but
        // reads the failure that was recorded.
        const QORUdfInstantiationError error;
        // Must come before Validate, which already fails when the place is missing or unsuitable.
        PasteAt(target, place);
        Duplication copy{features, target};
        copy.SetUseInstantiateForDuplication(Route::ConsecutiveContents);
        EXPECT_EQ(copy.Validate(), QORResult::Fail);
        // After a failed validation Duplicate must refuse as well, and the message must still be
        // that of the first cause.
        EXPECT_EQ(copy.Duplicate(QORPathOf(target.set)), QORResult::Fail);
        EXPECT_THAT(error.GetErrorMessage().Utf8(), HasSubstr(message));
        EXPECT_EQ(error.GetSeverity(), QORUdfSeverity::Fatal);
        copy.Reset();
        EXPECT_EQ(SnapshotOf(target.Document()), before);
    }
}

TEST(MovableContents, ACopiedSetGivesItsDatumsTheirResultsAndItsMembersFreeNames) {
    const QORPartModeller source;
    const auto outer = source.AddSet(QORSetType::Unordered, "Outer");
    const auto inner = source.AddSet(QORSetType::Unordered, "Inner", outer);
    const auto point = source.AddPoint({1, 2, 3});
    for (int i = 0; i < 2; ++i) source.AddPoint({});
    // Gives the point its result before the datum is made from it.
    point->Update();
    const auto datum = QORMfImportServices::CreateDatum(point, source.Container());
    // The datum sits two sets deep, while only the outer set is handed over, so it is copied
    // merely as part of the contents.
    QORIDescendants_var(inner)->Append(datum);
    datum->Update();
    const TwoPoints target;
    for (int i = 0; i < 3; ++i) target.AddPoint({});
    const auto namesInTarget = [&] {
        // A multiset keeps a name that occurs twice, which a plain set would hide.
        std::multiset<std::string> names;
        for (const auto& feature : target.Container()->ListMembers()) {
            if (const std::string name = feature->GetDisplayName().Utf8(); name.starts_with("Point."))
                names.insert(name);
        }
        return names;
    };
    // Makes sure that the target has already taken a name of the kind the copied points bring
    // along.
    ASSERT_EQ(namesInTarget().count("Point.3"), 1U);

    PasteAt(target, target.set);
    Duplication copy{{outer}, target};
    copy.SetUseInstantiateForDuplication(Route::MovableContents);
    ASSERT_EQ(copy.Validate(), QORResult::Ok);
    ASSERT_EQ(copy.Duplicate(QORPathOf(target.set)), QORResult::Ok);
    const QORISpecObject_var copied = copy.GetDuplicated(datum);
    ASSERT_TRUE(copied->IsUnder(target.set));
    // Before any update.
    ASSERT_TRUE(QORBodyOf(copied));
    // The centre of the source point must be there at once, as part of what the copy brought with
    // it.
    EXPECT_THAT(QORBodyOf(copied)->GetCentre(), IsAt(1, 2, 3));
    const auto names = namesInTarget();
    // The plain set drops repeated names: two features called "Point.3" would count once here and
    // twice in the multiset.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
}

TEST(MovableContents, AFailedInsertionIsAnsweredAndCanBeTriedAgainElsewhere) {
    const Chain chain;
    const TwoPoints target;
    const QORUdfInstantiationError error;
    // Still a valid place during Validate and removed only afterwards, so that the failure falls
    // in the insertion itself.
    const auto doomed = target.AddSet(QORSetType::Unordered);
    PasteAt(target, doomed);
    Duplication copy{chain.points, target};
    copy.SetUseInstantiateForDuplication(Route::MovableContents);
    ASSERT_EQ(copy.Validate(), QORResult::Ok);
    // Moves the current feature to a set that stays before the doomed one is removed.
    target.SetCurrentFeature(target.set);
    doomed->Remove();
    EXPECT_EQ(copy.Duplicate(QORPathOf(target.Part())), QORResult::Fail);
    EXPECT_THAT(error.GetErrorMessage().Utf8(), HasSubstr("cannot be inserted"));
    // After the failed insertion there is nothing to finish, and the answer is false rather than
    // an exception.
    EXPECT_FALSE(copy.EndInstantiateDone());

    PasteAt(target, target.set);
    // The same copy is used again without a Reset. Finish is given the part, yet the copy lands in
    // the set, because on this route the paste destination decides.
    EXPECT_EQ(copy.Finish(target.Part()).Last()->GetFather(), target.set);
}

}  // namespace
