/*
 * Gives a template its menu, a separator followed by the Instanciate command, and holds the
 * preconditions for three menus. All three preconditions use the same test, IsInEditedPart, so
 * changing it affects each of them. They are declared outside the unnamed namespace because other
 * code has to be able to call them.
 */
#include "WZMUtilities/QORUdfPreconditions.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "templates/QORUdfTypes.h"
#include "view/QORFrmEditor.h"
#include "view/QORIContextualSubMenu.h"

namespace {

class QOREUdfTemplateContextualSubMenu final : public QORExtIContextualSubMenu {
    void AddItems() override {
        Add(QORCmdSeparator("Separator1"));
        Add(QORCmdStarter("Instanciate"));  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it
    }                                       // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it
};

bool IsInEditedPart(const QORIMechanicalFeature_var& feature) {
    // There may be no current editor, in which case no part is edited and the answer is false.
    const QORFrmEditor* editor = QORFrmEditor::GetCurrentEditor();
    const QORIPrtPart_var edited = editor ? editor->GetUIActiveObject().FindElement<QORIUIActivate>() : nullptr;
    // An object that is not a mechanical feature converts to null and also gives false.
    return edited && feature && feature->GetPart() == edited;
}

const auto registration = QORRegister<QOREUdfTemplateContextualSubMenu>("QOREUdfTemplateContextualSubMenu")
                              .On(kUdfTemplate)
                              .As<QORIContextualSubMenu>();

}  // namespace

bool QOREUdfTemplateContextualSubMenuPreCond(const QORBaseUnknown_var& object) { return IsInEditedPart(object); }

bool QOREUdfTemplateInstanceContextualSubMenuPreCond(const QORBaseUnknown_var& object) {
    return IsInEditedPart(object);
}

bool QOREExtViewContextualSubMenuPreCond(const QORBaseUnknown_var& object) { return IsInEditedPart(object); }
