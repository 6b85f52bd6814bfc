/*
 * Puts the edit of a user feature, and the check and clean of one with a spoilt role table,
 * through ExpectWholeOrNotBegun. Each test only hands over how to make a model, run the operation
 * and check it; the sweep itself is run there.
 */
#include "build/PlacedFeatures.h"
#include "robustness/AllocationTrial.h"

namespace {

TEST(AllocationTrial, EditOfAUserFeatureIsWholeOrNotBegun) {
    // Made anew by each make, so that run and check work on the model of the current n.
    std::shared_ptr<BossModel> model;
    QORIUdfFeature_var reference;
    ExpectWholeOrNotBegun(
        {.make =
             [&] {
                 model = std::make_shared<BossModel>();
                 reference = BossFeature(*model);
                 return model->plate.Document();
             },
         .run = [&] { Edit(reference); },
         .check =
             [&] {
                 EXPECT_EQ(QOROrEmpty(PresentedRolesOf(reference)), (QORListValQORUnicodeString{"Support", "Centre"}));
                 EXPECT_EQ(PublishedRolesOf(reference), QORListValQORUnicodeString{"Height"});
                 const Plate plate;
                 PlaceBoss(reference, plate);
                 EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), kTolerance);
                 // The check closes what it opened.
                 QORDocumentServices::Close(plate.Document());
             }});
}

TEST(AllocationTrial, CheckAndCleanOfAUserFeatureIsWholeOrNotBegun) {
    const struct {
        const char* damage;
        void (*apply)(const QORSpecAttribute& table);
    } cases[] = {
        {"an entry twice", [](const QORSpecAttribute& table) { table.SetString(table.GetString(1)); }},
        {"an entry of no attribute", [](const QORSpecAttribute& table) { table.SetString("UdfInputSpec7-0#1"); }},
    };
    // Each damage gets a sweep of its own.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.damage);
        ExpectWholeOrNotBegun(CheckAndClean(test.apply));
    }
}

}  // namespace
