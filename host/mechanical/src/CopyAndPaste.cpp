/*
 * Copies, pastes and removes features, and decides where a feature may be put. A paste runs
 * through the container's extension: it copies the features or makes results of them, fits the
 * copies to the format, lets them update themselves and then places them. The table of sources and
 * copies is the thread through these steps. A part container replaces only the placing, for which
 * it remembers a destination, a repeat target and leading copies between calls. The services at
 * the end hold the rules for places, names and rights that do not depend on a paste in progress.
 */
#include "document/QORIExternalLink.h"
#include "feature/QORIAlias.h"
#include "feature/QORIDescendants.h"
#include "feature/QORStartUp.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/ObjectCCP_SPEC.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORICutAndPastable.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMfGraphServices.h"
#include "runtime/QORScopeExit.h"
#include "view/QORModelEvents.h"

namespace {

using Features = QORListValQORISpecObject_var;

// Completion waits until the whole list has been copied, so CompleteCopy can count on the other
// copies being there. The loop runs over the whole table, so pairs that were in it before the call
// are completed too.
Features CopyAndComplete(const Features& features, const QORIContainer_var& container,
                         QORBaseUnknown_Associations& table) {
    Features copies = QORCopyFeatures(features, container, table);
    for (const auto& [source, copy] : table) {
        if (const QORHandle<QORIMechanicalInstanciate> incomplete = copy) incomplete->CompleteCopy(source);
    }
    return copies;
}

Features CopiesIn(const QORBaseUnknown_Associations& table) {
    Features copies;
    for (const auto& pair : table) copies.Append(pair.copy);
    return copies;
}

/// Deletes the copies of the features that keep out of a format, and breaks the links of the others if it says so.
void FitToFormat(const QORBaseUnknown_Associations& table, const QORFormat& format) {
    for (const auto& [source, copy] : table) {
        // The source is asked, not the copy: it gets a list holding just itself and keeps out of
        // the format by emptying that list. A source without the interface leaves the list as it
        // is, so its copy stays.
        Features extracted{source};
        if (const QORICutAndPastable_var own = source) own->BoundaryExtract(extracted, &format);
        if (copy && extracted.IsEmpty()) LifeCycleObject_var(copy)->remove();
        if (const QORIBreak_var linked = format.GetName() == QORFormat::kBreakLink ? copy : nullptr) linked->Break();
    }
}

void UpdateCopies(const QORBaseUnknown_Associations& table, const QORPathElement& target) {
    // Only copies that answer the interface themselves are updated here; placing them is a
    // separate step of the container.
    for (const auto& copy : QORThoseAnswering<QORICutAndPastable>(CopiesIn(table))) copy->Update(table, target);
}

/// Copies into any container. There a copy goes under the target.
class QORECutAndPastable : public QORExtension<QORICutAndPastable> {
public:
    void Create(QORBaseUnknown_Associations& table) override {
        // The sources without a copy are gathered first, because CopyAndComplete is handed the
        // same table that this loop walks through.
        Features sources;
        for (const auto& [source, copy] : table) {
            if (!copy) sources.Append(source);
        }
        CopyAndComplete(sources, Self(), table);
    }

    void Update(const QORBaseUnknown_Associations& table, const QORPathElement& target) override {
        UpdateCopies(table, target);
        Place(CopiesIn(table), target);
    }

    void BoundaryExtract(Features& objects, const QORFormat*) override { objects = Extract(objects).BoundaryExtract(); }

    QORClipboardContent Extract(const Features& features) override { return QORClipboardContent{features}; }

    void BoundaryRemove(const Features& objects, const QORFormat* format) override {
        // The list is reduced to its boundary first. Each remaining feature may then handle its
        // own removal, and plain deletion is the fallback for those without the interface.
        for (const auto& feature : QORClipboardContent{objects}.BoundaryExtract()) {
            // One deleted along with another is gone, and answers nothing any more.
            if (const QORICutAndPastable_var own = feature) {
                own->BoundaryRemove({feature}, format);
            } else if (const LifeCycleObject_var living = feature) {
                living->remove();
            }
        }
    }

