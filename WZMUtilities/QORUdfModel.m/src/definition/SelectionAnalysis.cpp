/*
 * Collects the components that a selection brings along and the attribute values that lead out of
 * them. The constructor gathers the components into found_ and, in one-pass mode, the attributes
 * into attributes_; ExternalReferences turns the attributes into single references.
 * AdoptSubElementsOfInputs has to run before the references are read, since it changes what counts
 * as inside.
 */
#include "definition/SelectionAnalysis.h"

#include "definition/InputTables.h"
#include "mechanical/QORIMfBRep.h"
#include "runtime/QORLevelFlags.h"

SelectionAnalysis::SelectionAnalysis(const QORListValQORISpecObject_var& selection) {
    const auto views = QORThoseAnswering<QORIUdfExternalView>(selection);
    // The first feature answers for all, and a rule would answer that none has an input.
    auto rulesLast = views;
    std::ranges::stable_partition(rulesLast, [](const auto& view) { return !view.IsAKindOf(kRuleBaseComponent); });
    if (!rulesLast.IsEmpty()) first_ = rulesLast[1];

    const bool inOnePass = QORMmrLevelManagerG7::CLONSET_FEATURE_BREP_IMPACT.IsOn();
    for (int position = 1; position <= views.Size(); ++position) {
        // The flag must fall on the final call only; with a single view, the first call already
        // carries it.
        const bool isLast = position == views.Size();
        if (inOnePass) {
            views[position]->GetDuplicateComponentsAndExtParent(rulesLast, found_, isLast, attributes_);
        } else {
            views[position]->GetDuplicateComponents(found_, isLast);
        }
    }
}

void SelectionAnalysis::AdoptSubElementsOfInputs() {
    std::unordered_set<QORBaseUnknown_var> pointed;
    for (const auto& attribute : ExternalAttributes()) {
        for (const auto& feature : attribute.GetSpecObjects()) pointed.insert(feature);
    }
    // The cached attributes were found for the components before the additions below; from here on
    // first_ is asked anew.
    attributes_.reset();
    for (const auto& selection : QORThoseAnswering<QORIMfBRep>(found_.subElements)) {
        if (pointed.contains(selection->GetSupport())) found_.components.Append(selection);
    }
}

std::vector<ExternalReference> SelectionAnalysis::ExternalReferences(Slaves slaves) const {
    const std::unordered_set<QORBaseUnknown_var> inside{found_.components.begin(), found_.components.end()};
    std::vector<ExternalReference> references;
    for (const auto& attribute : ExternalAttributes()) {
        for (const int position : attribute.Positions()) {
            auto element = WithoutGhost(attribute.GetSpecObject(position));
            if (!attribute.IsList() || slaves == Slaves::ResolvedEverywhere) element = WithoutSlave(element);
            // Tested after ghosts and slaves are replaced, as the replacement may itself be a
            // component. The position stays that of the value in the attribute, so skipped values
            // leave gaps.
            if (element && !inside.contains(element)) references.push_back({attribute, position, std::move(element)});
        }
    }
    return references;
}

QORSpecAttributes SelectionAnalysis::ExternalAttributes() const {
    if (attributes_) return *attributes_;
    return first_ ? first_->GetExternalParentsAttributes(found_.components) : QORSpecAttributes{};
}
