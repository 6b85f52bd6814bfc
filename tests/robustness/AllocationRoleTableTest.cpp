#include "robustness/AllocationTrial.h"

namespace {

// The clean of an instance that lost its role table declares its inputs anew one attribute after the other, and is not
// yet taken back when it cannot finish. Disabled until it is.
TEST(AllocationTrial, DISABLED_CheckAndCleanOfAUserFeatureWithoutItsRoleTable) {
    ExpectWholeOrNotBegun(CheckAndClean([](const QORSpecAttribute& table) { table.Unset(); }));
}

}  // namespace
