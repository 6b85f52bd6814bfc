#pragma once

#include <cstdint>
#include <functional>
#include <vector>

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
