/*
 * Starts template placements in a plate, a site or a product, stops them at different points by
 * `Reset` or by dropping the handle, and checks that the target document is again what its
 * snapshot showed beforehand. `ExpectEveryStepIsUndone` does this for ever longer runs of steps,
 * with a factory that supplies the kind of template. The remaining tests disturb the placement on
 * the way: they delete its source or its template, or let an allocation fail inside
 * `EndInstantiate`. For that last case `ReadyToEnd` carries a placement together with the models
 * it depends on.
 */
#include "document/QORDocumentServices.h"
#include "instantiation/Instantiation.h"
#include "own_feature/OwnFeatureTypes.h"
#include "product/QORIProduct.h"
#include "robustness/AllocationTrial.h"
#include "runtime/QORLevelFlags.h"
#include "support/Snapshot.h"
#include "templates/QORIUdfFeatureUser.h"

namespace {

using enum QORResult;

/// Whether the template's document is left alone, or closed once the steps are taken, which is refused with the reason
/// until the placement is stopped.
enum class ItsDocument { StaysOpen, IsClosed };

/// Stops a placement after each of its steps, by `Reset` and by dropping the last handle. When the template's
/// document is to be closed on the way, each placement has a template of its own.
void ExpectEveryStepIsUndone(const std::function<QORIUdfFeature_var()>& makeBoss,
                             ItsDocument itsDocument = ItsDocument::StaysOpen) {
    const TemporaryFolder folder;
    const Plate plate;
    // Not const, because a round that closes the template's document has to replace the template
    // before the next one.
    auto boss = makeBoss();
    const auto centre = plate.PointAt(30, 30);
    const auto size = plate.AddParameter("Size", 5.0);
    // Stands after the pad before the snapshot is taken, so a placement after the pad goes in
    // between the two, and its 8 mm-independent share `Boss::Volume(8)` appears in the expected
    // volumes below.
    const Boss later{plate, plate.TopPlane(), plate.PointAt(70, 70)};
    const auto current = QORIPrtPart_var(plate.Part())->GetCurrentFeature();
    const std::string before = SnapshotOf(plate.Document());

    using Placing = const Instantiation&;
    // The order matters: the place comes first, since choosing a new one discards inputs already
    // given, and the formula has to be attached before the preview reads the height.
    const std::vector<std::function<void(Placing)>> steps{
        [&](Placing placing) {
            EXPECT_EQ(placing->SetDestinationPathOfInsertion(QORPathOf(plate.pad), kInsertAfter), Ok);
        },
        [&](Placing placing) { EXPECT_EQ(placing.SetInput("Support", plate.TopFace()), Ok); },
        [&](Placing placing) { EXPECT_EQ(placing.SetInput("Centre", centre), Ok); },
        [&](Placing placing) {
            // The formula gives 7 + 1 * 5 = 12 with "Size" at 5, which is why the preview expects
            // `Boss::Volume(12)` instead of the height 8 that the template brings.
            plate.AddFormula(placing.Parameter("Height"), 7, {{1, size}});
        },
        [&](Placing placing) { EXPECT_EQ(placing.Instantiate(), Ok); },
        [&](Placing placing) {
            placing->OnPreview();
            EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8) + Boss::Volume(12), 1e-6);
        }};
    // The bound is inclusive: count 0 stops a placement that was only begun, count 6 one that went
    // through all six steps. With both ways of stopping that makes 14 rounds on one plate.
    for (std::ptrdiff_t count = 0; count <= std::ssize(steps); ++count) {
        for (const bool resets : {true, false}) {
            SCOPED_TRACE(testing::Message() << count << (resets ? " steps, reset" : " steps, dropped"));
            // The previous round closed the document in which its template lived, so a fresh
            // template is needed here.
            if (itsDocument != ItsDocument::StaysOpen) boss = makeBoss();
            // Fetched while the template is still there, because `close` needs the document again
            // after the placement has ended.
            const QORDocument_var document = QORDocumentOf(boss);
            const auto close = [&] { return ErrorOf([&] { QORDocumentServices::Close(document); }); };
            Instantiation placing{boss, plate.Part()};
            for (const auto& step : std::views::take(steps, count)) step(placing);
            if (itsDocument == ItsDocument::IsClosed) {
                // Expected at count 0 too: beginning the placement is enough to hold the
                // template's document open.
                EXPECT_THAT(close(), testing::HasSubstr("a placement of its template Boss is under way"));
            }
            if (resets) {
                EXPECT_EQ(placing->Reset(), Ok);
            } else {
                // Releases the placement without an explicit `Reset`, so the release itself has to
                // do the whole cleaning up.
                placing.object = nullptr;
            }
            if (itsDocument == ItsDocument::IsClosed) {
                // The refusal must end with the placement itself. The `Instantiation` object is
                // still in scope here, so closing may not depend on its destructor.
                EXPECT_EQ(close(), "no error");
            }
            // Stops at the first difference, because the next rounds work on the same plate and
            // would all report the same leftover.
            ASSERT_EQ(SnapshotOf(plate.Document()), before);
            EXPECT_EQ(QORIPrtPart_var(plate.Part())->GetCurrentFeature(), current);
            EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
            EXPECT_TRUE(IsConsistent(plate.Document()));
        }
    }
    // Compares the saved and reopened document as well, so that a leftover which shows only after
    // loading is also found.
    const QORPartModeller reopened{folder.Reopen(plate.Document())};
    EXPECT_EQ(SnapshotOf(reopened.Document()), before);
    EXPECT_NEAR(reopened.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
}

