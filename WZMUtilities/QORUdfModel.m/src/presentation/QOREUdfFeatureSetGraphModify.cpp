/*
 * Adjusts the tree node of a set each time it is updated, on top of what the base class does.
 */
#include "view/QORNavigController.h"

namespace {

/// The node of a set is shown closed, and never marked.
class QOREUdfFeatureSetGraphModify final : public QORNodeExtensionWithShortHelp {
public:
    void UpdateElem(const QORNavigInstance* instance) override {
        // The base class goes first, because the depth and masks set below must have the last word
        // over its own.
        QORNodeExtensionWithShortHelp::UpdateElem(instance);
        Node()->GetController().SetDepth(0);
        Node()->SetMask(QORIGraphNode::Mask::OutOfDate, false);
        Node()->SetMask(QORIGraphNode::Mask::Inactive, false);
    }
};

const auto registration = QORRegister<QOREUdfFeatureSetGraphModify>("QOREUdfFeatureSetGraphModify")
                              .On("UdfFeatureSet_node")
                              .As<QORINavigModify>();

}  // namespace
