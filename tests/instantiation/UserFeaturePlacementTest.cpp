/*
 * Places user features, mostly a boss on a plate or a chain of points, into parts and products and
 * checks position, volume, order in the tree, messages and leftovers. A placement runs through a
 * fixed sequence: destination, place of insertion, inputs and parameters, `Instantiate`, then the
 * end, which `Finish` performs. Changing the destination or the place may discard the instance
 * made so far together with its inputs, so the tests set these first unless that loss is the
 * subject. Several of them compare snapshots to show that a refused or abandoned placement leaves
 * nothing behind and that a finished one keeps no link to the template's document.
 */
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "feature/QORIDescendants.h"
#include "instantiation/Instantiation.h"
#include "knowledge/QORIType.h"
#include "mechanical/QORICutAndPastable.h"
#include "own_feature/OwnFeatureTypes.h"
#include "product/QORIProduct.h"
#include "runtime/QORFaultSwitch.h"
#include "runtime/QORLevelFlags.h"
#include "support/Snapshot.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORTemplatePlacement.h"
#include "templates/QORUdfInstantiationError.h"
#include "view/QORApplicationFrame.h"
#include "view/QORFrmEditor.h"

namespace {

using enum QORResult;
using testing::HasSubstr;
using testing::Not;

QORISpecObject_var CurrentFeatureOf(const QORPartModeller& part) {
    return QORIPrtPart_var(part.Part())->GetCurrentFeature();
}

// Ends the placement and returns the first of its results; the lists are numbered from 1.
QORISpecObject_var Finish(const Instantiation& placing) { return FinishAll(placing)[1]; }

TEST(UserFeaturePlacement, ABossGoesToTheEndOfABodyOrBetweenItsSolidsInAnyPart) {
    for (const auto definedOn : {BossModel::On::Plane, BossModel::On::Face}) {
        for (const bool atHome : {false, true}) {
            SCOPED_TRACE(atHome);
            const BossModel model{definedOn};
            const auto boss = BossFeature(model);
            // At home the boss is placed into the part that also holds its own source, so nothing
            // may depend on the two documents being different.
            const Plate plate = atHome ? model.plate : Plate{};
            // Measured and not taken from `Plate::kVolume`, because at home the part already
            // contains the boss of the model.
            const double volume = plate.Volume();
            // A body as destination means its end; a solid feature, as in the next placement,
            // means directly after that feature.
            const auto atEnd = QORTemplatePlacement{boss, plate.MainBody()}
                                   .SetInput("Support", plate.TopPlane())
                                   .SetInput("Centre", plate.PointAt(30, 30))
                                   .Finish()[1];
            const auto between = QORTemplatePlacement{boss, plate.pad}
                                     .SetInput("Support", plate.TopFace())
                                     .SetInput("Centre", plate.PointAt(70, 30))
                                     .SetParameter("Height", 12)
                                     .Finish()[1];
            EXPECT_NEAR(plate.Volume(), volume + Boss::Volume(8) + Boss::Volume(12), 1e-6);
            EXPECT_EQ(QORIMechanicalFeature_var(plate.pad)->GetNext(), between);
            // Although it was placed first, the boss at the end must now build on the one inserted
            // before it, or the chain of solids would skip the new one.
            EXPECT_TRUE(atEnd->DependsOn(between));
            // The current feature follows the placement made last, not the end of the body.
            EXPECT_EQ(CurrentFeatureOf(plate), between);
            EXPECT_THAT(SnapshotOf(plate.Document()), Not(HasAnotherFarLink()));
            EXPECT_TRUE(IsConsistent(plate.Document()));
        }
    }
}

TEST(UserFeaturePlacement, KeepsItsPlaceWhileTheUserModelsItsInputs) {
    const auto chain = ChainFeature();
    const ChainSite site;
    const auto ordered = site.AddSet(QORSetType::Ordered);
    const auto first = site.AddPoint({1, 0, 0});
    const auto inner = site.AddSet(QORSetType::Ordered, "Inner", ordered);
    // Makes the outer set current again after "Inner" was added, so that the next point becomes
    // its third member and does not go into "Inner".
    site.SetCurrentFeature(ordered);
    const auto last = site.AddPoint({2, 0, 0});
    const struct {
        QORISpecObject_var target;
        QORUnicodeString mode;
        QORISpecObject_var father;
        int position;
    } cases[]{{first, "After", ordered, 2},
              {inner, "After", ordered, 3},
              {last, "After", ordered, 4},
              {inner, "Inside", inner, 1},
              {site.MainBody(), "Inside", site.MainBody(), 1}};
    for (const auto& [target, mode, father, position] : cases) {
        SCOPED_TRACE(mode.Utf8() + " " + QORAliasOf(target).Utf8());
        const Instantiation placing{chain, site.Part()};
        ASSERT_EQ(placing->SetDestinationPathOfInsertion(QORPathOf(target), mode), Ok);
        // Moves the current feature elsewhere and adds a point there after the place was chosen.
        // The instance must still go to the chosen place and not follow the current feature.
        site.SetCurrentFeature(site.set);
        placing.SetInput("Start", site.AddPoint(ChainSite::kStart));
        placing.SetInput("End", site.end);
        ASSERT_EQ(placing.Instantiate(), Ok);
        const QORISpecObject_var instance = placing->GetInstantiated(chain);
        EXPECT_EQ(QORIDescendants_var(father)->GetPosition(instance), position);
        EXPECT_THAT(PositionOf(instance), IsAt(0, 2046, 0));
    }
}

TEST(UserFeaturePlacement, ChoosingThePlaceKeepsTheInstanceMadeForThePartWhileNothingHasChangedIt) {
    // What happens to the first instance, or to its reference, between its making and the choice
    // of the place.
    enum class Change { None, ParameterValued, InputSet, ReferenceEdited };
    const struct {
        const char* story;
        Change change;
        // Whether the first instance is the one that is moved to the chosen place, and the ratio
        // that the placement then shows.
        bool keeps;
        double ratio;
    } cases[] = {
        {"untouched", Change::None, true, 0.5},
        // What was given to the first instance goes with it.
        {"a parameter valued", Change::ParameterValued, false, 0.5},
        {"an input set", Change::InputSet, false, 0.5},
        {"the reference edited", Change::ReferenceEdited, false, 0.75},
    };
    for (const auto& [story, change, keeps, ratio] : cases) {
        SCOPED_TRACE(story);
        const auto chain = ChainFeature();
        const ChainSite site;
        const Instantiation placing{chain, site.Part()};
        QOROptionalObjects madeFirst;
        // The instance exists as soon as the destination is known, before any place or input has
        // been given.
        ASSERT_EQ(placing->GetInstantiatedElements(madeFirst), Ok);
        // The 0.25 is lost with the replaced instance: the new one starts again from the 0.5 of
        // the reference.
        if (change == Change::ParameterValued) placing.Parameter("Ratio")->Valuate(0.25);
        if (change == Change::InputSet) {
            ASSERT_EQ(placing.SetInput("Start", site.start), Ok);
        }
        if (change == Change::ReferenceEdited) {
            // Edits the template after the copy was made. The new instance has to be copied again
            // to pick up 0.75; the first one would still have 0.5.
            QORCke_GetParm(QOROrEmpty(chain->GetReferenceComponents())[1], "Ratio")->Valuate(0.75);
        }

        ASSERT_EQ(placing->SetDestinationPathOfInsertion(QORPathOf(site.set), kInsertInside), Ok);
        QOROptionalObjects placed;
        ASSERT_EQ(placing->GetInstantiatedElements(placed), Ok);
        EXPECT_EQ(placed.value()[1] == madeFirst.value()[1], keeps);
        // The handle from before reads null once its instance has been replaced, so elements
        // fetched earlier must be fetched again after the place is chosen.
        EXPECT_EQ(madeFirst.value()[1] != nullptr, keeps);
        EXPECT_EQ(placing.Parameter("Ratio")->AsReal(), ratio);
        // Holds in each case: even an input that had been set before the place is gone and has to
        // be given again.
        EXPECT_EQ(placing->GetNewInputByRole("Start"), nullptr);

        ASSERT_EQ(placing.SetInput("Start", site.start), Ok);
        ASSERT_EQ(placing.SetInput("End", site.end), Ok);
        const auto instance = Finish(placing);
        EXPECT_EQ(QORIDescendants_var(site.set)->GetNumberOfChildren(), 3);
        // The expected point is computed from the ratio of the case, which shows that the value
        // really drives the geometry and is not just displayed.
        EXPECT_LT((PositionOf(instance) - Chain::LastPoint(ChainSite::kStart, ChainSite::kEnd, ratio)).Norm(), 1e-9);
        EXPECT_TRUE(IsConsistent(site.Document()));
    }
}

TEST(UserFeaturePlacement, ASolidGoesAfterASetThatLiesInABody) {
    const Plate plate;
    const auto set = plate.AddSet(QORSetType::Ordered, "Construction", plate.MainBody());
    plate.SetCurrentFeature(plate.MainBody());
    // A second solid after the set, so that "after the set" differs from "at the end of the body".
    const Boss later{plate, plate.TopPlane(), plate.PointAt(70, 70)};
    const Instantiation placing{BossFeature(), plate.Part()};
    ASSERT_EQ(placing->SetDestinationPathOfInsertion(QORPathOf(set), kInsertAfter), Ok);
    placing.SetInput("Support", plate.TopFace());
    placing.SetInput("Centre", plate.PointAt(30, 30));
    const QORIDescendants_var body = plate.MainBody();
    ASSERT_EQ(placing.Instantiate(), Ok);
    QORBaseUnknown_var highlighted;
    // Nothing can be highlighted after `Instantiate` alone; it takes a preview to have an object
    // for that.
    EXPECT_EQ(placing->GetToHLObject(highlighted), Fail);
    placing->OnPreview();
    EXPECT_EQ(placing->GetToHLObject(highlighted), Ok);
    const auto instance = Finish(placing);
    // The set is no solid, yet it counts as a position in the body, and the instance comes
    // directly behind it.
    EXPECT_EQ(body->GetPosition(instance), body->GetPosition(set) + 1);
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + 2 * Boss::Volume(8), 1e-6);
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(UserFeaturePlacement, ASketchGoesAfterTheCurrentFeatureAndCanBePadded) {
    const BossModel model;
    // The template consists of the sketch alone, without its pad, so the instance is something to
    // build on and adds no volume itself.
    const auto outline = QORTemplateDefinition::UserFeature("Outline", {model.boss.padSketch})
                             .NameInput(model.support, "Support")
                             .NameInput(model.centre, "Centre")
                             .Reference();
    const Plate plate;
    const Boss later{plate, plate.TopPlane(), plate.PointAt(70, 70)};
    // No place is given below, so the default one is taken from this current feature: behind the
    // pad and before `later`.
    plate.SetCurrentFeature(plate.pad);
    const Instantiation placing{outline, plate.Part()};
    placing.SetInput("Support", plate.TopFace());
    placing.SetInput("Centre", plate.PointAt(30, 30));
    const auto instance = Finish(placing);
    EXPECT_EQ(QORIMechanicalFeature_var(plate.pad)->GetNext(), instance);
    plate.AddPad(instance, 1);
    // A pad of height 1 over a circle of radius 6 adds 36 pi to the plate and the other boss.
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8) + 36 * std::numbers::pi, 1e-6);
}

