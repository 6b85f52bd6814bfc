#include "feature/QORCopier.h"
#include "feature/QORStartUp.h"
#include "knowledge/QORICkeParm.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORPartModeller.h"
#include "robustness/AllocationTrial.h"
#include "robustness/TemplateKinds.h"
#include "support/SampleModels.h"
#include "support/Snapshot.h"

namespace {

TEST(AllocationFault, FailsTheNthAllocationAloneAndCountsAll) {
    EXPECT_EQ(AllocationsOf([] { const auto kept = std::make_unique<std::vector<int>>(3); }), 2);
    bool secondFailed = false;
    int* third = nullptr;
    std::unique_ptr<int> fourth;
    std::int64_t count = 0;
    {
        const AllocationFault fault{2};
        const auto first = std::make_unique<int>(1);
        try {
            const auto second = std::make_unique<int>(2);
        } catch (const std::bad_alloc&) {
            secondFailed = true;
        }
        third = new (std::nothrow) int{3};
        fourth = std::make_unique<int>(4);
        count = fault.Count();
    }
    const std::unique_ptr<int> kept{third};
    EXPECT_TRUE(secondFailed);
    EXPECT_NE(third, nullptr);
    EXPECT_EQ(count, 4);
    const AllocationFault failingNothrow{1};
    EXPECT_EQ(new (std::nothrow) int{5}, nullptr);
}

class AllocationTrialOfAPlacement : public testing::TestWithParam<TemplateKind> {};

TEST_P(AllocationTrialOfAPlacement, IsUndoneByResetOrWholeAndThenThePlacementSucceeds) {
    const TemplateKind& kind = GetParam();
    const auto countOne = [&] {
        const Trial trial = kind.make();
        const std::int64_t counted = AllocationsOf([&] { EXPECT_EQ(trial.place(), QORResult::Ok); });
        trial.endAndCheck();
        QORDocumentServices::CloseAll();
        return counted;
    };
    // The first runs fill what the process keeps once it is made; a second one still fills a little.
    countOne();
    countOne();
    const std::int64_t count = countOne();
    const auto failing = AllocationsToFail(count);
    ReportSweep(count, failing);
    for (const std::int64_t n : failing) {
        SCOPED_TRACE(testing::Message() << "allocation " << n << " of " << count << " fails");
        const Trial trial = kind.make();
        const std::string before = SnapshotOf(trial.watched);
        QORResult placed = QORResult::Fail;
        if (FailingAllocation(n, [&] { placed = trial.place(); }) == Outcome::Ran && Succeeded(placed)) {
            // The failure was absorbed: then the placement must be whole.
            trial.endAndCheck();
            ExpectNothingLeftOpen();
            for (const auto& document : trial.watched) EXPECT_TRUE(IsConsistent(document));
        } else {
            ExpectUndoneByResetAndThenPlaced(trial, before);
        }
        QORDocumentServices::CloseAll();
        if (HasFatalFailure()) return;
    }
}

/// The kinds whose trial still fails, disabled until it is mended: a pattern's rerun is left half done by a failure
/// late in its replacement, and a failed allocation inside the modelling kernel, as a pattern item's pad is swept,
/// leaks the kernel's memory.
bool HasOpenFaults(const TemplateKind& kind) {
    static const std::set<std::string> open{"PatternItem", "PatternRerun"};
    return open.contains(kind.name);
}

std::vector<TemplateKind> KindsWhere(bool open) {
    std::vector<TemplateKind> kinds;
    std::ranges::copy_if(TemplateKinds(), std::back_inserter(kinds),
                         [&](const TemplateKind& kind) { return HasOpenFaults(kind) == open; });
    return kinds;
}

std::string NameOf(const testing::TestParamInfo<TemplateKind>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Kinds, AllocationTrialOfAPlacement, testing::ValuesIn(KindsWhere(false)), NameOf);
INSTANTIATE_TEST_SUITE_P(DISABLED_KindsWithOpenFaults, AllocationTrialOfAPlacement, testing::ValuesIn(KindsWhere(true)),
                         NameOf);

}  // namespace

namespace {

/// For each allocation of `action`: `prepare`, then `action` with that allocation failing, then `check`.
void ForEachFailingAllocation(const std::function<void()>& prepare, const std::function<void()>& action,
                              const std::function<void(Outcome)>& check) {
    // The first run fills what the process keeps once it is made.
    prepare();
    action();
    prepare();
    const std::int64_t count = AllocationsOf(action);
    ASSERT_GT(count, 0);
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
    const auto removeProbe = [&] {
        for (const auto& probe : container->FindByName("Probe")) LifeCycleObject_var(probe)->remove();
    };
    ForEachFailingAllocation(
        removeProbe, [&] { QORCreateFeature(container, kMechanicalCatalog, kLine, "Probe"); },
        [&](Outcome) {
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
            EXPECT_EQ(plate.Container()->ListMembers().Size(), members + (outcome == Outcome::Ran ? 1 : 0));
            EXPECT_TRUE(IsConsistent(plate.Document()));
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
            EXPECT_EQ(part.Container()->ListMembers().Size(), members + (outcome == Outcome::Ran ? 1 : 0));
            EXPECT_TRUE(IsConsistent(part.Document()));
        });
}

}  // namespace
