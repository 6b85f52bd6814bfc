/*
 * Sweeps a check and clean where the role table is unset.
 */
#include "robustness/AllocationTrial.h"

namespace {

TEST(AllocationTrial, CheckAndCleanOfAUserFeatureWithoutItsRoleTable) {
    ExpectWholeOrNotBegun(CheckAndClean([](const QORSpecAttribute& table) { table.Unset(); }));
}

}  // namespace
