#include "runtime/QOREvents.h"

#include <array>
#include <span>

#include "Attachments.h"

struct QORSubscription::Slot {
    QOREvent event;
    QORCallback callback;
    bool ended = false;
};

QORSubscription::~QORSubscription() {
    if (slot_) slot_->ended = true;
}

QORSubscription QOREvents::Subscribe(const QORBaseUnknown_var& publisher, QOREvent event, QORCallback callback) {
    auto slot = std::make_shared<QORSubscription::Slot>(QORSubscription::Slot{event, std::move(callback)});
    auto& subscribers = publisher->Attached().subscribers;
    std::erase_if(subscribers, [](const auto& subscriber) { return subscriber.expired(); });
    subscribers.push_back(slot);
    return QORSubscription{std::move(slot)};
}

void QOREvents::Raise(const QORBaseUnknown_var& publisher, QOREvent event, const QORBaseUnknown_var& subject) {
    if (!publisher || !publisher->GetImpl().attachments_) return;
    const QORBaseUnknown_var about = subject ? subject : publisher;
    // Callbacks may subscribe, unsubscribe or delete the publisher, so the walk goes over a copy. A few subscribers
    // are copied without allocating, so that telling of a deletion that is done cannot fail for want of memory.
    constexpr std::size_t kFew = 16;
    const auto& subscribers = publisher->Attached().subscribers;
    std::array<std::weak_ptr<QORSubscription::Slot>, kFew> few;
    std::vector<std::weak_ptr<QORSubscription::Slot>> many;
    const std::size_t count = subscribers.size();
    if (count <= kFew) {
        std::ranges::copy(subscribers, few.begin());
    } else {
        many = subscribers;
    }
    for (const auto& subscriber : count <= kFew ? std::span{few.data(), count} : std::span{many}) {
        const auto slot = subscriber.lock();
        if (slot && !slot->ended && slot->event == event) slot->callback(about);
    }
}
