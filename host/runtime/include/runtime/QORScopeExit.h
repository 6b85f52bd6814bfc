#pragma once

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
