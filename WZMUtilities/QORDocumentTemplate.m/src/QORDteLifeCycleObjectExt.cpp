#include "feature/QORISpecObject.h"
#include "runtime/QORDictionary.h"
#include "templates/QORUdfTypes.h"
#include "view/QORModelEvents.h"

namespace {

/// Tells the tree before the feature goes, unless the caller says that it need not.
class RemovalSeenInTheTree : public QORExtension<LifeCycleObject> {
public:
    void remove(QORRemovalNotice notice) override {
        if (notice == QORRemovalNotice::Tell) QORRedraw(Self());
        QORISpecObject_var(Self())->Remove();
    }
};

class QORDteLifeCycleObjectExt final : public RemovalSeenInTheTree {};
class QORExtViewLifeCycleObjectExt final : public RemovalSeenInTheTree {};

const auto registration =
    QORRegister<QORDteLifeCycleObjectExt>("QORDteLifeCycleObjectExt").On(kDocTemplate).As<LifeCycleObject>();
const auto viewRegistration =
    QORRegister<QORExtViewLifeCycleObjectExt>("QORExtViewLifeCycleObjectExt").On(kExternalView).As<LifeCycleObject>();

}  // namespace