TEST(UserFeaturePlacement, ARefusedPlaceSaysWhyAndTheDefaultOneFollowsTheCurrentFeature) {
    const Plate plate;
    const auto point = plate.PointAt(30, 30);
    // Receives the reason of the failures below, which the calls themselves return only as `Fail`.
    const QORUdfInstantiationError error;
    const Instantiation placing{BossFeature(), plate.Part()};
    // Taken after the placement began, so it includes the instance made for the part. A refused
    // place must leave that instance as it is and not just avoid adding to it.
    const std::string before = SnapshotOf(plate.Document());
    const struct {
        QORISpecObject_var target;
        QORUnicodeString mode;
        std::string message;
    } cases[]{{plate.pad, "Inside", "Boss cannot be inserted inside Plate"},
              {plate.MainBody(), "After", "Boss cannot be inserted after"},
              {plate.inputs, "Inside", "Boss cannot be inserted inside Inputs"},
              {plate.OriginPlane(), "After", "Nothing can be inserted there"},
              {point, "After", "its set is not ordered"}};
    for (const auto& [target, mode, message] : cases) {
        EXPECT_EQ(placing->SetDestinationPathOfInsertion(QORPathOf(target), mode), Fail);
        EXPECT_THAT(error.GetErrorMessage().Utf8(), HasSubstr(message));
        EXPECT_EQ(error.GetSeverity(), QORUdfSeverity::Error);
        EXPECT_EQ(SnapshotOf(plate.Document()), before);
    }

    // A body is proposed with "Inside" and a solid with "After". A set that cannot take a boss
    // leads to no proposal, with path and mode left empty.
    for (const auto& [current, expected] :
         {std::pair{plate.MainBody(), "Inside"}, {plate.pad, "After"}, {plate.inputs, ""}}) {
        plate.SetCurrentFeature(current);
        QORPathElement path;
        QORUnicodeString mode;
        const bool proposed = Succeeded(placing->GetDefaultDestinationOfInsertion({}, path, mode));
        EXPECT_EQ(mode, expected);
        EXPECT_EQ(proposed, current != plate.inputs);
        EXPECT_EQ(path, proposed ? QORPathOf(current) : QORPathElement{});
    }
}

