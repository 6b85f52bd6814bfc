#pragma once

#include <memory>
#include <string>
#include <string_view>

/// The name under which the dictionary knows a kind of object. A late type answers all that its parent answers.
class QORLateType {
public:
    /// The one late type of that name; it lives as long as the process.
    static const QORLateType& Named(std::string_view name);
    /// The late type of that name when something has named it already, else null. A name read from outside is looked
    /// up so, since each name that is made a late type stays for as long as the process.
    static const QORLateType* Find(std::string_view name);
    /// As `Named`, and makes it inherit from `parent`.
    static const QORLateType& Declare(std::string_view name, std::string_view parent);

    const std::string& GetName() const { return name_; }
    const QORLateType* GetParent() const { return parent_; }
    bool IsAKindOf(std::string_view name) const;

private:
    friend class QORDictionary;
    struct Entries;

    explicit QORLateType(std::string_view name);

    std::string name_;
    mutable const QORLateType* parent_ = nullptr;
    Entries* entries_;
};
