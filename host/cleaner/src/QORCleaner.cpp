/*
 * Collects findings from a document's members, then lets each damaged object that lists the
 * finding's code repair itself.
 */
#include "cleaner/QORCleaner.h"

#include "cleaner/QORICheckObject.h"
#include "runtime/QORScopeExit.h"

void QORCleanerReport::Check(const QORDocument_var& document) {
    for (const auto& container : document->ListContainers()) {
        for (const auto& object : QORThoseAnswering<QORICheckObject>(container->ListMembers())) {
            if (std::ranges::any_of(QOROrEmpty(object->GetCheckRules()),
                                    [this](const auto& code) { return IsActive(code); }))
                object->DetectAllRules(this);
        }
    }
}

void QORCleanerReport::Clean() {
    // Resets the current code even if a repair throws.
    const QORScopeExit end{[this] { currentCode_ = {}; }};
    // Repairs must not add findings to this report: growing the vector would invalidate this loop.
    for (const Finding& finding : findings_) {
        currentCode_ = finding.rule->GetCode();
        const QORICleanObject_var object = finding.object;
        if (object && QOROrEmpty(object->GetCleanRules()).Contains(currentCode_)) object->Clean(*this);
    }
}