TEST(UserFeaturePlacement, NeedsADestinationTheRightToCopyAndItsStepsInOrder) {
    const Chain source;
    const auto chain = ChainFeature(source);
    const ChainSite site;
    const std::string before = SnapshotOf(site.Document());
    const QORUdfInstantiationError error;
    // Works on the interface directly, because `Instantiation` would already give a destination
    // when it is constructed.
    const QORIUdfInstantiate_var placing = chain;
    QORPathElement path;
    QORBaseUnknown_var destination;
    EXPECT_EQ(placing->SetDestinationPath({}, path, destination), Fail);
    EXPECT_EQ(placing->SetNewInput(1, QORPathOf(site.start)), Fail);
    EXPECT_EQ(placing->Instantiate(site.Part()), Fail);
    // Ending a placement that was never begun succeeds since there is nothing to do; once a
    // destination is set, as below, ending without `Instantiate` fails.
    EXPECT_EQ(placing->EndInstantiate(), Ok);

    ASSERT_EQ(placing->SetDestinationPath(QORPathOf(site.Part()), path, destination), Ok);
    EXPECT_EQ(placing->EndInstantiate(), Fail);

    QORMmrRightServices::Forbid(source.part.Document(), QORMmrRightServices::Right::CopyToOtherDocuments);
    // The refusal also ends the placement that was under way: the instance from the call before is
    // gone, and the site is as it was.
    EXPECT_EQ(placing->SetDestinationPath(QORPathOf(site.Part()), path, destination), Fail);
    EXPECT_THAT(error.GetErrorMessage().Utf8(), HasSubstr("does not allow copying"));
    EXPECT_EQ(error.GetSeverity(), QORUdfSeverity::Fatal);
    EXPECT_EQ(placing->GetInstantiated(chain), nullptr);
    EXPECT_EQ(SnapshotOf(site.Document()), before);
    // The right concerns copies to other documents only, so the template can still be placed in
    // its own part.
    EXPECT_EQ(placing->SetDestinationPath(QORPathOf(source.part.Part()), path, destination), Ok);
}

