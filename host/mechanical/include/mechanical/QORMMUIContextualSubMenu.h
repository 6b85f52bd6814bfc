#pragma once

#include "view/QORIContextualSubMenu.h"

/// The entries that the menus of mechanical features share. Each is added only where it applies, and answers whether
/// it was.
class QORMMUIContextualSubMenu : public QORExtIContextualSubMenu {
protected:
    bool AddEditParmItem();
    bool AddActiveInactiveItem();
    /// For a member of a body or an ordered set, and for a member of an unordered one.
    bool AddReorderItem();
    bool AddChangeBodyItem();
    bool AddUpgradeItem();
    bool AddFeatureStructureCmpEditItem();
};
