/*
 * Refreshes the tree nodes of eight types, from templates to external views, through one shared
 * handler. The base class's UpdateElem is not called here, so the node's looks depend on that
 * handler.
 */
#include "templates/QORUserServicesNodes.h"

namespace {

class QOREUdfTemplateGraphModify final : public QORNodeExtensionWithShortHelp {
public:
    void UpdateElem(const QORNavigInstance* instance) override { QORUserServicesNodes::OnUpdateElem(instance, Node()); }
};

const auto registration =
    QORRegister<QOREUdfTemplateGraphModify>("QOREUdfTemplateGraphModify")
        .On("UdfTemplate_node", "UdfFeature_node", "UserFeatureSpec_node", "UdfStopUpdate_node",
            "UserFeatureCheckOutput_node", "dteDocTemplate_node", "evwExternalView_node", "UdfTemplateInstance_node")
        .As<QORINavigModify>();

}  // namespace
