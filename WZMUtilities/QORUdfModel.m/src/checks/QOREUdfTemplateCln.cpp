#include "checks/QORUdfChkRuleClonsetDefinition.h"
#include "checks/RuleExtension.h"
#include "templates/QORUdfTypes.h"

namespace {

class QOREUdfTemplateCln final : public RuleExtension<QORUdfChkRuleClonsetDefinition> {
    void Repair(QORUnicodeString& text) override {
        QORUdfChkRuleClonsetDefinition{}.CleanGhostLinks(Self(), QORUdfCleanMode::Clean, text);
    }
};

const auto registration =
    QORRegister<QOREUdfTemplateCln>("QOREUdfTemplateCln").On(kUdfTemplate).As<QORICheckObject, QORICleanObject>();

}  // namespace
