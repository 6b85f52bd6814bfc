#include "feature/QORISpecObject.h"
#include "runtime/QORDictionary.h"
#include "templates/QORUdfTypes.h"
#include "view/QORModelEvents.h"

namespace {

class QORDteLifeCycleObjectExt final : public QORExtension<LifeCycleObject> {
public:
    void remove() override {
        QORRedraw(Self());
        QORISpecObject_var(Self())->Remove();
    }
};

const auto registration = QORRegister<QORDteLifeCycleObjectExt>("QORDteLifeCycleObjectExt")
                              .On(kDocTemplate, kExternalView)
                              .As<LifeCycleObject>();

}  // namespace
