#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <variant>
#include <vector>

#include "runtime/QORHandle.h"

class QORISpecObject;
using QORISpecObject_var = QORHandle<QORISpecObject>;
using QORListValQORISpecObject_var = QORList<QORISpecObject_var>;

/// What an attribute holds.
enum class QORAttrKind {
    Real = 7,
    Boolean = 8,
    Bytes = 10,
    /// A link to a feature.
    Link = 11,
    Text = 18,
    /// A link to a feature, or a designation of another feature's attribute.
    Connection = 23,
    /// A link that is meant to lead into another document.
    External = 24,
    /// Only ever the type of an attribute, never of its items.
    List = 25,
    /// A feature that the holder aggregates: the holder is its father.
    Component = 26,
    Integer = 28,
};

/// The words for the kinds of item, as catalogs and documents write them.
std::string_view QORNameOf(QORAttrKind kind);
std::optional<QORAttrKind> QORAttrKindNamed(std::string_view name);

/// Whether a feature's result depends on an attribute.
enum class QORAttrQuality { Neutral = 0, In = 1 };

/// The declaration of an attribute.
struct QORISpecAttrKey {
    QORUnicodeString name;
    QORAttrKind kind = QORAttrKind::Link;
    bool isList = false;
    QORAttrQuality quality = QORAttrQuality::Neutral;

    static QORISpecAttrKey Single(QORUnicodeString name, QORAttrKind kind, QORAttrQuality quality = {}) {
        return {std::move(name), kind, false, quality};
    }
    static QORISpecAttrKey ListOf(QORUnicodeString name, QORAttrKind kind, QORAttrQuality quality = {}) {
        return {std::move(name), kind, true, quality};
    }

    /// Whether the items are features, linked or aggregated.
    bool HoldsFeatures() const {
        return HoldsLinks() || kind == QORAttrKind::External || kind == QORAttrKind::Component;
    }
    /// Whether the items are ordinary links.
    bool HoldsLinks() const { return kind == QORAttrKind::Link || kind == QORAttrKind::Connection; }

    friend auto operator<=>(const QORISpecAttrKey&, const QORISpecAttrKey&) = default;
};

using QORBytes = std::vector<std::uint8_t>;
/// An item that is not a feature.
using QORAttrValue = std::variant<bool, int, double, QORUnicodeString, QORBytes>;

/// Stands in a link for a feature of a document that is not open.
class QORFarLink {
public:
    virtual ~QORFarLink() = default;
    /// Finds the feature, opening its document if need be; null when it is gone.
    virtual QORISpecObject_var Resolve() const = 0;
};

/// One attribute of one feature. It is a cheap value that always shows the attribute as it is now.
///
/// An attribute is missing, present without value, or valued. Items of a list count from 1. Position 0 stands for the
/// single value; in a list it reads the first item and, when writing, appends.
///
/// Reading never fails: what is not there reads as null, empty or 0. An attribute that designates another reads that
/// one's items. Writing never goes through a designation but ends it. Writing a missing attribute, an item of the
/// wrong kind or a position outside the list throws a framework error and changes nothing.
class QORSpecAttribute {
public:
    QORSpecAttribute() = default;
    /// Missing when `feature` is null, is no feature or has no such attribute.
    QORSpecAttribute(const QORBaseUnknown_var& feature, const QORUnicodeString& name);

    /// Whether the attribute is present.
    explicit operator bool() const;
    friend bool operator==(const QORSpecAttribute&, const QORSpecAttribute&) = default;

    QORISpecObject_var GetOwner() const;
    /// These three throw for an attribute that was missing from the start.
    const QORISpecAttrKey& GetAttrKey() const;
    const QORUnicodeString& GetName() const { return GetAttrKey().name; }
    QORAttrKind GetType() const { return GetAttrKey().isList ? QORAttrKind::List : GetAttrKey().kind; }
    bool IsList() const { return key_ && key_->isList; }

    /// Whether it holds an item, were it only the null left by a deleted feature, or designates an attribute.
    bool TestAttributeValue() const;
    int GetListSize() const;
    /// The positions that hold an item: 1 to the size for a list, else 0 or none.
    std::ranges::iota_view<int, int> Positions() const;

    std::optional<QORAttrValue> GetValue(int position = 0) const;
    bool GetBoolean(int position = 0) const;
    int GetInteger(int position = 0) const;
    double GetReal(int position = 0) const;
    QORUnicodeString GetString(int position = 0) const;
    QORListValQORUnicodeString GetStrings() const;
    QORBytes GetBytes() const;

    /// The feature at a position. One in another document is loaded when needed.
    QORISpecObject_var GetSpecObject(int position = 0) const;
    /// The features of all positions, without the nulls.
    QORListValQORISpecObject_var GetSpecObjects() const;
    /// The feature of every position, a null where none is: item k stays at place k.
    QORListValQORISpecObject_var GetSpecObjectsInPlace() const;
    /// What stands at a position for a feature that is not loaded; null for any other item.
    std::shared_ptr<const QORFarLink> GetFarLink(int position = 0) const;
    /// The first position of a feature, 1 in a single attribute; 0 when it is not held.
    int GetPosition(const QORBaseUnknown_var& feature) const;

    void SetValue(QORAttrValue value, int position = 0) const;
    void SetBoolean(bool value, int position = 0) const { SetValue(value, position); }
    void SetInteger(int value, int position = 0) const { SetValue(value, position); }
    void SetReal(double value, int position = 0) const { SetValue(value, position); }
    void SetString(QORUnicodeString value, int position = 0) const { SetValue(std::move(value), position); }
    void SetStrings(const QORListValQORUnicodeString& values) const;
    void SetBytes(QORBytes value) const { SetValue(std::move(value)); }

    /// A component is taken from its former father; the one that it replaces is left without father.
    void SetSpecObject(const QORBaseUnknown_var& feature, int position = 0) const;
    /// Puts a feature before the item at `position`; 0 and one past the last append.
    void InsertSpecObject(const QORBaseUnknown_var& feature, int position) const;
    void SetFarLink(std::shared_ptr<const QORFarLink> link, int position = 0) const;

    void RemovePosition(int position) const;
    /// Removes the first item that is `feature`, and answers whether there was one.
    bool RemoveValue(const QORBaseUnknown_var& feature) const;
    /// Leaves the attribute without value, and its components without father. Does nothing to a missing attribute.
    void Unset() const;

    /// Makes this connection read, and depend on, what `other` holds. Both must be in one container.
    void Designate(const QORSpecAttribute& other) const;
    /// Missing when this designates nothing.
    QORSpecAttribute GetDesignated() const;

private:
    friend struct AttributeAccess;

    QORBaseUnknown_var owner_;
    const QORISpecAttrKey* key_ = nullptr;
};
using QORSpecAttributes = QORList<QORSpecAttribute>;

/// The attributes of a feature as a whole.
class QORISpecAttrAccess : public QORInterface {
public:
    virtual QORSpecAttributes ListAttributes() = 0;
    /// Gives this feature alone a further attribute. When it has one of that name, answers that one as it is.
    virtual QORSpecAttribute AddAttribute(const QORISpecAttrKey& key) = 0;
    virtual void RemoveAttribute(const QORUnicodeString& name) = 0;
};
using QORISpecAttrAccess_var = QORHandle<QORISpecAttrAccess>;
