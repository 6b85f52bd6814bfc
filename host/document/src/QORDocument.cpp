/*
 * Implements a document as the owner of a list of containers, and registers the document types
 * with their extensions. Containers enter through AddContainer; IsDirty, MarkStoredAs and Free
 * then work by going over that list as storages. A feature finds its document through its
 * container, whose owner is the document.
 */
#include "document/QORDocument.h"

#include "DocumentLink.h"
#include "runtime/QORDictionary.h"

QORDocument::QORDocument(const QORLateType& type, std::string identity)
    : QORBaseUnknown{type}, identity_{std::move(identity)} {}

bool QORDocument::IsDirty() const {
    return std::ranges::any_of(containers_,
                               [](const QORIContainerStorage_var& storage) { return storage->IsModified(); });
}

QORIContainer_var QORDocument::FindContainer(const QORUnicodeString& name) const {
    for (const auto& container : containers_) {
        if (container->GetName() == name) return container;
    }
    return nullptr;
}

QORIContainer_var QORDocument::AddContainer(std::string_view lateType, const QORUnicodeString& name) {
    // A name already taken gives null instead of the existing container, and nothing is created. A
    // failed creation also gives null and leaves the list unchanged.
    QORIContainer_var container = FindContainer(name) ? nullptr : QORCreateContainer(lateType, name, *this);
    if (container) containers_.Append(container);
    return container;
}

void QORDocument::MarkStoredAs(std::filesystem::path file) {
    // The name and the modified flags change together, so call this only once the content is in
    // the file; IsDirty relies on those flags.
    storageName_ = std::move(file);
    for (const QORIContainerStorage_var storage : containers_) storage->SetUnmodified();
}

void QORDocument::Free() {
    // Storages are closed while the list still holds them; emptying it first would leave nothing
    // to close.
    for (const QORIContainerStorage_var storage : containers_) storage->Close(DocumentLink::To);
    containers_.RemoveAll();
    roots_.RemoveAll();
    MarkDeleted();
}

QORDocument_var QORDocumentOf(const QORBaseUnknown_var& object) {
    // The conversion gives null for an object without QORILinkableObject, and the result is then
    // null as well.
    const QORILinkableObject_var linkable = object;
    return linkable ? linkable->GetDocument() : nullptr;
}

bool QORSpecIsInCatalog(const QORBaseUnknown_var& feature) {
    return QORDocumentOf(feature).IsAKindOf(kCatalogDocument);
}

namespace {

class QORELinkableObject final : public QORExtension<QORILinkableObject> {
public:
    QORDocument_var GetDocument() const override {
        const QORISpecObject_var feature = Self();
        // Self may be a feature or a container: a feature is asked for its container, while a
        // container stands for itself.
        return (feature ? feature->GetFeatContainer() : QORIContainer_var{Self()})->GetOwner();
    }
};

class QORECatalogDocumentInit final : public QORExtension<QORInit> {
public:
    void Init() override { QORDocument_var(Self())->AddContainer(kCatalogContainer, "Catalog"); }
    bool IsComplete() override { return QORDocument_var(Self())->GetMainContainer() != nullptr; }
};

// The array is there for its initialisers, which declare the types at load time. Initialisers in
// one source file run from top to bottom, so these come before the registrations below that name
// the types.
[[maybe_unused]] const QORLateType* const documentTypes[] = {
    &QORLateType::Declare(kPartDocument, kDocument), &QORLateType::Declare(kProductDocument, kDocument),
    &QORLateType::Declare(kCatalogDocument, kDocument), &QORLateType::Declare(kCatalogContainer, kFeatureContainer)};

const auto documents = QORRegisterImplementation<QORDocument>("QORDocument").On(kDocument).As<QORIDocRoots>();
const auto linkables =
    QORRegister<QORELinkableObject>("QORELinkableObject").On(kSpecObject, kFeatureContainer).As<QORILinkableObject>();
const auto catalogs =
    QORRegister<QORECatalogDocumentInit>("QORECatalogDocumentInit").On(kCatalogDocument).As<QORInit>();

}  // namespace
