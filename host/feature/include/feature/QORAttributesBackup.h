#pragma once

#include <vector>

#include "feature/QORSpecAttribute.h"

/// What the attributes of one feature hold at one moment, so that a change of several steps can be taken back whole.
///
/// It keeps each attribute's declaration, its designation or its items, and their order. Features that the items
/// name are kept by handle: a feature deleted meanwhile comes back as a null. Reading a backup loads no document.
class QORAttributesBackup {
public:
    explicit QORAttributesBackup(const QORISpecObject_var& feature);
    /// Keeps only these attributes of their feature, which is all that `Restore` then writes: the others may change.
    explicit QORAttributesBackup(const std::vector<QORSpecAttribute>& attributes);

    /// Gives each attribute back what it held, removes those added since and adds back those removed, in their old
    /// order. Attributes that are as they were are not written.
    void Restore() const;

private:
    struct Item {
        QORAttrValue value;
        QORISpecObject_var feature;
        std::shared_ptr<const QORFarLink> far;
        bool isLink = false;

        friend bool operator==(const Item&, const Item&) = default;
    };
    struct Kept {
        QORISpecAttrKey key;
        QORSpecAttribute designated;
        std::vector<Item> items;
    };

    static Kept Keep(const QORSpecAttribute& attribute);
    static bool IsAsKept(const QORSpecAttribute& attribute, const Kept& kept);
    static void Write(const QORSpecAttribute& attribute, const Kept& kept);

    QORISpecObject_var feature_;
    std::vector<Kept> kept_;
    bool keepsAll_ = true;
};