QORIUdfFeature_var BossCopyTemplate() { return BossTemplate(BossModel{BossModel::On::Face}); }
QORIUdfFeature_var BossUserFeature() { return BossFeature(BossModel{BossModel::On::Face}); }
QORIUdfFeature_var BossOfTheNewerKind() {
    const QORIUdfFeature_var boss = BossFeature(BossModel{BossModel::On::Face});
    QORIUdfFeatureUser_var(boss)->SetType(OwnFeatureTypes::kSolid);
    return boss;
}

TEST(Reset, UndoesEveryStepOfACopy) { ExpectEveryStepIsUndone(BossCopyTemplate); }

TEST(Reset, UndoesEveryStepOfAUserFeature) { ExpectEveryStepIsUndone(BossUserFeature); }

TEST(Reset, UndoesEveryStepOfAUserFeatureOfTheNewerKind) {
    // Has to be in force during the whole call, since `BossOfTheNewerKind` runs inside the helper
    // and not before it.
    const QORLevelFlagOverride newer{QORUdfLevelManager::NEW_USERFEATURE, true};
    ExpectEveryStepIsUndone(BossOfTheNewerKind);
}

TEST(Reset, TakesBackACopyWhoseSourceWasDeletedOnTheWay) {
    const Plate plate;
    const auto centre = plate.PointAt(30, 30);
    const std::string before = SnapshotOf(plate.Document());
    for (const bool resets : {true, false}) {
        SCOPED_TRACE(resets ? "reset" : "dropped");
        // Made anew in each round because the round removes the formula of this model.
        const BossModel model{BossModel::On::Face};
        Instantiation placing{BossTemplate(model), plate.Part()};
        EXPECT_EQ(placing.SetInput("Support", plate.TopFace()), Ok);
        EXPECT_EQ(placing.SetInput("Centre", centre), Ok);
        EXPECT_EQ(placing.Instantiate(), Ok);
        // From here the copy's source lacks its formula, so taking the copy back cannot rely on
        // finding the source as it was when the copy was made.
        model.boss.formula->Remove();
        if (resets) {
            EXPECT_EQ(placing->Reset(), Ok);
        } else {
            placing.object = nullptr;
        }
        EXPECT_EQ(SnapshotOf(plate.Document()), before);
        EXPECT_TRUE(IsConsistent(plate.Document()));
    }
}

TEST(Reset, ATemplateDeletedDuringItsPlacementTakesThePlacementWithIt) {
    // Keeps the newer kind switched off, so both factories are tried in the older way.
    const QORLevelFlagOverride newer{QORUdfLevelManager::NEW_USERFEATURE, false};
    const Plate plate;
    const auto centre = plate.PointAt(30, 30);
    const std::string before = SnapshotOf(plate.Document());
    for (const auto& makeBoss : {BossCopyTemplate, BossUserFeature}) {
        const auto boss = makeBoss();
        Instantiation placing{boss, plate.Part()};
        EXPECT_EQ(placing.SetInput("Support", plate.TopFace()), Ok);
        EXPECT_EQ(placing.SetInput("Centre", centre), Ok);
        EXPECT_EQ(placing.Instantiate(), Ok);
        QORISpecObject_var(boss)->Remove();
        // The handle reads null from then on; dropping it takes back what the placement made.
        EXPECT_FALSE(placing.object);
        placing.object = nullptr;
        EXPECT_EQ(SnapshotOf(plate.Document()), before);
        EXPECT_TRUE(IsConsistent(plate.Document()));
    }
}

