#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cleaner/QORCleaner.h"
#include "support/AllocationFault.h"
#include "support/Checks.h"

/// The allocations to make fail in turn, out of the `count` of one run, as a range to run a trial over, one n after
/// another. Each step from an n to the next, the last included, closes every document and then, where the build has
/// LeakSanitizer, fails the test if anything leaked, naming the n tried since the last check: checks come after each n
/// of a short sweep, and after each group of n in a long one, about a hundred in all. So does
/// the making of the sweep, for what leaked before any allocation failed. A trial keeps nothing of an n past its turn.
class AllocationSweep {
public:
    class Iterator {
    public:
        using value_type = std::int64_t;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        std::int64_t operator*() const { return sweep_->failing_[position_]; }
        Iterator& operator++();
        void operator++(int) { ++*this; }
        bool operator==(const Iterator&) const = default;

    private:
        friend AllocationSweep;
        Iterator(const AllocationSweep& sweep, std::size_t position) : sweep_{&sweep}, position_{position} {}

        const AllocationSweep* sweep_ = nullptr;
        std::size_t position_ = 0;
    };

    AllocationSweep(std::int64_t count, std::vector<std::int64_t> failing);

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, failing_.size()}; }
    std::size_t size() const { return failing_.size(); }
    std::int64_t Count() const { return count_; }

private:
    std::int64_t count_;
    std::vector<std::int64_t> failing_;
};

/// The allocations to make fail, out of the `count` of one run: every one when the environment variable
/// QOR_ALLOCATION_STRIDE is 1, every kth when it is k, and otherwise so many that the suite stays short. The first and
/// the last are always among them.
AllocationSweep AllocationsToFail(std::int64_t count);

/// Records, and prints, how many allocations one run made and how many of them were made to fail.
void ReportSweep(std::int64_t count, const AllocationSweep& failing);

enum class Outcome { Ran, Threw };

/// Runs `action` with its `n`th allocation failing. What that throws, an allocation failure or a framework error,
/// is caught; the switch must have struck.
Outcome FailingAllocation(std::int64_t n, const std::function<void()>& action);

/// Counts the allocations of `action`.
std::int64_t AllocationsOf(const std::function<void()>& action);

/// Runs `countOnce`, which answers the allocations of one run on a fresh model, until two runs in a row answer the
/// same, and answers that. What the process keeps once it is made (a cache filled at a first or second use) is then
/// made before any allocation is made to fail.
std::int64_t SteadyAllocations(const std::function<std::int64_t()>& countOnce);

/// Runs `once`, which answers its allocations and a snapshot of what it made, until its allocations settle, then once
/// more, and answers what that last run answered.
std::pair<std::int64_t, std::string> SettledRun(const std::function<std::pair<std::int64_t, std::string>()>& once);

/// An operation on a fresh model.
struct Operation {
    /// Makes a fresh model and answers the document to watch.
    std::function<QORDocument_var()> make;
    std::function<void()> run;
    /// Checks what a run gave.
    std::function<void()> check;
};

/// Makes the operation fail at each chosen allocation: after it, the model must be as before or as after the whole
/// operation, consistent, with nothing left open; and then the operation, run again, must succeed.
void ExpectWholeOrNotBegun(const Operation& operation);

/// A check and clean of a placed boss whose role table `damage` has spoilt.
Operation CheckAndClean(const std::function<void(const QORSpecAttribute& table)>& damage);
