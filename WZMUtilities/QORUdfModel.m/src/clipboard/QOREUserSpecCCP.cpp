/*
 * Gives user-feature specifications their rules for deletion, copying and pasting. Copying through
 * this interface is refused, while a pasted specification is filed in a template set of its
 * container before the base class finishes the paste.
 */
#include "Messages.h"
#include "WZMUtilities/QOREUserSpec.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"
#include "view/QORModelEvents.h"

bool QOREUserSpecCCPable::CanBeDeleted(const QORListValQORBaseUnknown_var&, QORUnicodeString&) {
    // A hidden spec instance goes with its result.
    return QORUserServices::IsHiddenSpecInstance(Self()) != QORResult::Ok;
}

bool QOREUserSpecCCPable::CanBeCopied(const QORListValQORBaseUnknown_var&, QORUnicodeString& message) {
    message = msg::kImpossibleCopyUDF();
    return false;
}

void QOREUserSpecCutAndPastable::Update(const QORBaseUnknown_Associations& table, const QORPathElement& target) {
    const QORISpecObject_var pasted = Self();
    // A specification under a hidden set stays where it is. Any other joins the set for pasted
    // features, and is left unfiled if its container is no factory or gives no set.
    if (QORUserServices::IsSpecUnderHiddenSet(pasted) != QORResult::Ok) {
        const QORIUdfFactory_var factory = pasted->GetFeatContainer();
        if (const QORIUdfFeatureSet_var set =
                factory ? factory->GetOrCreateTemplateSet(QORUdfSetKind::PastedUserFeatures) : nullptr)
            set->AddSetElement(pasted);
    }
    ObjectCCP_SPEC::Update(table, target);
}

void QOREUserSpecCutAndPastable::BoundaryRemove(const QORListValQORISpecObject_var& objects, const QORFormat* format) {
    // The father is looked up and redrawn before the base class handles the removal.
    if (const QORISpecObject_var father = QORISpecObject_var(Self())->GetFather()) QORRedraw(father);
    ObjectCCP_SPEC::BoundaryRemove(objects, format);
}

namespace {

const auto deletion = QORRegister<QOREUserSpecCCPable>("QOREUserSpecCCPable").On(kUserFeatureSpec).As<QORICCPable>();
const auto paste =
    QORRegister<QOREUserSpecCutAndPastable>("QOREUserSpecCutAndPastable").On(kUserFeatureSpec).As<QORICutAndPastable>();

}  // namespace
