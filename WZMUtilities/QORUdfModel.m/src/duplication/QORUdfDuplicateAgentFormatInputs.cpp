/*
 * Finds the inputs that a copied selection takes from outside itself and puts new objects in their
 * places. ComputeExternalReference fills the shared work_ with entries, one per attribute and
 * position that refers outwards, and with inputs, the numbered list of distinct objects behind
 * them. New inputs arrive either as picks, through FilterInput and SetNewInput, or by name,
 * through UseIdenticalName. Both ways end in TestReplace, which merely records the prepared object
 * in the entry. The copies change in ValidateReplace, so that call has to follow both the
 * duplication and the choice of inputs.
 */
#include "WZMUtilities/QORUdfDuplicateAgentFormat.h"
#include "definition/SelectionAnalysis.h"
#include "feature/QORIAlias.h"
#include "feature/QORIDescendants.h"
#include "knowledge/QORIParmPublisher.h"
#include "knowledge/QORLqeServices.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORInputServices.h"
#include "mechanical/QORMfGraphServices.h"
#include "runtime/QOREnvironment.h"
#include "runtime/QORLevelFlags.h"
#include "runtime/QORScopeExit.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfServicesReplace.h"
#include "view/QORApplicationFrame.h"
#include "view/QORFrmEditor.h"

namespace {

using Objects = QORListValQORBaseUnknown_var;
using Texts = QORListValQORUnicodeString;

// Has an effect for an instantiation alone; for any other purpose the entries keep the order in
// which the analysis gave them.
const QOREnvironmentSwitch sortInputs{"New_Sorted_QX_Inputs"};
const QOREnvironmentSwitch notifyOfRefusals{"QORNotifyOnImpossibleDecode"};

// Entries whose old inputs pass this test share one number in work_.inputs, and a pick for that
// number is tested and recorded for all of them together.
bool AreIdentical(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second) {
    return QORUdfServicesReplace::AreIdenticalFeature(first, second);
}

/// The name under which an editor's search finds an input.
QORUnicodeString SearchNameOf(const QORISpecObject_var& input) {
    if (!input.Answers<QORICkeParm>()) return QORAliasOf(input);
    return QORCkeParmServices::GetRelativeName(input,
                                               QORCkeParmServices::GetLocalLiteralsRoot(input->GetFeatContainer()));
}

/// The name under which a feature of the destination is matched in batch; absent for one that is never proposed.
/// Of parameters, only those that the user has named or made are.
std::optional<QORUnicodeString> BatchNameOf(const QORISpecObject_var& feature) {
    // The empty optional never compares equal to a text, so in MatchUnder such a feature matches
    // no wanted name, not even an empty one.
    if (feature.Answers<QORIMfBRep>()) return std::nullopt;
    const QORICkeParm_var parameter = feature;
    if (!parameter) return QORAliasOf(feature);
    const QORISpecObject_var father = feature->GetFather();
    const QORISpecObject_var grandfather = father ? father->GetFather() : nullptr;
    // A parameter that was not renamed counts only if its grandfather exists and has no father.
    // With root R, set S under R and parameter P under S, P is proposed; one level deeper the
    // grandfather is S, which has the father R, and P is passed over.
    if (!parameter->IsRenamed() && (!grandfather || grandfather->GetFather())) return std::nullopt;
    return QORCkeValueServices::SuppressBackQuote(QORCkeParmServices::GetRelativeName(parameter, father));
}

}  // namespace

