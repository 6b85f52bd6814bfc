/*
 * Puts together the contextual menu according to what the object is when the menu is built. An
 * output is dealt with first and gets one item at most. For the rest, reference and instance are
 * tested independently, and the structure comparison item follows in either case. Items that
 * depend on a condition are added by helpers, some of which report whether they added anything.
 */
#include "WZMUtilities/QOREUdfFeatureContextualSubMenu.h"

#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServicesOutputs.h"
#include "view/QORFrmEditor.h"

namespace {

bool IsWhiteBox(const QORIUdfFeatureUser_var& feature) {
    // Starting from BlackBox makes a null feature, or one that leaves `box` untouched, count as
    // closed, so the debug item stays away.
    QORUdfBlackBox box = QORUdfBlackBox::BlackBox;
    if (feature) feature->GetBlackBox(box);
    return box == QORUdfBlackBox::WhiteBox;
}

const auto registration = QORRegister<QOREUdfFeatureContextualSubMenu>("QOREUdfFeatureContextualSubMenu")
                              .On(kUdfFeature, kUdfFeatureOutput, kUserFeatureSpec)
                              .As<QORIContextualSubMenu>();

}  // namespace

void QOREUdfFeatureContextualSubMenu::AddItems() {
    if (QORMmiUdfServices::IsAUserFeatureOutput(Self())) {
        // Being an output and being listed as one are separate tests; one that is not listed gets
        // no item.
        const bool isListed = QORUserServicesOutputs::IsUserFeatureOutput(Self()) == QORResult::Ok;
        if (isListed && QORUdfLevelManager::UDF_PROTO("UNSYNCOUTPUTS").IsOn()) AddActiveInactiveItem();
        // Returns even when nothing was added, which keeps the items of whole features off
        // outputs.
        return;
    }
    if (QORUdfIsAReference(Self())) AddReferenceItems();
    if (QORUdfIsAInstance(Self())) AddInstanceItems();
    AddFeatureStructureCmpEditItem();
}

void QOREUdfFeatureContextualSubMenu::AddReferenceItems() {
    if (Self().Answers<QORIEdit>()) Add(QORCmdSeparator("Separator1"));
    Add(QORCmdStarter("Instanciate"));
    Add(QORCmdSeparator("Separator2"));  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it
    AddUpgradeItem();                    // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it
}

void QOREUdfFeatureContextualSubMenu::AddInstanceItems() {
    if (Self().Answers<QORIShapeFeatureBody>()) AddEditParmItem();
    if (Self().Answers<QORIEdit>()) Add(QORCmdSeparator("Separator1"));
    AddActiveInactiveItem();
    // Changing the body is offered only where reordering is not, so the two never appear together.
    if (!AddReorderItem()) AddChangeBodyItem();
    Add(QORCmdSeparator("Separator3"));
    AddUpgradeItem();  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it
    Add(QORCmdStarter("PrtResetProp"));
    if (IsWhiteBox(Self())) {  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it
        Add(QORCmdSeparator("Separator4"));
        Add(QORCmdStarter("UdfFamilyDebug"));
    }
    AddApplicativeSubMenu();
}

void QOREUdfFeatureContextualSubMenu::AddApplicativeSubMenu() {
    const QORIUdfInstanceCustomize_var application = Self();
    QORList<QORCmdAccess_var> items;
    // Checked before the separator is added, so that an instance without items of its own does not
    // end in an empty section.
    if (!application || Failed(application->GetSubMenu(items)) || items.IsEmpty()) return;
    Add(QORCmdSeparator("Separator5"));
    for (const auto& item : items) Add(item);
}
