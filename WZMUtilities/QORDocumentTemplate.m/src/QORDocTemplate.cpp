#include "WZMUtilities/QORDocTemplate.h"

#include "DocumentPlacement.h"
#include "DocumentSet.h"
#include "WZMUtilities/QORDocTemplateKeys.h"
#include "WZMUtilities/QORDocTemplateServices.h"
#include "definition/Preview.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORUdfTypes.h"

namespace {

QORResult Store(const QORSpecAttribute& attribute, bool value) {
    attribute.SetBoolean(value);
    return QORResult::Ok;
}

QORResult Read(const QORSpecAttribute& attribute, bool& value) {
    value = attribute.GetBoolean();
    return QORResult::Ok;
}

/// A link to a document leads to its first root.
void StoreDocuments(const QORSpecAttribute& list, const QORListPtrQORDocument& documents) {
    list.Unset();
    for (const auto& document : documents) {
        if (document && !document->GetRoots().IsEmpty()) list.SetSpecObject(document->GetRoots()[1]);
    }
}

const auto registration = QORRegister<QORDocTemplate>("QORDocTemplate")
                              .On(kDocTemplate)
                              .As<QORIUdfInstantiate, QORIUdfUIInstantiate, QORIUdfFeature, QORIDocumentTemplate,
                                  QORITemplateOutputs, QORIIcon, QORIAlias, QORIReplace, QORITarnisG7Driver1>();

}  // namespace

QORDocTemplate::QORDocTemplate()
    : documents_{std::make_unique<DocumentSet>(*this)},
      placement_{std::make_unique<DocumentPlacement>(*this, *documents_)} {}

QORDocTemplate::~QORDocTemplate() = default;

QORISpecObject_var QORDocTemplate::Root() const {
    QORISpecObject_var root = Feature();
    while (const auto father = root->GetFather()) root = father;
    return root;
}

QORResult QORDocTemplate::GetRootOfTemplate(QORBaseUnknown_var& root) {
    root = Root();
    return QORResult::Ok;
}

QORIContainer_var QORDocTemplate::GetContainerOfRoot() { return Root()->GetFeatContainer(); }

QORIProduct_var QORDocTemplate::GetTemplateProduct() {
    return Root().Answers<QORIPrtPart>() ? PrdGiveDocRootProduct(QORDocumentOf(Self())) : QORIProduct_var{Root()};
}

QORResult QORDocTemplate::SetProductInstance(const QORIProduct_var& instance) {
    if (instance && !instance->IsReference()) Attribute(dteProductInstance).SetSpecObject(instance);
    return QORResult::Ok;
}

QORIProduct_var QORDocTemplate::GetProductInstance() {
    const QORIProduct_var instance = Attribute(dteProductInstance).GetSpecObject();
    return instance && !instance->IsReference() ? instance : QORIProduct_var{Root()};
}

QORResult QORDocTemplate::GetDocuments(QOROptionalDocuments& documents) {
    if (documents) return QORResult::Fail;
    documents = documents_->OfStructure();
    return QORResult::Ok;
}

QORResult QORDocTemplate::GetDocsToNewFrom(QOROptionalDocuments& documents) {
    if (documents) return QORResult::Fail;
    documents = documents_->ToNewFrom();
    return OkOrFail(documents.has_value());
}

QORResult QORDocTemplate::GetDocIdsToNewFrom(QORList<QORDocId>& ids, bool purge) {
    if (!ids.IsEmpty()) return QORResult::Fail;
    ids = documents_->IdsToNewFrom(purge);
    return QORResult::Ok;
}

QORResult QORDocTemplate::SetDocsToNewFrom(const QOROptionalDocuments& documents) {
    if (!documents) return QORResult::Fail;
    QORListPtrQORDocument modifiable = *documents;
    modifiable.RemoveIf([](const QORDocument_var& document) {
        return !document || Failed(QORDocTemplateServices::IsAModifyableDocument(document->GetType()));
    });
    StoreDocuments(Attribute(dteDocsToNewFrom), modifiable);
    return QORResult::Ok;
}

QORResult QORDocTemplate::GetExternalDocuments(QORList<QORDocId>& ids) {
    if (!ids.IsEmpty()) return QORResult::Fail;
    // Telling which documents they are must not open them; one that is neither open nor in its file is left out.
    const QORSpecAttribute stored = Attribute(dteExternalDocs);
    for (const int position : stored.Positions()) {
        auto id = QORDocId::OfLink(stored, position);
        std::error_code unreadable;
        if (id && (id->GetDocumentInSession() || std::filesystem::is_regular_file(id->GetFile(), unreadable)))
            ids.Append(*std::move(id));
    }
    return QORResult::Ok;
}

QORResult QORDocTemplate::SetExternalDocuments(const QORList<QORDocId>& ids) {
    // They are recorded as they are named; one that cannot be opened is reported when the template is placed.
    const QORSpecAttribute stored = Attribute(dteExternalDocs);
    stored.Unset();
    for (const QORDocId& id : ids) stored.SetFarLink(id.LinkInto());
    return QORResult::Ok;
}