TEST(UserFeaturePlacement, ANewDestinationOrPlaceRemovesTheEarlierCopy) {
    const auto chain = ChainFeature();
    const ChainSite first;
    const ChainSite second;
    const std::string firstBefore = SnapshotOf(first.Document());
    const std::string secondBefore = SnapshotOf(second.Document());
    const auto assembly = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    // A product cannot take the points itself, so a part is made in it: the one child counted
    // below.
    Instantiation placing{chain, assembly};
    EXPECT_EQ(assembly->GetChildren().Size(), 1);

    QORPathElement path;
    // The new destination is written back into the helper, which would otherwise go on with the
    // assembly. The part made there disappears in the same call.
    ASSERT_EQ(placing->SetDestinationPath(QORPathOf(first.Part()), path, placing.destination), Ok);
    EXPECT_TRUE(assembly->GetChildren().IsEmpty());
    placing.SetInput("Start", first.start);
    // A place in another document changes the destination as well, and takes the copy and its
    // "Start" out of the first site.
    ASSERT_EQ(placing->SetDestinationPathOfInsertion(QORPathOf(second.set), kInsertInside), Ok);
    EXPECT_EQ(SnapshotOf(first.Document()), firstBefore);
    EXPECT_EQ(placing->GetNewInputByRole("Start"), nullptr);
    ASSERT_EQ(placing->SetDestinationPathOfInsertion(QORPathOf(second.MainBody()), kInsertInside), Ok);
    // Only the latest copy is left to remove; a copy forgotten by one of the changes above would
    // show in the snapshot.
    placing->Reset();
    EXPECT_EQ(SnapshotOf(second.Document()), secondBefore);
}

TEST(UserFeaturePlacement, ACopyOfTheReferenceThatTheModelerCannotMakeIsRefusedWithItsReason) {
    const auto boss = BossFeature();
    const Plate plate;
    const std::string before = SnapshotOf(plate.Document());
    QORUdfInstantiationError error;
    const QORIUdfInstantiate_var instantiate = boss;
    QORPathElement path;
    QORBaseUnknown_var destination;
    {
        const QORFaultOverride fault{QORFaultSite::FeatureCreation, 1};
        EXPECT_EQ(instantiate->SetDestinationPath(QORPathOf(plate.Part()), path, destination), Fail);
    }
    EXPECT_EQ(error.GetErrorMessage(), "The feature creation was made to fail.");
    EXPECT_EQ(error.GetSeverity(), QORUdfSeverity::Fatal);
    // Succeeds after a failed start too, so a caller may clean up without knowing how far the
    // placement got.
    EXPECT_EQ(instantiate->Reset(), Ok);
    EXPECT_EQ(SnapshotOf(plate.Document()), before);
}

TEST(UserFeaturePlacement, APartMadeForItStaysOnlyWhenItIsFinished) {
    const QORPartModeller library;
    library.AddSet(QORSetType::Unordered);
    const auto mark = QORTemplateDefinition::UserFeature("Mark", {library.AddPoint({1, 2, 3})}).Reference();
    const auto assembly = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    // The temporary is dropped at the end of this statement, after `Instantiate` but without an
    // end, and so the part made for it goes as well.
    EXPECT_EQ(Instantiation(mark, assembly).Instantiate(), Ok);
    EXPECT_TRUE(assembly->GetChildren().IsEmpty());

    const auto instance = QORTemplatePlacement{mark, assembly}.Finish("Corner")[1];
    ASSERT_EQ(assembly->GetChildren().Size(), 1);
    // The name given to `Finish` reaches the part that was made for the instance.
    EXPECT_EQ(assembly->GetChildren()[1]->GetName(), "Corner");
    EXPECT_THAT(PositionOf(instance), IsAt(1, 2, 3));
}

