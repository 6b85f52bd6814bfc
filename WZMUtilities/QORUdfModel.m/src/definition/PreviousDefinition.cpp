#include "definition/PreviousDefinition.h"

#include <array>

#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "templates/QORUserServices.h"

namespace {

const QORUnicodeString strWaitingDefinition = "UdfPreviousDefinition";

/// The lists whose features the clearing of a definition would delete.
const std::array<const QORUnicodeString*, 2> kHeldLists{&strUdfComponents, &strUdfOutputsElts};

QORSpecAttribute Waiting(const QORISpecObject_var& reference) { return {reference, strWaitingDefinition}; }

}  // namespace

PreviousDefinition::PreviousDefinition(const QORISpecObject_var& reference) : reference_{reference} {
    backups_.emplace_back(reference_);
    for (const auto& feature : QORISpecScan_var(reference_)->Scan()) {
        if (feature != reference_) backups_.emplace_back(feature);
    }
}

void PreviousDefinition::Hold() const {
    const QORSpecAttribute waiting =
        QORISpecAttrAccess_var(reference_)
            ->AddAttribute(QORISpecAttrKey::ListOf(strWaitingDefinition, QORAttrKind::Component));
    for (const auto* name : kHeldLists) {
        for (const auto& feature : QORSpecAttribute{reference_, *name}.GetSpecObjects()) waiting.SetSpecObject(feature);
    }
}

bool PreviousDefinition::IsReplaced() const { return !Waiting(reference_); }

void PreviousDefinition::Restore() const {
    for (const auto* name : kHeldLists) QORUserServicesAttributes::UnsetAttributeValue({reference_, *name});
    for (const auto& backup : backups_) backup.Restore();
}

void PreviousDefinition::Drop(const QORISpecObject_var& reference) {
    if (!Waiting(reference)) return;
    QORUserServicesAttributes::UnsetAttributeValue(Waiting(reference));
    QORISpecAttrAccess_var(reference)->RemoveAttribute(strWaitingDefinition);
}
