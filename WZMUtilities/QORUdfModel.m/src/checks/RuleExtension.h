#pragma once

#include "cleaner/QORICheckObject.h"

/// Adds one rule to those that the cleaner applies to a type of feature.
template <class Rule>
class RuleExtension : public QOREClnMechGeom3D {
public:
    QOROptionalTexts GetCheckRules() override {
        QOROptionalTexts codes = QOREClnMechGeom3D::GetCheckRules();
        if (codes) codes->Append(Rule::kCode);
        return codes;
    }

    QORResult DetectAllRules(QORCleanerReport* report) override {
        if (!report) return QORResult::Fail;
        const QORResult inherited = QOREClnMechGeom3D::DetectAllRules(report);
        if (!report->IsActive(Rule::kCode)) return inherited;
        auto rule = std::make_unique<Rule>();
        const QORResult result = rule->CheckObject(Self());
        if (Failed(result)) report->AddRuleAndObject(std::move(rule), Self());
        return result;
    }

    QOROptionalTexts GetCleanRules() override {
        QOROptionalTexts codes = QOREClnMechGeom3D::GetCleanRules();
        QOREnsure(codes).Append(Rule::kCode);
        return codes;
    }

    QORResult Clean(QORCleanerReport& report) override {
        QORUnicodeString text;
        if (report.GetCurrentCode() == Rule::kCode) Repair(text);
        if (!text.IsEmpty()) report.AddCleanMessage(text);
        return QOREClnMechGeom3D::Clean(report);
    }

private:
    virtual void Repair(QORUnicodeString& text) = 0;
};
