#pragma once

#include <type_traits>
#include <utility>

/// Runs an action when its scope ends, however it ends, unless it was dismissed.
template <class Action>
class [[nodiscard]] QORScopeExit {
public:
    explicit QORScopeExit(Action action) : action_{std::move(action)} {}
    QORScopeExit(const QORScopeExit&) = delete;
    QORScopeExit& operator=(const QORScopeExit&) = delete;
    ~QORScopeExit() {
        if (armed_) action_();
    }

    void Dismiss() { armed_ = false; }

private:
    Action action_;
    bool armed_ = true;
};

/// Runs `body`, then `after`, however `body` ends, and answers what `body` answers. Unlike a scope guard's action,
/// `after` may fail: after an error of `body` it runs before that error goes on, and an error of its own takes that
/// error's place.
template <class Body, class After>
auto QORThenAlways(Body&& body, After&& after) -> decltype(body()) {
    if constexpr (std::is_void_v<decltype(body())>) {
        try {
            body();
        } catch (...) {
            after();
            throw;
        }
        after();
    } else {
        auto result = [&] {
            try {
                return body();
            } catch (...) {
                after();
                throw;
            }
        }();
        after();
        return result;
    }
}

/// Runs `body`; if it fails, runs `undo` before the failure goes on. An error of `undo` takes that failure's place.
template <class Body, class Undo>
void QORThenOnFailure(Body&& body, Undo&& undo) {
    try {
        body();
    } catch (...) {
        undo();
        throw;
    }
}
