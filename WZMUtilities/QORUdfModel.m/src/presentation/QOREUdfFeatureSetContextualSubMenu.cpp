/*
 * Gives sets a contextual menu extension whose AddItems is deliberately empty, so it adds no
 * command or separator of its own.
 */
#include "templates/QORUdfTypes.h"
#include "view/QORIContextualSubMenu.h"

namespace {

/// A set offers nothing in its menu.
class QOREUdfFeatureSetContextualSubMenu final : public QORExtIContextualSubMenu {
    void AddItems() override {}
};

const auto registration = QORRegister<QOREUdfFeatureSetContextualSubMenu>("QOREUdfFeatureSetContextualSubMenu")
                              .On(kUdfFeatureSet)
                              .As<QORIContextualSubMenu>();

}  // namespace
