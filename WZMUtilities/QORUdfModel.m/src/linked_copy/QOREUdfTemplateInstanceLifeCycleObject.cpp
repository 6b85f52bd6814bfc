#include "document/QORIObjectRights.h"
#include "linked_copy/QOREUdfTemplateInstance.h"
#include "templates/QORUdfTypes.h"

namespace {

/// Once a linked copy is gone, its reference's document may be saved again. The copies stay.
class QOREUdfTemplateInstanceLifeCycleObject final : public QORExtension<LifeCycleObject> {
public:
    void remove(QORRemovalNotice) override {
        if (const QORIObjectRightsInSession_var rights = QORDocumentOf(ReferenceOfLinkedCopy(Self())))
            rights->SetRight(kLockSaveRight, true);
        QORISpecObject_var(Self())->Remove();
    }
};

const auto registration = QORRegister<QOREUdfTemplateInstanceLifeCycleObject>("QOREUdfTemplateInstanceLifeCycleObject")
                              .On(kUdfTemplateInstance)
                              .As<LifeCycleObject>();

}  // namespace
