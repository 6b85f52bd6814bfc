/*
 * Answers questions about a feature, its tree and the links to it, and removes features without
 * leaving links to them. The public methods reach the feature's data through `Data`, while the
 * extension class builds on those methods and on attributes. Links are known from both ends: a
 * feature lists the links that point at it, which serves the walk for dependence as well as the
 * cutting on removal. Removal collects all it needs first and only then changes anything.
 */
#include "Container.h"
#include "feature/QORIAlias.h"
#include "feature/QORISpecUpdate.h"

namespace {

/// The features that a walk has reached. Most walks reach a few, which a short list holds without hashing.
class Reached {
public:
    explicit Reached(const Feature* start) : few_{start} {}

    bool Contains(const Feature* feature) const {
        return many_.empty() ? std::ranges::find(few_, feature) != few_.end() : many_.contains(feature);
    }

    /// Answers whether it is new.
    bool Insert(const Feature* feature) {
        if (!many_.empty()) return many_.insert(feature).second;
        if (std::ranges::find(few_, feature) != few_.end()) return false;
        few_.push_back(feature);
        // The 33rd feature moves all of them into the set, and from then on a filled set means
        // that the list is no longer consulted.
        if (few_.size() > kFew) many_.insert(few_.begin(), few_.end());
        return true;
    }

private:
    static constexpr std::size_t kFew = 32;
    std::vector<const Feature*> few_;
    std::unordered_set<const Feature*> many_;
};

// The cast is unchecked: the carrier must be a `Feature`.
Feature& Data(QORBaseUnknown& carrier) { return static_cast<Feature&>(carrier); }

QORListValQORISpecObject_var Handles(const std::vector<Feature*>& features) {
    QORListValQORISpecObject_var handles;
    for (const Feature* feature : features) handles.Append(feature->Handle());
    return handles;
}

// There is one entry for each link, so a list attribute that holds the same feature twice appears
// twice.
QORSpecAttributes Holders(const Chain<Link>& links) {
    QORSpecAttributes holders;
    for (const Link& link : links) holders.Append(AttributeAccess::Make(*link.owner, link.key));
    return holders;
}

/// What leads to a feature that is to go from outside the tree that goes with it, taken before anything changes.
struct LinksTo {
    LinksTo(const Feature& feature, const std::unordered_set<const Feature*>& tree) {
        // The link from the father goes as the feature leaves it.
        for (Link* link : feature.pointingLinks.Snapshot()) {
            // Links between features that go together need no cutting, as their owners are emptied
            // anyway.
            if (link != feature.fatherLink && !tree.contains(link->owner)) pointing.push_back(link);
        }
        for (const Link& link : feature.designations) {
            if (!tree.contains(link.owner)) designating.Append(AttributeAccess::Make(*link.owner, link.key));
        }
    }

    void Cut() const {
        for (Link* link : pointing) {
            // The item stays in its attribute with no target, so the other items of a list keep
            // their positions: A, B, C without B reads A, null, C.
            link->Aim(nullptr);
            link->owner->Changed(link->key);
        }
        // Writing a null feature ends the designation, as any write through `SetSpecObject` does;
        // the attribute then holds one empty link of its own.
        for (const auto& holder : designating) holder.SetSpecObject(nullptr);
    }

    std::vector<Link*> pointing;
    QORSpecAttributes designating;
};

const QORUnicodeString strProperties = "Properties";

class QOREFeatureStructure final : public QORExtension<QORISpecScan, QORIStructureAnalyse, QORIProperty, QORIReplace> {
public:
    QORListValQORISpecObject_var Scan() const override {
        auto tree = QORISpecObject_var(Self())->ListTree();
        // The tree starts with the feature itself, which is not part of its own scan.
        tree.RemovePosition(1);
        return tree;
    }

    QORListValQORISpecObject_var ListBuiltOn() const override {
        QORListValQORISpecObject_var inputs;
        for (const auto& attribute : QORISpecAttrAccess_var(Self())->ListAttributes()) {
            if (attribute.GetAttrKey().HoldsLinks() && attribute.GetAttrKey().quality == QORAttrQuality::In)
                inputs.AppendAll(attribute.GetSpecObjects());
        }
        // A feature used by two input attributes is one input.
        inputs.RemoveDuplicates();
        return inputs;
    }

    QORResult Replace(const QORUnicodeString& name, const QORISpecObject_var& replacement,
                      const QORISpecObject_var& old) override {
        bool replaced = false;
        for (const auto& attribute : QORISpecAttrAccess_var(Self())->ListAttributes()) {
            // A designating attribute shows the items of another one, and writing to it would end
            // the designation. An empty `name` stands for all attributes.
            if (!attribute.GetAttrKey().HoldsLinks() || attribute.GetDesignated() ||
                !(name.IsEmpty() || name == attribute.GetName()))
                continue;
            for (const int position : attribute.Positions()) {
                // A null `old` matches the places that exist but lead to no feature, so these get
                // filled.
                if (attribute.GetSpecObject(position) != old) continue;
                attribute.SetSpecObject(replacement, position);
                replaced = true;
            }
        }
        return OkOrFail(replaced);
    }