TEST(UserFeaturePlacement, FindsInputsByNameButKeepsThoseThatWereSet) {
    const Chain source;
    const ChainSite site;
    const Instantiation placing{ChainFeature(source), site.Part()};
    EXPECT_EQ(placing->GetOldInput(placing->GetInputNumber("End")), source.end);
    // Neither a plane where a point is wanted nor an unknown role is accepted, and after both
    // failures the input is still unset.
    EXPECT_EQ(placing.SetInput("End", site.OriginPlane()), Fail);
    EXPECT_EQ(placing.SetInput("Middle", site.end), Fail);
    EXPECT_EQ(placing->GetNewInputByRole("End"), nullptr);

    // The site has a point "End" of its own, so finding inputs by name could overwrite this one.
    const auto end = site.AddPoint({0, 0, 1024});
    EXPECT_EQ(placing.SetInput("End", end), Ok);
    EXPECT_EQ(placing->UseIdenticalName(site.Part()), Ok);
    EXPECT_EQ(placing->GetNewInputByRole("End"), end);
    // Only "Start" was found by name. From the origin to (0, 0, 1024) ten halvings leave 1024 /
    // 1024 = 1, hence z = 1023; the site's own "End" would have given y = 2046.
    EXPECT_THAT(PositionOf(Finish(placing)), IsAt(0, 0, 1023));
}

TEST(UserFeaturePlacement, AnInputLeftUnsetIsCutFromTheTemplatesDocument) {
    const BossModel model{BossModel::On::Face};
    const Plate plate;
    // Finished with no input at all. The copied links to the template's plate must be cut then,
    // even though the boss cannot be built without them.
    const auto instance = Finish(Instantiation{BossFeature(model), plate.Part()});
    EXPECT_THAT(SnapshotOf(plate.Document()), Not(HasAnotherFarLink()));
    EXPECT_NE(ErrorOf([&] { plate.Volume(); }), "no error");

    // The missing inputs can be given later through the finished instance, which makes the boss
    // valid again.
    EXPECT_EQ(QORIUdfFeatureInstance_var(instance)->SetNewInput("Support", QORPathOf(plate.TopFace())), Ok);
    EXPECT_EQ(QORIUdfFeatureInstance_var(instance)->SetNewInput("Centre", QORPathOf(plate.PointAt(30, 30))), Ok);
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
}

TEST(UserFeaturePlacement, AListInputLeftUnsetIsEmptiedAndUnsetAndTakesANewInputLater) {
    const Chain chain;
    const auto guide = chain.part.AddPoint({1, 2, 3});
    // Gives the last point of the source a list of links, so that the input to be cut is an entry
    // of a list and not a single link.
    QORISpecAttrAccess_var(chain.Last())
        ->AddAttribute(QORISpecAttrKey::ListOf("Guides", QORAttrKind::Link, QORAttrQuality::In))
        .SetSpecObject(guide);
    // Defines a further template on top of the chain, only to name the guide as an input besides
    // "Start" and "End".
    const auto reference = QORTemplateDefinition{ChainFeature(chain)}.NameInput(guide, "Guide").Reference();
    const ChainSite site;
    const Instantiation placing{reference, site.Part()};
    ASSERT_EQ(placing.SetInput("Start", site.start), Ok);
    ASSERT_EQ(placing.SetInput("End", site.end), Ok);
    const QORIUdfFeatureInstance_var instance = Finish(placing);
    EXPECT_THAT(SnapshotOf(site.Document()), Not(HasAnotherFarLink()));

    const auto inside = QORISpecScan_var(instance)->Scan();
    // Looks through the features inside the instance for the copied point, recognised by having
    // the attribute "Guides".
    const auto last = std::ranges::find_if(inside, [](const auto& feature) {
        return !!QORSpecAttribute{feature, "Guides"};
    });
    ASSERT_NE(last, inside.end());
    const QORSpecAttribute guides{*last, "Guides"};
    // The attribute itself is still there but has no value, which differs from a list that holds
    // an empty entry.
    EXPECT_FALSE(guides.TestAttributeValue());
    const auto here = site.AddPoint({4, 5, 6});
    EXPECT_EQ(instance->SetNewInput("Guide", QORPathOf(here)), Ok);
    // Exactly one entry: the new input must not be appended to a remainder of the old one.
    EXPECT_THAT(guides.GetSpecObjects(), testing::ElementsAre(here));
    EXPECT_TRUE(IsConsistent(site.Document()));
}

