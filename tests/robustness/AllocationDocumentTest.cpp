#include "document/QORDocumentServices.h"
#include "robustness/AllocationTrial.h"
#include "support/SampleModels.h"
#include "support/Snapshot.h"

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

namespace {

/// The snapshots of the open documents, each after the one that it was opened from.
std::string SnapshotOfOpenDocuments() {
    std::string text;
    for (const auto& document : QORDocumentServices::ListDocuments()) text += SnapshotOf(document);
    return text;
}

// A document read from its file comes whole or not at all, and what is open besides stays as it was.
TEST(AllocationTrial, ADocumentThatCannotBeReadIsNotOpenAndCanBeOpenedNext) {
    const TemporaryFolder folder;
    {
        const Plate plate;
        const Boss boss{plate, plate.TopPlane(), plate.PointAt(50, 50)};
        QORDocumentServices::SaveAs(plate.Document(), folder / "Plate.QORPart");
    }
    QORDocumentServices::CloseAll();
    const auto open = [&] { QORDocumentServices::Open(folder / "Plate.QORPart"); };
    open();
    const std::string whole = SnapshotOfOpenDocuments();
    const std::int64_t count = SteadyAllocations([&] {
        QORDocumentServices::CloseAll();
        return AllocationsOf(open);
    });
    const auto failing = AllocationsToFail(count);
    ReportSweep(count, failing);
    for (const std::int64_t n : failing) {
        SCOPED_TRACE(testing::Message() << "allocation " << n << " of " << count << " fails");
        QORDocumentServices::CloseAll();
        if (FailingAllocation(n, open) == Outcome::Threw) {
            EXPECT_EQ(QORDocumentServices::ListDocuments().Size(), 0);
            open();
        }
        EXPECT_EQ(SnapshotOfOpenDocuments(), whole);
        if (HasFailure()) break;
    }
    QORDocumentServices::CloseAll();
}

}  // namespace