    bool HasProperty(const QORUnicodeString& name) const override { return ListProperties().Contains(name); }

    void AddProperty(const QORUnicodeString& name) override {
        // This test keeps each name in the list once, because the write below appends.
        if (HasProperty(name)) return;
        QORISpecAttrAccess_var(Self())
            ->AddAttribute(QORISpecAttrKey::ListOf(strProperties, QORAttrKind::Text))
            .SetString(name);
    }

    QORListValQORUnicodeString ListProperties() const override {
        return QORSpecAttribute{Self(), strProperties}.GetStrings();
    }
};

const auto registration = QORRegister<QOREFeatureStructure>("QOREFeatureStructure")
                              .On(kSpecObject)
                              .As<QORISpecScan, QORIStructureAnalyse, QORIProperty, QORIReplace>();

}  // namespace

QORTag QORISpecObject::GetTag() const { return Data(Carrier()).tag; }

QORIContainer_var QORISpecObject::GetFeatContainer() const { return QORIContainer_var{*Data(Carrier()).container}; }

const QORStartUp& QORISpecObject::GetStartUp() const { return *Data(Carrier()).startUp; }

const std::string& QORISpecObject::GetType() const { return Carrier().GetLateType().GetName(); }

QORUnicodeString QORISpecObject::GetName() const { return Data(Carrier()).name; }

void QORISpecObject::SetName(const QORUnicodeString& name) {
    Feature& feature = Data(Carrier());
    feature.name = name;
    feature.container->MarkModified();
    // The container is told once the new name is in place, since it is handed the feature and not
    // the name.
    feature.container->Reindex(feature);
}

// Renames the feature only if its name is an automatic one and is taken in the container of
// `father`. With the type "Pad", "Pad.3" is automatic: the type, a dot and then digits alone.
// "Pad.", "Pad.3a" and "Base" are names to keep, even when they are taken.
void QORISpecObject::SetAutoNameFather(const QORISpecObject_var& father) {
    const std::string_view name = Data(Carrier()).name.Utf8();
    const std::string& type = GetType();
    const bool isAutomatic = name.starts_with(type) && name.size() > type.size() + 1 && name[type.size()] == '.' &&
                             name.find_first_not_of("0123456789", type.size() + 1) == std::string_view::npos;
    Container& names = *Feature::Of(father).container;
    if (isAutomatic && names.IsNameOfAnother(Data(Carrier()))) SetName(names.MakeUniqueName(type));
}

QORUnicodeString QORISpecObject::GetDisplayName() const {
    const QORSpecAttribute alias{Data(Carrier()).Handle(), strMMAlias};
    // Falls back to the name when the alias attribute is missing as well as when it has no value.
    return alias.TestAttributeValue() ? alias.GetString() : GetName();
}

QORISpecObject_var QORISpecObject::GetFather() const {
    const Feature* father = Data(Carrier()).Father();
    return father ? father->Handle() : nullptr;
}

QORSpecAttribute QORISpecObject::GetOwningAttribute() const {
    const Link* link = Data(Carrier()).fatherLink;
    return link ? AttributeAccess::Make(*link->owner, link->key) : QORSpecAttribute{};
}

bool QORISpecObject::IsUnder(const QORBaseUnknown_var& ancestor) const {
    // The search starts at the father, so a feature is not under itself.
    const Feature* father = Data(Carrier()).Father();
    const Feature* above = Feature::Find(ancestor);
    return father && above && father->IsAtOrUnder(*above);
}

QORListValQORISpecObject_var QORISpecObject::ListComponents() const { return Handles(Data(Carrier()).Components()); }

QORListValQORISpecObject_var QORISpecObject::ListTree() const { return Handles(Data(Carrier()).Tree()); }

QORSpecAttributes QORISpecObject::ListPointing() const { return Holders(Data(Carrier()).pointingLinks); }

QORSpecAttributes QORISpecObject::ListDesignating() const { return Holders(Data(Carrier()).designations); }

bool QORISpecObject::IsUpToDate() const { return Data(Carrier()).upToDate; }

// Tells whether this feature uses `other` through input attributes, directly or by way of others.
// The start counts as reached, so a feature depends on itself. If a fillet has a pad as input and
// the pad a sketch, the walk from the sketch reaches the pad, then the fillet, and stops there.
bool QORISpecObject::DependsOn(const QORISpecObject_var& other) const {
    // The walk goes from `other` towards what uses it: that is the short way when `other` is new.
    const Feature* wanted = &Data(Carrier());
    const Feature* start = &Feature::Of(other);
    Reached reached{start};
    std::vector<const Link*> links;
    for (const Link& link : start->pointingLinks) links.push_back(&link);
    while (!links.empty() && !reached.Contains(wanted)) {
        const Link& link = *links.back();
        links.pop_back();
        // An attribute that designates this one reads the same link, so its owner may use the
        // feature too. This comes before the test of the quality, because an input may designate
        // an attribute that is not an input.
        for (const Link& designation : link.owner->designations) {
            if (designation.designated == link.key) links.push_back(&designation);
        }
        // Only inputs carry dependence further. A feature reached before is not expanded again,
        // which ends the walk when links form a ring.
        if (link.key->quality != QORAttrQuality::In || !reached.Insert(link.owner)) continue;
        for (const Link& next : link.owner->pointingLinks) links.push_back(&next);
    }
    return reached.Contains(wanted);
}

