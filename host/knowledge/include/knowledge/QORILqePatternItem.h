#pragma once

#include "runtime/QORError.h"
#include "runtime/QORHandle.h"

/// An object that a knowledge pattern has made, and may later replace, update or delete.
class QORILqePatternItemInstance : public QORInterface {
public:
    /// Moves all that points at this item onto `other`, and deletes this one.
    virtual QORResult ReplaceItem(const QORBaseUnknown_var& other) = 0;
    /// Moves onto `other` what points at this item, but for what belongs to the features of `kept`. Keeps this one.
    virtual QORResult ReplaceItemExcept(const QORBaseUnknown_var& other, const QOROptionalObjects& kept) = 0;
    virtual QORResult UpdateItem() = 0;
    virtual QORResult DeleteItem() = 0;
    /// `Ok` for an item that lies in a part, where the pattern runs; it fails for one that an assembly carries.
    virtual QORResult IsInPart() = 0;
    /// The pattern that made the item and its version then, as `SetPatternIdAndVersion` wrote them.
    virtual QORResult GetPatternVersion(int& version) = 0;
    virtual QORResult GetPatternId(QORUnicodeString& id) = 0;
    virtual QORResult SetPatternIdAndVersion(int version, const QORUnicodeString& id) = 0;
};
using QORILqePatternItemInstance_var = QORHandle<QORILqePatternItemInstance>;

/// What a knowledge pattern makes its items of. One item is made in two phases on the same object: `PrepareItem`,
/// after which the pattern gives the item its inputs, then `InstantiateItem`.
class QORILqePatternItemReference : public QORInterface {
public:
    /// `root` is the part or product in which the pattern runs, `destination` the part or product that is to hold the
    /// item and `destinationFeature` the feature after or in which it goes. `item` may be known already, unfinished.
    virtual QORResult PrepareItem(const QORBaseUnknown_var& root, const QORBaseUnknown_var& destination,
                                  const QORBaseUnknown_var& destinationFeature,
                                  QORILqePatternItemInstance_var& item) = 0;
    virtual QORResult InstantiateItem(QORILqePatternItemInstance_var& item) = 0;
};
using QORILqePatternItemReference_var = QORHandle<QORILqePatternItemReference>;

/// How grave a pattern error is.
enum class QORLqeSeverity { Warning = 1, Error = 2 };

/// Stops a knowledge pattern. Its text is the diagnostic, to be shown under its title.
class QORLqePatternError : public QORError {
public:
    QORLqePatternError(QORBaseUnknown_var object, const QORUnicodeString& diagnostic, QORUnicodeString title,
                       QORLqeSeverity severity, bool stopsPattern)
        : QORError{diagnostic},
          object_{std::move(object)},
          title_{std::move(title)},
          severity_{severity},
          stopsPattern_{stopsPattern} {}

    /// What the error is about.
    const QORBaseUnknown_var& GetObject() const { return object_; }
    const QORUnicodeString& GetTitle() const { return title_; }
    QORLqeSeverity GetSeverity() const { return severity_; }
    /// Whether the pattern makes no further item.
    bool StopsPattern() const { return stopsPattern_; }

private:
    QORBaseUnknown_var object_;
    QORUnicodeString title_;
    QORLqeSeverity severity_;
    bool stopsPattern_;
};
