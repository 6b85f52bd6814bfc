#pragma once

#include <unordered_map>
#include <vector>

#include "feature/QORIContainer.h"

/// Pairs sources with their copies, in the order in which the sources were first entered. Indices count from 1.
class QORBaseUnknown_Associations {
public:
    struct Pair {
        QORBaseUnknown_var source;
        QORBaseUnknown_var copy;
    };

    /// Enters a source, or gives it another copy. The copy may be null.
    void Associate(const QORBaseUnknown_var& source, const QORBaseUnknown_var& copy);

    /// The copy of a source, and the source of a copy; null when there is none.
    QORBaseUnknown_var IsAssociatedTo(const QORBaseUnknown_var& source) const;
    QORBaseUnknown_var WasAssociatedTo(const QORBaseUnknown_var& copy) const;

    int Size() const { return pairs_.Size(); }
    const Pair& operator[](int index) const { return pairs_[index]; }
    auto begin() const { return pairs_.begin(); }
    auto end() const { return pairs_.end(); }

private:
    QORList<Pair> pairs_;
    std::unordered_map<const QORBaseUnknown*, int> bySource_;
    std::unordered_map<const QORBaseUnknown*, int> byCopy_;
};

/// The one copier, under every kind of copy: copies features, with all below them, into a container.
///
/// Each copied feature is paired with its copy in `table`. Links and designations that lead to a source of the table
/// lead to its copy afterwards; links that leave it stay as they are. A feature that is listed twice, or lies below
/// another listed one, is copied once. The copies keep their names, and the topmost have no father.
///
/// Answers the copies of `features`, in their order. When it throws, nothing has been copied.
QORListValQORISpecObject_var QORCopyFeatures(const QORListValQORISpecObject_var& features,
                                             const QORIContainer_var& destination, QORBaseUnknown_Associations& table);
