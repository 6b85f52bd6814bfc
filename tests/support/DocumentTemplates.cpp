/*
 * Makes document templates of a single part and of a small assembly, places them, and reads back
 * what came of it. The template constructors model linked parts, define the template on the open
 * document, then save and close it, so that Open starts from the file. An assembly with a frame
 * supplies the picks, and Place runs a whole placement at once, while DocumentSteps goes through
 * one call by call. The free functions report on components, files and delayed messages.
 */
#include "support/DocumentTemplates.h"

#include <fstream>
#include <sstream>

#include "WZMUtilities/QORDocTemplateServices.h"
#include "knowledge/QORCkeDelayedMessage.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "product/QORIPrdObjectPublisher.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORTemplatePlacement.h"

namespace {

using Services = QORDocTemplateServices;

QORIPrdObjectPublisher_var PublisherOf(const QORPartModeller& part) { return PrdGiveDocRootProduct(part.Document()); }

}  // namespace

// Both paths are built from the folder, which has to stay declared before them in the struct.
BracketTemplate::BracketTemplate(const QORUnicodeString& partNumber, const QORUnicodeString& suffix)
    : skeletonFile{folder / "Skeleton.QORPart"}, file{folder / "Bracket.QORPart"} {
    const QORPartModeller skeleton;
    const QORPartModeller bracket;
    const auto anchor = skeleton.AddPoint({0, 0, 0});
    PublisherOf(skeleton)->Publish("Anchor", anchor);
    PrdGiveDocRootProduct(bracket.Document())->SetPartNumber(partNumber);
    bracket.AddPad(bracket.AddRectangle(bracket.OriginPlane(), bracket.AddImport(QORPathOf(anchor)), 40, 20), 10);

    const QORIDocumentTemplate_var definition = QORIUdfFactory_var(bracket.Container())->CreateDocumentTemplate(true);
    int inputCount = 0;
    definition->FindAutomaticInputs(inputCount);
    definition->SetAutoRenamePartNumbersSuffix(suffix);
    QORDocumentServices::SaveAs(skeleton.Document(), skeletonFile);
    QORDocumentServices::SaveAs(bracket.Document(), file);
    // With the bracket closed, Open has to load it from its file again. The skeleton's document
    // stays open.
    QORDocumentServices::Close(bracket.Document());
}

QORISpecObject_var BracketTemplate::Open() const {
    const QORIUdfFactory_var factory = QORDocumentServices::Open(file)->GetMainContainer();
    return factory->ListDocumentTemplates().value()[1];
}

QORDocTemplate& ExportedClassOf(const QORIDocumentTemplate_var& held) {
    // The handle only gives the interface, so the cast looks for the class behind it; an object of
    // another class ends in the exception, not in a null reference.
    auto* const documentTemplate = dynamic_cast<QORDocTemplate*>(&*held);
    if (!documentTemplate) throw std::logic_error{"no document template"};
    return *documentTemplate;
}

UnitTemplate::UnitTemplate(bool sharesCover) : file{folder / "Unit.QORProduct"}, coverFile{folder / "Cover.QORPart"} {
    const QORPartModeller skeleton;
    const QORPartModeller base;
    const QORPartModeller cover;
    const auto anchor = skeleton.AddPoint({0, 0, 0});
    PublisherOf(skeleton)->Publish("Anchor", anchor);
    // An upper corner of the block that follows: half of 40, half of 20, and the full height of
    // 10. The cover's import thus hangs on the base, as the base's hangs on the skeleton.
    const auto corner = base.AddPoint({20, 10, 10});
    base.AddPad(base.AddRectangle(base.OriginPlane(), base.AddImport(QORPathOf(anchor)), 40, 20), 10);
    cover.AddImport(QORPathOf(corner));
    const QORDocument_var unit = QORDocumentServices::New(kProductDocument);
    const QORIAProducts_var components = PrdGiveDocRootProduct(unit);
    // Only the base and the cover become components. The skeleton stays outside the unit and is
    // reached through the base's import alone.
    components->AddComponent(PrdGiveDocRootProduct(base.Document()));
    components->AddComponent(PrdGiveDocRootProduct(cover.Document()));

    const QORIDocumentTemplate_var definition =
        QORIUdfFactory_var(unit->GetMainContainer())->CreateDocumentTemplate(true);
    int inputCount = 0;
    definition->FindAutomaticInputs(inputCount);
    // The list names the base but not the cover, so a placement goes on using the cover that is
    // already there. Without this call the cover is made anew too.
    if (sharesCover) definition->SetDocsToNewFrom(QORListPtrQORDocument{base.Document()});
    QORDocumentServices::SaveAs(skeleton.Document(), folder / "Skeleton.QORPart");
    QORDocumentServices::SaveAs(base.Document(), folder / "Base.QORPart");
    QORDocumentServices::SaveAs(cover.Document(), coverFile);
    QORDocumentServices::SaveAs(unit, file);
    for (const auto& document : {unit, skeleton.Document(), base.Document(), cover.Document()})
        QORDocumentServices::Close(document);
}

