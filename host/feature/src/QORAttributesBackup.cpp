/*
 * Copies the contents of a feature's attributes and later writes them back. Both constructors fill
 * `kept_` through `Keep`, and `Restore` uses `Keep` again to compare, so that it rewrites only
 * what differs.
 */
#include "feature/QORAttributesBackup.h"

#include <algorithm>
#include <stdexcept>

#include "Feature.h"

QORAttributesBackup::QORAttributesBackup(const QORISpecObject_var& feature) : feature_{feature} {
    for (const auto& attribute : QORISpecAttrAccess_var(feature_)->ListAttributes()) kept_.push_back(Keep(attribute));
}

// Null attributes are skipped, and the first valid one decides the feature. If there is none,
// `feature_` is not set here and `Restore` has nothing to do.
QORAttributesBackup::QORAttributesBackup(const std::vector<QORSpecAttribute>& attributes) : keepsAll_{false} {
    for (const auto& attribute : attributes) {
        if (!attribute) continue;
        if (!feature_) feature_ = attribute.GetOwner();
        if (attribute.GetOwner() != feature_) throw std::invalid_argument{"attributes of several features"};
        kept_.push_back(Keep(attribute));
    }
}

QORAttributesBackup::Kept QORAttributesBackup::Keep(const QORSpecAttribute& attribute) {
    Kept kept{attribute.GetAttrKey(), attribute.GetDesignated(), {}};
    // The items behind a designation belong to another attribute, so only the designation is kept.
    if (kept.designated) return kept;
    const bool holdsFeatures = kept.key.HoldsFeatures();
    for (const int position : attribute.Positions()) {
        Item item;
        item.isLink = holdsFeatures;
        if (!holdsFeatures) {
            item.value = *attribute.GetValue(position);
        } else if (!(item.far = attribute.GetFarLink(position))) {
            item.feature = attribute.GetSpecObject(position);
        }
        kept.items.push_back(std::move(item));
    }
    return kept;
}

bool QORAttributesBackup::IsAsKept(const QORSpecAttribute& attribute, const Kept& kept) {
    if (attribute.GetAttrKey() != kept.key) return false;
    if (kept.designated || attribute.GetDesignated()) return attribute.GetDesignated() == kept.designated;
    return Keep(attribute).items == kept.items;
}

void QORAttributesBackup::Write(const QORSpecAttribute& attribute, const Kept& kept) {
    attribute.Unset();
    if (kept.designated) return attribute.Designate(kept.designated);
    for (const Item& item : kept.items) {
        if (!item.isLink) {
            attribute.SetValue(item.value);
        } else if (item.far) {
            attribute.SetFarLink(item.far);
        } else if (item.feature || kept.key.kind != QORAttrKind::Component) {
            // An empty item is written too, so that A, null, B comes back as three items; only an
            // empty component is left out.
            attribute.SetSpecObject(item.feature);
        }
    }
}

void QORAttributesBackup::Restore() const {
    const QORISpecAttrAccess_var access = feature_;
    if (!access) return;
    if (keepsAll_) {
        for (const auto& attribute : access->ListAttributes()) {
            const QORUnicodeString& name = attribute.GetName();
            const auto kept = std::ranges::find(kept_, name, [](const Kept& entry) { return entry.key.name; });
            // Must come before the loop below, since `AddAttribute` leaves an attribute of the
            // same name alone, even one with another key.
            if (kept == kept_.end() || kept->key != attribute.GetAttrKey()) access->RemoveAttribute(name);
        }
    }
    for (const Kept& kept : kept_) {
        const QORSpecAttribute attribute = access->AddAttribute(kept.key);
        if (!IsAsKept(attribute, kept)) Write(attribute, kept);
    }
    if (!keepsAll_) return;
    // Added back, an attribute comes last; it goes back to its place.
    Feature& feature = *Feature::Find(feature_);
    const auto placeOf = [this](const Attribute& attribute) {
        return std::ranges::find(kept_, *attribute.key, &Kept::key) - kept_.begin();
    };
    // If y was removed from x, y, z, adding it back gives x, z, y with places 0, 2, 1, which sorts
    // to x, y, z. Links are held by pointer, so they do not move with their attributes.
    std::ranges::stable_sort(feature.attributes, {}, placeOf);
}
