#pragma once

#include <vector>

#include "feature/QORIContainer.h"

/// Which component of a user-feature reference was copied from which feature of its part. Each text of
/// "UdfComponentsTable" is the source's tag, "-" and the component's tag.
class ComponentsTable {
public:
    explicit ComponentsTable(const QORISpecObject_var& reference);

    bool IsEmpty() const { return entries_.empty(); }
    /// 0 when the table does not know the component.
    QORTag SourceTagOf(const QORBaseUnknown_var& component) const;
    /// Each is null when the table does not know the feature, or the other one is gone.
    QORISpecObject_var FindSourceFeature(const QORBaseUnknown_var& component) const;
    QORISpecObject_var FindComponent(QORTag source) const;

    /// A feature inside the reference as it is, and the component that was copied from any other.
    QORISpecObject_var Internal(const QORISpecObject_var& feature) const;

private:
    struct Entry {
        QORTag source;
        QORTag component;
    };

    QORISpecObject_var reference_;
    std::vector<Entry> entries_;
};
