/*
 * Moves the placement of a template's copies to a destination that the user picks.
 * SetDestinationPath takes a whole part, which may be created for the purpose, while
 * SetDestinationPathOfInsertion takes a place beside or inside a feature;
 * GetDefaultDestinationOfInsertion proposes such a place without making copies. The two insertion
 * methods build a place with PlaceAt and judge it with TestPlace, so a proposal and a choice
 * follow the same rules. A change of destination ends the running paste, updates destination_ and
 * normally passes through Restart, which resets the agent and has InitDuplicateAgent set it up
 * again.
 */
#include "Messages.h"
#include "feature/QORIAlias.h"
#include "instantiation/QOREUdfTemplateInstantiate.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "runtime/QORScopeExit.h"
#include "templates/QORUdfInstantiationError.h"
#include "templates/QORUdfServicesReplace.h"

namespace {

constexpr int kLongestListOfNames = 1000;
constexpr int kLengthOfCutList = 300;

}  // namespace

QORResult QOREUdfTemplateInstantiate::SetDestinationPath(const QORPathElement& pick, QORPathElement& destinationPath,
                                                         QORBaseUnknown_var& destination) {
    if (pick.IsEmpty()) return QORResult::Fail;
    // A pick that leads to no part may have one created for it, so a missing part here means that
    // both the search and the creation gave nothing.
    const DestinationPart found = QORUdfFindDestinationPart(pick, IfNoPart::CreateOne);
    if (!found.part) {
        QORUdfInstantiationError::Report(msg::kErrorPartSelectionOrCreationImpossible(), QORUdfSeverity::Fatal);
        return QORResult::Fail;
    }
    // Picking the part that was created here a second time keeps the earlier record. Its created
    // flag and products are what Restart and PrepareReset use to take the part back, and a fresh
    // record would replace them.
    if (found.part != destination_.part || !destination_.created) destination_ = found;
    // Without a product the caller's path stays as it was.
    if (found.product) destinationPath = QORUdfPathAnalyse::FromElemToPath(found.product, pick);
    destination = found.part;

    // The paste is ended through the container that the agent still points to, so this comes
    // before Restart resets the agent. The empty paste destination then clears a place left by an
    // earlier insertion.
    EndPaste();
    if (agent_) QORIPrtContCCPManagement_var(found.Container())->SetPasteDestination({});
    return Restart(found.Container());
}

QORResult QOREUdfTemplateInstantiate::Restart(const QORIContainer_var& container, const QORFormat* format) {
    const bool isNewPart = destination_.created && destination_.Container() == container;
    if (agent_) {
        // A reset deletes the product registered with the agent. When the new set-up goes into
        // that same created part, the product must be forgotten before Reset, or the destination
        // would vanish under it.
        if (isNewPart && agent_->GetDestinationContainer() == container) agent_->ForgetProductToDelete();
        agent_->Reset();
        agent_->SetCurrentFormat(format);
    }
    // Whatever the set-up gives, even an error, a reset must find what to take back; that is told after it, outside
    // any unwinding, where an error of its own would end the process.
    QORResult result = QORResult::Fail;
    try {
        result = InitDuplicateAgent(container);
    } catch (...) {
        PrepareReset(container, isNewPart);
        throw;
    }
    // This has to follow InitDuplicateAgent, because an override may create or reset the agent
    // there, and what was registered earlier would not be on it.
    PrepareReset(container, isNewPart);
    return result;
}

// Tells the agent which feature was current and, for a part created here, which product to delete,
// so that a later reset can restore both. Without an agent there is nothing to register.
void QOREUdfTemplateInstantiate::PrepareReset(const QORIContainer_var& container, bool isNewPart) {
    if (!agent_) return;
    if (const auto part = QORPartOf(container)) agent_->SetCurrentForReset(part->GetCurrentFeature());
    if (isNewPart) agent_->SetProductToDeleteDuringReset(destination_.fatherProduct, destination_.product);
}

bool QOREUdfTemplateInstantiate::KeepsCopiesFor(const QORIContainer_var& container) const {
    // The template may have been edited since: the copies must be of what it holds now.
    return agent_ &&
           agent_->CanKeepCopies(container, Agent::Route::CopyProtocol, QORListValQORISpecObject_var{Components()});
}

// Turns a target and a positioning into a place; a null target in the result means that there is
// no such place. After, or any positioning on a basic tool, gives the target itself. Otherwise the
// place is the target's own set, which exists only under the Template rules and when that set is
// not private.
QORMmiDestination QOREUdfTemplateInstantiate::PlaceAt(const QORISpecObject_var& target,
                                                      QORMmiPositioning positioning) const {
    if (positioning == QORMmiPositioning::None) return {};
    if (positioning == QORMmiPositioning::After || target.Answers<QORIBasicTool>()) return {target, positioning};
    const QORIMmiGeometricalFeatureWithASet_var withSet = GetPlaceRules() == PlaceRules::Template ? target : nullptr;
    return {withSet && !withSet->IsSetPrivate() ? withSet->GetSet() : nullptr, positioning};
}

// A user feature is judged by its components, since these are what gets copied; any other object
// is judged as itself. Aggregation counts only under the Duplication rules.
Inclusion QOREUdfTemplateInstantiate::TestPlace(const QORMmiDestination& place,
                                                const QORISpecObject_var& target) const {
    const auto components = Self().Answers<QORIUdfFeature>() ? Components() : QORListValQORBaseUnknown_var{Self()};
    return TestInclusion(components, place, target,
                         GetPlaceRules() == PlaceRules::Duplication ? Aggregation::Tested : Aggregation::Ignored);
}

