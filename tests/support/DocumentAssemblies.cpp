/*
 * Builds a bracket part saved as a document template, and an assembly with a frame part to place
 * it in. The template is modelled, defined and saved by its constructor, and Open reads it back
 * from the file. Points published on the frame become picks once PathTo has led to them from the
 * root product, and after a placement Placed and CentreOf read the outcome from the assembly.
 */
#include "support/DocumentAssemblies.h"

#include "WZMUtilities/QORDocTemplateServices.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "product/QORIPrdObjectPublisher.h"
#include "templates/QORIUdfFactory.h"

namespace {

QORIPrdObjectPublisher_var PublisherOf(const QORPartModeller& part) { return PrdGiveDocRootProduct(part.Document()); }

}  // namespace

BracketTemplate::BracketTemplate() : file{folder / "Bracket.QORPart"} {
    const QORPartModeller skeleton, bracket;
    const auto anchor = skeleton.AddPoint({0, 0, 0});
    PublisherOf(skeleton)->Publish("Anchor", anchor);
    PrdGiveDocRootProduct(bracket.Document())->SetPartNumber("Bracket");
    // The rectangle is centred on the imported point and padded upwards: with the anchor at the
    // origin the block spans -20 to 20, -10 to 10 and 0 to 10, so its centre is (0, 0, 5).
    bracket.AddPad(bracket.AddRectangle(bracket.OriginPlane(), bracket.AddImport(QORPathOf(anchor)), 40, 20), 10);

    const QORIDocumentTemplate_var definition = QORIUdfFactory_var(bracket.Container())->CreateDocumentTemplate(true);
    int inputCount = 0;
    definition->FindAutomaticInputs(inputCount);
    definition->SetAutoRenamePartNumbersSuffix("-X");
    QORDocumentServices::SaveAs(skeleton.Document(), folder / "Skeleton.QORPart");
    QORDocumentServices::SaveAs(bracket.Document(), file);
}

QORISpecObject_var BracketTemplate::Open() const {
    const QORIUdfFactory_var factory = QORDocumentServices::Open(file)->GetMainContainer();
    return factory->ListDocumentTemplates().value()[1];
}

FrameAssembly::FrameAssembly()
    : assembly{PrdGiveDocRootProduct(QORDocumentServices::New(kProductDocument))},
      frameComponent{QORIAProducts_var(assembly)->AddComponent(PrdGiveDocRootProduct(frame.Document()))} {
    // The new set becomes the current feature, so the points that Publish adds go into it.
    frame.AddSet(QORSetType::Unordered, "Anchors");
}

QORISpecObject_var FrameAssembly::Publish(const QORUnicodeString& name, QORMathPoint position) const {
    const auto point = frame.AddPoint(position);
    PublisherOf(frame)->Publish(name, point);
    return point;
}

QORPathElement FrameAssembly::PathTo(const QORBaseUnknown_var& object) const {
    return QORDocTemplateServices::BuildPathFromProductToObject(assembly, object);
}

QORList<QORIProduct_var> FrameAssembly::Placed() const {
    QORList<QORIProduct_var> placed = assembly->GetChildren();
    placed.RemoveIf([&](const QORIProduct_var& component) { return component == frameComponent; });
    return placed;
}

QORMathPoint FrameAssembly::CentreOf(const QORIProduct_var& component) {
    const QORIPrtPart_var part = QORDocTemplateServices::GetProductPart(component);
    QORISpecObject_var(part)->Update();
    return QORBodyOf(part->GetMainBody())->GetCentre();
}

// Numbers start at 1, which leaves 0 free for a role that is not found. Absent roles count as an
// empty list, so the loop ends before they are dereferenced.
int DocumentSteps::InputNumber(const QORUnicodeString& role) const {
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    instantiate->GetOldInputs(inputs, roles);
    for (int number = 1; number <= QOROrEmpty(roles).Size(); ++number) {
        if ((*roles)[number] == role) return number;
    }
    return 0;
}
