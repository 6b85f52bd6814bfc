/*
 * Cleans a user feature by running the inputs rule on it in Clean mode, and registers this for
 * both checking and cleaning.
 */
#include "WZMUtilities/QORUdfChkRuleInputs.h"
#include "checks/RuleExtension.h"
#include "templates/QORUdfTypes.h"

namespace {

class QOREUdfCln final : public RuleExtension<QORUdfChkRuleInputs> {
    void Repair(QORUnicodeString& text) override {
        QORUdfChkRuleInputs{}.CleanUserFeature(Self(), QORUdfCleanMode::Clean, text);
    }
};

const auto registration = QORRegister<QOREUdfCln>("QOREUdfCln").On(kUdfFeature).As<QORICheckObject, QORICleanObject>();

}  // namespace