void QORISpecObject::SetUpToDate(bool upToDate) { QORISpecUpdate_var(Carrier())->SetUpToDate(upToDate); }

const QORListValQORBaseUnknown_var& QORISpecObject::GetImplementationValue() const { return Data(Carrier()).results; }

void QORISpecObject::SetImplementationValue(QORListValQORBaseUnknown_var results) {
    Data(Carrier()).results = std::move(results);
}

namespace {

/// Deletes the trees of `roots` together: what may fail to be had comes first, so that a failure leaves every tree
/// whole.
void RemoveTrees(const std::vector<Feature*>& roots) {
    std::vector<Feature*> tree;
    std::unordered_set<const Feature*> members;
    for (Feature* root : roots) {
        // A root inside an earlier tree is already covered; a root above an earlier one still adds
        // the rest of its tree.
        if (members.contains(root)) continue;
        for (Feature* feature : root->Tree()) {
            if (members.insert(feature).second) tree.push_back(feature);
        }
    }
    // The handles keep the features alive while the raw pointers below are in use.
    QORListValQORBaseUnknown_var keptUntilTheEnd;
    for (const Feature* feature : tree) keptUntilTheEnd.Append(feature->Handle());
    std::vector<LinksTo> cuts;
    cuts.reserve(tree.size());
    // The cuts are taken once `members` is complete, or links from one of the trees into another
    // would be counted as coming from outside.
    for (const Feature* feature : tree) cuts.emplace_back(*feature, members);

    // The roots leave while their father links still exist; clearing the attributes first would
    // take away the link of a root whose father goes too.
    for (Feature* root : roots) root->LeaveFather();
    // Fathers come before their components, so none is left with a null among them.
    for (Feature* feature : tree) {
        for (Attribute& attribute : feature->attributes) {
            attribute.items.clear();
            attribute.MovedFrom(0);
            attribute.designation.reset();
        }
    }
    for (const LinksTo& cut : cuts) cut.Cut();
    // All features are out of their containers before the first one is disposed of.
    for (Feature* feature : tree) feature->container->Forget(*feature);
    for (Feature* feature : tree) feature->Dispose();
}

}  // namespace

void QORISpecObject::Remove() { RemoveTrees({&Data(Carrier())}); }

// Removes all the features in one go, so a feature listed along with its father is handled once,
// and links among the trees go without their owners being told of each loss. Nulls are passed
// over.
void QORRemoveFeatures(const QORListValQORISpecObject_var& features) {
    std::vector<Feature*> roots;
    roots.reserve(features.Size());
    for (const auto& feature : features) {
        if (feature) roots.push_back(&Feature::Of(feature));
    }
    RemoveTrees(roots);
}

QORTag QORMfGetDiezele(const QORBaseUnknown_var& object) {
    const Feature* feature = Feature::Find(object);
    return feature ? feature->tag : 0;
}

QORResult QORGetTimeStamp(const QORBaseUnknown_var& object, std::uint64_t& time) {
    const Feature* feature = Feature::Find(object);
    // When `object` is no feature, `time` keeps its value and the result is a failure.
    if (feature) time = feature->timeStamp;
    return OkOrFail(feature != nullptr);
}

namespace {

// A change to a component does not show in the stamp of its father here, so the whole tree is
// searched: a father at 5 with a component at 9 gives 9.
std::uint64_t LatestChangeUnder(const Feature& feature) {
    std::uint64_t latest = feature.timeStamp;
    for (const Attribute& attribute : feature.attributes) {
        if (attribute.key->kind != QORAttrKind::Component) continue;
        // The target is used without a test because a component link is never written with a null
        // feature.
        for (const Item& item : attribute.items) latest = std::max(latest, LatestChangeUnder(*LinkOf(item)->target));
    }
    return latest;
}

}  // namespace

std::uint64_t QORLatestChangeUnder(const QORListValQORBaseUnknown_var& features) {
    // An empty list, or one without any feature, gives 0.
    std::uint64_t latest = 0;
    for (const auto& object : features) {
        if (const Feature* feature = Feature::Find(object)) latest = std::max(latest, LatestChangeUnder(*feature));
    }
    return latest;
}

void CopyProperties(const QORIProperty_var& source, const QORIProperty_var& target) {
    if (!source || !target) return;
    // Names that the target already has are passed over by `AddProperty`, and its other properties
    // stay.
    for (const auto& name : source->ListProperties()) target->AddProperty(name);
}
