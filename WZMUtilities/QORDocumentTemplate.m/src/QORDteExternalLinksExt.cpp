#include "Messages.h"
#include "templates/QORIDocumentTemplate.h"
#include "templates/QORUdfTypes.h"

namespace {

/// The late type of the links, which belong to no feature.
constexpr std::string_view kLinkToDocument = "QORnull";

/// The link of a document template to one of its documents. A document that it opens stays open as long as it lives.
class QORDteExternalLinkImpl final : public QORBaseUnknown, public QORIExternalLink, public QORIExternalLinkType {
public:
    QORDteExternalLinkImpl(QORBaseUnknown_var pointing, QORDocId id)
        : QORBaseUnknown{QORLateType::Named(kLinkToDocument)}, pointing_{std::move(pointing)}, id_{std::move(id)} {}

    QORResult GetPointingObject(QORBaseUnknown_var& object) override { return GetHolder(object); }

    QORResult GetLinkName(QORUnicodeString& name) override {
        name = msg::kLinkType();
        return QORResult::Ok;
    }

    QORResult GetLinkedObject(QORBaseUnknown_var& object, QORLinkAccess access) override {
        QORDocument_var document = id_.GetDocumentInSession();
        if (!document && access == QORLinkAccess::Load) {
            document = id_.Open();
            if (document) lock_.emplace(document);
        }
        object = document;
        return OkOrFail(object != nullptr);
    }

    QORResult GetHolder(QORBaseUnknown_var& holder) override {
        holder = pointing_;
        return OkOrFail(holder != nullptr);
    }

    QORResult GetLinkedIdentifier(QORBytes& identifier) override {
        identifier = id_.GetDocumentLinkableName();
        return QORResult::Ok;
    }

    QORResult IsListed(bool& listed) override {
        listed = true;
        return QORResult::Ok;
    }

    QORResult BeginEdit() override { return QORResult::Fail; }
    QORResult EndEdit() override { return QORResult::Fail; }
    QORLinkType GetLinkType() override { return QORLinkType::Reference; }

private:
    QORBaseUnknown_var pointing_;
    QORDocId id_;
    std::optional<QORDocumentLock> lock_;
};

class QORDteExternalLinksExt final : public QORExtension<QORIExternalLinks> {
public:
    QORResult ListExternalLinks(QORListValQORBaseUnknown_var& links) override {
        const QORIDocumentTemplate_var documentTemplate = Self();
        QORList<QORDocId> ids;
        QORList<QORDocId> renewed;
        if (Failed(documentTemplate->GetExternalDocuments(ids))) return QORResult::Fail;
        documentTemplate->GetDocIdsToNewFrom(renewed, /*purge=*/false);
        // The first is the template's own document.
        renewed.RemovePosition(1);
        ids.AppendAll(std::move(renewed));
        for (const QORDocId& id : ids) links.Append(QORMake<QORDteExternalLinkImpl>(Self(), id));
        return QORResult::Ok;
    }
};

const auto links = QORRegisterImplementation<QORDteExternalLinkImpl>("QORDteExternalLinkImpl")
                       .On(kLinkToDocument)
                       .As<QORIExternalLink, QORIExternalLinkType>();
const auto registration =
    QORRegister<QORDteExternalLinksExt>("QORDteExternalLinksExt").On(kDocTemplate).As<QORIExternalLinks>();

}  // namespace