bool QORDocTemplate::ForceGlobalLoadForAllDocs(QORUnicodeString& failedPath) { return documents_->Load(failedPath); }

QORBaseUnknown_var QORDocTemplate::VerifyReplace(int number, const QORPathElement& pick,
                                                 const QORBaseUnknown_var& replaced,
                                                 const QORBaseUnknown_var& replacing, Replacement how,
                                                 QORPathElement& path, QORUnicodeString& message, bool reversed) {
    const DocumentInput* input = placement_->FindInput(number);
    return input ? placement_->VerifyReplace(*input, pick, replaced, replacing, how, path, message, reversed) : nullptr;
}

bool QORDocTemplate::IsAContextualPart(const QORBaseUnknown_var& documentOrObject, bool& outside,
                                       bool& contextIsLoaded) {
    QORDocument_var document = documentOrObject;
    if (!document) document = QORDocumentOf(documentOrObject);
    return documents_->IsAContextualPart(document, outside, contextIsLoaded);
}

bool QORDocTemplate::PartContainsInput(const QORBaseUnknown_var& part, const QORListValQORBaseUnknown_var& inputs,
                                       int& referenceCount, int& inputCount, QORListValQORBaseUnknown_var& partInputs) {
    referenceCount = 0;
    inputCount = 0;
    if (!part || std::ranges::any_of(inputs, [](const auto& input) { return !input; })) return false;
    DocumentInputs described;
    for (const QORISpecObject_var input : inputs) described.Append({input, {}, IsRefRef(input)});
    InputsOfPart found = FindInputsOfPart(part, described);
    referenceCount = found.references;
    inputCount = found.inputs.Size();
    partInputs = std::move(found.inputs);
    return inputCount > 0;
}

void QORDocTemplate::Isolate(const QORListValQORBaseUnknown_var& objects, int mode) {
    ::Isolate(objects, mode == 0 ? IsolationMode::WholeDocuments : IsolationMode::Objects);
}

QORResult QORDocTemplate::SetAutoRenamePartNumbers(bool rename) {
    return Store(Attribute(dteAutoRenamePartNumbers), rename);
}

QORResult QORDocTemplate::GetAutoRenamePartNumbers(bool& rename) {
    return Read(Attribute(dteAutoRenamePartNumbers), rename);
}

QORResult QORDocTemplate::SetDefaultModeInstantiation(bool on) {
    return Store(Attribute(dteDefaultModeInstatiation), on);
}

QORResult QORDocTemplate::GetDefaultModeInstantiation(bool& on) {
    return Read(Attribute(dteDefaultModeInstatiation), on);
}

QORResult QORDocTemplate::SetBlackBoxModeInstantiation(bool on) {
    return Store(Attribute(dteBlackBoxModeInstatiation), on);
}

QORResult QORDocTemplate::GetBlackBoxModeInstantiation(bool& on) {
    return Read(Attribute(dteBlackBoxModeInstatiation), on);
}

QORResult QORDocTemplate::SetExternalViewModeInstantiation(bool on) {
    return Store(Attribute(dteExternalViewModeInstantiation), on);
}

QORResult QORDocTemplate::GetExternalViewModeInstantiation(bool& on) {
    return Read(Attribute(dteExternalViewModeInstantiation), on);
}

QORResult QORDocTemplate::GetAcceptInstantiationWithNotAllInputs(int& accept) {
    accept = QORCkeVersion12.IsOn() ? Attribute(dteAcceptInstantiation).GetInteger() : 0;
    return QORResult::Ok;
}

QORResult QORDocTemplate::SetAcceptInstantiationWithNotAllInputs(int accept) {
    const auto key = QORISpecAttrKey::Single(dteAcceptInstantiation, QORAttrKind::Integer);
    return OkOrFail(QORTry([&] { QORISpecAttrAccess_var(Self())->AddAttribute(key).SetInteger(accept); }));
}

QORResult QORDocTemplate::SetPreview(const std::optional<QORPixelImage>& image) {
    return StorePreview(Attribute(dteBitmap), image);
}

QORResult QORDocTemplate::GetPreview(std::optional<QORPixelImage>& image) {
    if (image) return QORResult::Fail;
    image = QORPixelImage::ReadMemoryJPEGPixelImage(Attribute(dteBitmap).GetBytes());
    return QORResult::Ok;
}

QORResult QORDocTemplate::GetIconName(QORUnicodeString& name) {
    name = Attribute(dteIconName).GetString();
    if (name.IsEmpty()) name = "I_DocumentTemplate";
    return QORResult::Ok;
}

QORResult QORDocTemplate::SetIconName(const QORUnicodeString& name) {
    Attribute(dteIconName).SetString(name);
    return QORResult::Ok;
}

QORResult QORDocTemplate::ListPrerequisites(QORListValQORBaseUnknown_var& objects) {
    objects.AppendAll(QOROrEmpty(documents_->ToNewFrom()));
    // An external document that is not open has nothing to save, and must not be opened to tell.
    QORList<QORDocId> external;
    GetExternalDocuments(external);
    for (const QORDocId& id : external) {
        if (const QORDocument_var document = id.GetDocumentInSession()) objects.Append(document);
    }
    // Reading them brings the stored lists up to date before they are saved.
    int count = 0;
    GetInputsNumber(count);
    PublishedParameters();
    return QORResult::Ok;
}

