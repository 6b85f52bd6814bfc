#include "templates/QORIUdfExternalView.h"

namespace {

/// Gives every feature the usual external view.
class QOREUdfExternalView final : public QORMmrUdfExternalViewAdapter {};

const auto registration =
    QORRegister<QOREUdfExternalView>("QOREUdfExternalView").On(kSpecObject).As<QORIUdfExternalView>();

}  // namespace
