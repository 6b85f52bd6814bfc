/*
 * Holds the data of features, ties them together with links and spreads changes to what depends on
 * them. An attribute owns its links, and a link with a target sits in a chain on it, so a change
 * can walk back from a feature to its users. After a write, `Changed` stamps the feature and
 * starts an `Invalidation`, which clears `upToDate` on its way and leaves the input links it
 * followed in `pendingLinks`.
 */
#include "Feature.h"

#include <set>
#include <stdexcept>

#include "Container.h"
#include "Messages.h"
#include "feature/QORIAlias.h"
#include "feature/QORISpecUpdate.h"

namespace {

const auto registration = QORRegisterImplementation<Feature>("QORSpecObject")
                              .On(kSpecObject)
                              .As<QORISpecObject, QORISpecAttrAccess, QORIUpdateError, LifeCycleObject>();

/// Spreads a change to all that depends on it, without recursion, as chains of features are long, and without
/// allocating: a change that is made must reach all that depends on it, however short memory is.
class Invalidation {
public:
    // When B.x designates A.y, a change to A.y reaches the link of B.x, and `Finish` then treats
    // B.x as changed too. Designations are followed whatever the key's quality, but the feature
    // itself goes out of date only through an input.
    void FromAttribute(Feature& feature, const Key* key) noexcept {
        for (Link& designation : feature.designations) {
            if (designation.designated == key) Follow(designation);
        }
        if (key->quality == QORAttrQuality::In) FromFeature(feature);
    }

    // A feature that is out of date already stops the spread, which also ends it where features
    // point at one another in a ring.
    void FromFeature(Feature& feature) noexcept {
        if (!std::exchange(feature.upToDate, false)) return;
        for (Link& link : feature.pointingLinks) Follow(link);
    }

    void Finish() noexcept {
        while (const Link* link = reached_.TakeLast()) FromAttribute(*link->owner, link->key);
    }

private:
    /// A link reached again before the change has spread through it is not taken twice.
    void Follow(Link& link) noexcept {
        link.MarkPending();
        reached_.Append(link.reached);
    }

    Chain<Link> reached_;
};

void Invalidate(Feature& feature, const Key* key) noexcept {
    Invalidation invalidation;
    invalidation.FromAttribute(feature, key);
    invalidation.Finish();
}

// A father comes before its components: A with B and D, where B holds C, gives A, B, C, D.
void AppendTree(Feature& feature, std::vector<Feature*>& tree) {
    tree.push_back(&feature);
    for (Feature* component : feature.Components()) AppendTree(*component, tree);
}

}  // namespace

// The set is never destroyed and its nodes do not move, so an address can stand for the content
// when keys are compared.
const Key* InternKey(const Key& key) {
    static auto& keys = *new std::set<Key>;
    return &*keys.insert(key).first;
}

std::unique_ptr<Link> Link::To(Feature& owner, const Key* key, Feature* target, std::shared_ptr<const QORFarLink> far) {
    auto link = std::make_unique<Link>(owner, key);
    link->far = std::move(far);
    link->Aim(target);
    link->MarkPending();
    return link;
}

std::unique_ptr<Link> Link::Designation(Feature& owner, const Key* key, Feature& target, const Key* designated) {
    auto link = std::make_unique<Link>(owner, key);
    // Set before `Aim`, which picks the target's chain by it; otherwise the link would join
    // `pointingLinks`.
    link->designated = designated;
    link->Aim(&target);
    link->MarkPending();
    return link;
}

// The old target's `fatherLink` is cleared only if it is still this link, since another may have
// taken over. The node must leave its chain first, because `Append` ignores a chained one.
void Link::Aim(Feature* newTarget) {
    if (target && target->fatherLink == this) target->fatherLink = nullptr;
    inverse.Leave();
    target = newTarget;
    if (!target) return;
    (designated ? target->designations : target->pointingLinks).Append(inverse);
    if (key->kind == QORAttrKind::Component) target->fatherLink = this;
}

// A far link whose target is not found stays far. Finding it calls `Invalidate` rather than
// `Changed`, so this neither stamps the owner nor marks its container modified.
Feature* Link::Resolve() {
    if (!far) return target;
    if (Feature* found = Feature::Find(far->Resolve())) {
        far.reset();
        Aim(found);
        MarkPending();
        Invalidate(*owner, key);
    }
    return target;
}

void Link::MakeFar(std::shared_ptr<const QORFarLink> standIn) {
    Aim(nullptr);
    far = std::move(standIn);
    MarkPending();
    Invalidate(*owner, key);
}

void Link::MarkPending() noexcept {
    if (key->quality == QORAttrQuality::In) owner->pendingLinks.Append(pending);
}

// Each designation on the way needs a target that still holds the designated attribute, which is
// why `RemoveAttribute` has to unset designations first.
const Attribute& Attribute::Through() const {
    const Attribute* read = this;
    while (read->designation) read = read->designation->target->Find(read->designation->designated);
    return *read;
}

// Take links A, B, C, D, all numbered, where B is erased and `MovedFrom(1)` called. C still says
// slot 2, where D now is, so numbering resumes at 1 and gives C 1 and D 2. A stale slot does no
// harm, as the link found there is compared.
std::size_t Attribute::IndexOf(const Link& link) const {
    const auto isAtSlot = [&] { return link.slot < items.size() && LinkOf(items[link.slot]) == &link; };
    if (isAtSlot()) return link.slot;
    NumberFrom(std::min(numbered, items.size()));
    // Items that were written without telling (a copy fills its attributes directly) are numbered from the start.
    if (!isAtSlot()) NumberFrom(0);
    if (!isAtSlot()) throw std::logic_error{"a link is missing from its attribute"};
    return link.slot;
}

