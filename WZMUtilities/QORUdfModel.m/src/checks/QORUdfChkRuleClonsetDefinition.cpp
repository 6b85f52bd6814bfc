#include "checks/QORUdfChkRuleClonsetDefinition.h"

#include "Messages.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "checks/CleanerText.h"
#include "templates/QORUdfServices.h"

QORResult QORUdfChkRuleClonsetDefinition::CheckObject(const QORBaseUnknown_var& object) {
    QORUnicodeString report;
    const int count = CleanGhostLinks(object, QORUdfCleanMode::Detect, report);
    if (count > 0) SetTexts(SummaryOf("Invalid Clonset definition", count), report);
    return OkOrFail(count == 0);
}

int QORUdfChkRuleClonsetDefinition::CleanGhostLinks(const QORISpecObject_var& reference, QORUdfCleanMode mode,
                                                    QORUnicodeString& report) {
    const QORSpecAttribute links{reference, strUdfTemplateInputs};
    const QORDocument_var document = QORDocumentOf(reference);
    if (!links || !document) return 0;
    int count = 0;
    for (const int position : links.Positions()) {
        const QORISpecObject_var component = links.GetSpecObject(position);
        if (!component || (component.Answers<QORILinkableObject>() && QORDocumentOf(component) != document)) ++count;
    }
    if (count == 0) return 0;

    const QORUnicodeString name = GetUdfSpecDisplayName(reference);
    if (mode == QORUdfCleanMode::Detect) {
        AddLine(report, msg::kInvalidClonsetDefinition(name) + msg::kInvalidClonsetDefinitionHelp());
        SetStatus({true, Priority::High});
    } else {
        AddLine(report, msg::kInvalidClonsetDeletion(name));
        RemoveUdfFeature(reference);
    }
    return count;
}
