#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "cleaner/QORCleaner.h"
#include "support/AllocationFault.h"
#include "support/Checks.h"

/// The allocations to make fail, out of the `count` of one run: every one when the environment variable
/// QOR_ALLOCATION_STRIDE is 1, every kth when it is k, and otherwise so many that the suite stays short. The first and
/// the last are always among them.
std::vector<std::int64_t> AllocationsToFail(std::int64_t count);

/// Records, and prints, how many allocations one run made and how many of them were made to fail.
void ReportSweep(std::int64_t count, const std::vector<std::int64_t>& failing);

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
