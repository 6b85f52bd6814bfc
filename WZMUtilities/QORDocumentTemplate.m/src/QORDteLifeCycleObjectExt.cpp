#include "feature/QORISpecObject.h"
#include "runtime/QORDictionary.h"
#include "templates/QORUdfTypes.h"
#include "view/QORModelEvents.h"

namespace {

/// Removes a document template, after telling the tree.
class QORDteLifeCycleObjectExt : public QORExtension<LifeCycleObject> {
public:
    void remove() override {
        QORRedraw(Self());
        QORISpecObject_var(Self())->Remove();
    }
};

/// An external view goes the same way.
class QORExtViewLifeCycleObjectExt final : public QORDteLifeCycleObjectExt {};

const auto registration =
    QORRegister<QORDteLifeCycleObjectExt>("QORDteLifeCycleObjectExt").On(kDocTemplate).As<LifeCycleObject>();
const auto viewRegistration =
    QORRegister<QORExtViewLifeCycleObjectExt>("QORExtViewLifeCycleObjectExt").On(kExternalView).As<LifeCycleObject>();

}  // namespace
