#include "definition/SelectionAnalysis.h"
#include "templates/QORIUdfExternalView.h"

namespace {

/// A rule finds what it applies to by itself, so it brings no inputs into a template.
class QORERuleBaseUdfExternalView final : public QORMmrUdfExternalViewAdapter {
public:
    QORSpecAttributes GetParentsAttributes() override { return {}; }
    QORSpecAttributes GetExternalParentsAttributes(const QORListValQORISpecObject_var&) override { return {}; }
};

const auto registration = QORRegister<QORERuleBaseUdfExternalView>("QORERuleBaseUdfExternalView")
                              .On(kRuleBaseComponent)
                              .As<QORIUdfExternalView>();

}  // namespace
