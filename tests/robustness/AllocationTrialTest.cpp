/*
 * Makes allocations of placements and of single framework calls fail, one at a time, and checks
 * what each failure leaves behind. The fault switch itself is checked first. The two parameterised
 * suites then take a count and a whole snapshot from SettledRun, sweep over AllocationsToFail, and
 * sort each result into absorbed, which must match the whole snapshot, or failed, which a reset
 * must undo. The remaining tests go through ForEachFailingAllocation, which tries each allocation
 * in turn. There the preparing lambda has to bring back the same starting state before each n, and
 * the checking lambda judges what that one failure left.
 */
#include <regex>

#include "build/PlacedFeatures.h"
#include "feature/QORCopier.h"
#include "feature/QORIDescendants.h"
#include "feature/QORStartUp.h"
#include "knowledge/QORICkeParm.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORPartModeller.h"
#include "product/QORIProduct.h"
#include "robustness/AllocationTrial.h"
#include "robustness/TemplateKinds.h"
#include "support/SampleModels.h"
#include "support/SampleTemplates.h"
#include "support/Snapshot.h"
#include "templates/QORIMetaInputs.h"

namespace {

TEST(AllocationFault, FailsTheNthAllocationAloneAndCountsAll) {
    // Two allocations: the vector object itself and its buffer for three ints.
    EXPECT_EQ(AllocationsOf([] { const auto kept = std::make_unique<std::vector<int>>(3); }), 2);
    bool secondFailed = false;
    int* third = nullptr;
    std::unique_ptr<int> fourth;
    std::int64_t count = 0;
    {
        // The second allocation from here on fails: first is number 1, second is 2, third is 3 and
        // fourth is 4.
        const AllocationFault fault{2};
        const auto first = std::make_unique<int>(1);
        try {
            const auto second = std::make_unique<int>(2);
        } catch (const std::bad_alloc&) {
            secondFailed = true;
        }
        third = new (std::nothrow) int{3};
        fourth = std::make_unique<int>(4);
        // Read while the switch still lives, and before the checks below, whose own allocations
        // could otherwise count too.
        count = fault.Count();
    }
    const std::unique_ptr<int> kept{third};
    EXPECT_TRUE(secondFailed);
    EXPECT_NE(third, nullptr);
    EXPECT_EQ(count, 4);
    // The nothrow form reports its failure as null and throws nothing, and the switch must reach
    // it too.
    const AllocationFault failingNothrow{1};
    EXPECT_EQ(new (std::nothrow) int{5}, nullptr);
}

/// A snapshot whose names have lost their numbers: a failed allocation may keep a number used up that a feature
/// taken back would have given back, which is a nicety and no part of a whole placement.
std::string WithoutNameNumbers(const std::string& snapshot) {
    // The lookahead leaves the white space in place: "Pad.12 " becomes "Pad ", while a number at
    // the very end of the text stays.
    static const std::regex number{R"(\.[0-9]+(?=\s))"};
    return std::regex_replace(snapshot, number, "");
}

class AllocationTrialOfAPlacement : public testing::TestWithParam<TemplateKind> {};

// Sweeps the call of place alone; the end that may follow runs without a fault. A placement passes
// either by matching the whole snapshot after its end or by being undone.
TEST_P(AllocationTrialOfAPlacement, IsUndoneByResetOrWholeAndThenThePlacementSucceeds) {
    const TemplateKind& kind = GetParam();
    const auto countOne = [&] {
        const Trial trial = kind.make();
        const std::int64_t counted = AllocationsOf([&] { EXPECT_EQ(trial.place(), QORResult::Ok); });
        trial.endAndCheck();
        const std::string ended = SnapshotOf(trial.watched);
        QORDocumentServices::CloseAll();
        return std::pair{counted, ended};
    };
    const auto [count, whole] = SettledRun(countOne);
    const auto failing = AllocationsToFail(count);
    ReportSweep(count, failing);
    for (const std::int64_t n : failing) {
        SCOPED_TRACE(testing::Message() << "allocation " << n << " of " << count << " fails");
        const Trial trial = kind.make();
        const std::string before = SnapshotOf(trial.watched);
        // Stays Fail when place throws, since the assignment is then never reached.
        QORResult placed = QORResult::Fail;
        // A throw and a returned failure both go to the reset; only a success without a throw
        // counts as absorbed.
        if (FailingAllocation(n, [&] { placed = trial.place(); }) == Outcome::Ran && Succeeded(placed)) {
            // The failure was absorbed: then the placement must be the whole one, to its last attribute.
            trial.endAndCheck();
            EXPECT_EQ(WithoutNameNumbers(SnapshotOf(trial.watched)), WithoutNameNumbers(whole))
                << "a placement that answered success is not whole";
            ExpectNothingLeftOpen();
            for (const auto& document : trial.watched) EXPECT_TRUE(IsConsistent(document));
        } else {
            ExpectUndoneByResetAndThenPlaced(trial, before);
        }
        QORDocumentServices::CloseAll();
        // A fatal failure inside a helper returns only from that helper, so the loop has to ask
        // for it; after one that is not fatal the sweep goes on.
        if (HasFatalFailure()) return;
    }
}

class AllocationTrialOfTheEnd : public testing::TestWithParam<TemplateKind> {};

// Sweeps the end alone, after a placement that ran without a fault. A failed end must take the
// whole placement with it, which is more than undoing the end.
TEST_P(AllocationTrialOfTheEnd, IsWholeOrUndoneByReset) {
    const TemplateKind& kind = GetParam();
    ASSERT_TRUE(kind.make().end) << "listed among the kinds whose placement has an end of its own";
    QORDocumentServices::CloseAll();
    const auto endOne = [&] {
        const Trial trial = kind.make();
        EXPECT_EQ(trial.place(), QORResult::Ok);
        // The placement is outside the counted action, so that n counts from the start of the end.
        const std::int64_t counted = AllocationsOf([&] { EXPECT_EQ(trial.end(), QORResult::Ok); });
        const std::string ended = SnapshotOf(trial.watched);
        QORDocumentServices::CloseAll();
        return std::pair{counted, ended};
    };
    const auto [count, whole] = SettledRun(endOne);
    const auto failing = AllocationsToFail(count);
    ReportSweep(count, failing);
    for (const std::int64_t n : failing) {
        SCOPED_TRACE(testing::Message() << "allocation " << n << " of the end's " << count << " fails");
        const Trial trial = kind.make();
        // Taken before the placement and not between it and its end, because the reset has to lead
        // back to here.
        const std::string before = SnapshotOf(trial.watched);
        ASSERT_EQ(trial.place(), QORResult::Ok);
        QORResult ended = QORResult::Fail;
        const Outcome outcome = FailingAllocation(n, [&] { ended = trial.end(); });
        if (outcome == Outcome::Ran && Succeeded(ended)) {
            EXPECT_EQ(WithoutNameNumbers(SnapshotOf(trial.watched)), WithoutNameNumbers(whole))
                << "an end that answered success is not whole";
            for (const auto& document : trial.watched) EXPECT_TRUE(IsConsistent(document));
            ExpectNothingLeftOpen();
        } else {
            // The dialog cancels an end that failed, however far it got: then nothing of the placement may stay.
            ExpectUndoneByResetAndThenPlaced(trial, before);
        }
        QORDocumentServices::CloseAll();
        if (HasFatalFailure()) return;
    }
}

// Gives each instance its kind's name as suffix. GoogleTest wants these unique within a suite, not
// empty, and made of letters, digits and underscores.
std::string NameOf(const testing::TestParamInfo<TemplateKind>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Kinds, AllocationTrialOfAPlacement, testing::ValuesIn(TemplateKinds()), NameOf);

/// A linked copy is made whole by its factory in one call, and a pattern's items by one run: their placements have no
/// end of their own.
bool HasAnEnd(const TemplateKind& kind) { return kind.name != "LinkedCopy" && !kind.name.starts_with("Pattern"); }

std::vector<TemplateKind> EndingKinds() {
    std::vector<TemplateKind> kinds;
    std::ranges::copy_if(TemplateKinds(), std::back_inserter(kinds), HasAnEnd);
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(Kinds, AllocationTrialOfTheEnd, testing::ValuesIn(EndingKinds()), NameOf);

}  // namespace

namespace {

/// For each allocation of `action`: `prepare`, then `action` with that allocation failing, then `check`.
void ForEachFailingAllocation(const std::function<void()>& prepare, const std::function<void()>& action,
                              const std::function<void(Outcome)>& check) {
    // The preparation runs before each counted run too, so that counting and failing start from
    // the same state; its own allocations are not counted.
    const std::int64_t count = SteadyAllocations([&] {
        prepare();
        return AllocationsOf(action);
    });
    // With a count of 0 the loop would try nothing and the test would pass without a check.
    ASSERT_GT(count, 0);
    // No stride here: a count of 30 gives 30 failing runs. No documents are closed between them
    // either, which is left to prepare.
    for (std::int64_t n = 1; n <= count; ++n) {
        SCOPED_TRACE(testing::Message() << "allocation " << n << " of " << count << " fails");
        prepare();
        check(FailingAllocation(n, action));
    }
}

TEST(AllocationTrial, AFeatureThatCannotBeMadeIsNeitherAMemberNorANameOfTheContainer) {
    const QORPartModeller part;
    const auto container = part.Container();
    const auto members = container->ListMembers().Size();
    // Takes away the probe of the run before, so that the next one makes the same feature under
    // the same name.
    const auto removeProbe = [&] {
        for (const auto& probe : container->FindByName("Probe")) LifeCycleObject_var(probe)->remove();
    };
    ForEachFailingAllocation(
        removeProbe, [&] { QORCreateFeature(container, kMechanicalCatalog, kLine, "Probe"); },
        [&](Outcome) {
            // None made gives the former count, one made gives one more; a member without its
            // name, or a name without its member, breaks the equality.
            const auto made = container->FindByName("Probe").Size();
            EXPECT_EQ(container->ListMembers().Size(), members + made);
            EXPECT_EQ(made, static_cast<int>(container->ListMembers().Size() - members));
            EXPECT_TRUE(IsConsistent(part.Document()));
        });
}

TEST(AllocationTrial, AnAssociationThatCannotBeMadeLeavesTheTableAsItWas) {
    const QORPartModeller part;
    const auto first = part.AddPoint({0, 0, 0});
    const auto second = part.AddPoint({1, 0, 0});
    QORBaseUnknown_Associations table;
    ForEachFailingAllocation(
        [&] {
            table = {};
            table.Associate(first, second);
        },
        [&] { table.Associate(second, first); },
        [&](Outcome) {
            EXPECT_EQ(table.IsAssociatedTo(first), second);
            EXPECT_EQ(table.WasAssociatedTo(second), first);
            // The source may be known by then, but only ever with its copy or with none.
            const auto copy = table.IsAssociatedTo(second);
            EXPECT_TRUE(!copy || copy == first);
            // Repeats the call with no fault. After a run that succeeded this gives the same pair
            // a second time, and the size must still be 2.
            table.Associate(second, first);
            EXPECT_EQ(table.Size(), 2);
            EXPECT_EQ(table.WasAssociatedTo(first), second);
        });
}

TEST(AllocationTrial, AFeatureThatCannotBeRemovedStaysWhole) {
    const Plate plate;
    QORISpecObject_var point;
    std::string before;
    ForEachFailingAllocation(
        [&] {
            // A removal that failed leaves the point usable, and the next n tries it again. A new
            // one is made only when the handle reads null: at the start and after a removal that
            // worked.
            if (point) return;
            point = plate.PointAt(50, 50);
            plate.AddPointBetween(point, plate.PointAt(60, 50), 0.5);
            before = SnapshotOf(plate.Document());
        },
        [&] { point->Remove(); },
        [&](Outcome) {
            // A handle on a deleted feature reads as null.
            if (point) {
                EXPECT_EQ(SnapshotOf(plate.Document()), before);
            }
            EXPECT_TRUE(IsConsistent(plate.Document()));
        });
}

TEST(AllocationTrial, ASolidThatCannotBeRemovedKeepsItsPlaceInTheChainOfItsBody) {
    std::unique_ptr<Plate> plate;
    std::optional<Boss> boss;
    std::string before;
    ForEachFailingAllocation(
        [&] {
            // The boss goes first, since it was built on the plate that the next line replaces.
            boss.reset();
            plate = std::make_unique<Plate>();
            boss.emplace(*plate, plate->TopPlane(), plate->PointAt(50, 50));
            before = SnapshotOf(plate->Document());
        },
        [&] { LifeCycleObject_var(boss->pad)->remove(); },
        [&](Outcome outcome) {
            if (outcome == Outcome::Threw) {
                EXPECT_EQ(SnapshotOf(plate->Document()), before);
            } else {
                EXPECT_FALSE(boss->pad);
            }
            EXPECT_TRUE(IsConsistent(plate->Document()));
        });
}

TEST(AllocationTrial, ASolidThatCannotBeMovedStaysWhereItWas) {
    // Each move is a row: the boss that moves, and where to, given the plate.
    using Destination = QORISpecObject_var (*)(const Plate&);
    const std::vector<std::pair<std::string, Destination>> moves{
        {"Second", [](const Plate& plate) { return plate.pad; }},
        {"First", [](const Plate& plate) { return plate.MainBody(); }},
        {"Second", [](const Plate& plate) { return plate.AddBody("Other"); }},
    };
    for (const auto& [moving, destination] : moves) {
        SCOPED_TRACE(moving);
        std::unique_ptr<Plate> plate;
        QORISpecObject_var boss;
        QORISpecObject_var target;
        std::string before;
        ForEachFailingAllocation(
            [&] {
                // The helper closes nothing between runs, so the plates of earlier ones are closed
                // here.
                QORDocumentServices::CloseAll();
                plate = std::make_unique<Plate>();
                const auto reference = BossFeature();
                const auto first = Named(PlaceBoss(reference, *plate), "First");
                const auto second = Named(PlaceBoss(reference, *plate, 60), "Second");
                boss = moving == "First" ? first : second;
                // Found here and not in the action: in the third row this adds a body, which then
                // belongs to the snapshot and not to the swept allocations.
                target = destination(*plate);
                before = SnapshotOf(plate->Document());
            },
            [&] { QORIPrtProceduralView_var(boss)->MoveInBody(target); },
            [&](Outcome outcome) {
                if (outcome == Outcome::Threw) {
                    EXPECT_EQ(SnapshotOf(plate->Document()), before);
                }
                EXPECT_TRUE(IsConsistent(plate->Document()));
                // The volume counts the bosses under the main body. The one that stays is there in
                // each row, and the moving one is the second while its father is the main body: a
                // move to Other gives 1 when it succeeds and 2 when it throws.
                const int inTheMainBody = boss->GetFather() == plate->MainBody() ? 2 : 1;
                EXPECT_NEAR(plate->Volume(), Plate::kVolume + inTheMainBody * Boss::Volume(8), 1e-6);
            });
    }
}

TEST(AllocationTrial, AComponentThatCannotBeMovedKeepsItsFather) {
    const Plate plate;
    const QORIDescendants_var inputs = plate.inputs;
    const auto point = plate.PointAt(5, 5);
    for (const bool toAnotherFather : {false, true}) {
        SCOPED_TRACE(toAnotherFather ? "to another father" : "among its father's children");
        const QORIDescendants_var to = toAnotherFather ? plate.MainBody() : plate.inputs;
        // Puts the point back as first child of inputs before each run, also when the last run had
        // moved it to the main body.
        ForEachFailingAllocation([&] { inputs->AddChild(point, 1); },
                                 [&] { to->AddChild(point, to->GetNumberOfChildren() + 1); },
                                 [&](Outcome outcome) {
                                     const QORIDescendants_var father = point->GetFather();
                                     EXPECT_EQ(father, outcome == Outcome::Ran ? to : inputs);
                                     // Checks the link from the father's side, where the point
                                     // must have a position other than 0. A null father gives 0
                                     // and so fails here with no call on it.
                                     EXPECT_NE(father ? father->GetPosition(point) : 0, 0);
                                     EXPECT_TRUE(IsConsistent(plate.Document()));
                                 });
    }
}

TEST(AllocationTrial, ANameThatCannotBeGivenLeavesTheFeatureFoundUnderItsFormerOne) {
    const QORPartModeller part;
    const auto point = part.AddPoint({0, 0, 0});
    const QORUnicodeString former = QORAliasOf(point);
    ForEachFailingAllocation([&] { QORIAlias_var(point)->SetAlias(former); },
                             [&] { QORIAlias_var(point)->SetAlias("Renamed"); },
                             [&](Outcome outcome) {
                                 const QORUnicodeString name = outcome == Outcome::Ran ? "Renamed" : former;
                                 EXPECT_EQ(QORAliasOf(point), name);
                                 // Found exactly once, under the name that it now has: the
                                 // feature's own name and the container's lookup have to agree
                                 // after either outcome.
                                 EXPECT_EQ(part.Container()->FindByName(name).Size(), 1);
                                 EXPECT_TRUE(IsConsistent(part.Document()));
                             });
}

// The check asks that exactly one of two things holds: with x at 1 the last point is out of date,
// with x still at 0 it is up to date. A written value that did not reach the end of the chain
// would make both true.
TEST(AllocationTrial, AChangeThatIsMadeReachesAllThatDependsOnIt) {
    const QORPartModeller part;
    QORISpecObject_var last = part.AddPoint({0, 0, 0});
    const QORICkeParm_var x = QORCke_GetParm(last, "X");
    // Each new point is built between the one before and a fresh one, so the last depends on x
    // through 20 steps.
    for (int step = 1; step <= 20; ++step) last = part.AddPointBetween(last, part.AddPoint({1, 0, 0}), 0.5);
    ForEachFailingAllocation(
        [&] {
            x->Valuate(0.0);
            last->Update();
            ASSERT_TRUE(last->IsUpToDate());
        },
        [&] { x->Valuate(1.0); },
        [&](Outcome) {
            // Whatever failed, a value that was written has put the last point out of date.
            EXPECT_NE(last->IsUpToDate(), x->Value() == QORCkeValue{1.0});
        });
}

TEST(AllocationTrial, ASelectionThatCannotBeMadeLeavesNothing) {
    const Plate plate;
    const auto members = plate.Container()->ListMembers().Size();
    ForEachFailingAllocation(
        [&] {
            for (const auto& feature : plate.Container()->ListMembers()) {
                if (feature.IsAKindOf(kFace)) LifeCycleObject_var(feature)->remove();
            }
        },
        [&] { plate.TopFace()->Featurize(plate.Container()); },
        [&](Outcome outcome) {
            // A selection that was made is one member more; after a throw the count must be the
            // one from before the sweep.
            EXPECT_EQ(plate.Container()->ListMembers().Size(), members + (outcome == Outcome::Ran ? 1 : 0));
            EXPECT_TRUE(IsConsistent(plate.Document()));
        });
}

TEST(AllocationTrial, ADocumentThatCannotBeMadeIsNotOpenAndLeavesNothingDangling) {
    for (const std::string_view type : {kPartDocument, kProductDocument}) {
        SCOPED_TRACE(type);
        // Closing all documents first means that a document listed afterwards is the one just
        // made.
        ForEachFailingAllocation([] { QORDocumentServices::CloseAll(); }, [&] { QORDocumentServices::New(type); },
                                 [](Outcome outcome) {
                                     EXPECT_EQ(QORDocumentServices::ListDocuments().Size(),
                                               outcome == Outcome::Ran ? 1 : 0);
                                 });
    }
}

TEST(AllocationTrial, ANewComponentThatCannotBeMadeLeavesNeitherComponentNorDocument) {
    QORIProduct_var root;
    ForEachFailingAllocation(
        [&] {
            QORDocumentServices::CloseAll();
            root = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
        },
        [&] { QORIAProducts_var(root)->AddNewComponent("Part", "P1"); },
        [&](Outcome) {
            // The outcome is not asked for: no component goes with one document, the root's, and
            // one component with two. A document left without its component breaks this.
            const int components = root->GetChildren().Size();
            EXPECT_LE(components, 1);
            EXPECT_EQ(QORDocumentServices::ListDocuments().Size(), 1 + components);
            for (const auto& document : QORDocumentServices::ListDocuments()) EXPECT_TRUE(IsConsistent(document));
        });
}

/// The meta-inputs of a template.
QORListValQORBaseUnknown_var MetaInputsOf(const QORIMetaInputs_var& owner) {
    QOROptionalObjects metaInputs;
    QOROptionalTexts roles;
    owner->GetMetaInputs(metaInputs, roles, /*all=*/true);
    return QOROrEmpty(metaInputs);
}

// Each one is first taken off its owner and then removed as a feature, because the tests compare
// the owner's list with the members of the container.
void RemoveMetaInputsOf(const QORIMetaInputs_var& owner) {
    for (const auto& metaInput : MetaInputsOf(owner)) {
        owner->DeleteMetaInput(metaInput);
        QORISpecObject_var(metaInput)->Remove();
    }
}

TEST(AllocationTrial, AMetaInputThatCannotBeMadeLeavesNothing) {
    const Chain chain;
    const QORIMetaInputs_var owner = ChainFeature(chain);
    const auto container = QORISpecObject_var(owner)->GetFeatContainer();
    const auto members = container->ListMembers().Size();
    ForEachFailingAllocation([&] { RemoveMetaInputsOf(owner); },
                             [&] {
                                 QORBaseUnknown_var made;
                                 owner->AddMetaInput("Ends", made);
                             },
                             [&](Outcome outcome) {
                                 EXPECT_EQ(MetaInputsOf(owner).Size(), outcome == Outcome::Ran ? 1 : 0);
                                 // A meta-input is a member of the container too, so the two
                                 // counts move together: one that was made but not listed would
                                 // show as a member too many.
                                 EXPECT_EQ(container->ListMembers().Size(), members + MetaInputsOf(owner).Size());
                                 EXPECT_TRUE(IsConsistent(chain.part.Document()));
                             });
}

TEST(AllocationTrial, MetaInputsThatCannotBeCopiedOntoAnotherLeaveNoneApart) {
    const Chain chain;
    const QORIMetaInputs_var source = ChainFeature(chain);
    QORBaseUnknown_var made;
    ASSERT_EQ(source->AddMetaInput("Ends", made), QORResult::Ok);
    QORIMetaInput_var(made)->AddSubInput(chain.start);
    QORIMetaInput_var(made)->AddSubInput(chain.end);
    const QORIMetaInputs_var target = ChainFeature(chain);
    const auto container = QORISpecObject_var(target)->GetFeatContainer();
    // Every member beside the target's meta-inputs; each of those that is made or kept must be one of them.
    std::optional<int> others;
    ForEachFailingAllocation(
        [&] {
            RemoveMetaInputsOf(target);
            // Taken between the removal and the making of Former, so that no meta-input of the
            // target is in it.
            others = container->ListMembers().Size();
            QORBaseUnknown_var former;
            target->AddMetaInput("Former", former);
        },
        [&] { QORTemplateServices::CopyMetaInputsOnInstance(source, target); },
        [&](Outcome) {
            // With 10 others, a target that lists one meta-input must stand beside 11 members; a
            // copy made but not listed would make it 12.
            EXPECT_EQ(container->ListMembers().Size(), *others + MetaInputsOf(target).Size());
            EXPECT_TRUE(IsConsistent(chain.part.Document()));
        });
}

TEST(AllocationTrial, AParameterThatCannotBeMadeLeavesNothing) {
    const QORPartModeller part;
    const auto members = part.Container()->ListMembers().Size();
    const auto removeProbe = [&] {
        for (const auto& probe : part.Container()->FindByName("Probe")) LifeCycleObject_var(probe)->remove();
    };
    ForEachFailingAllocation(
        removeProbe, [&] { QORICkeParmFactory_var(part.Container())->CreateLiteral("Probe", 1.0); },
        [&](Outcome outcome) {
            // A normal return adds exactly one member, a throw none.
            EXPECT_EQ(part.Container()->ListMembers().Size(), members + (outcome == Outcome::Ran ? 1 : 0));
            EXPECT_TRUE(IsConsistent(part.Document()));
        });
}

TEST(AllocationTrial, AParameterThatCannotBePublishedLeavesNoCopyOfIt) {
    const BossModel model;
    const QORIUdfFeature_var reference = BossFeature(model);
    const QORBaseUnknown_var height = model.boss.Height();
    std::string before;
    ForEachFailingAllocation(
        [&] {
            // Takes the parameter off again, so that each run publishes it anew; a throw must lead
            // back to the snapshot taken next.
            reference->RemoveParameter(height);
            before = SnapshotOf(model.plate.Document());
        },
        [&] { reference->AddParameter(height); },
        [&](Outcome outcome) {
            if (outcome == Outcome::Threw) {
                EXPECT_EQ(SnapshotOf(model.plate.Document()), before);
            } else {
                // The whole list is compared, so a parameter published twice would fail as well.
                EXPECT_EQ(PublishedRolesOf(reference), QORListValQORUnicodeString{"Height"});
            }
            EXPECT_TRUE(IsConsistent(model.plate.Document()));
        });
}

}  // namespace