TEST(UserFeaturePlacement, AnInputThatTheTemplateHasLostKeepsItsPlaceAmongTheInputs) {
    const Chain chain;
    const auto reference = ChainFeature(chain);
    // Removed after the template was defined: the role "Start" outlives the feature that stood for
    // it.
    chain.start->Remove();
    const ChainSite site;
    // An input whose source is gone has to be given. One whose source still exists may be left out
    // and is merely cut.
    EXPECT_THAT(ErrorOf([&] {
                    QORTemplatePlacement{reference, site.Part()}.SetInput("End", site.end).Finish();
                }),
                HasSubstr("The input Start has not been given"));
    const QORIUdfFeature_var placed = QORTemplatePlacement{reference, site.Part()}
                                          .SetInput("End", site.end)
                                          .SetInput("Start", site.start)
                                          .Finish()[1];
    // "End" remains input 2. If the lost input were skipped in the count, it would move up to 1.
    EXPECT_EQ(QOREUdfFeatureCommon{QORISpecObject_var{placed}}.GetInput(2), QORBaseUnknown_var{site.end});
    EXPECT_THAT(PositionOf(placed), IsAt(Chain::LastPoint(ChainSite::kStart, ChainSite::kEnd)));
    EXPECT_THAT(SnapshotOf(site.Document()), Not(HasAnotherFarLink()));
}

TEST(UserFeaturePlacement, APickThatComesAfterThePlaceIsRefusedByTheTestAndBySetting) {
    for (const bool newer : {false, true}) {
        SCOPED_TRACE(newer);
        const QORLevelFlagOverride level{QORUdfLevelManager::NEW_USERFEATURE, newer};
        const Plate plate;
        const auto boss = BossFeature(BossModel{BossModel::On::Face});
        if (newer) QORIUdfFeatureUser_var(boss)->SetType(OwnFeatureTypes::kSolid);
        const Boss later{plate, plate.TopPlane(), plate.PointAt(70, 70)};
        // The centre of the sketch raised by the boss height of 8 lies on its top face, which
        // serves as the point to pick.
        const auto laterTop = QORPickFace(later.pad, PositionOf(later.padSketch) + QORMathVector{0, 0, 8});
        const Instantiation placing{boss, plate.Part()};
        // Puts the instance between the pad and `later`, so a face of `later` would make it depend
        // on something that comes after it.
        ASSERT_EQ(placing->SetDestinationPathOfInsertion(QORPathOf(plate.pad), kInsertAfter), Ok);
        const int support = placing->GetInputNumber("Support");
        QORPathElement filtered;
        placing->FilterInput(support, QORPathOf(laterTop), filtered);
        EXPECT_TRUE(filtered.IsEmpty());
        // Refused by the setter too, so the rule holds for callers that skip the filter. The face
        // of the plate, which comes earlier, is accepted below.
        EXPECT_EQ(placing->SetNewInput(support, QORPathOf(laterTop)), Fail);
        EXPECT_EQ(placing->GetNewInput(support), nullptr);
        EXPECT_EQ(placing->SetNewInput(support, QORPathOf(plate.TopFace())), Ok);
    }
}

TEST(UserFeaturePlacement, AnInstanceInsideTheInstanceKeepsNoLinkIntoTheTemplatesDocument) {
    const BossModel model;
    const auto centre = model.plate.PointAt(30, 30);
    // An instance in the template's own part, whose results then become the content of a second
    // template.
    const auto inner = QORTemplatePlacement{BossFeature(), model.plate.Part()}
                           .SetInput("Support", model.plate.TopFace())
                           .SetInput("Centre", centre)
                           .Finish();
    const auto outer = QORTemplateDefinition::UserFeature("Outer", inner).Reference();
    const Plate plate;
    // The inputs of the outer template are left unset, so links have to be cut in the nested
    // instance as well as in the outer one.
    Finish(Instantiation{outer, plate.Part()});
    EXPECT_THAT(SnapshotOf(plate.Document()), Not(HasAnotherFarLink()));
}

TEST(UserFeaturePlacement, AFacePickedInTheTemplatesPartIsImportedAndNotCut) {
    const BossModel model;
    const auto boss = BossFeature(model);
    const Plate plate;
    const auto centre = plate.PointAt(30, 30);
    const auto assembly = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    // The template's own plate as a component of an assembly: the same face can now be picked as
    // seen from the product.
    const auto component = QORIAProducts_var(assembly)->AddComponent(PrdGiveDocRootProduct(model.plate.Document()));
    // A path from the component down to the face. It tells a deliberate pick in the template's
    // document from a link that was just left over there.
    QORPathElement pick = QORPathOf(component);
    pick.AddChildElement(model.plate.TopFace());
    const std::string before = SnapshotOf(plate.Document());
    // Dropped without `Finish`, which must also remove whatever was imported for the pick.
    QORTemplatePlacement{boss, plate.Part()}.SetInput("Support", pick);
    EXPECT_EQ(SnapshotOf(plate.Document()), before);

    const QORIUdfFeatureInstance_var instance =
        QORTemplatePlacement{boss, plate.Part()}.SetInput("Support", pick).SetInput("Centre", centre).Finish()[1];
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
    QORBaseUnknown_var source;
    ASSERT_EQ(instance->GetSourceInput("Support", source), Ok);
    // The source of the input is still known as a face after the end, so the link was kept as an
    // import and not cut like a forgotten one.
    EXPECT_TRUE(source.Answers<QORIMfBRep>());
}

