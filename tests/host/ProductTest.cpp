/*
 * Checks product structures: the path from a root down to a face, the opening of an assembly with
 * its parts, and the undoing of a component whose creation fails. Components are added through the
 * product interface of a document's root, and each instance leads to a reference product that can
 * be shared. The last test first counts the feature creations that one new component needs, then
 * repeats the work with a failure at each of them in turn.
 */
#include "product/QORIProduct.h"
#include "runtime/QORFaultSwitch.h"
#include "support/Checks.h"
#include "support/SampleModels.h"
#include "view/QORPathElement.h"

namespace {

TEST(Product, APathLeadsFromTheRootThroughInstancesToAFace) {
    const Plate plate;
    PrdGiveDocRootProduct(plate.Document())->SetPartNumber("Base");
    const auto root = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    const auto group = QORIAProducts_var(root)->AddNewComponent("Product", "Group");
    QORIAProducts_var(group)->AddComponent(PrdGiveDocRootProduct(plate.Document()));
    const auto second = QORIAProducts_var(group)->AddComponent(PrdGiveDocRootProduct(plate.Document()));
    // The group already hangs below the root, so adding the root to it would close a cycle.
    EXPECT_THROW(QORIAProducts_var(group)->AddComponent(root), QORError);

    // The path is built from the outside in: the group's path is extended by the second instance,
    // and that one by the face.
    const auto path = QORIBuildPath_var(plate.TopFace())
                          ->ExtractPathElement(QORIBuildPath_var(second)->ExtractPathElement(QORPathOf(group)));
    // Each instance is followed by the product it refers to; the number in Base.2 tells the second
    // instance from the first.
    EXPECT_THAT(NamesOf(path.FromRoot()),
                testing::ElementsAre("Product1", "Group.1", "Group", "Base.2", "Base", "PartBody", "Plate", ""));
    EXPECT_EQ(path.FindElement<QORIProductInSession>()->GetShapeRep(), plate.Part());
    EXPECT_TRUE(QORPrdIsAProductFromQORPart(second) && !QORPrdIsAProductFromQORPart(group));
}

TEST(Product, AnAssemblyOpensItsPartsAndAnUnsavedPartGoesWithItsInstance) {
    const TemporaryFolder folder;
    const auto assembly = QORDocumentServices::New(kProductDocument);
    const QORIAProducts_var components = PrdGiveDocRootProduct(assembly);
    const auto kept = components->AddNewComponent("Part", "Kept");
    const auto dropped = components->AddNewComponent("Part", {});
    const auto droppedDocument = QORDocumentOf(dropped->GetReferenceProduct());
    EXPECT_EQ(components->Remove(dropped), QORResult::Ok);
    // The handle turns null because removing the instance closed its unsaved document.
    EXPECT_FALSE(droppedDocument);

    QORDocumentServices::SaveAs(QORDocumentOf(kept->GetReferenceProduct()), folder / "kept");
    QORDocumentServices::SaveAs(assembly, folder / "assembly");
    // With nothing left open, the assembly has to bring in its part from disk.
    QORDocumentServices::CloseAll();
    const auto children = PrdGiveDocRootProduct(QORDocumentServices::Open(folder / "assembly"))->GetChildren();
    ASSERT_EQ(children.Size(), 1);
    EXPECT_EQ(children[1]->GetPartNumber(), "Kept");
}

TEST(Product, ANewComponentThatCannotBeMadeLeavesNoDocumentBehind) {
    const auto assembly = QORDocumentServices::New(kProductDocument);
    const QORIAProducts_var components = PrdGiveDocRootProduct(assembly);
    int creations = 0;
    {
        // With 0 no creation fails; the switch just counts them.
        const QORFaultOverride counting{QORFaultSite::FeatureCreation, 0};
        components->AddNewComponent("Part", "Counted");
        creations = counting.Count();
    }
    // Taken after the counting run, whose component stays in the assembly.
    const int documents = QORDocumentServices::ListDocuments().Size();
    const int children = QORIProduct_var(components)->GetChildren().Size();
    for (int failing = 1; failing <= creations; ++failing) {
        SCOPED_TRACE(failing);
        const QORFaultOverride fault{QORFaultSite::FeatureCreation, failing};
        // The error itself does not matter here, only that both counts stay the same, which also
        // gives the next round the same start.
        QORTry([&] { components->AddNewComponent("Part", "Failing"); });
        EXPECT_EQ(QORDocumentServices::ListDocuments().Size(), documents);
        EXPECT_EQ(QORIProduct_var(components)->GetChildren().Size(), children);
    }
}

}  // namespace
