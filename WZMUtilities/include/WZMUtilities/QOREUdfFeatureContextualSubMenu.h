#pragma once

#include "WZMUtilities/Export.h"
#include "mechanical/QORMMUIContextualSubMenu.h"

/// The menu of a user feature, reference or placed, and of its outputs.
class ExportedByWZMUtilities QOREUdfFeatureContextualSubMenu : public QORMMUIContextualSubMenu {
protected:
    void AddItems() override;

private:
    void AddReferenceItems();
    void AddInstanceItems();
    /// The entries of the application that the feature's type belongs to.
    void AddApplicativeSubMenu();
};
