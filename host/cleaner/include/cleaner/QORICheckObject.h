#pragma once

#include "cleaner/QORCleaner.h"
#include "runtime/QORDictionary.h"

/// An object that can look for damage in itself. A detection fails when it finds any.
class QORICheckObject : public QORInterface {
public:
    virtual QOROptionalTexts GetCheckRules() = 0;
    /// Applies the rules that are active in the report, and adds their findings to it.
    virtual QORResult DetectAllRules(QORCleanerReport* report) = 0;
    /// Applies the rules with these codes, for the answer alone.
    virtual QORResult DetectSpecificRules(const QORListValQORUnicodeString& codes) = 0;
};
using QORICheckObject_var = QORHandle<QORICheckObject>;

class QORICleanObject : public QORInterface {
public:
    virtual QOROptionalTexts GetCleanRules() = 0;
    /// Repairs what the report's current rule finds. That may delete the object.
    virtual QORResult Clean(QORCleanerReport& report) = 0;
};
using QORICleanObject_var = QORHandle<QORICleanObject>;

/// The base for the checks of a mechanical feature. The host has no rules of its own for them.
class QOREClnMechGeom3D : public QORExtension<QORICheckObject, QORICleanObject> {
public:
    QOROptionalTexts GetCheckRules() override { return QORListValQORUnicodeString{}; }
    QORResult DetectAllRules(QORCleanerReport* report) override { return OkOrFail(report != nullptr); }
    QORResult DetectSpecificRules(const QORListValQORUnicodeString& codes) override {
        QORCleanerReport report{codes};
        return DetectAllRules(&report);
    }
    QOROptionalTexts GetCleanRules() override { return std::nullopt; }
    QORResult Clean(QORCleanerReport&) override { return QORResult::Ok; }
};
