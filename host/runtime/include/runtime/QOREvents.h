#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "runtime/QORHandle.h"

/// Names something that can happen to an object.
struct QOREvent {
    std::string_view name;

    friend bool operator==(const QOREvent&, const QOREvent&) = default;
};

/// Called with the object that the event is about.
using QORCallback = std::function<void(const QORBaseUnknown_var& subject)>;

/// A callback stays subscribed for as long as this lives. It may be ended at any time, also by the callback itself.
class [[nodiscard]] QORSubscription {
public:
    struct Slot;

    QORSubscription() = default;
    explicit QORSubscription(std::shared_ptr<Slot> slot) : slot_{std::move(slot)} {}
    QORSubscription(QORSubscription&&) = default;
    QORSubscription& operator=(QORSubscription other) noexcept {
        std::swap(slot_, other.slot_);
        return *this;
    }
    ~QORSubscription();

private:
    std::shared_ptr<Slot> slot_;
};

class QOREvents {
public:
    static QORSubscription Subscribe(const QORBaseUnknown_var& publisher, QOREvent event, QORCallback callback);

    /// Calls, in the order of their subscription, the callbacks that were subscribed before the call and still are.
    /// The subject is the publisher unless another is given.
    static void Raise(const QORBaseUnknown_var& publisher, QOREvent event, const QORBaseUnknown_var& subject = {});
};
