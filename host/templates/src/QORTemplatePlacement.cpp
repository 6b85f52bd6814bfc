/*
 * Drives one instantiation of a template from the choice of destination to the finished elements.
 * The constructor claims the instantiation and sets the destination; the caller then fills inputs
 * and parameters by role, and Finish checks the inputs, instantiates and ends the run. The list of
 * claims is shared by all placements and keeps two of them from driving the same instantiation.
 * Destroying a placement resets its instantiation.
 */
#include "templates/QORTemplatePlacement.h"

#include "Messages.h"
#include "mechanical/QORMmiDestination.h"
#include "runtime/QORScopeExit.h"
#include "templates/QORUdfServices.h"

namespace {

/// The instantiations that a placement is driving.
std::vector<const QORUdfInstantiateAdapter*>& Claimed() {
    // These pointers serve for comparison only and keep no instantiation alive.
    static std::vector<const QORUdfInstantiateAdapter*> claimed;
    return claimed;
}

QORHandle<QORUdfInstantiateAdapter> InstantiationOf(const QORBaseUnknown_var& reference) {
    QORHandle<QORUdfInstantiateAdapter> instantiate{QORIUdfInstantiate_var{reference}};
    if (!instantiate) throw QORError{kNotATemplate(GetUdfSpecDisplayName(reference))};
    return instantiate;
}

}  // namespace

QORTemplatePlacement::Claim::Claim(const QORHandle<QORUdfInstantiateAdapter>& instantiate) {
    // Another placement would take over the one under way, and a reset of either would end both.
    if (std::ranges::find(Claimed(), &*instantiate) != Claimed().end())
        throw QORError{kPlacementUnderWay(GetUdfSpecDisplayName(instantiate))};
    claimed_ = &*instantiate;
    Claimed().push_back(claimed_);
}

// Clearing the pointer makes a second call do nothing.
void QORTemplatePlacement::Claim::Release() {
    if (const auto found = std::ranges::find(Claimed(), claimed_); claimed_ && found != Claimed().end())
        Claimed().erase(found);
    claimed_ = nullptr;
}

// The claim is taken before the body starts. If it is refused, neither the undo nor the destructor
// runs, so the placement already under way is not reset.
QORTemplatePlacement::QORTemplatePlacement(const QORBaseUnknown_var& reference, const QORPathElement& where)
    : instantiate_{InstantiationOf(reference)}, claim_{instantiate_} {
    const QORIPrtPart_var part = where.FindElement<QORIPrtPart>();
    // Only a leaf below a part counts as a target. If the part itself is picked, or the path has
    // no part, the target stays null and the default destination is asked for.
    const QORISpecObject_var target = part && where.GetLeaf() != part ? where.GetLeaf() : nullptr;
    // No destructor runs after a refusal here, and the caller may hold a handle that keeps the instantiation alive.
    QORScopeExit undo{[this] { instantiate_->Reset(); }};
    QORPathElement destinationPath;
    QORPathElement place = where;
    Require(instantiate_->SetDestinationPath(where, destinationPath, destination_));

    QORUnicodeString mode =
        QORMmiDestination::At(target).position == QORMmiPositioning::Inside ? kInsertInside : kInsertAfter;
    QORResult result =
        target ? QORResult::Ok : instantiate_->GetDefaultDestinationOfInsertion(QORPathOf(destination_), place, mode);
    if (Succeeded(result)) result = instantiate_->SetDestinationPathOfInsertion(place, mode);
    // An instantiation that does not implement insertion, in either call, keeps the destination
    // set above; other failures end the construction.
    if (result != QORResult::NotImplemented) Require(result);
    undo.Dismiss();
}

QORTemplatePlacement::~QORTemplatePlacement() {
    if (instantiate_) instantiate_->Reset();
}

QORTemplatePlacement& QORTemplatePlacement::SetInput(const QORUnicodeString& role, const QORPathElement& pick) {
    // An unfilled input with this role comes first, a filled one only when none is free. If a
    // single input has the role, a second pick replaces the first; if two share it, the third pick
    // is refused.
    const int number = instantiate_->GetNextInputNumber(role);
    if (number == 0) throw QORError{kNoSuchRole(role)};
    // One pick too many for inputs that share the role would replace the first of them without a word.
    if (instantiate_->GetNewInput(number) && std::ranges::count(InputRoles(), role) > 1)
        throw QORError{kRoleFilled(role)};
    QORPathElement filtered;
    // The filter serves as a test: an empty result refuses the pick, but what is set afterwards is
    // the pick itself and not the filtered path.
    instantiate_->FilterInput(number, pick, filtered);
    if (filtered.IsEmpty() || Failed(instantiate_->SetNewInput(number, pick)))
        throw QORError{kInputRefused(GetUdfSpecDisplayName(pick.GetLeaf()), role)};
    return *this;
}

QORTemplatePlacement& QORTemplatePlacement::SetParameter(const QORUnicodeString& role, const QORCkeValue& value) {
    QOROptionalObjects parameters;
    QOROptionalTexts roles;
    Require(instantiate_->GetParameters(parameters, roles));
    // Roles and parameters run in parallel, so the position of the role also finds its parameter;
    // 0 stands for an unknown role.
    const int position = roles ? roles->Locate(role) : 0;
    if (position == 0 || !parameters) throw QORError{kNoSuchRole(role)};
    if (Failed(QORICkeParm_var((*parameters)[position])->Valuate(value))) throw QORError{kValueRefused(role)};
    return *this;
}

QORListValQORISpecObject_var QORTemplatePlacement::Finish(const QORUnicodeString& name) {
    // Require prefers a collected message to its general one, so a message left from an earlier
    // step would otherwise be thrown for a later failure.
    error_.Clean();
    // A placement with an input left unset would answer success and fail at its first update.
    const auto roles = InputRoles();
    for (int position = 1; position <= roles.Size(); ++position) {
        if (!instantiate_->GetNewInput(position)) throw QORError{kInputMissing(roles[position])};
    }
    Require(instantiate_->Instantiate(destination_));
    if (!name.IsEmpty()) Require(instantiate_->SetDisplayName(name));
    QOROptionalObjects elements;
    instantiate_->GetInstantiatedElements(elements);
    Require(instantiate_->EndInstantiate());
    // Reached only when the run has ended successfully; after an exception above, the claim stays
    // with this placement.
    claim_.Release();
    return QOROrEmpty(std::move(elements));
}

QORListValQORUnicodeString QORTemplatePlacement::InputRoles() const {
    std::optional<QORListValQORISpecObject_var> inputs;
    QOROptionalTexts roles;
    Require(instantiate_->GetListInputs(inputs, roles));
    return QOROrEmpty(std::move(roles));
}

void QORTemplatePlacement::Require(QORResult result) const {
    if (Succeeded(result)) return;
    const QORUnicodeString& message = error_.GetErrorMessage();
    throw QORError{message.IsEmpty() ? kStepFailed(GetUdfSpecDisplayName(instantiate_)) : message};
}