void Attribute::NumberFrom(std::size_t index) const {
    for (; index < items.size(); ++index) {
        if (const Link* link = LinkOf(items[index])) link->slot = index;
    }
    numbered = items.size();
}

Feature::Feature(Container& owner, const QORStartUp& prototype, QORTag ownTag, QORUnicodeString ownName)
    : QORBaseUnknown{prototype.GetLateType()},
      container{&owner},
      startUp{&prototype},
      tag{ownTag},
      name{std::move(ownName)} {
    attributes.reserve(prototype.GetKeys().size());
    for (const Key* key : prototype.GetKeys()) attributes.push_back({key});
}

Feature* Feature::Find(const QORBaseUnknown_var& object) {
    // The class is final, so comparing types is enough, and far cheaper than a dynamic cast.
    if (!object) return nullptr;
    auto& impl = object->GetImpl();
    return &typeid(impl) == &typeid(Feature) ? static_cast<Feature*>(&impl) : nullptr;
}

Feature& Feature::Of(const QORBaseUnknown_var& object) {
    Feature* feature = Find(object);
    if (!feature) QORThrowNullHandle();
    return *feature;
}

// Compares addresses, not content, so an equal key stored elsewhere is not found. The result
// points into `attributes` and does not outlive adding or removing one.
Attribute* Feature::Find(const Key* key) {
    const auto found = std::ranges::find(attributes, key, &Attribute::key);
    return found == attributes.end() ? nullptr : &*found;
}

Attribute* Feature::Find(const QORUnicodeString& attributeName) {
    const auto found =
        std::ranges::find_if(attributes, [&](const Attribute& held) { return held.key->name == attributeName; });
    return found == attributes.end() ? nullptr : &*found;
}

bool Feature::IsAtOrUnder(const Feature& ancestor) const {
    for (const Feature* feature = this; feature; feature = feature->Father()) {
        if (feature == &ancestor) return true;
    }
    return false;
}

std::vector<Feature*> Feature::Components() const {
    std::vector<Feature*> components;
    for (const Attribute& attribute : attributes) {
        if (attribute.key->kind != QORAttrKind::Component) continue;
        for (const Item& item : attribute.items) components.push_back(LinkOf(item)->target);
    }
    return components;
}

std::vector<Feature*> Feature::Tree() {
    std::vector<Feature*> tree;
    AppendTree(*this, tree);
    return tree;
}

void Feature::Changed(const Key* key) {
    static std::uint64_t clock = 0;
    // The clock is shared by all features, so stamps also order changes between them; 0 means
    // never changed.
    timeStamp = ++clock;
    container->MarkModified();
    if (key->name == strMMAlias) container->Reindex(*this);
    Invalidate(*this, key);
}

void Feature::MarkOutOfDate() {
    Invalidation invalidation;
    invalidation.FromFeature(*this);
    invalidation.Finish();
}

void Feature::LeaveFather() {  // NOLINT(readability-make-member-function-const): it changes the father
    if (!fatherLink) return;
    Feature& father = *fatherLink->owner;
    Attribute& holding = *father.Find(fatherLink->key);
    const std::size_t index = holding.IndexOf(*fatherLink);
    // Erasing the item destroys the link, whose destructor sets `fatherLink` to null. The father,
    // the attribute and the index are therefore taken beforehand.
    holding.items.erase(holding.items.begin() + static_cast<std::ptrdiff_t>(index));
    holding.MovedFrom(index);
    father.Changed(holding.key);
}

void Feature::Dispose() {
    QOREvents::Raise(Self(), QORSpecNewEvents::DisposeEvent);
    attributes.clear();
    results.RemoveAll();
    MarkDeleted();
}

QORSpecAttributes Feature::ListAttributes() {
    QORSpecAttributes list;
    for (const Attribute& attribute : attributes) list.Append(AttributeAccess::Make(*this, attribute.key));
    return list;
}

QORSpecAttribute Feature::AddAttribute(const QORISpecAttrKey& key) {
    if (key.kind == QORAttrKind::List) throw QORError{kWrongKind(key.name)};
    // An attribute that already has this name stays as it is, even if its key differs in other
    // ways.
    if (!Find(key.name)) {
        attributes.push_back({InternKey(key)});
        container->MarkModified();
    }
    return {Handle(), key.name};
}

void Feature::RemoveAttribute(const QORUnicodeString& attributeName) {
    const QORSpecAttribute attribute{Handle(), attributeName};
    if (!attribute) return;
    // Unsetting a designation changes the chain, hence the snapshot.
    for (const Link* designation : designations.Snapshot()) {
        if (designation->designated == &attribute.GetAttrKey())
            AttributeAccess::Make(*designation->owner, designation->key).Unset();
    }
    attribute.Unset();
    std::erase_if(attributes, [&](const Attribute& held) { return held.key == &attribute.GetAttrKey(); });
    container->MarkModified();
}

std::optional<QORUnicodeString> Feature::GetUpdateError() const {
    if (!updateError) return std::nullopt;
    return *updateError;
}

void Feature::SetUpdateError(const QORUpdateError& error) {
    updateError = std::make_unique<QORUnicodeString>(error.GetDiagnostic());
}
