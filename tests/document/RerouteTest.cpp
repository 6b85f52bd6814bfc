#include "WZMUtilities/QORDocTemplateServices.h"
#include "mechanical/QORPartModeller.h"
#include "product/QORIPrdObjectPublisher.h"
#include "support/Checks.h"
#include "support/SampleModels.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORTemplatePlacement.h"

namespace {

using Services = QORDocTemplateServices;

QORIPrdObjectPublisher_var PublisherOf(const QORDocument_var& document) { return PrdGiveDocRootProduct(document); }

QORISpecObject_var ImportIn(const QORIPrtPart_var& part) {
    for (const auto& feature : QORISpecObject_var(part)->ListTree()) {
        if (feature.Answers<QORIBreak>()) return feature;
    }
    return nullptr;
}

/// The element of a publication, through its connector when it has one.
QORISpecObject_var Published(const QORIPrdPublication_var& publication) {
    const auto object = publication ? publication->GetObject() : nullptr;
    const QORIConnector_var connector = object;
    return connector ? connector->GetPointedElement() : object;
}

/// Saves a document template of `root`'s document, whose inputs are found automatically, and answers how to open it.
std::function<QORISpecObject_var()> SaveTemplate(const QORDocument_var& root, const TemporaryFolder& folder) {
    QORIUdfFactory_var(root->GetMainContainer())->CreateDocumentTemplate(true);
    int inputs = 0;
    QORIDocumentTemplate_var(QORIUdfFactory_var(root->GetMainContainer())->ListDocumentTemplates().value()[1])
        ->FindAutomaticInputs(inputs);
    EXPECT_EQ(inputs, 1);
    QORDocumentServices::SaveAll(root, folder.Path());
    const auto file = folder / root->GetName().Utf8();
    return [file] {
        const QORIUdfFactory_var factory = QORDocumentServices::Open(file)->GetMainContainer();
        return factory->ListDocumentTemplates().value()[1];
    };
}

/// Places a template in a new assembly on the point of a part "Frame", and answers the new component.
QORIProduct_var PlaceOnFramePoint(const QORISpecObject_var& reference, const QORPartModeller& frame) {
    const auto assembly = PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument));
    QORIAProducts_var(assembly)->AddComponent(PrdGiveDocRootProduct(frame.Document()));
    const auto point = frame.AddPoint({100, 50, 0});
    QORTemplatePlacement{reference, assembly}
        .SetInput("Anchor", Services::BuildPathFromProductToObject(assembly, point))
        .Finish();
    return assembly->GetChildren().Last();
}

/// A part that stands on a point of another part, and publishes that import itself under two names.
TEST(Reroute, APublicationOfThePartItselfFollowsTheReplacedInput) {
    const TemporaryFolder folder;
    const QORPartModeller skeleton;
    const QORPartModeller bracket;
    const auto anchor = skeleton.AddPoint({0, 0, 0});
    PublisherOf(skeleton.Document())->Publish("Anchor", anchor);
    const auto import = bracket.AddImport(QORPathOf(anchor));
    bracket.AddPad(bracket.AddRectangle(bracket.OriginPlane(), import, 40, 20), 10);
    PublisherOf(bracket.Document())->Publish("Pivot", import);
    PublisherOf(bracket.Document())->Publish("Origin", import);
    skeleton.Document()->Rename("Skeleton.QORPart");
    bracket.Document()->Rename("Bracket.QORPart");
    const auto open = SaveTemplate(bracket.Document(), folder);

    const QORPartModeller frame;
    const auto placed = PlaceOnFramePoint(open(), frame);
    const auto newImport = ImportIn(Services::GetProductPart(placed));
    ASSERT_TRUE(newImport);
    EXPECT_THAT(PositionOf(newImport), IsAt(100, 50, 0));
    const QORIPrdObjectPublisher_var publisher = placed->GetReferenceProduct();
    for (const char* name : {"Pivot", "Origin"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Published(publisher->FindPublication(name)), newImport);
    }
    EXPECT_TRUE(IsConsistent(QORDocumentOf(placed->GetReferenceProduct())));
}

/// An assembly of a bracket and a plate, held by a constraint and publishing the bracket's input.
TEST(Reroute, AConstraintAndAPublicationOfTheAssemblyFollowTheReplacedInput) {
    const TemporaryFolder folder;
    const QORPartModeller skeleton;
    const QORPartModeller bracket;
    const QORPartModeller plate;
    const auto anchor = skeleton.AddPoint({0, 0, 0});
    PublisherOf(skeleton.Document())->Publish("Anchor", anchor);
    const auto import = bracket.AddImport(QORPathOf(anchor));
    bracket.AddPad(bracket.AddRectangle(bracket.OriginPlane(), import, 40, 20), 10);
    const auto corner = plate.AddPoint({5, 5, 0});

    const auto kit = QORDocumentServices::New(kProductDocument);
    const QORIProduct_var kitProduct = PrdGiveDocRootProduct(kit);
    QORIAProducts_var(kitProduct)->AddComponent(PrdGiveDocRootProduct(bracket.Document()));
    QORIAProducts_var(kitProduct)->AddComponent(PrdGiveDocRootProduct(plate.Document()));
    QORIBloc_var(kitProduct)->AddConstraint({import, corner, import});
    PublisherOf(kit)->Publish("Pivot", import);
    skeleton.Document()->Rename("Skeleton.QORPart");
    bracket.Document()->Rename("Bracket.QORPart");
    plate.Document()->Rename("Plate.QORPart");
    kit->Rename("Kit.QORProduct");
    const auto open = SaveTemplate(kit, folder);

    const QORPartModeller frame;
    const QORIProduct_var newKit = PlaceOnFramePoint(open(), frame)->GetReferenceProduct();
    const auto parts = Services::GetAllParts(newKit).value();
    ASSERT_EQ(parts.Size(), 2);
    const auto newImport = ImportIn(parts[1]);
    ASSERT_TRUE(newImport);
    EXPECT_THAT(PositionOf(newImport), IsAt(100, 50, 0));

    const auto constraints = QORIBloc_var(newKit)->ListConstraints();
    ASSERT_EQ(constraints.Size(), 1);
    QORListValQORISpecObject_var held;
    for (const auto& connector : constraints[1]->ListConnectors()) held.Append(connector->GetPointedElement());
    EXPECT_EQ(held.Size(), 3);
    EXPECT_EQ(held[1], newImport);
    EXPECT_EQ(held[3], newImport);
    EXPECT_EQ(QORDocumentOf(held[2]), QORDocumentOf(parts[2]));
    EXPECT_EQ(Published(QORIPrdObjectPublisher_var(newKit)->FindPublication("Pivot")), newImport);
    EXPECT_TRUE(IsConsistent(QORDocumentOf(newKit)));
}

}  // namespace
