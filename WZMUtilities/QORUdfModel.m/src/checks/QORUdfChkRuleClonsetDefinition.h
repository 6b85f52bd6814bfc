#pragma once

#include "WZMUtilities/QORUdfChkRuleInputs.h"

/// Finds the copy templates that have lost a component, or have one in another document. Cleaning deletes them.
class QORUdfChkRuleClonsetDefinition final : public QORCheckRule {
public:
    static constexpr char kCode[] = "KLN_0";

    QORUdfChkRuleClonsetDefinition() : QORCheckRule{kCode, 51801} {}

    QORResult CheckObject(const QORBaseUnknown_var& object) override;
    /// Answers the number of such components.
    int CleanGhostLinks(const QORISpecObject_var& reference, QORUdfCleanMode mode, QORUnicodeString& report);
};
