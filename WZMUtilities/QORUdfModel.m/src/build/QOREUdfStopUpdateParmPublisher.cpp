/*
 * Publishes the components of a stop-update feature that answer the wanted interface.
 */
#include "knowledge/QORCkeInstanceAdapter.h"
#include "templates/QORUdfTypes.h"

namespace {

/// A stop-update feature publishes what it aggregates: its message and its activity.
class QOREUdfStopUpdateParmPublisher final : public QORCkeInstanceAdapter {
public:
    void GetDirectChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children) override {
        // Matches are appended, so what the caller's list already holds stays in it.
        children.AppendAll(QORThoseAnswering(answering, QORISpecObject_var(Self())->ListComponents()));
    }

    // The search ends at the first level: children of the components are not visited, and both
    // methods give the same list.
    void GetAllChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children) override {
        GetDirectChildren(answering, children);
    }
};

const auto registration = QORRegister<QOREUdfStopUpdateParmPublisher>("QOREUdfStopUpdateParmPublisher")
                              .On(kUdfStopUpdate)
                              .As<QORIParmPublisher>();

}  // namespace
