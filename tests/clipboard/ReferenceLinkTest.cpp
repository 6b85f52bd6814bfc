/*
 * Follows the link from a placed user feature back to its reference: whether it is up to date,
 * where it leads, what breaking it does and how it survives saving. PlaceBoss makes the instances
 * and StatusOf reads their state through QORISynchronize. Editing the reference changes the status
 * of earlier instances but not their geometry, and breaking the link leaves the geometry too. The
 * link is made at placement, so the level flag matters at that moment.
 */
#include "document/QORIExternalLink.h"
#include "runtime/QORLevelFlags.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORTemplatePlacement.h"

namespace {

using enum QORSynchronizationStatus;

// The x coordinate lets a second boss stand elsewhere on the same plate, so that the volumes
// simply add up. The name Placed is also what a test looks for after reopening the document.
QORISpecObject_var PlaceBoss(const QORIUdfFeature_var& reference, const Plate& plate, double x = 30) {
    const auto support = plate.TopPlane();
    const auto centre = plate.PointAt(x, 30);
    return QORTemplatePlacement{reference, plate.Part()}
        .SetInput("Support", support)
        .SetInput("Centre", centre)
        .Finish("Placed")
        .Last();
}

// Also checks that Synchronize agrees with the status: it fails without a link and succeeds
// otherwise, even when the instance is out of date. Each call thus synchronises once, which the
// tests use to show that the status stays as it was.
QORSynchronizationStatus StatusOf(const QORISynchronize_var& instance) {
    QORSynchronizationStatus status{};
    EXPECT_EQ(instance->GetStatus(status), QORResult::Ok);
    EXPECT_EQ(instance->Synchronize(), status == NoLink ? QORResult::Fail : QORResult::Ok);
    return status;
}

TEST(ReferenceLink, AnEditLeavesEarlierInstancesAsTheyAreButOutOfDate) {
    const BossModel model;
    const auto reference = BossFeature(model);
    const Plate plate;
    const auto earlier = PlaceBoss(reference, plate);
    EXPECT_EQ(StatusOf(earlier), UpToDate);

    model.boss.Height()->Valuate(12.0);
    // Instances placed before the edit fall out of date, while the one placed after it takes the
    // height of 12.
    Edit(reference);
    const auto later = PlaceBoss(reference, plate, 60);
    EXPECT_EQ(StatusOf(earlier), OutOfDate);
    EXPECT_EQ(StatusOf(earlier), OutOfDate) << "synchronising only compares";
    EXPECT_EQ(StatusOf(later), UpToDate);
    // The earlier boss still counts with its height of 8 and the later one with 12, so no instance
    // was rebuilt.
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8) + Boss::Volume(12), 1e-6);

    std::uint64_t own = 0;
    std::uint64_t linked = 0;
    EXPECT_EQ(QORISynchronize_var(earlier)->GetOwnTimeStamp(own), QORResult::Ok);
    EXPECT_EQ(QORISynchronize_var(earlier)->GetLinkedTimeStamp(linked), QORResult::Ok);
    EXPECT_LT(own, linked);
}

TEST(ReferenceLink, LeadsToTheReferenceUntilItIsBroken) {
    const auto reference = BossFeature();
    const Plate plate;
    const auto instance = PlaceBoss(reference, plate);
    const QORIExternalLink_var link = instance;
    const QORIBreak_var breakable = instance;

    QORUnicodeString name;
    QORBaseUnknown_var linked;
    QORBytes identifier;
    QORIUdfFeature_var found;
    link->GetLinkName(name);
    EXPECT_EQ(name, "UDF Reference");
    // LoadedOnly is enough here because the reference is still open. After the break even Load
    // finds nothing.
    EXPECT_EQ(link->GetLinkedObject(linked, QORLinkAccess::LoadedOnly), QORResult::Ok);
    EXPECT_EQ(linked, reference);
    EXPECT_EQ(link->GetLinkedIdentifier(identifier), QORResult::Ok);
    EXPECT_EQ(QORIUdfFeatureUserEdit_var(instance)->GetReference(found), QORResult::Ok);
    EXPECT_EQ(found, reference);
    // The opposite direction is refused even while the link is intact.
    EXPECT_EQ(link->GetPointingObject(linked), QORResult::Fail);
    EXPECT_EQ(breakable->GetBreakStatus(), QORIBreak::Status::Linked);

    EXPECT_EQ(breakable->Break(), QORResult::Ok);
    EXPECT_EQ(breakable->GetBreakStatus(), QORIBreak::Status::Broken);
    EXPECT_EQ(StatusOf(instance), NoLink);
    EXPECT_EQ(link->GetLinkedObject(linked, QORLinkAccess::Load), QORResult::Fail);
    EXPECT_EQ(link->GetLinkedIdentifier(identifier), QORResult::Fail);
    EXPECT_EQ(QORIUdfFeatureUserEdit_var(instance)->GetReference(found), QORResult::Fail);
    EXPECT_NEAR(plate.Volume(), Plate::kVolume + Boss::Volume(8), 1e-6);
    EXPECT_TRUE(IsConsistent(plate.Document()));
}

TEST(ReferenceLink, IsFollowedIntoTheSavedTemplateWhileThatExists) {
    for (const bool templateIsGone : {false, true}) {
        SCOPED_TRACE(templateIsGone);
        const TemporaryFolder folder;
        const auto reference = BossFeature();
        const auto library = QORDocumentOf(reference);
        const Plate plate;
        PlaceBoss(reference, plate);
        // The edit comes after the placement, so that a link which is followed successfully
        // reports OutOfDate, distinct from both NoLink and a fresh instance.
        Edit(reference);
        QORDocumentServices::SaveAs(library, folder / "boss.QORPart");
        QORDocumentServices::SaveAs(plate.Document(), folder / "plate.QORPart");
        // Both documents are closed, so the reopened plate has to find the template through its
        // file, which in the second turn is removed first.
        QORDocumentServices::Close(plate.Document());
        QORDocumentServices::Close(library);
        if (templateIsGone) std::filesystem::remove(folder / "boss.QORPart");

        const auto instance = QORPartModeller{QORDocumentServices::Open(folder / "plate.QORPart")}.Find("Placed");
        // The break status tells whether the link was cut, not whether it can be followed. It
        // stays Linked without the file, and only the synchronisation status becomes NoLink.
        EXPECT_EQ(QORIBreak_var(instance)->GetBreakStatus(), QORIBreak::Status::Linked);
        EXPECT_EQ(StatusOf(instance), templateIsGone ? NoLink : OutOfDate);
    }
}

TEST(ReferenceLink, IsNeitherMadeNorOfferedBelowItsLevel) {
    const Plate plate;
    QORISpecObject_var instance;
    {
        const QORLevelFlagOverride level{QORUdfLevelManager::USERFEATURE_LINK_REFERENCE, false};
        instance = PlaceBoss(BossFeature(), plate);
        EXPECT_FALSE(instance.Answers<QORIExternalLink>());
        EXPECT_FALSE(instance.Answers<QORISynchronize>());
    }
    // The flag has its former value again, but an instance placed without a link does not gain
    // one. NeverLinked sets it apart from Broken, and there is nothing for Break to cut.
    EXPECT_EQ(QORIBreak_var(instance)->GetBreakStatus(), QORIBreak::Status::NeverLinked);
    EXPECT_EQ(QORIBreak_var(instance)->Break(), QORResult::Fail);
    EXPECT_EQ(StatusOf(instance), NoLink);
}

}  // namespace
