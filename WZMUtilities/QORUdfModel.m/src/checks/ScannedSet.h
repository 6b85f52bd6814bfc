#pragma once

#include <unordered_set>

#include "feature/QORISpecObject.h"

/// Some components with all that lies below them. Each feature is there once, and each component behind its own.
class ScannedSet {
public:
    explicit ScannedSet(const QORListValQORBaseUnknown_var& components) {
        for (const auto& component : QORThoseAnswering<QORISpecScan>(components)) {
            for (const auto& feature : component->Scan()) Add(feature);
            Add(component);
        }
    }

    bool Contains(const QORBaseUnknown_var& feature) const { return members_.contains(feature); }
    auto begin() const { return features_.begin(); }
    auto end() const { return features_.end(); }

private:
    void Add(const QORISpecObject_var& feature) {
        if (members_.insert(feature).second) features_.Append(feature);
    }

    QORListValQORISpecObject_var features_;
    std::unordered_set<QORBaseUnknown_var> members_;
};