TEST(UserFeaturePlacement, ANameThatIsTakenIsRefusedOnlyInAnEditor) {
    // The newer kind names its result.
    for (const bool newer : {false, true}) {
        SCOPED_TRACE(newer);
        const QORLevelFlagOverride level{QORUdfLevelManager::NEW_USERFEATURE, newer};
        const auto chain = ChainFeature();
        if (newer) QORIUdfFeatureUser_var(chain)->SetType(OwnFeatureTypes::kWireframe);
        const ChainSite site;
        const QORUdfInstantiationError error;
        const auto placing = site.Begin(chain);
        ASSERT_EQ(placing.Instantiate(), Ok);
        // The site already has a point "Start", yet without an editor the name is accepted.
        EXPECT_EQ(placing->SetDisplayName("Start"), Ok);

        const QORFrmEditor editor{site.Document()};
        EXPECT_EQ(placing->SetDisplayName("Mine"), Ok);
        // With an editor open the same kind of clash is refused, with a warning only, and the name
        // given just before stays in force.
        EXPECT_EQ(placing->SetDisplayName("End"), Fail);
        EXPECT_EQ(error.GetErrorMessage(), "The name End is taken. Choose another.");
        EXPECT_EQ(error.GetSeverity(), QORUdfSeverity::Warning);
        EXPECT_EQ(QORAliasOf(placing->GetInstantiated(chain)), "Mine");
    }
}

TEST(UserFeaturePlacement, ItsPointsTakeNamesThatAreFreeInThePartWhereThatIsOn) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        const QORLevelFlagOverride level{QORUILevelManager::AUTONAME_FOR_UDF, on};
        const auto chain = ChainFeature();
        const ChainSite site;
        Finish(site.Begin(chain));
        // The second instance is the one that can clash, since the first has already used the
        // names of the template in this part.
        const QORISpecObject_var instance = Finish(site.Begin(chain));
        // Counts the geometry inside the instance whose name occurs more than once in the part.
        // The instance itself is left out.
        const auto taken = std::ranges::count_if(instance->ListTree(), [&](const QORISpecObject_var& feature) {
            return feature != instance && feature.Answers<QORIGeometricalElement>() &&
                   site.Container()->FindByName(feature->GetName()).Size() > 1;
        });
        // Checked both ways: with the setting off there has to be at least one clash, or the case
        // with it on would prove nothing.
        EXPECT_EQ(taken == 0, on) << taken;
        EXPECT_THAT(PositionOf(instance), IsAt(0, 2046, 0));
    }
}

TEST(UserFeaturePlacement, NamesARoleInTheWordsOfItsTypeWhereTheTypeHasThem) {
    const auto chain = ChainFeature();
    // Translates "Start" only; a role without an entry, like "End", is shown under its own name.
    QORGlobalFunctions::GetTypeDictionary().AddType("Approach path", nullptr, {{"Start", "Departure"}});
    QORIUdfFeatureUser_var(chain)->SetType("Approach path");
    const ChainSite site;
    const Instantiation placing{chain, site.Part()};
    EXPECT_EQ(placing->GetNlsRole("Start"), "Departure");
    EXPECT_EQ(placing->GetNlsRole("End"), "End");
}

TEST(UserFeaturePlacement, OffersToRerouteFacesOnlyInItsPrototype) {
    for (const bool on : {false, true}) {
        const QORLevelFlagOverride level{QORUdfLevelManager::UDF_PROTO("REROUTEBREP"), on};
        EXPECT_EQ(QORIUdfUIInstantiate_var(BossFeature())->SupportsRerouteProcess(), on ? Ok : Fail);
    }
}

TEST(UserFeaturePlacement, BuildsAtEveryLevelAndLinksToItsReferenceWhereThatIsOn) {
    for (const QORLevelFlag flag : {QORUdfLevelManager::USERFEATURE_LOCALREF, QORUILevelManager::AUTONAME_FOR_UDF,
                                    QORUdfLevelManager::USERFEATURE_LINK_REFERENCE}) {
        // Turns one setting at a time to the opposite of its present state, so each is tried alone
        // against the defaults.
        const QORLevelFlagOverride level{flag, !flag.IsOn()};
        const auto chain = ChainFeature();
        const ChainSite site;
        const Chain local{site};
        // Sets the chain in the target part apart from the template by its ratio, so the position
        // shows which of the two was used.
        local.Ratio()->Valuate(0.75);
        ChainFeature(local);
        const auto instance = Finish(site.Begin(chain));
        // With 0.5 throughout, ten steps leave 2048 / 1024 = 2, hence 2046. If one step uses 0.75
        // it leaves a quarter in place of a half, so 1 remains and y is 2047.
        EXPECT_THAT(PositionOf(instance), IsAt(0, QORUdfLevelManager::USERFEATURE_LOCALREF.IsOn() ? 2047 : 2046, 0));
        QORIUdfFeature_var reference;
        QORIUdfFeatureUserEdit_var(instance)->GetReference(reference);
        EXPECT_EQ(reference == chain, QORUdfLevelManager::USERFEATURE_LINK_REFERENCE.IsOn());
        EXPECT_TRUE(IsConsistent(site.Document()));
    }
}

}  // namespace