/// A placement that has only its end left, and the document that it changes as it was before.
struct ReadyToEnd {
    // Declared first and therefore destroyed last: the placement goes before the models that it
    // was made from. The `void` pointer lets one struct keep either kind of model alive.
    std::shared_ptr<const void> models;
    QORDocument_var document;
    std::string before;
    Instantiation placing;
};

ReadyToEnd ChainSetAsATool() {
    auto models = std::make_shared<const std::pair<Chain, ChainSite>>();
    const auto& [chain, site] = *models;
    // Taken before `Begin`, so that it holds nothing of the placement.
    std::string before = SnapshotOf(site.Document());
    Instantiation placing = site.Begin(chain.set);
    EXPECT_EQ(placing.Instantiate(), Ok);
    return {models, site.Document(), std::move(before), std::move(placing)};
}

ReadyToEnd FormulaOfAProduct() {
    auto sum = std::make_shared<const SumModel>();
    const QORISpecObject_var target = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    // Added before the snapshot, because the parameter belongs to the target and has to survive a
    // `Reset`.
    const auto span = SumModel::AddParameter(target, "Span", 100);
    std::string before = SnapshotOf(QORDocumentOf(target));
    Instantiation placing{sum->reference, target};
    EXPECT_EQ(placing.SetInput("Width", span), Ok);
    EXPECT_EQ(placing.Instantiate(), Ok);
    return {sum, QORDocumentOf(target), std::move(before), std::move(placing)};
}

TEST(Reset, TakesBackAPlacementWhoseEndFailedAtItsLastAllocation) {
    using Ready = ReadyToEnd (*)();
    for (const auto& [kind, ready] :
         {std::pair<const char*, Ready>{"tool", ChainSetAsATool}, {"generic template", FormulaOfAProduct}}) {
        SCOPED_TRACE(kind);
        std::string whole;
        // Counts the allocations of `EndInstantiate` alone, as `ready()` runs outside
        // `AllocationsOf`. A placement can be ended once, so each call of the lambda prepares its
        // own, and `whole` keeps the finished document for comparison.
        const std::int64_t count = SteadyAllocations([&] {
            const ReadyToEnd placement = ready();
            const std::int64_t counted = AllocationsOf([&] { EXPECT_EQ(placement.placing->EndInstantiate(), Ok); });
            whole = SnapshotOf(placement.document);
            return counted;
        });
        // By then the copies are made, placed and freed from their sources.
        const ReadyToEnd placement = ready();
        // Starts as `Fail`, so a call that is broken off before it returns is not taken for a
        // success.
        QORResult ended = Fail;
        // Two results are accepted: the end ran and left the same document as an undisturbed one,
        // or it failed and `Reset` restores the document from before. Anything half finished
        // matches neither snapshot.
        if (FailingAllocation(count, [&] { ended = placement.placing->EndInstantiate(); }) == Outcome::Ran &&
            Succeeded(ended)) {
            EXPECT_EQ(SnapshotOf(placement.document), whole);
        } else {
            EXPECT_EQ(placement.placing->Reset(), Ok);
            EXPECT_EQ(SnapshotOf(placement.document), placement.before);
        }
        EXPECT_TRUE(IsConsistent(placement.document));
    }
}

TEST(Reset, UndoesEveryStepWhenTheTemplatesDocumentIsClosedOnTheWay) {
    ExpectEveryStepIsUndone(BossCopyTemplate, ItsDocument::IsClosed);
    ExpectEveryStepIsUndone(BossUserFeature, ItsDocument::IsClosed);
    // Declared after the first two calls, so that those run at the level that is set by default.
    const QORLevelFlagOverride newer{QORUdfLevelManager::NEW_USERFEATURE, true};
    ExpectEveryStepIsUndone(BossOfTheNewerKind, ItsDocument::IsClosed);
}

}  // namespace