    Features Paste(const Features& features, const QORPathElement& target, const QORFormat& format) override {
        Features pasted;
        // If a later step throws, the copies gathered so far are deleted, so a paste that fails
        // there does not leave them behind. The list is declared before the guard because the
        // guard still reads it while the stack unwinds. Some copies may already be gone by then,
        // hence the test.
        QORScopeExit undo{[&] {
            for (const LifeCycleObject_var copy : pasted) {
                if (copy) copy->remove();
            }
        }};
        if (format.IsResult()) {
            for (const auto& feature : features) AppendResultOf(feature, format, pasted);
        } else {
            QORBaseUnknown_Associations table;
            pasted = CopyAndComplete(features, Self(), table);
            FitToFormat(table, format);
            // Copies deleted by FitToFormat have become null in this list; they are dropped before
            // the placing and before the caller sees the result.
            pasted.RemoveIf([](const auto& copy) { return !copy; });
            // This calls UpdateCopies rather than Update, since Update would also place the
            // copies, and would take them from the table instead of the pruned list.
            UpdateCopies(table, target);
        }
        Place(pasted, target);
        // From here on the copies belong to the caller. Without this call the guard would delete
        // them on a successful return as well.
        undo.Dismiss();
        return pasted;
    }

protected:
    /// Places those of `copies` that exist and have no father.
    virtual void Place(const Features& copies, const QORPathElement& target) {
        QORISpecObject_var father = target.FindElement<QORISpecObject>();
        // A target in another container cannot be the father, so the copies then go under the root
        // of this container's local literals.
        if (!father || father->GetFeatContainer() != Self()) father = QORCkeParmServices::GetLocalLiteralsRoot(Self());
        for (const auto& copy : copies) {
            if (father && copy && !copy->GetFather()) QORIParmPublisher_var(father)->Append(copy);
        }
    }

private:
    /// A set gives the results of its members; what has no geometry gives nothing.
    void AppendResultOf(const QORISpecObject_var& feature, const QORFormat& format, Features& results) const {
        if (feature.Answers<QORIWZMTool>()) {
            // Sets are opened recursively and leave no set behind: a set holding A and an inner
            // set holding B gives the results of A and B, side by side in one list.
            for (const auto& member : QORIDescendants_var(feature)->GetDirectChildren())
                AppendResultOf(member, format, results);
        } else if (feature.Answers<QORIGeometricalElement>() || feature.Answers<QORIMechanicalTool>()) {
            // A feature that has a say in its own copy may keep its result to itself.
            if (const QORICutAndPastable_var own = feature) {
                Features kept{feature};
                own->BoundaryExtract(kept, &format);
                if (kept.IsEmpty()) return;
            }
            // Only the format named kResult makes an import; the other result formats make a
            // datum.
            const bool linked = format.GetName() == QORFormat::kResult;
            results.Append(linked ? QORMfImportServices::CreateImport(feature, Self())
                                  : QORMfImportServices::CreateDatum(feature, Self()));
        }
    }
};

class QOREPartCutAndPastable final : public QORECutAndPastable,
                                     public QORIPrtContCCPManagement,
                                     public QORIIdentifyContext {
public:
    QORMmiDestination GetPasteDestination() const override { return destination_; }
    void SetPasteDestination(const QORMmiDestination& destination) override { Remember(destination_, destination); }
    QORISpecObject_var GetRepeatTarget() const override { return repeatTarget_; }
    void SetRepeatTarget(const QORISpecObject_var& feature) override { Remember(repeatTarget_, feature); }
    // These copies are placed ahead of the pasted ones by the next Place, and stay remembered
    // until Synchronize or EndPaste clears them.
    void SetLeadingCopies(const Features& copies) override { Remember(leadingCopies_, copies); }

    void Discard(const QORISpecObject_var& copy) override { LifeCycleObject_var(copy)->remove(); }

    // Drops what an earlier paste left behind, but keeps a destination that still has a target.
    // One without a target is reset entirely, so that its other settings do not linger.
    void Synchronize() override {
        leadingCopies_.RemoveAll();
        repeatTarget_ = nullptr;
        if (!destination_.target) destination_ = {};
    }

    // The repeat target and the context outlive the paste; only the leading copies and the
    // destination are used up.
    void EndPaste() override {
        leadingCopies_.RemoveAll();
        destination_ = {};
    }

    void SetContext(Context context) override { Remember(context_, context); }

private:
    // Setters go through here so that the new value is always followed by KeepWithImpl. A setter
    // that assigned its member directly would skip that call.
    template <class State>
    void Remember(State& state, const State& value) {
        state = value;
        KeepWithImpl();
    }

    // The first that applies wins: the remembered destination, the picked feature, the repeat
    // target, and last the part's current feature.
    QORMmiDestination PlaceFor(const QORPathElement& target) const {
        if (destination_.target) return destination_;
        const QORISpecObject_var picked = target.FindElement<QORISpecObject>();
        // The part itself has to be excluded by name, because CanBeInWorkObject accepts it.
        // Picking the part therefore falls through to the repeat target or the current feature.
        const bool isAPlace = picked && picked->GetFeatContainer() == Self() && !picked.Answers<QORIPrtPart>() &&
                              QORMmrInWorkObjectServices::CanBeInWorkObject(picked);
        return QORMmiDestination::At(isAPlace        ? picked
                                     : repeatTarget_ ? repeatTarget_
                                                     : QORPartOf(Self())->GetCurrentFeature());
    }

    void Place(const Features& copies, const QORPathElement& target) override {
        Features ordered = leadingCopies_;
        ordered.AppendAll(copies);
        QORMmiDestination place = PlaceFor(target);
        for (const auto& copy : ordered) {
            // Each placed copy yields the place for the next one, which keeps them in list order.
            // A copy that already has a father is skipped and does not move the place.
            if (copy && !copy->GetFather()) place = QORMmrPlaceCopy(copy, place);
        }
        if (context_ != Context::None) return;
        // The search covers the pasted copies only, so a leading copy does not become current.
        if (const auto current = QORMmrInWorkObjectServices::FindFeatureToBeSetCurrent(copies))
            QORIPrtManagement_var(QORPartOf(Self()))->SetCurrentFeature(current);
    }

    QORMmiDestination destination_;
    QORISpecObject_var repeatTarget_;
    Features leadingCopies_;
    Context context_ = Context::None;
};

class QOREFeatureCutAndPastableAdvanced final : public QORExtension<QORICutAndPastableAdvanced> {
public:
    int FinishPaste(const QORBaseUnknown_Associations& table, const QORFormat*, const QORPathElement& target) override {
        // The first copy without a father has the whole table placed. The others then find their
        // father set and skip this, so the container is not asked again for each of them.
        const QORISpecObject_var copy = Self();
        // The container places all the copies at once, so that they keep their order.
        if (!copy->GetFather()) QORICutAndPastable_var(copy->GetFeatContainer())->Update(table, target);
        QORRedraw(copy);
        return 1;
    }
};

class QOREAggregationRules final : public QORExtension<QORIMmiAggregationRules> {
public:
    // Asks about a place inside this set, so the answer follows the same rules as CanInclude.
    QORResult CanAggregate(const QORISpecObject_var& feature) override {
        return QORMfCCPServices::CanInclude({Self(), QORMmiPositioning::Inside}, feature);
    }
};

/// A right is withheld by a mark on the document's first root.
QORUnicodeString MarkAgainst(QORMmrRightServices::Right right) {
    // The right's number becomes part of the stored name: a right numbered 2 is marked as
    // Forbidden.2. Renumbering the enumerators would give existing marks another meaning.
    return "Forbidden." + QORUnicodeString::FromNumber(static_cast<int>(right));
}

const auto sets =
    QORRegister<QOREAggregationRules>("QOREAggregationRules").On(kMechanicalSet).As<QORIMmiAggregationRules>();
const auto containers =
    QORRegister<QORECutAndPastable>("QORECutAndPastable").On(kFeatureContainer).As<QORICutAndPastable>();
const auto finishing = QORRegister<QOREFeatureCutAndPastableAdvanced>("QOREFeatureCutAndPastableAdvanced")
                           .On(kSpecObject)
                           .As<QORICutAndPastableAdvanced>();
const auto parts = QORRegister<QOREPartCutAndPastable>("QOREPartCutAndPastable")
                       .On(kPartContainer)
                       .As<QORICutAndPastable, QORIPrtContCCPManagement, QORIIdentifyContext>();

}  // namespace

