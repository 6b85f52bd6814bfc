/*
 * Publishes the activity parameter of a user result's output as its one child. A visit goes no
 * deeper than that parameter, whatever depth is asked for.
 */
#include "WZMUtilities/QOREUserResultOutputKnowledge.h"

#include "WZMUtilities/QOREUserResult.h"
#include "mechanical/QORMmiKnowledgeServices.h"
#include "runtime/QORDictionary.h"

void QOREUserResultOutputKnowledge::GetDirectChildren(QORInterfaceId answering,
                                                      QORListValQORISpecObject_var& children) {
    // Without an activity, or when it does not answer the requested interface, the list stays as
    // it was.
    const QORISpecObject_var activity = QORMmrActivityServices::GetParameter(Self());
    if (activity && QORBaseUnknown_var(activity)->Answers(answering)) children.Append(activity);
}

void QOREUserResultOutputKnowledge::VisitChildren(QORIVisitor& visitor, QORVisitDepth) {
    if (const QORICkeParm_var activity = QORMmrActivityServices::GetParameter(Self())) visitor.Visit(activity);
}

namespace {

const auto registration = QORRegister<QOREUserResultOutputKnowledge>("QOREUserResultOutputKnowledge")
                              .On(kNullLateType)
                              .As<QORIAllowUserInfo, QORIDynamicAttributes, QORIInstance, QORIParmPublisher>();

}  // namespace