void QOREUdfTemplateInstantiate::WarnOfDiverted(const QORISpecObject_var& target, const QORUnicodeString& mode,
                                                QORUnicodeString names) const {
    // Only lists above the first limit are cut: 900 characters are shown whole, while 1001 shrink
    // to the first 300 followed by an ellipsis.
    if (GetPlaceRules() == PlaceRules::Template && names.GetLengthInChar() > kLongestListOfNames)
        names = names.SubString(0, kLengthOfCutList) + " ...";
    QORUdfInstantiationError::Report(msg::kQXInsertionWarning(QORAliasOf(target), mode) + names,
                                     QORUdfSeverity::Warning);
}

QORResult QOREUdfTemplateInstantiate::SetDestinationPathOfInsertion(const QORPathElement& path,
                                                                    const QORUnicodeString& mode) {
    const auto target = path.FindElement<QORISpecObject>();
    if (!destination_.part) destination_ = {path.FindElement<QORIPrtPart>(), nullptr, nullptr};
    const QORMmiDestination place = PlaceAt(target, PositioningOf(mode));
    // The refusals from here to the inclusion test come before the paste is touched, so copies
    // that exist already survive a refused place.
    if (!place.target || !CheckCanBeInWork(place.target)) return QORResult::Fail;
    if (GetPlaceRules() == PlaceRules::Template && !CheckIsNotInUnorderedSet(place.target)) return QORResult::Fail;
    // A copy that is placed already would go with the restart, and take the place with it.
    const auto copies = QOROrEmpty(agent_ ? agent_->GetListSelectedDuplicated() : std::nullopt);
    if (std::ranges::any_of(copies, [&](const auto& copy) { return target == copy || target->IsUnder(copy); }))
        return QORResult::Fail;

    // The test has three outcomes: a failure refuses the place, False accepts it with a warning
    // that lists names, and anything else accepts it silently.
    const auto [result, text] = TestPlace(place, target);
    if (Failed(result)) {
        QORUdfInstantiationError::Report(text, QORUdfSeverity::Error);
        return QORResult::Fail;
    }
    if (result == QORResult::False) WarnOfDiverted(target, mode, text);

    // The record is replaced only when the part differs, so that a part created here keeps its
    // created flag and products when the target lies inside it.
    if (const QORIPrtPart_var part = QORPartOf(target); part != destination_.part)
        destination_ = {part, nullptr, nullptr};
    const QORIContainer_var container = destination_.Container();
    EndPaste();
    QORIPrtContCCPManagement_var(container)->SetPasteDestination(place);
    chosenPlace_ = place;
    // The neighbour is read before a restart can bring in new copies. It is null when the place is
    // not a mechanical feature.
    successor_ = QORIMechanicalFeature_var{place.target} ? QORIMechanicalFeature_var {
        place.target
        } -> GetNext() : nullptr;
    const QORResult restarted = KeepsCopiesFor(container) ? QORResult::Ok : Restart(container);
    // Restart notes the part's current feature for a later reset. Setting the target as current
    // before it would make the reset return to the target instead of the feature that the user
    // had.
    if (Succeeded(restarted)) QORIPrtManagement_var(destination_.part)->SetCurrentFeature(target);
    return restarted;
}

QORResult QOREUdfTemplateInstantiate::GetDefaultDestinationOfInsertion(const QORPathElement& pick, QORPathElement& path,
                                                                       QORUnicodeString& mode) {
    path = {};
    mode = {};
    if (pick.IsEmpty()) return QORResult::Fail;
    const QORIPrtPart_var part = pick.FindElement<QORIPrtPart>();
    const QORISpecObject_var target = part ? part->GetCurrentFeature() : nullptr;
    if (!destination_.part) destination_ = {part, nullptr, nullptr};

    using enum QORMmiPositioning;
    const bool hasInside = PlaceAt(target, Inside).target != nullptr;
    QORUnicodeString firstRefusal;
    // Inside is tried first where the target has an inside, else After. For a plain feature
    // without a usable set the order is After, then Inside, and the second is skipped because its
    // place is null.
    for (const QORMmiPositioning positioning : {hasInside ? Inside : After, hasInside ? After : Inside}) {
        const QORMmiDestination place = PlaceAt(target, positioning);
        if (!place.target) continue;
        const auto [result, text] = TestPlace(place, target);
        if (Failed(result)) {
            // The text kept is that of the preferred positioning, and it is reported only if the
            // other one fails too.
            if (firstRefusal.IsEmpty()) firstRefusal = text;
            continue;
        }
        mode = ModeOf(positioning);
        // The path leads to the part's current feature, not to the element picked.
        path = QORUdfPathAnalyse::FromElemToPath(target, QORPathElement{part});
        if (result == QORResult::False) WarnOfDiverted(target, mode, text);
        return QORResult::Ok;
    }
    QORUdfInstantiationError::Report(firstRefusal, QORUdfSeverity::Error);
    return QORResult::Fail;
}

void QOREUdfTemplateInstantiate::EndPaste() const {
    if (const QORIPrtContCCPManagement_var paste = agent_ ? agent_->GetDestinationContainer() : nullptr)
        paste->EndPaste();
}
