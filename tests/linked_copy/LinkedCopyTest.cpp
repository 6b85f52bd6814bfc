#include "mechanical/QORICutAndPastable.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"

namespace {

bool CanBeDeleted(const QORICCPable_var& instance) {
    QORUnicodeString message;
    return instance->CanBeDeleted({instance}, message);
}

QORListValQORISpecObject_var CopiesOf(const QORIUdfClonsetInstance_var& instance) {
    QOROptionalObjects copies;
    EXPECT_EQ(instance->GetCopiedComponents(copies), QORResult::Ok);
    return QOROrEmpty(copies);
}

TEST(LinkedCopy, TheChainTakesItsInputsOneByOne) {
    const QORPartModeller part;
    const auto start = part.AddPoint({0, 512, 0}), end = part.AddPoint({0, 0, 0});
    const auto instance = LinkedCopyOf(ChainTemplate(), part);
    ASSERT_EQ(instance->Init(), QORResult::Ok);

    for (const auto& [role, point] : {std::pair{"Start", start}, {"End", end}}) {
        QORBaseUnknown_var input;
        EXPECT_EQ(instance->GetInput(role, input), QORResult::Fail);
        EXPECT_FALSE(CanBeDeleted(instance));
        EXPECT_EQ(instance->SetNewInput(role, QORPathOf(point)), QORResult::Ok);
        EXPECT_EQ(instance->GetInput(role, input), QORResult::Ok);
        EXPECT_EQ(input, point);
    }
    EXPECT_TRUE(CanBeDeleted(instance));
    EXPECT_THAT(PositionOf(CopiesOf(instance).Last()), IsAt(0, 0.5, 0));
    EXPECT_TRUE(IsConsistent(part.Document()));
}

TEST(LinkedCopy, TheBossAddsItsVolumeOnceItHasItsInputs) {
    for (const auto on : {BossModel::On::Plane, BossModel::On::Face}) {
        const Plate plate;
        const QORBaseUnknown_var top = plate.TopFace(), centre = plate.PointAt(30, 30);
        const auto instance = LinkedCopyOf(BossTemplate(BossModel{on}), plate);
        instance->Init();
        EXPECT_FALSE(CanBeDeleted(instance));
        EXPECT_EQ(instance->SetNewInput("Support", QORPathOf(top)), QORResult::Ok);
        EXPECT_EQ(instance->SetNewInput("Centre", QORPathOf(centre)), QORResult::Ok);
        EXPECT_TRUE(CanBeDeleted(instance));
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);

        QORBaseUnknown_var height;
        instance->GetParameter("Height", height);
        QORICkeParm_var(height)->Valuate(12.0);
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(12), 1e-6);
        EXPECT_TRUE(IsConsistent(plate.Document()));
    }
}

}  // namespace
