#include "templates/QORUserServicesNodes.h"

#include "mechanical/QORMechanicalNode.h"
#include "mechanical/QORMfGraphServices.h"

void QORUserServicesNodes::OnUpdateElem(const QORNavigInstance* instance, const QORIGraphNode_var& node) {
    QORUpdateMechanicalNode(instance, node);
    if (instance && !QORMmrSetServices::GetRootSet(instance->GetReference()))
        node->SetMask(QORIGraphNode::Mask::OutOfDate, false);
}
