/*
 * Reads the components table of a reference once, at construction, and answers from that snapshot
 * in both directions, from component to source and back. An object built before the table is
 * rewritten keeps the old pairs, which DefinitionWriter relies on.
 */
#include "definition/ComponentsTable.h"

#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "definition/InputTables.h"

ComponentsTable::ComponentsTable(const QORISpecObject_var& reference) : reference_{reference} {
    for (const QORUnicodeString& text : QORSpecAttribute{reference, strUdfComponentsTable}.GetStrings()) {
        // "12-57" gives source 12 and component 57. A text with no dash, or with nothing before
        // it, is skipped.
        if (const int dash = text.SearchSubString("-"); dash > 0)
            entries_.push_back({TagIn(text), TagIn(text.SubString(dash + 1))});
    }
}

QORTag ComponentsTable::SourceTagOf(const QORBaseUnknown_var& component) const {
    const auto entry = std::ranges::find(entries_, QORMfGetDiezele(component), &Entry::component);
    return entry == entries_.end() ? 0 : entry->source;
}

QORISpecObject_var ComponentsTable::FindSourceFeature(const QORBaseUnknown_var& component) const {
    return reference_->GetFeatContainer()->FindByTag(SourceTagOf(component));
}

QORISpecObject_var ComponentsTable::FindComponent(QORTag source) const {
    for (const Entry& entry : entries_) {
        auto component = entry.source == source ? reference_->GetFeatContainer()->FindByTag(entry.component) : nullptr;
        // Several entries may name the same source, so the search goes on past a component that is
        // gone or no longer lies under the reference.
        if (component && component->IsUnder(reference_)) return component;
    }
    return nullptr;
}

QORISpecObject_var ComponentsTable::Internal(const QORISpecObject_var& feature) const {
    // Tags are looked up in the reference's own container, so a feature of another container has
    // no counterpart here.
    if (!feature || feature->GetFeatContainer() != reference_->GetFeatContainer()) return nullptr;
    return feature->IsUnder(reference_) ? feature : FindComponent(feature->GetTag());
}
