#include "WZMUtilities/QOREUserResultKnowledge.h"

#include "WZMUtilities/QOREUserResult.h"
#include "WZMUtilities/QORIUserResultPrivate.h"
#include "mechanical/QORMmiKnowledgeServices.h"
#include "runtime/QORDictionary.h"

QOREUserResultKnowledge::QOREUserResultKnowledge() {
    // Asking for it couples the parameters, before the knowledge layer can change one.
    [[maybe_unused]] const QORIUserResultPrivate_var coupling = Self();
}

void QOREUserResultKnowledge::GetAllChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children) {
    children.AppendAll(GetPublishedChildren(answering));
}

void QOREUserResultKnowledge::VisitChildren(QORIVisitor& visitor, QORVisitDepth) {
    QORUdfKnowledgeAdapter::VisitChildren(visitor, QORVisitDepth::DirectChildren);
}

QORICkeParm_var QOREUserResultKnowledge::GetActivityParameter() const {
    return QORMmrActivityServices::GetParameter(Self());
}

namespace {

// Like the other user-result extensions, it serves no feature by itself: an application registers it for its types.
const auto registration = QORRegister<QOREUserResultKnowledge>("QOREUserResultKnowledge")
                              .On(kNullLateType)
                              .As<QORIAllowUserInfo, QORIDynamicAttributes, QORIInstance, QORIParmPublisher>();

}  // namespace
