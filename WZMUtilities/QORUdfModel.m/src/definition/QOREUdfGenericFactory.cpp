#include "definition/QOREUdfGenericFactory.h"

#include "Catalogs.h"
#include "Messages.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "feature/QORIAlias.h"
#include "feature/QORIExtendable.h"
#include "knowledge/QORIParmPublisher.h"
#include "presentation/Icons.h"
#include "product/QORIProduct.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORIDocumentTemplate.h"
#include "templates/QORUdfTypes.h"
#include "view/QORINavigateObject.h"
#include "view/QORModelEvents.h"

namespace {

constexpr char kExternalViewContainer[] = "QORExtViewCont";

template <class Interface>
bool IsA(const QORBaseUnknown_var& object) {
    return object.Answers<Interface>();
}

const auto registration =
    QORRegister<QOREUdfGenericFactory>("QOREUdfGenericFactory").On(kFeatureContainer).As<QORIUdfFactory>();

}  // namespace

QORISpecObject_var QOREUdfGenericFactory::Create(std::string_view catalog, std::string_view type,
                                                 const QORUnicodeString& name) const {
    const QORStartUp* startUp = FindStartUp(Container(), catalog, type);
    return startUp ? startUp->Instanciate(name, Container()) : nullptr;
}

QORIUdfFeature_var QOREUdfGenericFactory::CreateCopyTemplate() {
    QORISpecObject_var reference;
    QORTry([&] {
        reference = InstanciateCopyTemplate();
        if (const auto set = GetTemplateSet(QORUdfSetKind::CopyTemplates)) set->AddSetElement(reference);
        QORIIcon_var(reference)->SetIconName(kTemplateIcon);
    });
    return reference;
}

QORISpecObject_var QOREUdfGenericFactory::InstanciateCopyTemplate() {
    auto reference = Create(kGenericCatalog, kUdfGenericTemplate);
    QORIAlias_var(reference)->SetAlias(FreeTemplateName());
    return reference;
}

QORUnicodeString QOREUdfGenericFactory::FreeTemplateName() {
    const auto templates = QOROrEmpty(ListCopyTemplates());
    for (int number = templates.Size() + 1;; ++number) {
        QORUnicodeString name = msg::kClonset() + QORUnicodeString::FromNumber(number);
        if (std::ranges::none_of(templates, [&](const auto& other) { return QORAliasOf(other) == name; })) return name;
    }
}

QORIUdfFeatureSet_var QOREUdfGenericFactory::GetTemplateSet(QORUdfSetKind kind) {
    for (const auto& set : ListTemplateSets()) {
        if (set->GetSetKind() == kind) return set;
    }
    return nullptr;
}

QORIUdfFeatureSet_var QOREUdfGenericFactory::GetOrCreateTemplateSet(QORUdfSetKind kind) {
    if (auto set = GetTemplateSet(kind)) return set;
    const auto set = CreateTemplateSet();
    if (!set) return nullptr;
    QORSpecAttribute{set, strUdfFeatureSetType}.SetInteger(static_cast<int>(kind));
    QORRedraw(set->GetFather());
    return set;
}

QOROptionalFeatures QOREUdfGenericFactory::ListSet(QORUdfSetKind kind, Filter filter) {
    const auto set = GetTemplateSet(kind);
    QOROptionalFeatures elements = set ? set->GetSetElements() : std::nullopt;
    if (elements && filter) elements->RemoveIf(std::not_fn(filter));
    return elements;
}

QORISpecObject_var QOREUdfGenericFactory::SetOwner() const {
    const QORDocument_var document = QORDocumentOf(Self());
    if (document.IsAKindOf(kProductDocument)) return PrdGiveDocRootProduct(document);
    return QORCkeParmServices::GetLocalLiteralsRoot(Container());
}

QORList<QORIUdfFeatureSet_var> QOREUdfGenericFactory::ListTemplateSets() {
    return QORPublished<QORIUdfFeatureSet>(SetOwner(), QORVisitDepth::DirectChildren);
}

QORISpecObject_var QOREUdfGenericFactory::CreateTemplateSet() {
    const QORISpecObject_var owner = SetOwner();
    if (!owner || owner->GetFeatContainer() != Container()) return nullptr;
    auto set = Create(kGenericCatalog, kUdfGenericSet);
    if (set) QORIParmPublisher_var(owner)->Append(set);
    return set;
}

QORISpecObject_var QOREUdfGenericFactory::CreateDocumentTemplate(bool fileInSet) {
    auto feature = Create(kGenericCatalog, kDocTemplate);
    if (!feature) return nullptr;
    if (fileInSet) GetOrCreateTemplateSet(QORUdfSetKind::KnowledgeTemplates)->AddSetElement(feature);
    if (const QORIDocumentTemplate_var documentTemplate = feature) {
        std::optional<QORList<QORDocument_var>> documents;
        documentTemplate->GetDocuments(documents);
        // The first is the template's own document, which is always made anew.
        if (documents && !documents->IsEmpty()) documents->RemovePosition(1);
        documentTemplate->SetDocsToNewFrom(documents);
        documentTemplate->SetAutoRenamePartNumbers(true);
    }
    return feature;
}

QOROptionalFeatures QOREUdfGenericFactory::ListDocumentTemplates() {
    return ListSet(QORUdfSetKind::KnowledgeTemplates, IsA<QORIDocumentTemplate>);
}

QORIContainer_var QOREUdfGenericFactory::FindOrCreateContainer() const {
    const QORDocument_var document = QORDocumentOf(Self());
    QORIContainer_var container = document->FindContainer(kExternalViewContainer);
    if (!container) container = document->AddContainer(kFeatureContainer, kExternalViewContainer);
    return Succeeded(QORICatalogManager_var(container)->OpenCatalog(kExternalViewCatalog)) ? container : nullptr;
}

QORISpecObject_var QOREUdfGenericFactory::GetExternalViewsRoot() {
    const QORIContainer_var container = FindOrCreateContainer();
    const auto roots = QORDocumentOf(Self())->GetRoots();
    if (roots.IsEmpty()) return nullptr;
    if (const QORIExtendable_var root = roots[1]; root && container) {
        root->AddExtension(kExternalViews, kExternalViewCatalog, container);
        if (!root->FindExtension(kExternalViews)) return nullptr;
    }
    QORRedraw(QORCkeParmServices::GetLocalLiteralsRoot(Container()));
    return roots[1];
}

QORISpecObject_var QOREUdfGenericFactory::CreateExternalView() {
    const QORIContainer_var container = FindOrCreateContainer();
    const QORStartUp* startUp = container ? QORICatalogManager_var(container)->FindStartUp(kExternalView) : nullptr;
    return startUp ? startUp->Instanciate({}, container) : nullptr;
}

QOROptionalFeatures QOREUdfGenericFactory::ListExternalViews() {
    if (!QORUILevelManager::DTE_EXTERNAL_VIEWS.IsOn()) return std::nullopt;
    return ListSet(QORUdfSetKind::KnowledgeTemplates, IsA<QORIDocExternalView>);
}
