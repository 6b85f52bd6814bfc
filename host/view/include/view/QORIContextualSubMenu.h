#pragma once

#include "runtime/QORDictionary.h"

/// One entry of a menu. Entries form a chain.
class QORCmdAccess final : public QORBaseUnknown {
public:
    enum class Kind { Separator, Starter };

    QORCmdAccess(Kind kind, QORString name)
        : QORBaseUnknown{QORLateType::Named("QORCmdAccess")}, kind_{kind}, name_{std::move(name)} {}

    Kind GetKind() const { return kind_; }
    /// Of a starter, the command that it starts.
    const QORString& GetName() const { return name_; }
    const QORHandle<QORCmdAccess>& GetNext() const { return next_; }
    void SetNext(QORHandle<QORCmdAccess> next) { next_ = std::move(next); }

private:
    Kind kind_;
    QORString name_;
    QORHandle<QORCmdAccess> next_;
};
using QORCmdAccess_var = QORHandle<QORCmdAccess>;

inline QORCmdAccess_var QORCmdSeparator(QORString name) {
    return QORMake<QORCmdAccess>(QORCmdAccess::Kind::Separator, std::move(name));
}
inline QORCmdAccess_var QORCmdStarter(QORString name) {
    return QORMake<QORCmdAccess>(QORCmdAccess::Kind::Starter, std::move(name));
}

/// The entries that an object adds to its contextual menu.
class QORIContextualSubMenu : public QORInterface {
public:
    /// The first entry; null when there is none. The chain lasts until the next call.
    virtual QORCmdAccess_var GetContextualSubMenu() = 0;
};
using QORIContextualSubMenu_var = QORHandle<QORIContextualSubMenu>;

/// Keeps the chain of a sub-menu; a derived class says what goes into it.
class QORExtIContextualSubMenu : public QORExtension<QORIContextualSubMenu> {
public:
    QORCmdAccess_var GetContextualSubMenu() final {
        RemoveOldChain();
        AddItems();
        return items_.IsEmpty() ? nullptr : items_[1];
    }

protected:
    virtual void AddItems() = 0;

    /// Links an entry behind the last. Answers whether there was one to link.
    bool Add(const QORCmdAccess_var& item) {
        if (!item || items_.Contains(item)) return false;
        if (!items_.IsEmpty()) items_.Last()->SetNext(item);
        items_.Append(item);
        return true;
    }

private:
    void RemoveOldChain() {
        for (const auto& item : std::exchange(items_, {})) item->SetNext(nullptr);
    }

    QORList<QORCmdAccess_var> items_;
};
