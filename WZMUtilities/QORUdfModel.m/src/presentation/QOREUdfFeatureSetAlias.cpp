/*
 * Chooses the name shown for a set: a persistent name wins, then a message text for the three
 * kinds handled here, then the object's own name.
 */
#include "Messages.h"
#include "feature/QORIAlias.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORUdfTypes.h"

namespace {

/// A set is named after its kind until the user renames it.
class QOREUdfFeatureSetAlias final : public QORMfAlias {
public:
    QORUnicodeString GetAlias() override {
        if (auto name = GetPersistentName()) return *name;
        switch (QORIUdfFeatureSet_var(Self())->GetSetKind()) {
            case QORUdfSetKind::CopyTemplates:
                return msg::kClonsets();
            case QORUdfSetKind::KnowledgeTemplates:
                return msg::kKnowledgeTemplates();
            case QORUdfSetKind::CopyTemplateInstances:
                return msg::kClonsetInstances();
            // The kind is cast from a stored integer without a range check, so an unlisted number
            // also ends up here.
            default:
                return QORISpecObject_var(Self())->GetName();
        }
    }
};

const auto registration =
    QORRegister<QOREUdfFeatureSetAlias>("QOREUdfFeatureSetAlias").On(kUdfFeatureSet).As<QORIAlias>();

}  // namespace
