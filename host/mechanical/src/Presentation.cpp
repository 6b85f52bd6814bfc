/*
 * Decides how mechanical features appear in the tree and which commands their contextual menu
 * offers. The methods that add a menu item answer whether it was added, and several first test
 * whether the command makes sense for the feature. The extensions choose the name and children
 * shown in the tree, and QORUpdateMechanicalNode brings the icon and state marks of a node in line
 * with its feature.
 */
#include "feature/QORIAlias.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORMMUIContextualSubMenu.h"
#include "mechanical/QORMechanicalNode.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMfGraphServices.h"
#include "view/QORFrmEditor.h"

bool QORMMUIContextualSubMenu::AddEditParmItem() {
    // Add stands last so that it runs only when a direct child publishes a parameter. Otherwise
    // the menu stays unchanged and the answer is false.
    return !QORPublished<QORICkeParm>(Self(), QORVisitDepth::DirectChildren).IsEmpty() &&
           Add(QORCmdStarter("EditParameters"));
}

bool QORMMUIContextualSubMenu::AddActiveInactiveItem() {
    // The command is chosen from the state at this moment: an inactive feature gets "Activate", an
    // active one "Deactivate". A menu kept across a change of state would offer the wrong one.
    return Self().Answers<QORIMechanicalProperties>() &&
           Add(QORCmdStarter(QORIsInactive(Self()) ? "Activate" : "Deactivate"));
}

bool QORMMUIContextualSubMenu::AddReorderItem() {
    // Only an ordered set gives its members a sequence that can be changed.
    return QORMmrSetServices::IsAnOrderedSet(QORMmrSetServices::GetDirectSet(Self())) == QORResult::Ok &&
           Add(QORCmdStarter("Reorder"));
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it

bool QORMMUIContextualSubMenu::AddChangeBodyItem() {
    // A feature that lies in no set has no body to be moved out of, so it gets no item.
    return QORMmrSetServices::GetDirectSet(Self()) && Add(QORCmdStarter("ChangeBody"));
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it

// NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it
bool QORMMUIContextualSubMenu::AddUpgradeItem() { return Add(QORCmdStarter("Upgrade")); }

// NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it
bool QORMMUIContextualSubMenu::AddFeatureStructureCmpEditItem() { return Add(QORCmdStarter("FeatureStructure")); }

namespace {

/// A geometrical feature keeps its parameters and selections out of the tree, and shows the bodies and sets in it.
class QOREGeometricalElementInTree final : public QORExtension<QORINavigateObject> {
public:
    QOROptionalTexts GetIdentificators() override { return QORListValQORUnicodeString{QORAliasOf(Self())}; }
    QOROptionalObjects GetChildren() override {
        return QORThoseAnswering<QORIBasicTool>(QORISpecObject_var(Self())->ListComponents());
    }
};

class QOREMechanicalNode final : public QORNodeExtensionWithShortHelp {
public:
    void UpdateElem(const QORNavigInstance* instance) override { QORUpdateMechanicalNode(instance, Node()); }
};

// The feature plays no part: the answer depends on whether an editor is open when it is asked.
bool IsInEditor(const QORBaseUnknown_var&) { return QORFrmEditor::GetCurrentEditor() != nullptr; }

const auto inTree = QORRegister<QOREGeometricalElementInTree>("QOREGeometricalElementInTree")
                        .On(kGeometricalElement)
                        .As<QORINavigateObject>();
const auto nodes =
    QORRegister<QOREMechanicalNode>("QOREMechanicalNode").On("MechanicalFeature_node").As<QORINavigModify>();
const auto editable =
    QORRegister<QORMarker<QORIEdit>>("QOREEdit").On(kGeometricalElement3D).AsWhen<QORIEdit>(IsInEditor);
const auto activatable =
    QORRegister<QORMarker<QORIUIActivate>>("QOREUIActivate").On(kMechanicalPart, "Product").As<QORIUIActivate>();

}  // namespace

void QORUpdateMechanicalNode(const QORNavigInstance* instance, const QORIGraphNode_var& node) {
    // Without an instance there is no feature to take an icon from, so the node keeps its image.
    if (instance) node->SetImage(QORIconNameOf(instance->GetReference()));
    node->Refresh();
    const QORISpecObject_var feature = instance ? instance->GetReference() : nullptr;
    // The interface test comes first and also covers a null feature, which must not be asked
    // whether it is up to date. Without an instance both marks are cleared.
    node->SetMask(QORIGraphNode::Mask::OutOfDate, feature.Answers<QORIGeometricalElement>() && !feature->IsUpToDate());
    node->SetMask(QORIGraphNode::Mask::Inactive, QORIsInactive(feature));
}
