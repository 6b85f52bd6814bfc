#include "robustness/AllocationTrial.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <utility>

#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "build/PlacedFeatures.h"
#include "robustness/TemplateKinds.h"
#include "support/Snapshot.h"

// Where the build has LeakSanitizer, each n of a sweep is checked for leaks as soon as it is over.
#if defined(__SANITIZE_ADDRESS__)
#define QOR_WITH_LEAK_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QOR_WITH_LEAK_SANITIZER
#endif
#endif
#ifdef QOR_WITH_LEAK_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

namespace {

/// So many allocations of each operation fail in an ordinary run of the tests.
constexpr std::int64_t kTriedByDefault = 400;
/// So many times at most does a sweep check for lost memory.
constexpr std::size_t kChecks = 100;

std::int64_t StrideFor(std::int64_t count) {
    if (const char* text = std::getenv("QOR_ALLOCATION_STRIDE")) {
        const std::string_view digits{text};
        std::int64_t stride = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), stride);
        if (error == std::errc{} && end == digits.data() + digits.size() && stride > 0) return stride;
    }
    return std::max<std::int64_t>(1, count / kTriedByDefault);
}

/// Answers whether LeakSanitizer finds memory that nothing reaches any more, and prints its report. It would report
/// the same memory again at each later check, so that once it has found some, the checks of the process are over.
bool LeakFound() {
#ifdef QOR_WITH_LEAK_SANITIZER
    static bool found = false;
    if (found) return false;
    found = __lsan_do_recoverable_leak_check() != 0;
    return found;
#else
    return false;
#endif
}

}  // namespace

AllocationSweep::AllocationSweep(std::int64_t count, std::vector<std::int64_t> failing)
    : count_{count}, failing_{std::move(failing)} {
    if (LeakFound()) ADD_FAILURE() << "memory leaked before any allocation was made to fail: see the report above";
}

AllocationSweep::Iterator& AllocationSweep::Iterator::operator++() {
    const std::size_t tried = position_++;
    QORDocumentServices::CloseAll();
    // A check scans the whole heap, which takes a good part of a second once it has grown: a sweep checks after so
    // many n that it makes at most about `kChecks` checks, and names the n since the last. Memory that nothing reaches
    // stays so, and the next check finds it.
    const std::size_t every = std::max<std::size_t>(1, sweep_->failing_.size() / kChecks);
    if (position_ % every != 0 && position_ != sweep_->failing_.size()) return *this;
    if (LeakFound()) {
        const std::size_t first = tried - (tried % every);
        ADD_FAILURE() << "memory leaked when allocation " << sweep_->failing_[first]
                      << (first == tried ? "" : " or one after it, up to " + std::to_string(sweep_->failing_[tried]))
                      << ", of " << sweep_->count_ << ", failed: see the report above";
    }
    return *this;
}

AllocationSweep AllocationsToFail(std::int64_t count) {
    std::vector<std::int64_t> failing;
    const std::int64_t stride = StrideFor(count);
    for (std::int64_t n = 1; n <= count; n += stride) failing.push_back(n);
    if (count > 0 && failing.back() != count) failing.push_back(count);
    return {count, std::move(failing)};
}

void ReportSweep(std::int64_t count, const AllocationSweep& failing) {
    testing::Test::RecordProperty("allocations", std::to_string(count));
    testing::Test::RecordProperty("tried", std::to_string(failing.size()));
    std::cout << "allocations of one run: " << count << ", made to fail: " << failing.size() << '\n';
}

Outcome FailingAllocation(std::int64_t n, const std::function<void()>& action) {
    Outcome outcome = Outcome::Threw;
    bool struck = false;
    {
        const AllocationFault fault{n};
        try {
            action();
            outcome = Outcome::Ran;
        } catch (const std::bad_alloc&) {
        } catch (const QORError&) {
        }
        struck = fault.HasFailed();
    }
    EXPECT_TRUE(struck) << "a run made fewer allocations than the one counted";
    return outcome;
}

std::int64_t AllocationsOf(const std::function<void()>& action) {
    const AllocationFault counting{0};
    action();
    return counting.Count();
}

std::int64_t SteadyAllocations(const std::function<std::int64_t()>& countOnce) {
    constexpr int kMostRuns = 6;
    std::int64_t count = countOnce();
    for (int run = 1; run < kMostRuns; ++run) {
        const std::int64_t next = countOnce();
        if (next == count) return count;
        count = next;
    }
    ADD_FAILURE() << "the allocations of one run never settle";
    return count;
}

std::pair<std::int64_t, std::string> SettledRun(const std::function<std::pair<std::int64_t, std::string>()>& once) {
    SteadyAllocations([&] { return once().first; });
    return once();
}

void ExpectWholeOrNotBegun(const Operation& operation) {
    const auto wholeRun = [&] {
        QORDocumentServices::CloseAll();
        const auto document = operation.make();
        const std::int64_t count = AllocationsOf(operation.run);
        operation.check();
        return std::pair{count, SnapshotOf(document)};
    };
    const auto [count, whole] = SettledRun(wholeRun);
    const auto failing = AllocationsToFail(count);
    ReportSweep(count, failing);
    for (const std::int64_t n : failing) {
        SCOPED_TRACE(testing::Message() << "allocation " << n << " of " << count << " fails");
        QORDocumentServices::CloseAll();
        const auto document = operation.make();
        const std::string before = SnapshotOf(document);
        FailingAllocation(n, operation.run);
        const std::string after = SnapshotOf(document);
        EXPECT_TRUE(after == before || after == whole) << "half done:\n" << after << "\nbefore:\n" << before;
        EXPECT_TRUE(IsConsistent(document));
        ExpectNothingLeftOpen();

        operation.run();
        operation.check();
        EXPECT_TRUE(IsConsistent(document));
        if (testing::Test::HasFailure()) return;
    }
}

Operation CheckAndClean(const std::function<void(const QORSpecAttribute& table)>& damage) {
    const auto plate = std::make_shared<std::unique_ptr<Plate>>();
    return {.make =
                [=] {
                    const auto reference = BossFeature();
                    *plate = std::make_unique<Plate>();
                    damage({PlaceBoss(reference, **plate), strUdfInputsRoleTable});
                    return (*plate)->Document();
                },
            .run =
                [=] {
                    QORCleanerReport report;
                    report.Check((*plate)->Document());
                    report.Clean();
                },
            .check =
                [=] {
                    QORCleanerReport report;
                    report.Check((*plate)->Document());
                    EXPECT_TRUE(report.GetFindings().empty());
                    EXPECT_NEAR((*plate)->Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
                }};
}
