#include "document/QORIPDMPersistency.h"

#include "document/QORDocument.h"
#include "runtime/QORDictionary.h"

namespace {

class QOREPersistency final : public QORExtension<QORIPDMPersistency> {
public:
    QORPersistency GetPersistency() const override { return persistency_; }
    void SetPersistency(QORPersistency persistency) override {
        persistency_ = persistency;
        KeepWithImpl();
    }

private:
    QORPersistency persistency_ = QORPersistency::File;
};

const auto registration = QORRegister<QOREPersistency>("QOREPersistency").On(kDocument).As<QORIPDMPersistency>();

}  // namespace