// Rebuilds the entries from the sources, so new inputs recorded in the former entries are gone
// afterwards. The list of inputs is extended and not emptied, which keeps the numbers already
// given out pointing at the same objects.
QORResult QORUdfDuplicateAgentFormat::ComputeExternalReference(Purpose purpose) {
    if (!work_.sources || work_.sources->IsEmpty()) return QORResult::Fail;
    if (format_->IsResult()) return QORResult::Ok;

    SelectionAnalysis analysis{*work_.sources};
    if (inputsBehavior_ == QORUdfInputsBehavior::FacesFollowTheirSupport) analysis.AdoptSubElementsOfInputs();
    if (QORUdfLevelManager::CLONSET_QZM9.IsOn() || QORUdfLevelManager::CLONSET_QZM9SP1.IsOn()) {
        // The components join the sources before the references are computed, so that the analysis
        // and the later steps work from the same list. Sources may contain some of them already,
        // hence the removal of duplicates.
        work_.sources->AppendAll(analysis.Components());
        work_.sources->RemoveDuplicates();
    }

    work_.entries.RemoveAll();
    for (const auto& [attribute, position, element] :
         analysis.ExternalReferences(SelectionAnalysis::Slaves::ResolvedEverywhere)) {
        work_.entries.Append({attribute, position, element});
    }
    if (purpose == Purpose::Instantiation && sortInputs.IsSet()) SortSubElementsBehindTheirSupports();
    for (const Entry& entry : work_.entries) {
        if (std::ranges::none_of(work_.inputs, [&](const auto& input) { return AreIdentical(input, entry.oldInput); }))
            work_.inputs.Append(entry.oldInput);
    }
    return QORResult::Ok;
}

// Moves each selected sub-element whose support is an input too to the place right behind that
// support. It walks over a copy of the list, because the loop removes and inserts entries in the
// list itself.
void QORUdfDuplicateAgentFormat::SortSubElementsBehindTheirSupports() {
    QORList<Entry>& entries = work_.entries;
    for (const Entry& entry : QORList<Entry>{entries}) {
        const QORIMfBRep_var selection = entry.oldInput;
        const auto isOfSupport = [&](const Entry& other) { return other.oldInput == selection->GetSupport(); };
        // The lambda above dereferences the selection, so the null test has to come first; it
        // keeps the lambda from being called for an entry that is no sub-element.
        if (!selection || std::ranges::none_of(entries, isOfSupport)) continue;
        entries.RemoveIf(
            [&](const Entry& other) { return other.attribute == entry.attribute && other.position == entry.position; });
        // The support is looked up again after the removal, which may have moved it forward. The
        // iterator difference counts from 0 and list positions from 1: a support at difference 3
        // stands at position 4, and its sub-element goes to 3 + 2 = 5.
        entries.InsertAt(static_cast<int>(std::ranges::find_if(entries, isOfSupport) - entries.begin()) + 2, entry);
    }
}

// The two lists run in parallel, the same position in each coming from the same entry. Both are
// empty as long as there are no copies of the selection.
void QORUdfDuplicateAgentFormat::GetInputAttributes(QORSpecAttributes& ofSources, QORSpecAttributes& ofCopies) const {
    ofSources.RemoveAll();
    ofCopies.RemoveAll();
    if (!work_.selectionCopies) return;
    for (const Entry& entry : work_.entries) {
        ofSources.Append(entry.attribute);
        ofCopies.Append(entry.copyAttribute);
    }
}

QORISpecObject_var QORUdfDuplicateAgentFormat::GetOldInput(int number) const {
    return work_.inputs.HasPosition(number) ? work_.inputs[number] : nullptr;
}

// Looks at the first entry that holds this very input. The other entries of identical inputs
// receive the same pick in SetNewInput, so the first one can answer for them.
QORBaseUnknown_var QORUdfDuplicateAgentFormat::GetNewInput(int number) const {
    const auto entry = std::ranges::find(work_.entries, GetOldInput(number), &Entry::oldInput);
    return entry == work_.entries.end() ? nullptr : entry->newInput;
}

// Refuses a pick whose path runs through one of the copies, since a copy would then take its input
// from itself or its fellows. An empty pick fails, and so does any pick before the copies exist.
QORResult QORUdfDuplicateAgentFormat::CheckLinearityOfNewSelectionForInput(const QORPathElement& pick) const {
    if (pick.IsEmpty() || !work_.selectionCopies) return QORResult::Fail;
    return OkOrFail(
        std::ranges::none_of(*work_.selectionCopies, [&](const auto& copy) { return pick.Contains(copy); }));
}

// Changes nothing in the entries. The filtered path is written only on success and leads to the
// accepted element, which may differ from the leaf of the pick.
QORResult QORUdfDuplicateAgentFormat::FilterInput(int number, const QORPathElement& pick, QORPathElement& filtered) {
    const auto accepted =
        Succeeded(CheckLinearityOfNewSelectionForInput(pick)) ? TestNewInput(pick, number, Action::Test) : nullptr;
    if (accepted) filtered = QORUdfPathAnalyse::FromElemToPath(accepted, pick);
    return OkOrFail(accepted != nullptr);
}

