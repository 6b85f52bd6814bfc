#include "document/QORDocumentLinks.h"

#include "DocumentLink.h"
#include "Files.h"

namespace {

QORListValQORISpecObject_var FeaturesOf(const QORDocument& document) {
    QORListValQORISpecObject_var features;
    for (const auto& container : document.ListContainers()) features.AppendAll(container->ListMembers());
    return features;
}

void Note(const QORDocument_var& other, const QORDocument_var& document, QORListPtrQORDocument& others) {
    if (other && other != document && !others.Contains(other)) others.Append(other);
}

class QOREDocumentLinks final : public QORExtension<QORIExternalLinks> {
public:
    QORResult ListExternalLinks(QORListValQORBaseUnknown_var& links) override {
        for (const auto& feature : FeaturesOf(*QORDocument_var{Self()})) {
            if (const QORIExternalLinks_var own = feature) {
                own->ListExternalLinks(links);
                continue;
            }
            // A feature that is a link may reach out through others, which are then listed too.
            if (feature.Answers<QORIExternalLink>()) links.Append(feature);
            links.AppendAll(QORExternalLinksObject{feature}.GetOwnLinks());
        }
        links.RemoveDuplicates();
        return QORResult::Ok;
    }
};

const auto registration = QORRegister<QOREDocumentLinks>("QOREDocumentLinks").On(kDocument).As<QORIExternalLinks>();

}  // namespace

std::optional<QORDocId> QORDocId::OfLink(const QORSpecAttribute& attribute, int position) {
    if (const auto link = std::static_pointer_cast<const DocumentLink>(attribute.GetFarLink(position)))
        return QORDocId{link->identity, Resolved(link->file)};
    const QORDocument_var document = QORDocumentOf(attribute.GetSpecObject(position));
    return document ? std::optional{QORDocId{*document}} : std::nullopt;
}

std::shared_ptr<const QORFarLink> QORDocId::LinkInto() const {
    if (const QORDocument_var document = GetDocumentInSession(); document && !document->GetRoots().IsEmpty())
        return DocumentLink::To(document->GetRoots()[1]);
    return std::make_shared<DocumentLink>(identity_, file_, QORUnicodeString{}, QORTag{});
}

QORDocument_var QORDocId::GetDocumentInSession() const {
    for (const auto& document : QORDocumentServices::ListDocuments()) {
        if (document->GetIdentity() == identity_ && (file_.empty() || document->GetStorageName() == file_))
            return document;
    }
    return nullptr;
}

QORDocument_var QORDocId::Open() const { return QORDocumentServices::FindOrOpen(identity_, file_); }

std::shared_ptr<const QORFarLink> QORFarLinkOf(const QORSpecAttribute& link) {
    if (auto far = link.GetFarLink()) return far;
    const QORISpecObject_var target = link.GetSpecObject();
    return target ? DocumentLink::To(target) : nullptr;
}

QORListPtrQORDocument QORDocumentsPointingAt(const QORDocument_var& document) {
    QORListPtrQORDocument others;
    for (const auto& feature : FeaturesOf(*document)) {
        for (const auto& holder : feature->ListPointing()) Note(QORDocumentOf(holder.GetOwner()), document, others);
    }
    return others;
}

QORListPtrQORDocument QORDocumentsPointedBy(const QORDocument_var& document) {
    QORListPtrQORDocument others;
    for (const QORISpecAttrAccess_var feature : FeaturesOf(*document)) {
        for (const auto& attribute : feature->ListAttributes()) {
            if (!attribute.GetAttrKey().HoldsFeatures()) continue;
            for (const int position : attribute.Positions())
                Note(QORDocumentOf(QORReadLink(attribute, QORLinkAccess::LoadedOnly, position)), document, others);
        }
    }
    return others;
}
