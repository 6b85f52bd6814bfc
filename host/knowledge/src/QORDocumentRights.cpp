#include "document/QORDocument.h"
#include "knowledge/QORIObjectRightsManager.h"

namespace {

/// The rights of a document, kept on its first root so that they are saved with it.
class QORDocumentRights final : public QORCkeObjectRightsManagerAdapter {
protected:
    QORBaseUnknown_var Holder() const override {
        const auto roots = QORIDocRoots_var(Self())->GetRoots();
        return roots.IsEmpty() ? nullptr : roots[1];
    }
    QORUnicodeString KeyPrefix() const override { return "Document"; }
};

const auto registration = QORRegister<QORDocumentRights>("QORDocumentRights")
                              .On(kDocument)
                              .As<QORIObjectRightsManager, QORIObjectRightsRuntime>();

}  // namespace
