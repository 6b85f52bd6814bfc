#include "definition/QOREUdfReferenceBase.h"

#include "Messages.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "definition/SelectionRules.h"
#include "document/QORDocument.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMechanicalTypes.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfTypes.h"

namespace {

using Objects = QORListValQORBaseUnknown_var;

void TakeOut(const QORBaseUnknown_var& component, Objects& components) {
    components.RemoveValue(component);
    if (component.IsAKindOf(kBooleanOperation)) components.RemoveValue(QORUdfToolFromBoolean(component));
}

void PutIn(const QORBaseUnknown_var& component, Objects& components) {
    if (component.Answers<QORIMf3DBehavior>() && QORUILevelManager::WZD_TREE_ONTHEFLY.IsOn()) {
        for (const auto& dependant : QORUdfGetMyWZMDependantSpecs(component)) {
            if (!components.Contains(dependant)) components.Append(dependant);
        }
    }
    const QORIShapeFeatureBody_var solid = QORIsASolid(component) ? component : nullptr;
    const int positionOfNext = solid ? components.Locate(solid->GetNextShapeFeature()) : 0;
    components.InsertAt(positionOfNext != 0 ? positionOfNext : components.Size() + 1, component);
}

/// Outside parts anything goes, but for an action whose group is not among the components.
bool LacksItsGroup(const QORBaseUnknown_var& picked, const Objects& components) {
    if (!picked.IsAKindOf("QORFcaAction") || components.Contains(picked)) return false;
    const auto group = QORSpecAttribute{picked, "Group"}.GetSpecObject();
    return group && !components.Contains(group);
}

}  // namespace

QORResult QOREUdfReferenceBase::AddComponents(const QORPathElement& pick, Objects& components,
                                              QORUnicodeString& message) {
    if (QORUserServicesExternalView::CanBeRootComponent(pick, message) == false) return QORResult::Fail;
    const QORBaseUnknown_var accepted = CheckComponentSelection(pick, components, message);
    if (!accepted) return QORResult::Fail;

    const bool keepsTemplatesWhole =
        QORUdfLevelManager::REMOVE_QX_FROM_QX.IsOn() && !Self().Answers<QORIUdfFeatureUser>();
    // A copy template picked again leaves like any other component, rather than bring its components in twice.
    if (components.Contains(accepted)) {
        TakeOut(accepted, components);
    } else if (const QORIUdfFeature_var copyTemplate =
                   accepted.IsAKindOf(kUdfTemplate) && !keepsTemplatesWhole ? accepted : nullptr) {
        components.AppendAll(QOROrEmpty(copyTemplate->GetReferenceComponents()));
        components.Append(accepted);
    } else {
        PutIn(accepted, components);
    }
    QORUdfOrderTPS(components);
    return QORResult::Ok;
}

QORBaseUnknown_var QOREUdfReferenceBase::CheckComponentSelection(const QORPathElement& pick, const Objects& components,
                                                                 QORUnicodeString& message) {
    QORBaseUnknown_var picked = pick.GetLeaf();
    if (QORUdfLevelManager::USERFEATURE_DEFINITION_NOCHECK.IsOn()) return picked;

    const QORDocument_var own = QORDocumentOf(Self());
    const QORDocument_var theirs = QORDocumentOf(picked);
    if (!own || !theirs) return nullptr;
    if (own != theirs) {
        message = msg::kSamePartSelection();
        return nullptr;
    }
    if (!QORPartOf(Self())) return LacksItsGroup(picked, components) ? nullptr : picked;
    return SelectionRules{*this, pick, components, message}.FindComponent();
}

QORResult QOREUdfReferenceBase::CheckComponentDeselection(const QORBaseUnknown_var& component,
                                                          const Objects& components, QORUnicodeString& message) {
    const int position = component ? components.Locate(component) : 0;
    if (position == 0) return QORResult::Fail;
    if (position == components.Size()) return QORResult::Ok;
    const QORBaseUnknown_var& next = components[position + 1];
    if (!next) return QORResult::Fail;

    Objects others = components;
    others.RemovePosition(position + 1);
    others.RemovePosition(position);
    if (QORUnicodeString unused; CheckComponentSelection(QORPathElement{next}, others, unused)) return QORResult::Ok;
    message += msg::kImpossibleDeselection();
    return QORResult::Fail;
}

QORResult QOREUdfReferenceBase::SwapOrderedInputsPosition(int first, int second) {
    const QORResult result = Common().SwapOrderedInputsPosition(first, second);
    if (Succeeded(result)) inputsReordered_ = true;
    return result;
}

void QOREUdfReferenceBase::DropInputOrder(QORUnicodeString& report) {
    const QORSpecAttribute order{Self(), strUdfOrderedInputs};
    if (order.TestAttributeValue() && std::exchange(inputsReordered_, false)) report += msg::kOrderedInputsError();
    order.Unset();
}
