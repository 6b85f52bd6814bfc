/*
 * Rebuilds the meta-inputs of a template instance after those of its reference. The reference is
 * read first, then the instance's own meta-inputs are dropped, and the copies are made one by one
 * with role, type, sub-inputs and inversions. Each sub-input is translated to what the instance
 * holds under the same role, or else to the replacement known to the source.
 */
#include "feature/QORISpecObject.h"
#include "templates/QORIMetaInputs.h"
#include "templates/QORIUdfFeatureInstance.h"

namespace {

void DropMetaInputs(const QORIMetaInputs_var& owner) {
    QOROptionalObjects metaInputs;
    QOROptionalTexts roles;
    owner->GetMetaInputs(metaInputs, roles, /*all=*/true);
    for (const auto& metaInput : QOROrEmpty(metaInputs)) {
        // A removal takes the meta-input out of its owner's list with it, whole or not at all; a meta-input taken out
        // first and then not removed would be left apart from everything.
        if (const QORISpecObject_var feature = metaInput) {
            feature->Remove();
        } else {
            owner->DeleteMetaInput(metaInput);
        }
    }
}

/// What stands on the instance for a sub-input of the template.
QORBaseUnknown_var CounterpartOn(const QORIUdfFeatureInstance_var& instance, const QORUnicodeString& role,
                                 const QORBaseUnknown_var& replacement) {
    QORBaseUnknown_var input;
    if (instance && !role.IsEmpty()) instance->GetInput(role, input);
    // The result is null if neither exists, and the caller then skips the sub-input.
    return input ? input : replacement;
}

void CopyMetaInput(const QORIMetaInput_var& source, const QORIMetaInputs_var& target,
                   const QORIUdfFeatureInstance_var& instance) {
    QORUnicodeString role;
    QORUnicodeString type;
    source->GetRole(role);
    source->GetType(type);
    QOROptionalObjects subInputs;
    QOROptionalTexts subRoles;
    std::optional<QORList<int>> inversions;
    // Comes before AddMetaInput, so a source that cannot be refreshed leaves no empty meta-input
    // on the target.
    if (Failed(source->RefreshSubInputs(subInputs, subRoles, inversions))) return;

    QORBaseUnknown_var made;
    if (Failed(target->AddMetaInput(role, made))) return;
    const QORIMetaInput_var copy = made;
    copy->SetType(type);
    // Positions count from 1: three sub-inputs give 1, 2 and 3, while a missing list gives an
    // empty range.
    for (const int position : std::views::iota(1, subInputs ? subInputs->Size() + 1 : 1)) {
        QORBaseUnknown_var replacement;
        source->GetNewSubInput(position, replacement);
        const QORUnicodeString subRole = subRoles && subRoles->HasPosition(position) ? (*subRoles)[position] : "";
        const QORBaseUnknown_var element = CounterpartOn(instance, subRole, replacement);
        if (!element || Failed(copy->AddSubInput(element))) continue;
        // Skipped sub-inputs shift the numbering, so the source position cannot be used on the
        // copy. If the second of three is skipped, the third becomes number 2 there, which is the
        // count right after adding it.
        int count = 0;
        copy->GetSubInputsNumber(count);
        if (inversions && inversions->HasPosition(position) && (*inversions)[position] != 0)
            copy->InvertSubInput(count);
    }
}

}  // namespace

QORResult QORTemplateServices::CopyMetaInputsOnInstance(const QORBaseUnknown_var& reference,
                                                        const QORBaseUnknown_var& instance) {
    const QORIMetaInputs_var source = reference;
    const QORIMetaInputs_var target = instance;
    if (!source || !target) return QORResult::Fail;
    QOROptionalObjects metaInputs;
    QOROptionalTexts roles;
    // Failing here, before the drop, leaves the instance with the meta-inputs it had.
    if (Failed(source->GetMetaInputs(metaInputs, roles, /*all=*/true))) return QORResult::Fail;
    DropMetaInputs(target);
    for (const QORIMetaInput_var metaInput : QOROrEmpty(metaInputs)) CopyMetaInput(metaInput, target, instance);
    return QORResult::Ok;
}
