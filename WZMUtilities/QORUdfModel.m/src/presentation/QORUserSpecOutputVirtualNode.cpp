#include "presentation/QORUserSpecOutputVirtualNode.h"

#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "presentation/Icons.h"
#include "templates/QORUserServicesNodes.h"
#include "view/QORIVisProperties.h"

namespace {

constexpr std::string_view kVirtualOutput = "UserFeatureSpecVirtualOutput";

/// Shows a hidden output with its icon's transparency inverted.
class QORUserSpecOutputVirtualNode_Node final : public QORNodeExtensionWithShortHelp {
public:
    void UpdateElem(const QORNavigInstance* instance) override {
        QORUserServicesNodes::OnUpdateElem(instance, Node());
        const QORHandle<QORUserSpecOutputVirtualNode> shown = instance ? instance->GetReference() : nullptr;
        const QORIVisProperties_var output = shown ? shown->GetOutput() : nullptr;
        if (!output || output->GetShowAttr() != QORShowAttr::Hidden) return;
        QORPixelImage image = Node()->GetImage();
        image.InvertTransparency();
        Node()->SetImage(std::move(image));
    }
};

// The tree names the late type of a node after that of its object, which here is not the name of the object's class.
[[maybe_unused]] const QORLateType& outputType = QORLateType::Declare(kVirtualOutput, "QORUserSpecOutputVirtualNode");

const auto outputs = QORRegisterImplementation<QORUserSpecOutputVirtualNode>("QORUserSpecOutputVirtualNode")
                         .On(kVirtualOutput)
                         .As<QORIIcon, QORINavigateObject, QORISelectShow>();
const auto nodes = QORRegister<QORUserSpecOutputVirtualNode_Node>("QORUserSpecOutputVirtualNode_Node")
                       .On("QORUserSpecOutputVirtualNode_node")
                       .As<QORINavigModify>();

}  // namespace

QORUserSpecOutputVirtualNode::QORUserSpecOutputVirtualNode(QORISpecObject_var output, QORISpecObject_var reference)
    : QORBaseUnknown{QORLateType::Named(kVirtualOutput)},
      output_{std::move(output)},
      reference_{std::move(reference)} {}

QORResult QORUserSpecOutputVirtualNode::GetIconName(QORUnicodeString& name) {
    name = kOutputIcon;
    return QORResult::Ok;
}

QOROptionalTexts QORUserSpecOutputVirtualNode::GetIdentificators() {
    const int position = QORSpecAttribute{reference_, strUdfOutputs}.GetPosition(output_);
    const auto roles = QORSpecAttribute{reference_, strUdfOutputsRole}.GetStrings();
    if (!roles.HasPosition(position)) return std::nullopt;
    return QORListValQORUnicodeString{roles[position]};
}
