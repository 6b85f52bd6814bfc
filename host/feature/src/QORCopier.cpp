/*
 * Copies features with everything under them into a container and keeps a table that leads from
 * source to copy and back. The work goes in three passes: all trees are cloned with empty
 * attributes, then the attributes are filled, then the copies that answer `QORIParmRestore` are
 * restored. Links are redirected through the table, which belongs to the caller, so pairs entered
 * before the call count too. When a pass throws, the copies made so far are removed again.
 */
#include "feature/QORCopier.h"

#include "Container.h"
#include "runtime/QORScopeExit.h"

void QORBaseUnknown_Associations::Associate(const QORBaseUnknown_var& source, const QORBaseUnknown_var& copy) {
    // Each step that may fail comes before the steps that it would leave pointing at nothing.
    auto entry = bySource_.find(source.Identity());
    if (entry == bySource_.end()) {
        // Positions count from 1, so `Size()` after the append is the place of the new pair: the
        // first source gets 1.
        pairs_.Append({source, nullptr});
        QORScopeExit dropPair{[&] { pairs_.RemovePosition(Size()); }};
        entry = bySource_.emplace(source.Identity(), Size()).first;
        dropPair.Dismiss();
    }
    Pair& pair = pairs_[entry->second];
    if (pair.copy.Identity() == copy.Identity()) return;
    // A null `copy` gets no entry here: it ends the association, and the source keeps its pair,
    // which then answers null.
    if (copy) byCopy_[copy.Identity()] = entry->second;
    if (pair.copy.Identity()) byCopy_.erase(pair.copy.Identity());
    pair.copy = copy;
}

QORBaseUnknown_var QORBaseUnknown_Associations::IsAssociatedTo(const QORBaseUnknown_var& source) const {
    const auto found = bySource_.find(source.Identity());
    return found == bySource_.end() ? nullptr : pairs_[found->second].copy;
}

QORBaseUnknown_var QORBaseUnknown_Associations::WasAssociatedTo(const QORBaseUnknown_var& copy) const {
    const auto found = byCopy_.find(copy.Identity());
    return found == byCopy_.end() ? nullptr : pairs_[found->second].source;
}

namespace {

class Copier {
public:
    Copier(Container& destination, QORBaseUnknown_Associations& table) : destination_{destination}, table_{table} {}

    /// Answers the copy of each feature, in their order.
    QORListValQORISpecObject_var Copy(const QORListValQORISpecObject_var& features) {
        QORScopeExit undo{[this] { RemoveCopies(); }};
        for (const auto& feature : features) {
            if (feature) CloneTree(Feature::Of(feature));
        }
        // Filling waits until all trees are cloned: a link in the first tree may lead into the
        // last, and `Rewired` finds a copy only once it is in the table.
        for (const auto& [source, copy] : clones_) {
            for (const Attribute& attribute : source->attributes) Fill(*copy, attribute);
        }
        for (const auto& clone : clones_) {
            if (const QORIParmRestore_var copy{*clone.second}) copy->Restore();
        }
        QORListValQORISpecObject_var copies;
        // A feature given twice, or given along with its father, was cloned once, so the table
        // answers the same copy for it.
        for (const auto& feature : features) copies.Append(table_.IsAssociatedTo(feature));
        undo.Dismiss();
        return copies;
    }

private:
    void CloneTree(Feature& root) {
        for (Feature* source : root.Tree()) {
            if (!cloned_.insert(source).second) continue;
            // Room for the copy is made first, so that every copy made is one that `RemoveCopies` finds.
            clones_.reserve(clones_.size() + 1);
            Feature& copy = destination_.Create(*source->startUp, source->name);
            clones_.emplace_back(source, &copy);
            // The copy gets the keys of the source, still without values, in place of what the
            // start-up brought; `Fill` relies on finding each of them.
            copy.attributes.clear();
            for (const Attribute& attribute : source->attributes) copy.attributes.push_back({attribute.key});
            table_.Associate(source->Handle(), copy.Handle());
        }
    }

    /// Where a link to `target` leads in the copy.
    Feature* Rewired(Feature* target) const {
        // A target without a copy in the table is kept, so source and copy then point at the same
        // feature.
        Feature* copy = target ? Feature::Find(table_.IsAssociatedTo(target->Handle())) : nullptr;
        return copy ? copy : target;
    }

    void Fill(Feature& copy, const Attribute& source) const {
        Attribute& attribute = *copy.Find(source.key);
        const Link* designation = source.designation.get();
        Feature* target = designation ? Rewired(designation->target) : nullptr;
        if (target && target->container == &destination_ && target->Find(designation->designated)) {
            attribute.designation = Link::Designation(copy, source.key, *target, designation->designated);
        } else {
            // A designation cannot leave its container or lead to nothing; then the copy holds what the source reads.
            for (const Item& item : source.Through().items) {
                const Link* link = LinkOf(item);
                // A single attribute that designates a list of three reads three items; its copy
                // takes the first and stops.
                if (!attribute.key->isList && !attribute.items.empty()) break;
                attribute.items.push_back(link ? Item{Link::To(copy, source.key, Rewired(link->target), link->far)}
                                               : Item{std::get<QORAttrValue>(item)});
            }
        }
        if (source.IsValued()) copy.Changed(source.key);
    }

    void RemoveCopies() {
        QORListValQORISpecObject_var copies;
        // All handles are taken before the first removal, because removing a father takes its
        // components along and the raw pointers to those must not be followed afterwards.
        for (const auto& clone : clones_) copies.Append(clone.second->Handle());
        for (const auto& copy : copies) {
            if (copy) copy->Remove();
        }
    }

    Container& destination_;
    QORBaseUnknown_Associations& table_;
    std::unordered_set<const Feature*> cloned_;
    std::vector<std::pair<const Feature*, Feature*>> clones_;
};

}  // namespace

QORListValQORISpecObject_var QORCopyFeatures(const QORListValQORISpecObject_var& features,
                                             const QORIContainer_var& destination, QORBaseUnknown_Associations& table) {
    return Copier{Container::Of(destination), table}.Copy(features);
}
