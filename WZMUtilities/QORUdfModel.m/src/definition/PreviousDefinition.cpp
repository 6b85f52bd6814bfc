/*
 * Carries a template through an edit by two attributes on the reference: a list of the features
 * that wait, and a mark that the new definition is whole. The backups are taken on construction,
 * before `Hold` moves anything. After that the edit ends either in `Restore`, or in `MarkReplaced`
 * and then `Drop`. The last two need only the reference, since the state that they use lies there
 * and not in this object.
 */
#include "definition/PreviousDefinition.h"

#include <array>

#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "templates/QORUserServices.h"

namespace {

const QORUnicodeString strWaitingDefinition = "UdfPreviousDefinition";

/// The lists whose features the clearing of a definition would delete.
const std::array<const QORUnicodeString*, 3> kHeldLists{&strUdfComponents, &strUdfOutputsElts, &strUdfUdfParameters};

/// Set once a new definition is whole, until the edit is finished.
const QORUnicodeString strReplacedDefinition = "UdfPreviousDefinitionReplaced";

QORSpecAttribute Waiting(const QORISpecObject_var& reference) { return {reference, strWaitingDefinition}; }

bool IsMarkedReplaced(const QORISpecObject_var& reference) {
    const QORSpecAttribute mark{reference, strReplacedDefinition};
    return mark && mark.TestAttributeValue();
}

}  // namespace

PreviousDefinition::PreviousDefinition(const QORISpecObject_var& reference) : reference_{reference} {
    // The reference comes first and is left out of the scan below, so that it is not backed up
    // twice.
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

// Without a waiting list the answer is also true, as before `Hold` or after `Drop`.
bool PreviousDefinition::IsReplaced() const { return !Waiting(reference_) || IsMarkedReplaced(reference_); }

void PreviousDefinition::Restore() const {
    // Has to come before the backups are restored: these put the former features back into the
    // same lists, and clearing the lists afterwards would hit them instead of the new ones.
    for (const auto* name : kHeldLists) QORUserServicesAttributes::UnsetAttributeValue({reference_, *name});
    GiveBack();
}

void PreviousDefinition::GiveBack() const {
    for (const auto& backup : backups_) backup.Restore();
}

void PreviousDefinition::MarkReplaced(const QORISpecObject_var& reference) {
    // Does nothing when no definition waits, or when the mark is there already.
    if (!Waiting(reference) || IsMarkedReplaced(reference)) return;
    QORISpecAttrAccess_var(reference)
        ->AddAttribute(QORISpecAttrKey::Single(strReplacedDefinition, QORAttrKind::Integer))
        .SetInteger(1);
}

void PreviousDefinition::Drop(const QORISpecObject_var& reference) {
    const QORISpecAttrAccess_var access = reference;
    // The deletion comes last and is whole, so that until it is done the former definition can still be given back.
    const auto waiting = Waiting(reference) ? Waiting(reference).GetSpecObjects() : QORListValQORISpecObject_var{};
    access->RemoveAttribute(strReplacedDefinition);
    access->RemoveAttribute(strWaitingDefinition);
    QORRemoveFeatures(waiting);
}
