/*
 * Adds a single item to the contextual menu of a linked copy, a starter for the command that opens
 * the comparison window on it.
 */
#include "templates/QORUdfTypes.h"
#include "view/QORIContextualSubMenu.h"

namespace {

class QOREUdfTemplateInstanceContextualSubMenu final : public QORExtIContextualSubMenu {
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it
    void AddItems() override { Add(QORCmdStarter("QOROpenComparisonWindowFromQXInstHdr")); }
};

const auto registration =
    QORRegister<QOREUdfTemplateInstanceContextualSubMenu>("QOREUdfTemplateInstanceContextualSubMenu")
        .On(kUdfTemplateInstance)
        .As<QORIContextualSubMenu>();

}  // namespace
