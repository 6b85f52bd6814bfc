/*
 * Finds the inputs that a selection stands for, presents them and moves the copies onto new
 * elements. OpenComparison widens the selection to candidates, Match collects the open inputs they
 * meet in matches_, and SortMatches puts these in the reference's order. ReplaceInput then
 * prepares the replacement of one input, and ReplaceMatchedInputs carries out those that have been
 * given a replacing element. Both reach the replace objects through ReplacementOf, which has none
 * to offer in an object that did not make the copies itself.
 */
#include "feature/QORIDescendants.h"
#include "knowledge/QORICkeRelation.h"
#include "linked_copy/QOREUdfTemplateInstance.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORInputServices.h"
#include "mechanical/QORMfGraphServices.h"
#include "runtime/QORScopeExit.h"
#include "templates/QORUdfServices.h"

namespace {

using Features = QORListValQORISpecObject_var;

/// All that the user means by picking a feature.
Features CandidatesFor(const QORISpecObject_var& picked) {
    if (picked.Answers<QORIBasicTool>()) {
        // A geometrical set, ordered or not, only gathers features; a body stands for what it shows.
        if (QORMmrSetServices::IsAGSOrAnOGS(picked) == QORResult::Ok) return {};
        return QORMmrToolForVisu::GetVisuChildren(picked);
    }
    Features candidates{picked};
    candidates.AppendAll(QORMuiVisuTree::GetAllVisuBrothers(picked));
    // A parameter also stands for the relation attached to it, so an input pointing at that
    // relation is met too.
    if (const QORICkeParm_var parameter = picked; parameter && parameter->Relation())
        candidates.Append(parameter->Relation());
    return candidates;
}

bool Meet(const Features& some, const Features& others) {
    return std::ranges::any_of(some, [&](const auto& feature) { return others.Contains(feature); });
}

}  // namespace

QORResult QOREUdfTemplateInstance::OpenComparison(const QOROptionalObjects& objects) {
    isNarrowed_ = false;
    Features candidates;
    for (const auto& picked : QORThoseAnswering<QORISpecObject>(QOROrEmpty(objects)))
        candidates.AppendAll(CandidatesFor(picked));
    // The order of the tests matters: without a copy among the candidates Match does not run and
    // the earlier matches survive. Once it runs they are cleared, even if it then fails.
    if (!Meet(candidates, Copies()) || Failed(Match(candidates))) return QORResult::Fail;
    isNarrowed_ = true;
    SortMatches();
    return ShowComparison();
}

QORResult QOREUdfTemplateInstance::Match(const Features& candidates) {
    matches_.RemoveAll();
    const auto positions = std::views::iota(1, OwnInputCount() + 1);
    // A first, wider test that also counts visible features and inputs that already have a value.
    // Passing it is not enough: if the candidates meet inputs 1 and 3 and input 1 has a value,
    // only 3 can be matched below.
    if (std::ranges::none_of(positions, [&](int own) { return Meet(candidates, InputObjects(own)); }))
        return QORResult::Fail;
    for (const int own : positions) {
        const auto isPicked = [&](const QORISpecObject_var& object) { return Meet(candidates, object->ListTree()); };
        if (!ValidInput(own) && std::ranges::any_of(PointedBy(own), isPicked)) matches_.Append(own);
    }
    return OkOrFail(!matches_.IsEmpty());
}

/// The presented order is the reference's, and so names the reference's inputs.
void QOREUdfTemplateInstance::SortMatches() {
    QORList<QORTag> order;
    const Objects& inputs = ReferenceInputs();
    // Locate counts from 1 and yields 0 for a missing tag, which is why the rank also serves as
    // the test in all_of.
    const auto rankOf = [&](const QORBaseUnknown_var& input) { return order.Locate(QORMfGetDiezele(input)); };
    // Unless the order covers exactly the reference's inputs, the matches keep their ascending own
    // positions.
    if (Failed(Common().GetOrderedInputDiezeleList(order)) || order.Size() != OwnInputCount() ||
        inputs.Size() != order.Size() || !std::ranges::all_of(inputs, rankOf))
        return;
    // With input tags 11, 12, 13 and the order 13, 11, 12, the matches 1, 3 have ranks 2 and 1 and
    // become 3, 1.
    std::ranges::sort(matches_, {}, [&](int own) { return rankOf(inputs[own]); });
}

QORResult QOREUdfTemplateInstance::ShowComparison() const {
    QORFrmEditor* editor = QORFrmEditor::GetCurrentEditor();
    // Having no editor is no failure, as the matches are usable without a window. A window already
    // open for this instance is brought forward instead of making a second one.
    if (!editor || Succeeded(QORUdfComparisonWindowServices::BringComparisonWindowToFront(Self(), *editor)))
        return QORResult::Ok;
    // The factory comes from the container of the object being edited, not from that of the linked
    // copy.
    const auto edited = editor->GetUIActiveObject().FindElement<QORISpecObject>();
    const QORIUdfComparisonFactory_var factory = edited ? edited->GetFeatContainer() : nullptr;
    const auto window = factory ? factory->CreateComparisonWindow(Self(), *editor) : nullptr;
    if (window) window->SetTitle(GetUdfSpecDisplayName(Self()));
    return OkOrFail(window != nullptr);
}

// The pointer leads into replacements_ and is valid only until the next build fills that list
// anew.
QOREUdfTemplateInstance::Replacement* QOREUdfTemplateInstance::ReplacementOf(int own) {
    if (replacements_.empty() || !ReferenceInputs().HasPosition(own)) return nullptr;
    const auto found = std::ranges::find_if(replacements_, [&](const Replacement& replacement) {
        return QORUdfServicesReplace::AreIdenticalFeature(replacement.object.GetElementToReplace(),
                                                          ReferenceInputs()[own]);
    });
    return found != replacements_.end() ? &*found : nullptr;
}

QORResult QOREUdfTemplateInstance::ReplaceInput(int own, const QORPathElement& pick) {
    const QORISpecObject_var input =
        Common().ManageNewInput(own, pick, QORUdfReplaceMode::Apply) ? ValidInput(own) : nullptr;
    if (!input) return QORResult::Fail;
    Replacement* replacement = ReplacementOf(own);
    // Without a replace object the new input value alone is the whole result.
    if (!replacement) return QORResult::Ok;

    const QORIOrientationFlag_var orientation = input;
    // Read before the paths are compared, so that a change of orientation alone is kept as well.
    replacement->reversed = orientation && orientation->IsReversed();
    if (QORMcoReplaceObject& object = replacement->object; object.GetForReplacePath() != pick) {
        object.SetForReplacePath(pick);
        if (object.NumberNotReplacedChildren() > 0) QORMcoReplaceValuator::Run(object);
    }
    return QORResult::Ok;
}

QORResult QOREUdfTemplateInstance::ReplaceMatchedInputs() {
    QORResult result = QORResult::Ok;
    for (const int own : matches_) {
        Replacement* replacement = ReplacementOf(own);
        if (!replacement || !replacement->object.GetReplacingElement()) continue;
        const QORIOrientationFlag_var orientation = replacement->object.GetReplacingElement();
        // The flag is lent to the replacing element for the duration of DoReplace and cleared when
        // this pass of the loop ends, so it does not carry over to another input with the same
        // element.
        if (orientation) orientation->SetReversed(replacement->reversed);
        const QORScopeExit clearFlag{[&] {
            if (orientation) orientation->SetReversed(false);
        }};
        // A failure is remembered but does not stop the loop, so the other inputs are still
        // replaced.
        if (Failed(replacement->object.DoReplace())) result = QORResult::Fail;
    }
    return result;
}
