#include "robustness/AllocationTrial.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <string_view>

namespace {

/// So many allocations of each operation fail in an ordinary run of the tests.
constexpr std::int64_t kTriedByDefault = 400;

std::int64_t StrideFor(std::int64_t count) {
    if (const char* text = std::getenv("QOR_ALLOCATION_STRIDE")) {
        const std::string_view digits{text};
        std::int64_t stride = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), stride);
        if (error == std::errc{} && end == digits.data() + digits.size() && stride > 0) return stride;
    }
    return std::max<std::int64_t>(1, count / kTriedByDefault);
}

}  // namespace

std::vector<std::int64_t> AllocationsToFail(std::int64_t count) {
    std::vector<std::int64_t> failing;
    const std::int64_t stride = StrideFor(count);
    for (std::int64_t n = 1; n <= count; n += stride) failing.push_back(n);
    if (count > 0 && failing.back() != count) failing.push_back(count);
    return failing;
}

void ReportSweep(std::int64_t count, const std::vector<std::int64_t>& failing) {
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
