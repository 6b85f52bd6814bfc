#pragma once

#include <algorithm>
#include <memory>
#include <variant>
#include <vector>

#include "Chain.h"
#include "feature/QORISpecUpdate.h"
#include "feature/QORStartUp.h"

class Container;
class Feature;
using Key = QORISpecAttrKey;

/// Features nest and designations chain no deeper than this, so walks along either may recurse.
inline constexpr int kMaxDepth = 100;

/// The one key with that content; it lives as long as the process.
const Key* InternKey(const Key& key);

/// One item of an attribute that holds features, or a designation. It keeps its own inverse on its target.
struct Link {
    static std::unique_ptr<Link> To(Feature& owner, const Key* key, Feature* target,
                                    std::shared_ptr<const QORFarLink> far = {});
    static std::unique_ptr<Link> Designation(Feature& owner, const Key* key, Feature& target, const Key* designated);

    Link(Feature& holder, const Key* holdingKey) : owner{&holder}, key{holdingKey} {}
    ~Link() { Aim(nullptr); }

    void Aim(Feature* newTarget);
    /// The target, after loading it if the link is far.
    Feature* Resolve();
    /// Lets go of a target whose document closes. The owner goes out of date, since no change there reaches it now.
    void MakeFar(std::shared_ptr<const QORFarLink> standIn);
    /// Notes that the owner's next update must look at this link.
    void MarkPending() noexcept;

    Feature* owner;
    const Key* key;
    Feature* target = nullptr;
    const Key* designated = nullptr;
    std::shared_ptr<const QORFarLink> far;
    /// Where the link was last known to be among the items of its attribute (see `Attribute::IndexOf`).
    mutable std::size_t slot = 0;
    ChainNode<Link> inverse{this};
    ChainNode<Link> pending{this};
    /// Its place among the links that a change has reached and not yet spread through.
    ChainNode<Link> reached{this};
};

using Item = std::variant<QORAttrValue, std::unique_ptr<Link>>;

inline Link* LinkOf(const Item& item) {
    const auto* link = std::get_if<std::unique_ptr<Link>>(&item);
    return link ? link->get() : nullptr;
}

struct Attribute {
    bool IsValued() const { return designation || !items.empty(); }
    /// The attribute whose items this one reads.
    const Attribute& Through() const;
    /// The index of a link among the items. Each link keeps its last known index, so that an attribute that holds
    /// many features finds one without a search; only the items after a change are numbered again, once.
    std::size_t IndexOf(const Link& link) const;
    /// To be called when the items from `index` on have moved, or are new.
    void MovedFrom(std::size_t index) const { numbered = std::min(numbered, index); }

    const Key* key;
    std::vector<Item> items = {};
    std::unique_ptr<Link> designation = {};
    /// The items before this index are where their links' `slot` says. Only `IndexOf` and `MovedFrom` change it.
    mutable std::size_t numbered = 0;

private:
    void NumberFrom(std::size_t index) const;
};

/// The implementation object of every feature. This floor works on its data; all others see its interfaces.
///
/// While a feature is up to date, so is all that it depends on. A change therefore spreads only until it meets
/// features that are out of date already, and leaves behind it, in `pendingLinks`, the trail that an update follows.
class Feature final : public QORBaseUnknown,
                      public QORISpecObject,
                      public QORISpecAttrAccess,
                      public QORIUpdateError,
                      public LifeCycleObject {
public:
    enum class Stage : std::uint8_t { Idle, WaitingForInputs, Updating };

    Feature(Container& owner, const QORStartUp& prototype, QORTag ownTag, QORUnicodeString ownName);

    /// Null for what is no living feature.
    static Feature* Find(const QORBaseUnknown_var& object);
    /// Throws for what is no living feature.
    static Feature& Of(const QORBaseUnknown_var& object);
    QORBaseUnknown_var Handle() const { return Self(); }

    Attribute* Find(const Key* key);
    Attribute* Find(const QORUnicodeString& attributeName);
    Feature* Father() const { return fatherLink ? fatherLink->owner : nullptr; }
    bool IsAtOrUnder(const Feature& ancestor) const;
    std::vector<Feature*> Components() const;
    std::vector<Feature*> Tree();

    /// To be called after an attribute was written.
    void Changed(const Key* key);
    void MarkOutOfDate();
    void LeaveFather();
    /// Drops all that the feature holds and makes its handles null. Links to it must be gone.
    void Dispose();

    QORSpecAttributes ListAttributes() override;
    QORSpecAttribute AddAttribute(const QORISpecAttrKey& key) override;
    void RemoveAttribute(const QORUnicodeString& attributeName) override;

    std::optional<QORUnicodeString> GetUpdateError() const override;
    void SetUpdateError(const QORUpdateError& error) override;
    void UnsetUpdateError() override { updateError.reset(); }

    using LifeCycleObject::remove;
    void remove(QORRemovalNotice) override { Remove(); }

    Container* container;
    const QORStartUp* startUp;
    QORTag tag;
    bool upToDate = false;
    Stage stage = Stage::Idle;
    std::uint64_t timeStamp = 0;
    QORUnicodeString name;
    /// The display name under which the container has it in its index.
    const QORUnicodeString* indexedName = nullptr;
    Link* fatherLink = nullptr;
    Chain<Link> pointingLinks;
    Chain<Link> designations;
    Chain<Link> pendingLinks;
    std::vector<Attribute> attributes;
    QORListValQORBaseUnknown_var results;
    std::unique_ptr<QORUnicodeString> updateError;

private:
    QORBaseUnknown& Carrier() const override { return GetImpl(); }
};

/// Goes between the public attribute values and what is behind them.
struct AttributeAccess {
    static QORSpecAttribute Make(const Feature& owner, const Key* key);
    static Feature& Owner(const QORSpecAttribute& attribute);
    /// Null when it is missing.
    static Attribute* Find(const QORSpecAttribute& attribute);
};