void ObjectCCP_SPEC::Update(const QORBaseUnknown_Associations&, const QORPathElement&) {
    // The copy itself is left unchanged; listeners are merely told that it was copied.
    QOREvents::Raise(Self(), kCopied);
}

void ObjectCCP_SPEC::BoundaryRemove(const Features& objects, const QORFormat*) {
    for (const LifeCycleObject_var living : objects) {
        // Deleting one object may have taken a later one in the list with it, hence the test.
        if (living) living->remove();
    }
}

Features ImplementationCCP_SPEC::SpecBoundaryConvert(const QORListValQORBaseUnknown_var& objects,
                                                     const QORIContainer_var& container) {
    Features features = QORThoseAnswering<QORISpecObject>(objects);
    // Objects from other containers are left out before the boundary is taken, so they have no
    // influence on it.
    features.RemoveIf([&](const auto& feature) { return feature->GetFeatContainer() != container; });
    return QORClipboardContent{features}.BoundaryExtract();
}

std::optional<Features> QORMechanicalInstanciateServices::MechanicalCloneByList(const Features& features,
                                                                                const QORIContainer_var& container,
                                                                                QORBaseUnknown_Associations& table) {
    // Stays empty when the list holds a null or when the copying throws, since the assignment
    // comes after CopyAndComplete has returned. An empty list passes the test and is still handed
    // on.
    std::optional<Features> clones;
    if (std::ranges::all_of(features, [](const auto& feature) { return feature != nullptr; }))
        QORTry([&] { clones = CopyAndComplete(features, container, table); });
    return clones;
}