QORResult QORUdfDuplicateAgentFormat::SetNewInput(int number, const QORPathElement& pick) {
    // The first pass asks every entry of the input before the second records anything. If entries
    // 2 and 5 use the input and 5 refuses the pick, entry 2 has not been given it either.
    return OkOrFail(TestNewInput(pick, number, Action::Test) && TestNewInput(pick, number, Action::RecordTested));
}

// Null means that no entry uses the input or that one of them refused the pick; otherwise the
// result is that of the last entry concerned.
QORBaseUnknown_var QORUdfDuplicateAgentFormat::TestNewInput(const QORPathElement& pick, int number, Action action) {
    const QORISpecObject_var input = GetOldInput(number);
    QORBaseUnknown_var result;
    for (int entry = 1; entry <= work_.entries.Size(); ++entry) {
        if (!AreIdentical(work_.entries[entry].oldInput, input)) continue;
        result = TestReplace(pick, entry, action);
        if (!result) break;
    }
    return result;
}

// Test verifies and leaves the entry as it is, while the other actions prepare the replacement and
// store it. Recording also resets the replaced mark, so that a later ValidateReplace applies the
// new choice even where an earlier one was applied.
QORBaseUnknown_var QORUdfDuplicateAgentFormat::TestReplace(const QORPathElement& pick, int index, Action action) {
    if (!work_.entries.HasPosition(index)) return nullptr;
    const KnowledgePhase phase{KnowledgePhase::Copying};
    Entry& entry = work_.entries[index];
    // The copy will hold the input, so it is the copy that the input must not depend on; on the source it well may.
    const QORUdfAttributes& attribute = entry.copyAttribute ? entry.copyAttribute : entry.attribute;

    const auto isValid = [&](QORUnicodeString& reason) {
        const QORIPrtPart_var part = QORPartOf(container_);
        return QORMmuPartAgent::IsSelectionValid(pick, attribute, reason, part ? part->GetCurrentFeature() : nullptr) ==
               QORResult::Ok;
    };
    // The check, with its possible dialog, runs for Test and Record. RecordTested has passed it in
    // the preceding pass, and RecordUnpicked comes from the batch search, where nobody has picked
    // anything.
    if (QORUnicodeString reason;
        action != Action::RecordUnpicked && action != Action::RecordTested && !isValid(reason)) {
        if (notifyOfRefusals.IsSet())
            QORDlgNotify{QORDlgNotify::Style::Information, "Impossible Selection (KVR mode)", reason}.DisplayBlocked();
        return nullptr;
    }
    if (action == Action::Test) return QORUdfServicesReplace::VerifyReplace(attribute, pick);

    QORBaseUnknown_var prepared =
        QORUdfServicesReplace::PrepareReplace(attribute, pick, container_, entry.position, QORUdfReplaceMode::Prepare);
    if (!prepared) return nullptr;
    entry.newInput = prepared;
    if (const QORIOrientationFlag_var orientation = pick.GetLeaf()) entry.reversed = orientation->IsReversed();
    entry.replaced = false;
    return prepared;
}

// Applies the recorded inputs that are still pending, so it can be called repeatedly. Entries
// without a new input keep what their copy already has, and entries without a copied attribute
// wait.
QORResult QORUdfDuplicateAgentFormat::ValidateReplace() {
    const KnowledgePhase phase{KnowledgePhase::Copying};
    // Inputs that take each other's places come last.
    const auto takesAnOldInput = [this](const Entry& entry) {
        return std::ranges::find(work_.entries, QORISpecObject_var{entry.newInput}, &Entry::oldInput) !=
               work_.entries.end();
    };
    // If A goes to B and B goes to C, the new input of the first entry is itself an old input, so
    // B to C is applied in the first pass and A to B in the second. In a plain swap of A and B
    // both entries fall into the second pass.
    for (const bool last : {false, true}) {
        for (Entry& entry : work_.entries) {
            if (entry.newInput && entry.copyAttribute && !entry.replaced && takesAnOldInput(entry) == last)
                Replace(entry);
        }
    }
    return QORResult::Ok;
}

