#include "WZMUtilities/QORDocTemplateServices.h"
#include "view/QORRecord.h"

namespace {

using Documents = QORListPtrQORDocument;

class QORDocHierarchy : public QORExtension<QORIDocHierarchy> {
public:
    QORResult GetPointedFathers(QOROptionalDocuments& fathers) override {
        Documents reached{Self()};
        for (int position = 1; position <= reached.Size(); ++position) {
            for (const auto& pointed : QORDocumentsPointedBy(reached[position])) {
                if (pointed.Answers<QORIDocHierarchy>() && !reached.Contains(pointed)) reached.Append(pointed);
            }
        }
        reached.RemoveIf([this](const QORIDocHierarchy_var& candidate) {
            QOROptionalDocuments children;
            candidate->GetChildDocuments(children);
            return !QOROrEmpty(children).Contains(Self());
        });
        fathers = std::move(reached);
        return QORResult::Ok;
    }
};

class QORPartShapeDocHierarchy final : public QORDocHierarchy {
public:
    QORResult GetChildDocuments(QOROptionalDocuments& documents) override {
        documents.emplace();
        return QORResult::Ok;
    }
};

class QORProductDocHierarchy final : public QORDocHierarchy {
public:
    /// The assemblies come first, the last found first, and each part right behind the assembly that holds it. A
    /// recording must not depend on the kinds of document, and gets them as they are found.
    QORResult GetChildDocuments(QOROptionalDocuments& documents) override {
        const QORIProduct_var root = PrdGiveDocRootProduct(Self());
        if (documents || !root) return QORResult::Fail;
        Documents& ordered = documents.emplace();
        QORList<QORIProduct_var> parts;
        for (const auto& component : root->GetAllChildren()) {
            const QORDocument_var document = QORDocumentOf(component->GetReferenceProduct());
            if (!document || document == Self() || ordered.Contains(document)) continue;
            if (QORRecord::IsRunning()) {
                ordered.Append(document);
            } else if (document.IsAKindOf(kPartDocument)) {
                parts.Append(component);
            } else {
                ordered.InsertAt(1, document);
            }
        }
        for (const auto& part : std::views::reverse(parts)) {
            const QORDocument_var document = QORDocumentOf(part->GetReferenceProduct());
            const int holder = ordered.Locate(QORDocumentOf(part->GetFatherProduct()));
            if (!ordered.Contains(document)) ordered.InsertAt((holder != 0 ? holder : ordered.Size()) + 1, document);
        }
        return QORResult::Ok;
    }
};

const auto parts = QORRegister<QORPartShapeDocHierarchy>("QORPartShapeDocHierarchy")
                       .On(kPartDocument, "QORShape", "model")
                       .As<QORIDocHierarchy>();
const auto products =
    QORRegister<QORProductDocHierarchy>("QORProductDocHierarchy").On(kProductDocument).As<QORIDocHierarchy>();

}  // namespace
