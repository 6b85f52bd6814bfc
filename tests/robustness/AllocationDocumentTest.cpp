#include "document/QORDocumentServices.h"
#include "robustness/AllocationTrial.h"

namespace {

// A document that cannot be made whole is freed half made, with links among its features still in place.
TEST(AllocationTrial, ANewPartDocumentThatCannotBeMadeIsNone) {
    const auto make = [] { QORDocumentServices::New(kPartDocument); };
    // The first two fill what the process keeps once it is made.
    for (int run = 0; run < 2; ++run) {
        QORDocumentServices::CloseAll();
        make();
    }
    QORDocumentServices::CloseAll();
    const std::int64_t count = AllocationsOf(make);
    QORDocumentServices::CloseAll();
    const auto failing = AllocationsToFail(count);
    ReportSweep(count, failing);
    for (const std::int64_t n : failing) {
        SCOPED_TRACE(testing::Message() << "allocation " << n << " of " << count << " fails");
        QORDocumentServices::CloseAll();
        if (FailingAllocation(n, make) == Outcome::Threw) {
            EXPECT_EQ(QORDocumentServices::ListDocuments().Size(), 0);
        }
    }
    QORDocumentServices::CloseAll();
}

}  // namespace