void QORDocTemplate::SaveSucceeded() {
    if (const QORIPDMLog1_var log = QORDocumentOf(Self())) log->Log(Self());
}

QORResult QORDocTemplate::SetCatalogDescription(const QORBaseUnknown_var& description) {
    placement_->options.catalogDescription = description;
    return QORResult::Ok;
}

QORResult QORDocTemplate::SetUpdateBehavior(bool update) {
    placement_->options.updates = update;
    return QORResult::Ok;
}

QORResult QORDocTemplate::SetSilentMode(bool silent) {
    placement_->options.isSilent = silent;
    return QORResult::Ok;
}

QORResult QORDocTemplate::SetDestinationPath(const QORPathElement& pick, QORPathElement& destinationPath,
                                             QORBaseUnknown_var& destination) {
    if (Failed(placement_->SetDestination(pick))) return QORResult::Fail;
    destinationPath = pick;
    destination = pick.GetLeaf();
    return QORResult::Ok;
}

QORResult QORDocTemplate::GetListAvalaibleFormat(QOROptionalTexts& formats) {
    return formats ? QORResult::Fail : QORUdfInstantiateAdapter::GetListAvalaibleFormat(formats);
}

QORResult QORDocTemplate::SetCurrentFormat(const QORUnicodeString& format) {
    format_ = format;
    return QORResult::Ok;
}

QORResult QORDocTemplate::GetCurrentFormat(QORUnicodeString& format) {
    format = format_;
    return QORResult::Ok;
}

QORBaseUnknown_var QORDocTemplate::GetOldInput(int number) {
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    GetOldInputs(inputs, roles);
    return inputs && inputs->HasPosition(number) ? (*inputs)[number] : nullptr;
}

QORBaseUnknown_var QORDocTemplate::GetNewInput(int number) {
    const DocumentInput* input = placement_->FindInput(number);
    return input ? input->chosen : nullptr;
}

QORResult QORDocTemplate::GetNewInputPathElement(int number, QORPathElement& path) {
    DocumentInput* input = placement_->FindInput(number);
    // The dialog is to highlight, once, what was found by name.
    if (input) path = std::exchange(input->wasMatchedByName, false) ? input->pick : input->chosenPath;
    return OkOrFail(input != nullptr);
}

QORResult QORDocTemplate::GetPathImportForInput(int number, QORPathElement& path) {
    const DocumentInput* input = placement_->FindInput(number);
    if (input) path = input->chosenPath;
    return OkOrFail(input != nullptr);
}

QORResult QORDocTemplate::FilterInput(int number, const QORPathElement& pick, QORPathElement& filtered) {
    const DocumentInput* input = placement_->FindInput(number);
    return input ? placement_->FilterInput(*input, pick, filtered) : QORResult::Fail;
}

QORResult QORDocTemplate::SetNewInput(int number, const QORPathElement& pick) {
    DocumentInput* input = placement_->FindInput(number);
    return input ? placement_->SetNewInput(*input, pick) : QORResult::Fail;
}

QORResult QORDocTemplate::UseIdenticalName(const QORBaseUnknown_var& destination) {
    if (!destination.Answers<QORIParmPublisher>()) return QORResult::Fail;
    placement_->UseIdenticalName();
    return QORResult::Ok;
}

QORResult QORDocTemplate::Instantiate(const QORBaseUnknown_var&) { return placement_->Instantiate(); }

QORBaseUnknown_var QORDocTemplate::GetInstantiated(const QORBaseUnknown_var&) {
    return placement_->IsUnderWay() ? placement_->NewInstance() : nullptr;
}

QORResult QORDocTemplate::SetDisplayName(const QORUnicodeString& name) {
    SetAlias(name);
    return QORResult::Ok;
}

QORResult QORDocTemplate::EndInstantiate() { return placement_->End(); }

QORResult QORDocTemplate::Reset() {
    placement_->Reset();
    return QORResult::Ok;
}

QORResult QORDocTemplate::GetPreviewInterfaces(QORString& interfaceName, QORUdfPreviewMode& mode) {
    interfaceName = k3DVisu;
    mode = QORUdfPreviewMode::Geometry3D;
    return QORResult::Ok;
}

QORResult QORDocTemplate::OnPreview() {
    placement_->Preview();
    return QORResult::Ok;
}

QORResult QORDocTemplate::GetInstantiatedElements(QOROptionalObjects& elements) {
    if (elements) return QORResult::Fail;
    elements.emplace();
    if (const auto& instance = placement_->NewInstance()) elements->Append(instance);
    return QORResult::Ok;
}

QORResult QORDocTemplate::IsRepeatAllowed() { return OkOrFail(Attribute(dteExternalDocs).GetListSize() == 0); }

QORResult QORDocTemplate::GetDefaultName(QORUnicodeString& name) {
    name = {};
    return QORResult::Ok;
}
