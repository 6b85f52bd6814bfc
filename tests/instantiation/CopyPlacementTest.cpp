#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "templates/QORTemplatePlacement.h"

namespace {

TEST(CopyPlacement, TheBossAddsItsVolumeWhereverItGoesAndItsFormulaDrivesItsOwnPocket) {
    for (const auto definedOn : {BossModel::On::Plane, BossModel::On::Face}) {
        const auto boss = BossTemplate(BossModel{definedOn});
        const Plate plate;
        const auto atEnd = QORTemplatePlacement{boss, plate.Part()}
                               .SetInput("Support", plate.TopPlane())
                               .SetInput("Centre", plate.PointAt(30, 30))
                               .Finish();
        const auto inMiddle = QORTemplatePlacement{boss, plate.pad}
                                  .SetInput("Support", plate.TopFace())
                                  .SetInput("Centre", plate.PointAt(70, 30))
                                  .SetParameter("Height", 12)
                                  .Finish();
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8) + Boss::Volume(12), 1e-6);
        EXPECT_TRUE(atEnd[2]->DependsOn(inMiddle[4]));

        QORCke_GetParm(atEnd[2], "Height")->Valuate(16);
        EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(16) + Boss::Volume(12), 1e-6);
        EXPECT_TRUE(IsConsistent(plate.Document()));
    }
}

}  // namespace
