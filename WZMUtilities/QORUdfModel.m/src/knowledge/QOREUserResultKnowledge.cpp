#include "WZMUtilities/QOREUserResultKnowledge.h"

#include "WZMUtilities/QORIUserResultPrivate.h"
#include "mechanical/QORMmiKnowledgeServices.h"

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
