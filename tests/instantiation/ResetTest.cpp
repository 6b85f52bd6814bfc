#include "instantiation/Instantiation.h"
#include "own_feature/OwnFeatureTypes.h"
#include "runtime/QORLevelFlags.h"
#include "support/Snapshot.h"
#include "templates/QORIUdfFeatureUser.h"

namespace {

using enum QORResult;

/// Stops a placement after each of its steps, by `Reset` and by dropping the last handle.
void ExpectEveryStepIsUndone(const QORIUdfFeature_var& boss) {
    const Plate plate;
    const auto centre = plate.PointAt(30, 30);
    const auto size = plate.AddParameter("Size", 5.0);
    const Boss later{plate, plate.TopPlane(), plate.PointAt(70, 70)};
    const auto current = QORIPrtPart_var(plate.Part())->GetCurrentFeature();
    const std::string before = SnapshotOf(plate.Document());

    using Placing = const Instantiation&;
    const std::vector<std::function<void(Placing)>> steps{
        [&](Placing placing) {
            EXPECT_EQ(placing->SetDestinationPathOfInsertion(QORPathOf(plate.pad), kInsertAfter), Ok);
        },
        [&](Placing placing) { EXPECT_EQ(placing.SetInput("Support", plate.TopFace()), Ok); },
        [&](Placing placing) { EXPECT_EQ(placing.SetInput("Centre", centre), Ok); },
        [&](Placing placing) {
            plate.AddFormula(placing.Parameter("Height"), 7, {{1, size}});
        },
        [&](Placing placing) { EXPECT_EQ(placing.Instantiate(), Ok); },
        [&](Placing placing) {
            placing->OnPreview();
            EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8) + Boss::Volume(12), 1e-6);
        }};
    for (std::ptrdiff_t count = 0; count <= std::ssize(steps); ++count) {
        for (const bool resets : {true, false}) {
            SCOPED_TRACE(testing::Message() << count << (resets ? " steps, reset" : " steps, dropped"));
            Instantiation placing{boss, plate.Part()};
            for (const auto& step : std::views::take(steps, count)) step(placing);
            if (resets) {
                EXPECT_EQ(placing->Reset(), Ok);
            } else {
                placing.object = nullptr;
            }
            ASSERT_EQ(SnapshotOf(plate.Document()), before);
            EXPECT_EQ(QORIPrtPart_var(plate.Part())->GetCurrentFeature(), current);
            EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
            EXPECT_TRUE(IsConsistent(plate.Document()));
        }
    }
}

TEST(Reset, UndoesEveryStepOfACopy) { ExpectEveryStepIsUndone(BossTemplate(BossModel{BossModel::On::Face})); }

TEST(Reset, UndoesEveryStepOfAUserFeature) { ExpectEveryStepIsUndone(BossFeature(BossModel{BossModel::On::Face})); }

TEST(Reset, UndoesEveryStepOfAUserFeatureOfTheNewerKind) {
    const QORLevelFlagOverride newer{QORUdfLevelManager::NEW_USERFEATURE, true};
    const QORIUdfFeature_var boss = BossFeature(BossModel{BossModel::On::Face});
    QORIUdfFeatureUser_var(boss)->SetType(OwnFeatureTypes::kSolid);
    ExpectEveryStepIsUndone(boss);
}

}  // namespace
