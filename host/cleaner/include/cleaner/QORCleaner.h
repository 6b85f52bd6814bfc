#pragma once

#include <memory>
#include <vector>

#include "cleaner/QORCheckRule.h"
#include "document/QORDocument.h"

/// One run of the cleaner: the rules that it applies, what they found, and what was done about it.
class QORCleanerReport {
public:
    struct Finding {
        std::unique_ptr<QORCheckRule> rule;
        QORBaseUnknown_var object;
    };

    /// Given no codes, all rules are active.
    explicit QORCleanerReport(QOROptionalTexts activeCodes = {}) : activeCodes_{std::move(activeCodes)} {}

    /// Adds the findings on all features of a document.
    void Check(const QORDocument_var& document);
    /// Has each object that was found damaged repair itself.
    void Clean();

    bool IsActive(const QORUnicodeString& code) const { return !activeCodes_ || activeCodes_->Contains(code); }
    void AddRuleAndObject(std::unique_ptr<QORCheckRule> rule, const QORBaseUnknown_var& object) {
        findings_.push_back({std::move(rule), object});
    }
    const std::vector<Finding>& GetFindings() const { return findings_; }

    /// The rule whose finding is being cleaned.
    const QORUnicodeString& GetCurrentCode() const { return currentCode_; }
    void AddCleanMessage(const QORUnicodeString& message) { cleanMessages_.Append(message); }
    const QORListValQORUnicodeString& GetCleanMessages() const { return cleanMessages_; }

private:
    QOROptionalTexts activeCodes_;
    std::vector<Finding> findings_;
    QORUnicodeString currentCode_;
    QORListValQORUnicodeString cleanMessages_;
};
