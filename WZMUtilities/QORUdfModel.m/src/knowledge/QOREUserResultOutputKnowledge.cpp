#include "WZMUtilities/QOREUserResultOutputKnowledge.h"

#include "mechanical/QORMmiKnowledgeServices.h"

void QOREUserResultOutputKnowledge::GetDirectChildren(QORInterfaceId, QORListValQORISpecObject_var& children) {
    if (const QORISpecObject_var activity = QORMmrActivityServices::GetParameter(Self())) children.Append(activity);
}

void QOREUserResultOutputKnowledge::VisitChildren(QORIVisitor& visitor, QORVisitDepth) {
    if (const QORICkeParm_var activity = QORMmrActivityServices::GetParameter(Self())) visitor.Visit(activity);
}
