/*
 * Holds the event subscriptions of a feature under the name of their purpose, so that subscribing
 * again for a purpose replaces the earlier subscription.
 */
#include <map>
#include <string>

#include "feature/QORISpecUpdate.h"

namespace {

class QORESpecEvents final : public QORExtension<QORISpecEvents> {
public:
    void Subscribe(std::string_view purpose, const QORBaseUnknown_var& publisher, QOREvent event,
                   QORCallback callback) override {
        subscriptions_[std::string{purpose}] =
            QOREvents::Subscribe(publisher, event, [this, call = std::move(callback)](const auto&) {
                // The callback gets the feature at the time of the event; when there is none, the
                // event is dropped.
                if (const QORBaseUnknown_var feature = Self()) call(feature);
            });
        KeepWithImpl();
    }

private:
    std::map<std::string, QORSubscription> subscriptions_;
};

const auto registration = QORRegister<QORESpecEvents>("QORESpecEvents").On(kSpecObject).As<QORISpecEvents>();

}  // namespace