QORISpecObject_var UnitTemplate::Open() const {
    const QORIUdfFactory_var factory = QORDocumentServices::Open(file)->GetMainContainer();
    return factory->ListDocumentTemplates().value()[1];
}

// The members are initialised in the order of their declaration: the frame, which is not named
// here, is built before frameComponent asks for its document.
BracketAssembly::BracketAssembly()
    : document{QORDocumentServices::New(kProductDocument)},
      assembly{PrdGiveDocRootProduct(document)},
      frameComponent{QORIAProducts_var(assembly)->AddComponent(PrdGiveDocRootProduct(frame.Document()))} {
    frame.AddSet(QORSetType::Unordered, "Anchors");
}

QORISpecObject_var BracketAssembly::Publish(const QORUnicodeString& name, QORMathPoint position) const {
    auto point = frame.AddPoint(position);
    PublisherOf(frame)->Publish(name, point);
    return point;
}

QORPathElement BracketAssembly::PathTo(const QORBaseUnknown_var& object) const {
    return Services::BuildPathFromProductToObject(assembly, object);
}

void BracketAssembly::AddPart(const QORUnicodeString& partNumber) const {
    const QORPartModeller part;
    PrdGiveDocRootProduct(part.Document())->SetPartNumber(partNumber);
    QORIAProducts_var(assembly)->AddComponent(PrdGiveDocRootProduct(part.Document()));
}

QORIProduct_var BracketAssembly::Place(const QORBaseUnknown_var& bracket, const QORPathElement& anchor) const {
    // The count tells a placement that added something from one that did not. With the frame alone
    // it goes from 1 to 2 and the last child is the new component; if it stayed at 1, the last
    // child would be the frame, so null is answered instead.
    const int before = assembly->GetChildren().Size();
    QORTemplatePlacement{bracket, assembly}.SetInput("Anchor", anchor).Finish();
    const auto children = assembly->GetChildren();
    return children.Size() > before ? children.Last() : nullptr;
}

QORList<QORIProduct_var> BracketAssembly::Placed() const {
    QORList<QORIProduct_var> placed = assembly->GetChildren();
    placed.RemoveIf([&](const QORIProduct_var& component) { return component == frameComponent; });
    return placed;
}

QORMathPoint BracketAssembly::CentreOf(const QORIProduct_var& component) {
    const QORIPrtPart_var part = Services::GetProductPart(component);
    // The part is updated first, as the centre is read from its computed solid.
    QORISpecObject_var(part)->Update();
    return QORBodyOf(part->GetMainBody())->GetCentre();
}

std::vector<PlacedPart> PlacedPartsOf(const QORIProduct_var& assembly) {
    QORISpecObject_var(assembly)->Update();
    std::vector<PlacedPart> parts;
    for (const auto& component : assembly->GetChildren()) {
        const QORIPrtPart_var part = Services::GetProductPart(component);
        // A component that stands for no part gives a null handle, which must not be asked for its
        // body. It is passed over like a part without a solid, so positions in the result can
        // differ from those among the children.
        const QORBody_var solid = part ? QORBodyOf(part->GetMainBody()) : nullptr;
        if (solid)
            parts.push_back(
                {component->GetPartNumber().Utf8(), QORDocumentOf(part)->GetName().Utf8(), solid->GetCentre()});
    }
    return parts;
}

std::string BytesOf(const std::filesystem::path& file) {
    // Binary mode keeps line ends as they are, so that equal strings mean equal files. A file that
    // is missing or cannot be opened gives an empty string, just as an empty file does.
    return (std::ostringstream{} << std::ifstream{file, std::ios::binary}.rdbuf()).str();
}

std::vector<std::string> DelayedMessages() {
    std::vector<std::string> texts;
    // Taking the messages also removes them, so a call just before a step drops the older ones and
    // a call after it answers those of that step.
    for (const auto& message : QORCkeDelayedMessage::TakeAll()) texts.push_back(message.text.Utf8());
    return texts;
}

// Counts from 1 and answers the first match: for the roles "Anchor", "Support" it gives 2 for
// "Support". SetInput passes the number straight on, so an unknown role arrives there as 0.
int DocumentSteps::InputNumber(const QORUnicodeString& role) const {
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    instantiate->GetOldInputs(inputs, roles);
    for (int number = 1; number <= QOROrEmpty(roles).Size(); ++number) {
        if ((*roles)[number] == role) return number;
    }
    return 0;
}