namespace {

TEST(UserFeaturePlacement, APreviewWarnsOfAFailedUpdateAndOkReportsItAsAnError) {
    // Collects the messages shown, so they can be counted and read without a user.
    const QORApplicationFrame frame;
    const Plate plate;
    const Instantiation placing{BossFeature(), plate.Part()};
    placing.SetInput("Support", plate.TopFace());
    placing.SetInput("Centre", plate.PointAt(30, 30));
    ASSERT_EQ(placing.Instantiate(), Ok);
    EXPECT_EQ(placing->OnOk(), Ok);
    EXPECT_TRUE(frame.GetShown().empty());

    // A height of 0 makes the update fail, but preview and OK still return `Ok`: the failure is
    // reported by message only, so callers cannot rely on the result.
    placing.Parameter("Height")->Valuate(0);
    EXPECT_EQ(placing->OnPreview(), Ok);
    EXPECT_EQ(placing->OnOk(), Ok);
    // Asserted before the two messages are read by index. The preview comes first with a warning,
    // since the user can still correct the value; OK follows with an error.
    ASSERT_EQ(frame.GetShown().size(), 2U);
    EXPECT_EQ(frame.GetShown()[0].style, QORDlgNotify::Style::Warning);
    EXPECT_EQ(frame.GetShown()[1].style, QORDlgNotify::Style::Error);
}

TEST(NewerUserFeaturePlacement, OfATemplateThatLostAnOutputSaysWhichAndWhatToDo) {
    const struct {
        // Numbers the output to remove, from 1, next to the role that the message has to mention.
        int gone;
        const char* role;
    } cases[] = {{1, "Main result"}, {2, "Near"}};
    for (const auto& [gone, role] : cases) {
        SCOPED_TRACE(gone);
        const NewerChain newer;
        QORIUdfFeatureUser_var(newer.reference)->SetType(OwnFeatureTypes::kWireframe);
        QOROptionalObjects outputs;
        newer.user->GetOutputs(outputs);
        QORISpecObject_var(Given(outputs)[gone])->Remove();
        // A chain without points of its own, so the part offers the two inputs and little else.
        const Chain target{{}, 0};
        // Compared again after the failure to show that the refused placement left no feature in
        // the part.
        const int before = target.part.Container()->ListMembers().Size();
        const std::string error = ErrorOf([&] {
            QORTemplatePlacement{newer.reference, target.set}
                .SetInput("Start", target.start)
                .SetInput("End", target.end)
                .Finish();
        });
        EXPECT_THAT(error, testing::HasSubstr(std::string{"has lost its output \""} + role + "\""));
        EXPECT_THAT(error, testing::HasSubstr("Edit the template"));
        EXPECT_EQ(target.part.Container()->ListMembers().Size(), before);
    }
}

TEST(UserFeaturePlacement, OfATemplateThatLostAnOutputSaysWhichAndWhatToDo) {
    for (const int gone : {1, 2}) {
        SCOPED_TRACE(gone);
        const Chain chain{{}, 3};
        const QORIUdfFeature_var reference = ChainFeature(chain);
        const QORIUdfFeatureUser_var user = reference;
        // Adds a second output besides the main result, so that losing either can be told apart by
        // its role in the message.
        user->AddOutput(chain.points[1]);
        user->SetOutputRole(2, "Near");
        QOROptionalObjects outputs;
        user->GetOutputs(outputs);
        // The output is deleted after the template was defined, so the loss shows only when the
        // template is placed.
        QORISpecObject_var(Given(outputs)[gone])->Remove();
        const Chain target{{}, 0};
        const int before = target.part.Container()->ListMembers().Size();
        const std::string error = ErrorOf([&] {
            QORTemplatePlacement{reference, target.set}
                .SetInput("Start", target.start)
                .SetInput("End", target.end)
                .Finish();
        });
        EXPECT_THAT(error, HasSubstr(std::string{"has lost its output \""} + (gone == 1 ? "Main result" : "Near")));
        EXPECT_EQ(target.part.Container()->ListMembers().Size(), before);
    }
}

}  // namespace
