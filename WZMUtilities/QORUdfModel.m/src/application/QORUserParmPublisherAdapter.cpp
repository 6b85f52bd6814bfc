/*
 * Adds a user feature's parameters, outputs and visible dimensions to the children that the
 * knowledge base class publishes. The public calls let the base class answer first, then go
 * through AddChildren, which gathers candidates and keeps those that answer the requested
 * interface. The list therefore starts with the base children, followed by parameters, outputs and
 * dimensions in that order.
 */
#include "WZMUtilities/QORUserParmPublisherAdapter.h"

#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfFeatureUser.h"

void QORUserParmPublisherAdapter::GetDirectChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children) {
    QORCkeInstanceAdapter::GetDirectChildren(answering, children);
    AddChildren(answering, children);
}

void QORUserParmPublisherAdapter::GetAllChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children) {
    QORCkeInstanceAdapter::GetAllChildren(answering, children);
    AddChildren(answering, children);
}

// The depth is not read: the visitor is given the direct children, and going deeper is left to it.
void QORUserParmPublisherAdapter::VisitChildren(QORIVisitor& visitor, QORVisitDepth) {
    QORListValQORBaseUnknown_var children;
    QORListValQORISpecObject_var own;
    QORCkeInstanceAdapter::GetDirectChildren(QORIdOf<QORISpecObject>(), own);
    children.AppendAll(own);
    // Asking for QORBaseUnknown switches the interface filter off, so the visitor also meets
    // children that are not spec objects, which the typed list could not hold.
    AddChildren(QORIdOf<QORBaseUnknown>(), children);
    for (const auto& child : children) {
        // A failing visit ends the whole walk, so later children are not visited. Null children
        // are passed over without ending it.
        if (child && Failed(visitor.Visit(child))) return;
    }
}

void QORUserParmPublisherAdapter::AddChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children) {
    QORListValQORBaseUnknown_var published;
    AddChildren(answering, published);
    // Two filters apply here: a child must answer the requested interface and also be a spec
    // object, as the caller's list holds nothing else.
    children.AppendAll(QORThoseAnswering<QORISpecObject>(published));
}

void QORUserParmPublisherAdapter::AddChildren(QORInterfaceId answering, QORListValQORBaseUnknown_var& children) {
    QORListValQORBaseUnknown_var candidates;
    // An object that is no user feature instance adds no parameters, yet its outputs and
    // dimensions are still asked for below.
    if (const QORIUdfFeatureInstance_var instance = Self()) {
        QOROptionalObjects parameters;
        instance->GetParameters(parameters);
        candidates.AppendAll(QOROrEmpty(std::move(parameters)));
    }
    AddOutputsAndDimensions(candidates);
    KeepAnswering(answering, candidates, children);
}

void QORUserParmPublisherAdapter::AddOutputsAndDimensions(QORListValQORBaseUnknown_var& candidates) const {
    if (const QORIUdfFeatureUser_var user = Self()) {
        QOROptionalObjects outputs;
        user->GetOutputElements(outputs);
        candidates.AppendAll(QOROrEmpty(std::move(outputs)));
    }
    candidates.AppendAll(
        QOROrEmpty(QOREUdfFeatureCommon{Self()}.GetVisuParameters(QOREUdfFeatureCommon::Constraints::All)));
}

void QORUserParmPublisherAdapter::KeepAnswering(QORInterfaceId answering,
                                                const QORListValQORBaseUnknown_var& candidates,
                                                QORListValQORBaseUnknown_var& children) {
    for (const auto& candidate : candidates) {
        // The comparison with QORBaseUnknown comes first, so that for this identifier a candidate
        // is kept without being asked. Null candidates are dropped in both cases.
        if (candidate && (answering == QORIdOf<QORBaseUnknown>() || candidate->Answers(answering)))
            children.Append(candidate);
    }
}