// A parent must be the part itself or answer QORIBasicTool. A feature that has a home is then
// judged by that alone, and a wrong parent gives False rather than Fail. Without a home, a solid
// needs a parent answering QORIMechanicalTool, and other features may go directly under the part
// only if they answer QORIBasicTool.
QORResult QORMfCCPServices::CanInclude(const QORMmiDestination& place, const QORISpecObject_var& feature) {
    const QORISpecObject_var parent = place.GetParent();
    const QORIPrtPart_var part = QORPartOf(parent);
    if (!feature || !part || place.position == QORMmiPositioning::None ||
        !(parent == part || parent.Answers<QORIBasicTool>()))
        return QORResult::Fail;
    if (const auto home = QORMmrHomeOf(feature, part)) return OkOrFalse(home == parent);
    if (QORIsASolid(feature)) return OkOrFail(parent.Answers<QORIMechanicalTool>());
    return OkOrFail(parent != part || feature.Answers<QORIBasicTool>());
}

bool QORMmrInWorkObjectServices::CanBeInWorkObject(const QORISpecObject_var& feature) {
    const QORIPrtPart_var part = QORPartOf(feature);
    // One return covers two cases: false for a feature outside any part, true for the part itself.
    if (!part || feature == part) return part != nullptr;
    if (!feature->IsUnder(part) || !(feature.Answers<QORIBasicTool>() || QORMmrSetServices::GetDirectSet(feature)))
        return false;
    // A set inside a geometrical feature is open to the user only when that feature says so.
    for (auto father = feature->GetFather(); father; father = father->GetFather()) {
        const QORIMmiGeometricalFeatureWithASet_var withSet = father;
        const bool isOpen = father.Answers<QORIPrtBooleanOperation>() || (withSet && !withSet->IsSetPrivate());
        // One closed ancestor is enough to refuse, even if those above it are open. The walk
        // starts at the father, so the feature's own set does not count.
        if (father.Answers<QORIGeometricalElement>() && !isOpen) return false;
    }
    return true;
}

QORISpecObject_var QORMmrInWorkObjectServices::FindFeatureToBeSetCurrent(const Features& features) {
    // Walks backwards so that the last suitable feature wins, as a user would expect to continue
    // after it. If none is suitable the result is null, and the caller leaves the current feature
    // alone.
    for (const auto& feature : std::views::reverse(features)) {
        const bool isInOrderedSet =
            QORMmrSetServices::IsAnOrderedSet(QORMmrSetServices::GetDirectSet(feature)) == QORResult::Ok;
        if (isInOrderedSet || feature.Answers<QORIBasicTool>()) return feature;
    }
    return nullptr;
}

QORResult QORMmrRenamingServices::CheckAndChangeFeatureName(const QORISpecObject_var& feature) {
    const QORIContainer_var container = feature->GetFeatContainer();
    // The one match is the feature itself, so its name is unique and stays. False is no failure:
    // it reports that the name had to be changed.
    if (container->FindByName(feature->GetDisplayName()).Size() == 1) return QORResult::Ok;
    QORIAlias_var(feature)->SetAlias(container->MakeUniqueName(feature->GetDisplayName()));
    return QORResult::False;
}

bool QORMmrRightServices::IsAllowed(const QORDocument_var& document, Right right) {
    const auto roots = document->GetRoots();
    // Lists count from 1, so this is the first root. A document without roots can carry no mark
    // and therefore allows everything.
    return roots.IsEmpty() || !QORIProperty_var(roots[1])->HasProperty(MarkAgainst(right));
}

void QORMmrRightServices::Forbid(const QORDocument_var& document, Right right) {
    QORIProperty_var(document->GetRoots()[1])->AddProperty(MarkAgainst(right));
}