// NOLINTNEXTLINE(readability-make-member-function-const): it replaces inputs of the copies
void QORUdfDuplicateAgentFormat::Replace(Entry& entry) {
    // In a list, a selection that was copied with its owner is found by its copy.
    const int positionOfCopy =
        entry.copyAttribute.IsList() ? entry.copyAttribute.GetPosition(GetDuplicated(entry.oldInput)) : 0;
    const QORIOrientationFlag_var orientation = entry.newInput;
    if (orientation) orientation->SetReversed(entry.reversed);
    // The orientation is set on the new input itself, which several entries may share with
    // different senses. It is therefore put back after each replacement, also when the replacement
    // throws.
    const QORScopeExit clearFlag{[&] {
        if (orientation) orientation->SetReversed(false);
    }};
    QORUdfServicesReplace::DoReplace(entry.copyAttribute, positionOfCopy != 0 ? positionOfCopy : entry.position,
                                     entry.newInput);
    entry.replaced = true;
}

QORResult QORUdfDuplicateAgentFormat::UseIdenticalName(const QORISpecObject_var& root, const QOROptionalObjects& inputs,
                                                       const QOROptionalTexts& names) {
    const bool interactive = QORFrmEditor::GetCurrentEditor() != nullptr;
    Objects wanted;
    Texts wantedNames;
    // Lists from the caller are used if each input has a name. Three inputs with two names count
    // as no lists at all, and every old input is then searched for under its own name.
    if (inputs && names && inputs->Size() <= names->Size()) {
        wanted = *inputs;
        wantedNames = *names;
    } else {
        // Identical old inputs may have different names, and each name counts.
        for (const Entry& entry : work_.entries) {
            const QORISpecObject_var& input = entry.oldInput;
            if (!input || wanted.Contains(input)) continue;
            wanted.Append(input);
            wantedNames.Append(interactive ? SearchNameOf(input) : QORAliasOf(input));
        }
    }
    interactive ? MatchInEditor(root, wanted, wantedNames) : MatchUnder(root, wanted, wantedNames);
    return QORResult::Ok;
}

void QORUdfDuplicateAgentFormat::MatchEntries(const QORBaseUnknown_var& input, const QORPathElement& candidate,
                                              Action action) {
    if (QORIsPrivate(candidate.GetLeaf())) return;
    for (int index = 1; index <= work_.entries.Size(); ++index) {
        const Entry& entry = work_.entries[index];
        // An entry that already has a new input is left alone, so an earlier match or pick wins.
        // The result of the test is not needed: a refused candidate leaves the entry open for the
        // next one.
        if (!entry.newInput && AreIdentical(entry.oldInput, input)) TestReplace(candidate, index, action);
    }
}

void QORUdfDuplicateAgentFormat::MatchInEditor(const QORISpecObject_var& root, const Objects& inputs,
                                               const Texts& names) {
    for (int number = 1; number <= inputs.Size(); ++number) {
        // The name must lead to exactly one element; with two or more the choice would be
        // arbitrary. The publication tried next can fill just those entries that this match left
        // open.
        if (const auto found = FindListOfPossibleReplacingElementFor(inputs[number], names[number]); found.Size() == 1)
            MatchEntries(inputs[number], found[1], Action::Record);
        if (const auto published = FindPossibleReplacingPublicationsFor(inputs[number], names[number], root)) {
            MatchEntries(inputs[number],
                         QORUdfPathAnalyse::FromElemToPath(published, QORPathElement{QORPartOf(container_)}),
                         Action::Record);
        }
    }
}

// Goes through the candidates in the order of the tree, so among several of the same name the
// first accepted one is taken. The search ends as soon as every entry has a new input.
void QORUdfDuplicateAgentFormat::MatchUnder(const QORISpecObject_var& root, const Objects& inputs, const Texts& names) {
    const QORIDescendants_var descendants = root;
    for (const auto& candidate : descendants ? descendants->GetAllChildren(QORIdOf<QORIAlias>()) : Features{}) {
        const auto name = BatchNameOf(candidate);
        for (int number = 1; number <= inputs.Size(); ++number) {
            if (names[number] == name && !inputs[number].Answers<QORIMfBRep>())
                MatchEntries(inputs[number], QORPathOf(candidate), Action::RecordUnpicked);
        }
        if (std::ranges::all_of(work_.entries, [](const Entry& entry) { return entry.newInput != nullptr; })) return;
    }
}
