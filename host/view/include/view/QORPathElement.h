#pragma once

#include <ranges>

#include "runtime/QORHandle.h"

/// A pick: the chain of objects from a root down to the picked leaf. An empty path stands for no path.
class QORPathElement {
public:
    QORPathElement() = default;
    /// A path of that object alone; empty for a null one.
    explicit QORPathElement(const QORBaseUnknown_var& object) {
        if (object) objects_.Append(object);
    }

    bool IsEmpty() const { return objects_.IsEmpty(); }
    void AddChildElement(const QORBaseUnknown_var& object) { objects_.Append(object); }

    QORBaseUnknown_var GetLeaf() const { return IsEmpty() ? nullptr : objects_.Last(); }
    const QORListValQORBaseUnknown_var& FromRoot() const { return objects_; }
    auto FromLeaf() const { return std::views::reverse(objects_); }
    bool Contains(const QORBaseUnknown_var& object) const { return objects_.Contains(object); }

    /// The object nearest to the leaf that answers `Interface`; null when none does.
    template <class Interface>
    QORHandle<Interface> FindElement() const {
        for (const auto& object : FromLeaf()) {
            if (QORHandle<Interface> answer = object) return answer;
        }
        return nullptr;
    }

    friend bool operator==(const QORPathElement&, const QORPathElement&) = default;

private:
    QORListValQORBaseUnknown_var objects_;
};

/// The path of an object within its own document.
class QORIPathAccess : public QORInterface {
public:
    virtual QORPathElement GetPathElement() = 0;
};
using QORIPathAccess_var = QORHandle<QORIPathAccess>;

/// The path of an object within its own document; the object alone when it has none, and empty for null.
QORPathElement QORPathOf(const QORBaseUnknown_var& object);

/// The path of an object as it is seen from somewhere.
class QORIBuildPath : public QORInterface {
public:
    /// Keeps as much of `context` as leads to the object: all down to the object itself, or else the instances
    /// through which its document is reached.
    virtual QORPathElement ExtractPathElement(const QORPathElement& context) = 0;
};
using QORIBuildPath_var = QORHandle<QORIBuildPath>;

/// An object that stands in a path for the content of another document.
class QORIDocumentOccurrence : public QORInterface {
public:
    /// Whether `object` lies in the document that this stands for.
    virtual bool Shows(const QORBaseUnknown_var& object) = 0;
};
