#include "document/QORIObjectRights.h"

#include <set>

#include "document/QORDocument.h"
#include "runtime/QORDictionary.h"

namespace {

class QOREObjectRightsInSession final : public QORExtension<QORIObjectRightsInSession> {
public:
    void SetRight(const QORUnicodeString& right, bool granted) override {
        if (granted) {
            withdrawn_.erase(right);
        } else {
            withdrawn_.insert(right);
            KeepWithImpl();
        }
    }

    bool HasRight(const QORUnicodeString& right) const override { return !withdrawn_.contains(right); }

private:
    std::set<QORUnicodeString> withdrawn_;
};

const auto registration =
    QORRegister<QOREObjectRightsInSession>("QOREObjectRightsInSession").On(kDocument).As<QORIObjectRightsInSession>();

}  // namespace
