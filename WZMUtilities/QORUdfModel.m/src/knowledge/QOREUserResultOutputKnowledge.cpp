#include "WZMUtilities/QOREUserResultOutputKnowledge.h"

#include "mechanical/QORMmiKnowledgeServices.h"

void QOREUserResultOutputKnowledge::GetDirectChildren(QORInterfaceId answering,
                                                      QORListValQORISpecObject_var& children) {
    const QORISpecObject_var activity = QORMmrActivityServices::GetParameter(Self());
    if (activity && QORBaseUnknown_var(activity)->Answers(answering)) children.Append(activity);
}

void QOREUserResultOutputKnowledge::VisitChildren(QORIVisitor& visitor, QORVisitDepth) {
    if (const QORICkeParm_var activity = QORMmrActivityServices::GetParameter(Self())) visitor.Visit(activity);
}
