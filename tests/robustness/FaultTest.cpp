/*
 * Makes the operations of a placement fail one at a time and checks that a reset undoes what was
 * half done and that the same trial can then be placed. A first run of each kind counts its
 * operations at a site; a fresh trial follows for each number up to that count. The last test
 * fails one chosen creation in a linked copy and compares the part with its state before.
 */
#include "document/QORDocumentServices.h"
#include "robustness/TemplateKinds.h"
#include "runtime/QORFaultSwitch.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "support/Snapshot.h"

namespace {

using Site = QORFaultSite;

/// Runs a placement to its end; answers how many operations at `site` it began.
int OperationsOfAPlacement(const TemplateKind& kind, Site site) {
    const Trial trial = kind.make();
    // Number 0 lets no operation fail, so the placement must come to Ok while its operations are
    // counted.
    const QORFaultOverride counting{site, 0};
    EXPECT_EQ(trial.place(), QORResult::Ok);
    const int count = counting.Count();
    trial.endAndCheck();
    return count;
}

class FailureAtEveryStep : public testing::TestWithParam<std::tuple<TemplateKind, Site>> {};

TEST_P(FailureAtEveryStep, IsUndoneByResetAndThenThePlacementSucceeds) {
    const auto& [kind, site] = GetParam();
    const int count = OperationsOfAPlacement(kind, site);
    RecordProperty("operations", count);
    EXPECT_TRUE(site != Site::FeatureCreation || count > 0) << "a placement makes features";
    for (int failing = 1; failing <= count; ++failing) {
        SCOPED_TRACE(testing::Message() << "operation " << failing << " of " << count << " fails");
        const Trial trial = kind.make();
        const std::string before = SnapshotOf(trial.watched);
        {
            // Ends with the block, so that the placement after the reset meets no fault.
            const QORFaultOverride fault{site, failing};
            // The host's errors are thrown; the library may pass one on, but must leave nothing half done.
            QORTry([&] { trial.place(); });
            // Holds only if this trial gets as far as the counted one did: with a count of 5, the
            // fifth operation must be reached.
            EXPECT_TRUE(fault.HasFailed());
        }
        ExpectUndoneByResetAndThenPlaced(trial, before);
        QORDocumentServices::CloseAll();
        if (HasFatalFailure()) return;
    }
}

std::string NameOf(const testing::TestParamInfo<FailureAtEveryStep::ParamType>& param) {
    // Indexed by the value of the site, so the order must follow that of QORFaultSite.
    static constexpr std::array<const char*, 3> kSites{"Creation", "Replacement", "Build"};
    return std::get<0>(param.param).name + kSites.at(static_cast<std::size_t>(std::get<1>(param.param)));
}

std::vector<FailureAtEveryStep::ParamType> KindsAndSites() {
    std::vector<FailureAtEveryStep::ParamType> trials;
    for (const auto& kind : TemplateKinds()) {
        for (const Site site : kind.sites) trials.emplace_back(kind, site);
    }
    return trials;
}

INSTANTIATE_TEST_SUITE_P(Kinds, FailureAtEveryStep, testing::ValuesIn(KindsAndSites()), NameOf);

TEST(FailureAtEveryStep, AFirstLinkedCopyWhoseSetCannotBeMadeLeavesNoCopies) {
    const auto reference = ChainTemplate();
    const int count = [&] {
        // Counted on a part of its own, so that the copy below is again the first in its part.
        const QORPartModeller part;
        const QORFaultOverride counting{Site::FeatureCreation, 0};
        EXPECT_TRUE(LinkedCopyOf(reference, part));
        return counting.Count();
    }();
    const QORPartModeller part;
    const std::string before = SnapshotOf(part.Document());
    {
        // The set of the part's linked copies comes last, once all is copied.
        const QORFaultOverride fault{Site::FeatureCreation, count};
        EXPECT_FALSE(LinkedCopyOf(reference, part));
    }
    EXPECT_EQ(SnapshotOf(part.Document()), before);
    EXPECT_TRUE(IsConsistent(part.Document()));
}

}  // namespace
