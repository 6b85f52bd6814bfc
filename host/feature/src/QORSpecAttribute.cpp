/*
 * Reads and writes the attributes of features through light handles, each made of an owner and a
 * key. The data is looked up at each use, so a handle to a missing attribute reads as empty and
 * throws on writing. Reads follow a designation to the attribute that holds the items; writes go
 * to the attribute's own items and end its designation. Most changes pass through `Writer`, which
 * checks first, then changes the items, and undoes the change if the owner's reaction to it
 * throws.
 */
#include <cmath>

#include "Feature.h"
#include "Messages.h"

QORSpecAttribute AttributeAccess::Make(const Feature& owner, const Key* key) {
    QORSpecAttribute attribute;
    attribute.owner_ = owner.Handle();
    attribute.key_ = key;
    return attribute;
}

// The handle must have an owner, and the owner must be a `Feature`, since the cast is unchecked.
Feature& AttributeAccess::Owner(const QORSpecAttribute& attribute) {
    return static_cast<Feature&>(attribute.owner_->GetImpl());
}

Attribute* AttributeAccess::Find(const QORSpecAttribute& attribute) {
    return attribute.owner_ ? Owner(attribute).Find(attribute.key_) : nullptr;
}

namespace {

const std::vector<Item>& ItemsOf(const QORSpecAttribute& attribute) {
    // One shared empty list lets callers hold a reference even when there is no attribute.
    static const std::vector<Item> none;
    const Attribute* data = AttributeAccess::Find(attribute);
    return data ? data->Through().items : none;
}

// Positions count from 1, and 0 means the first item: of two items, 0 and 1 give the first, 2 the
// second, and 3 or a negative position gives null.
const Item* ItemAt(const QORSpecAttribute& attribute, int position) {
    const auto& items = ItemsOf(attribute);
    const int index = position == 0 ? 0 : position - 1;
    return position >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

Link* LinkAt(const QORSpecAttribute& attribute, int position) {
    const Item* item = ItemAt(attribute, position);
    return item ? LinkOf(*item) : nullptr;
}

template <class T>
T Read(const QORSpecAttribute& attribute, int position) {
    // `std::get_if` answers null for a null pointer, so a missing item, a link and a value of
    // another type all end in the default value `T{}`.
    const T* value = std::get_if<T>(std::get_if<QORAttrValue>(ItemAt(attribute, position)));
    return value ? *value : T{};
}

bool Fits(const QORAttrValue& value, QORAttrKind kind) {
    // The entries stand in the order of the alternatives of `QORAttrValue`, because
    // `value.index()` picks among them; a new alternative needs its kind at the same place.
    constexpr QORAttrKind kKinds[] = {QORAttrKind::Boolean, QORAttrKind::Integer, QORAttrKind::Real, QORAttrKind::Text,
                                      QORAttrKind::Bytes};
    const double* real = std::get_if<double>(&value);
    // Infinities and NaN are refused as reals.
    return kKinds[value.index()] == kind && (!real || std::isfinite(*real));
}

// A feature without a father has 0 levels above it, and one without components has 0 below.
int LevelsAbove(const Feature& feature) { return feature.Father() ? 1 + LevelsAbove(*feature.Father()) : 0; }

int LevelsBelow(const Feature& feature) {
    int levels = 0;
    for (const Feature* component : feature.Components()) levels = std::max(levels, 1 + LevelsBelow(*component));
    return levels;
}

/// One change of one attribute: checks first, then writes.
class Writer {
public:
    explicit Writer(const QORSpecAttribute& attribute) : data_{AttributeAccess::Find(attribute)} {
        if (!data_) throw QORError{kMissingAttribute()};
        // Taking the owner must wait for the test above, as it dereferences the handle's owner.
        owner_ = &AttributeAccess::Owner(attribute);
    }

    void Require(bool fits) const {
        if (!fits) throw QORError{kWrongKind(data_->key->name)};
    }

    /// The index that a write at `position` goes to; the number of items when it adds one.
    std::size_t IndexFor(int position) const {
        // Position 0 appends to a list but overwrites a single value. With three items in a list,
        // 0 gives index 3, 2 gives index 1, and 4 throws.
        if (position == 0) return data_->key->isList ? data_->items.size() : 0;
        // A single attribute takes position 1 even while it is empty, when the range test below
        // would refuse it.
        if (position == 1 && !data_->key->isList) return 0;
        if (position < 1 || position > Size()) QORThrowOutOfRange(position, Size());
        return static_cast<std::size_t>(position - 1);
    }

    std::size_t IndexForInsertion(int position) const {
        Require(data_->key->isList);
        // One past the end is a valid place to insert and is turned into an append: with three
        // items, position 4 gives index 3.
        return IndexFor(position == Size() + 1 ? 0 : position);
    }

    /// The link for a write at `index`, with room made for it. A component leaves its father, which may shift that
    /// index; it leaves last, once nothing is left to allocate, so that no failure leaves it without a father.
    Item LinkTo(const QORBaseUnknown_var& object, std::size_t& index) const {
        Feature* target = Feature::Find(object);
        // A null object makes an empty link, but an object that is not a feature is refused; a
        // component, further down, may not be null either.
        Require(data_->key->HoldsFeatures() && (target || !object));
        if (data_->key->kind != QORAttrKind::Component) return Link::To(*owner_, data_->key, target);
        Require(target != nullptr);
        CheckComponent(*target);
        // The link starts without a target because the component still hangs on its old one; it is
        // aimed after the component has left.
        std::unique_ptr<Link> link = Link::To(*owner_, data_->key, nullptr);
        // Room grows as the list's own insertion would grow it: a father of many children takes them in linear time.
        if (auto& items = data_->items; items.size() == items.capacity()) items.reserve(2 * items.size() + 1);
        // The item now at `index` moves down by one if the component leaves from before it. In A,
        // B, C, inserting A at position 3 starts with index 2; A leaves from index 0, so the index
        // becomes 1 and the result is B, A, C.
        if (Holds(*target) && data_->IndexOf(*target->fatherLink) < index) --index;
        target->LeaveFather();
        link->Aim(target);
        return link;
    }

    // `SetSpecObject` asks this before writing a component to the place it already has. In A, B,
    // setting A at position 1 would otherwise let A leave, and the write at index 0 would then
    // replace B.
    bool HoldsComponentAt(const QORBaseUnknown_var& object, std::size_t index) const {
        const Feature* component = Feature::Find(object);
        return component && Holds(*component) && data_->IndexOf(*component->fatherLink) == index;
    }

    void Put(Item item, std::size_t index) const {
        if (index == data_->items.size()) return Insert(std::move(item), index);
        // A link knows its own place in the items, so the place is set along with each move.
        if (const Link* link = LinkOf(item)) link->slot = index;
        // The old item stays in `item` until the owner has accepted the change, ready to be
        // swapped back.
        std::swap(data_->items[index], item);
        Finish([&]() noexcept {
            std::swap(data_->items[index], item);
            if (const Link* link = LinkOf(data_->items[index])) link->slot = index;
        });
    }

    void Insert(Item item, std::size_t index) const {
        if (const Link* link = LinkOf(item)) link->slot = index;
        // For a component, `LinkTo` has made the room already, so this does not allocate after it
        // has left its father.
        const auto at = data_->items.insert(data_->items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        // The new item is where it says; those after it have moved.
        data_->MovedFrom(index + 1);
        Finish([&]() noexcept { data_->items.erase(at); });
    }

    void Erase(int position) const {
        if (position < 1 || position > Size()) QORThrowOutOfRange(position, Size());
        const auto at = data_->items.begin() + position - 1;
        Item erased = std::move(*at);
        data_->items.erase(at);
        data_->MovedFrom(static_cast<std::size_t>(position - 1));
        // Erasing keeps the room of the erased item, so putting it back does not allocate.
        Finish([&]() noexcept { data_->items.insert(data_->items.begin() + position - 1, std::move(erased)); });
    }

    void Clear() const {
        std::vector<Item> cleared;
        cleared.swap(data_->items);
        data_->MovedFrom(0);
        Finish([&]() noexcept { cleared.swap(data_->items); });
    }

private:
    int Size() const { return static_cast<int>(data_->items.size()); }

    bool Holds(const Feature& component) const {
        // The father is compared first: once it is the owner, there is a father link to read the
        // key from.
        return component.Father() == owner_ && component.fatherLink->key == data_->key;
    }

    void CheckComponent(const Feature& component) const {
        // The second test refuses a ring, where a feature would come to lie under itself. For the
        // depth, an owner with 2 levels above and a component with 1 below give 3, which must be
        // less than `kMaxDepth`; the deepest feature then has 4 above it.
        if (component.container != owner_->container || owner_->IsAtOrUnder(component) ||
            LevelsAbove(*owner_) + LevelsBelow(component) >= kMaxDepth) {
            throw QORError{kBadComponent(component.name, owner_->name)};
        }
    }

    /// Tells the owner of the change, which may fail when the name of the feature changed: then `undo` gives the
    /// attribute back what it held, so that its value and the feature's name stay one.
    template <class Undo>
    void Finish(Undo undo) const {
        // The designation is set aside before the owner is told, so that the owner sees the
        // attribute's new items of its own. On success it is dropped with this variable.
        std::unique_ptr<Link> designation = std::move(data_->designation);
        try {
            owner_->Changed(data_->key);
        } catch (...) {
            undo();
            data_->designation = std::move(designation);
            // The undo steps may shift items, so all links are renumbered from the start.
            data_->MovedFrom(0);
            throw;
        }
    }

    Attribute* data_;
    Feature* owner_ = nullptr;
};

/// Whether reading through `start` ends within the allowed depth, and without meeting `avoided`.
bool EndsWithout(const Attribute* start, const Attribute* avoided) {
    for (int depth = 0; depth < kMaxDepth && start != avoided; ++depth) {
        if (!start->designation) return true;
        start = start->designation->target->Find(start->designation->designated);
    }
    return false;
}

}  // namespace

// A null feature or an unknown name leaves the handle empty, which `operator bool` tells.
QORSpecAttribute::QORSpecAttribute(const QORBaseUnknown_var& feature, const QORUnicodeString& name) {
    Feature* owner = Feature::Find(feature);
    if (const Attribute* attribute = owner ? owner->Find(name) : nullptr) {
        owner_ = owner->Handle();
        key_ = attribute->key;
    }
}

QORSpecAttribute::operator bool() const { return AttributeAccess::Find(*this) != nullptr; }

QORISpecObject_var QORSpecAttribute::GetOwner() const { return owner_; }

const QORISpecAttrKey& QORSpecAttribute::GetAttrKey() const {
    if (!key_) throw QORError{kMissingAttribute()};
    return *key_;
}

bool QORSpecAttribute::TestAttributeValue() const {
    const Attribute* data = AttributeAccess::Find(*this);
    return data && data->IsValued();
}

int QORSpecAttribute::GetListSize() const { return static_cast<int>(ItemsOf(*this).size()); }

std::ranges::iota_view<int, int> QORSpecAttribute::Positions() const {
    // A single attribute gives position 0 if it has an item and nothing if not. The `std::min`
    // matters when it designates a list and so sees several items: only the first counts.
    return IsList() ? std::views::iota(1, GetListSize() + 1) : std::views::iota(0, std::min(GetListSize(), 1));
}

std::optional<QORAttrValue> QORSpecAttribute::GetValue(int position) const {
    const auto* value = std::get_if<QORAttrValue>(ItemAt(*this, position));
    if (!value) return std::nullopt;
    return *value;
}

bool QORSpecAttribute::GetBoolean(int position) const { return Read<bool>(*this, position); }

int QORSpecAttribute::GetInteger(int position) const { return Read<int>(*this, position); }

double QORSpecAttribute::GetReal(int position) const { return Read<double>(*this, position); }

QORUnicodeString QORSpecAttribute::GetString(int position) const { return Read<QORUnicodeString>(*this, position); }

QORListValQORUnicodeString QORSpecAttribute::GetStrings() const {
    QORListValQORUnicodeString texts;
    for (const int position : Positions()) texts.Append(GetString(position));
    return texts;
}

QORBytes QORSpecAttribute::GetBytes() const { return Read<QORBytes>(*this, 0); }

QORISpecObject_var QORSpecAttribute::GetSpecObject(int position) const {
    Link* link = LinkAt(*this, position);
    const Feature* target = link ? link->Resolve() : nullptr;
    return target ? target->Handle() : nullptr;
}

QORListValQORISpecObject_var QORSpecAttribute::GetSpecObjects() const {
    QORListValQORISpecObject_var features;
    for (const int position : Positions()) {
        // Places that lead to no feature are left out, so an index in this result need not match a
        // position; `GetSpecObjectsInPlace` keeps them as nulls for callers that need the match.
        if (auto feature = GetSpecObject(position)) features.Append(std::move(feature));
    }
    return features;
}

QORListValQORISpecObject_var QORSpecAttribute::GetSpecObjectsInPlace() const {
    QORListValQORISpecObject_var features;
    for (const int position : Positions()) features.Append(GetSpecObject(position));
    return features;
}

std::shared_ptr<const QORFarLink> QORSpecAttribute::GetFarLink(int position) const {
    const Link* link = LinkAt(*this, position);
    return link ? link->far : nullptr;
}

int QORSpecAttribute::GetPosition(const QORBaseUnknown_var& feature) const {
    const Feature* wanted = Feature::Find(feature);
    const Attribute* data = AttributeAccess::Find(*this);
    if (!wanted || !data) return 0;
    if (key_->kind == QORAttrKind::Component) {
        // A component has one father link, so its place is read from there without searching the
        // list.
        return wanted->GetOwningAttribute() == *this ? static_cast<int>(data->IndexOf(*wanted->fatherLink)) + 1 : 0;
    }
    // The first match counts when a feature is in the list more than once; 0 means that it is not
    // there.
    int position = 0;
    for (const Item& item : data->Through().items) {
        ++position;
        if (Link* link = LinkOf(item); link && link->Resolve() == wanted) return position;
    }
    return 0;
}

void QORSpecAttribute::SetValue(QORAttrValue value, int position) const {
    const Writer writer{*this};
    writer.Require(Fits(value, key_->kind));
    const std::size_t index = writer.IndexFor(position);
    // Writing the value that is already there does nothing, so the owner is not told of a change.
    // An append compares with the place past the end, which has no value, and therefore goes
    // ahead.
    if (GetValue(static_cast<int>(index) + 1) != value) writer.Put(std::move(value), index);
}

void QORSpecAttribute::SetStrings(const QORListValQORUnicodeString& values) const {
    const Writer writer{*this};
    // The kind is checked before the old texts are cleared, so a refusal leaves them in place.
    writer.Require(key_->isList && key_->kind == QORAttrKind::Text);
    writer.Clear();
    for (const auto& value : values) SetString(value);
}

void QORSpecAttribute::SetSpecObject(const QORBaseUnknown_var& feature, int position) const {
    const Writer writer{*this};
    // `index` is not constant because `LinkTo` may lower it when the component leaves this same
    // list.
    std::size_t index = writer.IndexFor(position);
    if (writer.HoldsComponentAt(feature, index)) return;
    Item link = writer.LinkTo(feature, index);
    writer.Put(std::move(link), index);
}

void QORSpecAttribute::InsertSpecObject(const QORBaseUnknown_var& feature, int position) const {
    const Writer writer{*this};
    std::size_t index = writer.IndexForInsertion(position);
    Item link = writer.LinkTo(feature, index);
    writer.Insert(std::move(link), index);
}

void QORSpecAttribute::SetFarLink(std::shared_ptr<const QORFarLink> link, int position) const {
    const Writer writer{*this};
    // Components are excluded because they must hang on a father in the same container, while a
    // far link starts without a target.
    writer.Require(key_->HoldsFeatures() && key_->kind != QORAttrKind::Component);
    const std::size_t index = writer.IndexFor(position);
    writer.Put(Link::To(AttributeAccess::Owner(*this), key_, nullptr, std::move(link)), index);
}

void QORSpecAttribute::RemovePosition(int position) const { Writer{*this}.Erase(position); }

bool QORSpecAttribute::RemoveValue(const QORBaseUnknown_var& feature) const {
    // The items seen through a designation belong to the other attribute, so nothing is removed
    // and the answer is false.
    const int position = GetDesignated() ? 0 : GetPosition(feature);
    if (position != 0) RemovePosition(position);
    return position != 0;
}

void QORSpecAttribute::Unset() const {
    // The test also covers an empty handle, on which `Writer` would throw.
    if (TestAttributeValue()) Writer{*this}.Clear();
}

// Makes this attribute read the items of `other` instead of its own. It must be a connection,
// `other` must hold features in the same container, and the chain of designations must end without
// coming back here; all this is checked before the own items are dropped.
void QORSpecAttribute::Designate(const QORSpecAttribute& other) const {
    const Writer writer{*this};
    writer.Require(key_->kind == QORAttrKind::Connection);
    if (!other) throw QORError{kMissingAttribute()};
    Feature& owner = AttributeAccess::Owner(*this);
    Feature& target = AttributeAccess::Owner(other);
    Attribute& data = *AttributeAccess::Find(*this);
    if (!other.key_->HoldsFeatures() || target.container != owner.container ||
        !EndsWithout(AttributeAccess::Find(other), &data)) {
        throw QORError{kBadDesignation(key_->name, other.key_->name)};
    }
    data.items.clear();
    data.MovedFrom(0);
    data.designation = Link::Designation(owner, key_, target, other.key_);
    owner.Changed(key_);
}

QORSpecAttribute QORSpecAttribute::GetDesignated() const {
    const Attribute* data = AttributeAccess::Find(*this);
    if (!data || !data->designation) return {};
    // This answers the next attribute in the chain, which may itself designate another; reading
    // items goes on to the end.
    return AttributeAccess::Make(*data->designation->target, data->designation->designated);
}
