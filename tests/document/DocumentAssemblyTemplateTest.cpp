#include "WZMUtilities/QORDocTemplateServices.h"
#include "document/QORDocumentLinks.h"
#include "product/QORIDrawing.h"
#include "product/QORIPrdObjectPublisher.h"
#include "support/Checks.h"
#include "support/DocumentTemplates.h"
#include "templates/QORIUdfFactory.h"

namespace {

using Services = QORDocTemplateServices;

/// An assembly of a part "Base", whose block stands on a point imported from a published "Anchor", and a part "Cover";
/// a constraint between them, the publication "Mount" of the cover's point, and a drawing of the base.
TEST(AssemblyTemplate, ItsCopiesPointAtEachOtherAndNeverAtTheOriginals) {
    const TemporaryFolder folder;
    {
        const QORPartModeller skeleton;
        const QORPartModeller base;
        const QORPartModeller cover;
        const auto anchor = skeleton.AddPoint({0, 0, 0});
        QORIPrdObjectPublisher_var(PrdGiveDocRootProduct(skeleton.Document()))->Publish("Anchor", anchor);
        base.AddPad(base.AddRectangle(base.OriginPlane(), base.AddImport(QORPathOf(anchor)), 40, 20), 10);
        const auto mount = cover.AddPoint({5, 5, 5});
        const QORDocument_var product = QORDocumentServices::New(kProductDocument);
        const QORIProduct_var root = PrdGiveDocRootProduct(product);
        const QORIAProducts_var components = root;
        components->AddComponent(PrdGiveDocRootProduct(base.Document()));
        components->AddComponent(PrdGiveDocRootProduct(cover.Document()));
        QORIBloc_var(root)->AddConstraint({base.MainBody(), mount});
        QORIPrdObjectPublisher_var(root)->Publish("Mount", mount);
        const QORDocument_var drawing = QORDocumentServices::New(kDrawingDocument);
        QORIDrawing_var(drawing->GetRoots()[1])->AddSubject(base.Part());

        const QORIDocumentTemplate_var definition =
            QORIUdfFactory_var(product->GetMainContainer())->CreateDocumentTemplate(true);
        int inputCount = 0;
        definition->FindAutomaticInputs(inputCount);
        ASSERT_EQ(inputCount, 1);
        QORDocumentServices::SaveAs(skeleton.Document(), folder / "Skeleton.QORPart");
        QORDocumentServices::SaveAs(base.Document(), folder / "Base.QORPart");
        QORDocumentServices::SaveAs(cover.Document(), folder / "Cover.QORPart");
        QORDocumentServices::SaveAs(drawing, folder / "Base.QORDrawing");
        definition->SetExternalDocuments({QORDocId{*drawing}});
        QORDocumentServices::SaveAs(product, folder / "Unit.QORProduct");
        QORDocumentServices::CloseAll();
    }

    const BracketAssembly assembly;
    const auto anchor = assembly.Publish("Anchor", {100, 50, 0});
    const QORDocument_var original = QORDocumentServices::Open(folder / "Unit.QORProduct");
    DocumentSteps steps{Given(QORIUdfFactory_var(original->GetMainContainer())->ListDocumentTemplates())[1]};
    ASSERT_EQ(steps.Pick(assembly.assembly), QORResult::Ok) << steps.Message();
    ASSERT_EQ(steps.instantiate->UseIdenticalName(steps.path.GetLeaf()), QORResult::Ok);
    ASSERT_NE(steps.instantiate->GetNewInput(1), nullptr);
    ASSERT_EQ(steps.Finish(), QORResult::Ok);

    const auto placed = assembly.Placed();
    ASSERT_EQ(placed.Size(), 1);
    const QORIProduct_var unit = placed[1]->GetReferenceProduct();
    QORListPtrQORDocument renewed{QORDocumentOf(unit)};
    for (const auto& component : unit->GetChildren()) renewed.Append(QORDocumentOf(component->GetReferenceProduct()));
    ASSERT_EQ(renewed.Size(), 3);
    const QORListPtrQORDocument originals{QORDocumentServices::Open(folder / "Unit.QORProduct"),
                                          QORDocumentServices::Open(folder / "Base.QORPart"),
                                          QORDocumentServices::Open(folder / "Cover.QORPart")};
    for (const auto& document : renewed) EXPECT_FALSE(originals.Contains(document));

    const auto constraints = QORIBloc_var(unit)->ListConstraints();
    ASSERT_EQ(constraints.Size(), 1);
    for (const auto& connector : constraints[1]->ListConnectors())
        EXPECT_TRUE(renewed.Contains(QORDocumentOf(connector->GetPointedElement())));
    const QORIPrdPublication_var mount = QORIPrdObjectPublisher_var(unit)->FindPublication("Mount");
    ASSERT_NE(mount, nullptr);
    const QORIConnector_var published = mount->GetObject();
    const QORISpecObject_var mountPoint = published ? published->GetPointedElement() : mount->GetObject();
    EXPECT_EQ(QORDocumentOf(mountPoint), renewed[3]);

    const auto drawings = std::ranges::count_if(QORDocumentServices::ListDocuments(), [&](const auto& document) {
        if (!document.IsAKindOf(kDrawingDocument)) return false;
        const auto subjects = QORIDrawing_var(document->GetRoots()[1])->ListSubjects();
        EXPECT_EQ(subjects.Size(), 1);
        return !subjects.IsEmpty() && QORDocumentOf(subjects[1]) == renewed[2];
    });
    EXPECT_EQ(drawings, 1);
    EXPECT_THAT(BracketAssembly::CentreOf(unit->GetChildren()[1]), IsAt(100, 50, 5));
}

}  // namespace
