#include "Messages.h"
#include "feature/QORIAlias.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORUdfTypes.h"

namespace {

/// A generic set is named after its kind, and cannot be renamed.
class QOREUdfGenericSet final : public QORExtension<QORIAlias> {
public:
    void SetAlias(const QORUnicodeString&) override {}

    QORUnicodeString GetAlias() override {
        switch (QORIUdfFeatureSet_var(Self())->GetSetKind()) {
            case QORUdfSetKind::CopyTemplates:
                return msg::kClonsets();
            case QORUdfSetKind::KnowledgeTemplates:
                return msg::kKnowledgeTemplates();
            default:
                return QORISpecObject_var(Self())->GetName();
        }
    }
};

const auto registration = QORRegister<QOREUdfGenericSet>("QOREUdfGenericSet").On(kUdfGenericSet).As<QORIAlias>();

}  // namespace
