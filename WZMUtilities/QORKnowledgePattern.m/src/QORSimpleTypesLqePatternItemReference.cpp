#include "document/QORDocument.h"
#include "knowledge/QORIInstance.h"
#include "knowledge/QORILqePatternItem.h"
#include "knowledge/QORIType.h"
#include "mechanical/QORIPrtPart.h"
#include "runtime/QORDictionary.h"

namespace {

/// Lets a knowledge pattern make its items from a knowledge type that can make objects, such as points. The type
/// makes the item at once, in the document of the destination.
class QORSimpleTypesLqePatternItemReference final : public QORExtension<QORILqePatternItemReference> {
public:
    QORResult PrepareItem(const QORBaseUnknown_var& root, const QORBaseUnknown_var& destination,
                          const QORBaseUnknown_var& destinationFeature, QORILqePatternItemInstance_var& item) override {
        const QORIPrtPart_var part = destination;
        const QORISpecObject_var current = part && destinationFeature ? part->GetCurrentFeature() : nullptr;
        if (current && current != destinationFeature)
            QORIPrtManagement_var(part)->SetCurrentFeature(destinationFeature);

        const QORBaseUnknown_var owner = destinationFeature ? destinationFeature : destination ? destination : root;
        QORIInstance_var made;
        if (const QORIInstanciation_var model = Self(); model && QORDocumentOf(owner))
            model->InstanciateObject(QORDocumentOf(owner), /*name=*/{}, made);

        if (current) QORIPrtManagement_var(part)->SetCurrentFeature(current);
        item = made;
        return QORResult::Ok;
    }

    QORResult InstantiateItem(QORILqePatternItemInstance_var&) override { return QORResult::Ok; }
};

const auto registration = QORRegister<QORSimpleTypesLqePatternItemReference>("QORSimpleTypesLqePatternItemReference")
                              .On(kKnowledgeType)
                              .As<QORILqePatternItemReference>();

}  // namespace
