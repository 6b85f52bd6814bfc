/*
 * Lets a feature instance or an instantiation be valued through meta-inputs, which stand for
 * ordinary inputs of the wrapped object. Refresh lays out the meta-inputs first and the remaining
 * inputs behind them, and later calls use positions in that layout, which NewIndex turns into the
 * wrapped object's own. For a meta-input, FilterMeta finds an element that can serve its
 * sub-inputs and remembers it, and SetNewMeta then sets them, so filtering has to come first.
 * While metaMode_ is 0, input calls go straight to the wrapped object. The factory at the end
 * makes the helpers.
 */
#include "WZMUtilities/QORMetaInputsHelper.h"

#include "WZMUtilities/QORDocTemplate.h"
#include "WZMUtilities/QORDocTemplateServices.h"
#include "document/QORDocumentServices.h"
#include "feature/QORIAlias.h"
#include "knowledge/QORIInstance.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORInputServices.h"
#include "product/QORIPrdObjectPublisher.h"

using Services = QORDocTemplateServices;

/// What the steps of a replacement share: the meta-input, its sub-inputs with their roles and flags, and the wrapped
/// object's own inputs, among which each sub-input has its position.
struct QORMetaInputsHelper::SubInputs {
    QORIMetaInput_var metaInput;
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    std::optional<QORList<int>> inversions;
    QOROptionalObjects wrappedInputs;
    QOROptionalTexts wrappedRoles;

    // The check-and-set methods need these four lists. The instance helper leaves wrappedInputs
    // unset when the instance has no inputs, and the replacement then fails before a method is
    // tried.
    bool IsComplete() const { return inputs && roles && inversions && wrappedInputs; }
    int Count() const { return inputs ? inputs->Size() : 0; }
    QORBaseUnknown_var Input(int subPosition) const {
        return inputs && inputs->HasPosition(subPosition) ? (*inputs)[subPosition] : nullptr;
    }
    QORUnicodeString Role(int subPosition) const {
        return roles && roles->HasPosition(subPosition) ? (*roles)[subPosition] : QORUnicodeString{};
    }
    // Turns a position within the meta-input into one of the wrapped object: if sub-input 2 is the
    // object that the wrapped one lists fifth, 2 gives 5. CheckElementForSubInput takes 0 as not
    // found.
    int WrappedPosition(int subPosition) const { return wrappedInputs ? wrappedInputs->Locate(Input(subPosition)) : 0; }
    bool IsInverted(int subPosition) const {
        return inversions && inversions->HasPosition(subPosition) && (*inversions)[subPosition] != 0;
    }
};

// Members are initialized in the order of their declaration, so metaInputs_ has to be declared
// ahead of trueObject_, whose initializer moves the parameter away.
QORMetaInputsHelper::QORMetaInputsHelper(const QORLateType& type, QORBaseUnknown_var trueObject)
    : QORBaseUnknown{type}, metaInputs_{trueObject}, trueObject_{std::move(trueObject)} {}

// Builds the lists that the other methods index by presented position, counted from 1. It appends
// without clearing, so it expects them empty; each constructor that wraps an object calls it once.
void QORMetaInputsHelper::Refresh(bool all) {
    nbMeta_ = nbRemaining_ = 0;
    QOROptionalObjects metaInputs;
    QOROptionalObjects remaining;
    QOROptionalTexts names;
    QOROptionalTexts roles;
    if (!metaInputs_ || Failed(metaInputs_->GetMetaInputs(metaInputs, names, all)) || !metaInputs) {
        metaMode_ = 0;
        return;
    }
    nbMeta_ = metaInputs->Size();
    if (nbMeta_ == 0) return;
    metaMode_ = 1;
    // These lists grow together, so that one position addresses the same meta-input in each. The
    // null appended to metaCandidates_ means that no pick has passed FilterMeta yet.
    for (int position = 1; position <= nbMeta_; ++position) {
        presentedInputs_.Append((*metaInputs)[position]);
        newMetaValues_.Append(nullptr);
        metaCandidates_.Append(nullptr);
        metaMethods_.Append(Method::None);
        metaNames_.Append(names && names->HasPosition(position) ? (*names)[position] : QORUnicodeString{});
    }
    // Remaining inputs go behind the meta-inputs in presentedInputs_ only: with 2 meta-inputs and
    // 3 remaining ones it holds 5 entries, while metaNames_ and the other lists keep 2.
    if (Succeeded(metaInputs_->GetRemainingInputs(remaining, roles)) && remaining && roles) {
        nbRemaining_ = remaining->Size();
        presentedInputs_.AppendAll(*remaining);
    }
}

// Gives the wrapped object's position for a remaining input by looking the object up in
// normalInputs_. With 2 meta-inputs, position 4 may give 6 if the wrapped object lists that input
// sixth. A meta-input or a position out of range gives 0.
int QORMetaInputsHelper::NewIndex(int position) const {
    if (position <= nbMeta_ || !presentedInputs_.HasPosition(position)) return 0;
    return normalInputs_.Locate(presentedInputs_[position]);
}

// Without meta-inputs, only mode 0 is accepted. If the wrapped object forces instantiation, any
// change is refused and the mode stays as it was.
QORResult QORMetaInputsHelper::SetMetaInputsMode(int mode) {
    if (!metaInputs_) {
        metaMode_ = 0;
        return mode == 0 ? QORResult::Ok : QORResult::Fail;
    }
    if (int force = 0; Succeeded(metaInputs_->GetForceInstanciation(force)) && force != 0) return QORResult::Fail;
    metaMode_ = mode;
    return QORResult::Ok;
}

// Looks for the first meta-input that holds subInput or, when that is null, the first with at
// least index sub-inputs. In mode 0 it succeeds with a null metaInput and position 0, so the
// caller has to test the outputs as well as the result.
QORResult QORMetaInputsHelper::GetMetaInputContainingSub(int index, const QORBaseUnknown_var& subInput,
                                                         QORBaseUnknown_var& metaInput, int& position) {
    metaInput = nullptr;
    position = 0;
    if (metaMode_ == 0) return QORResult::Ok;
    if (!subInput && index == 0) return QORResult::Fail;
    for (int presented = 1; presented <= nbMeta_; ++presented) {
        const QORIMetaInput_var candidate = presentedInputs_[presented];
        // An entry that is no meta-input ends the search with success: position is set but
        // metaInput stays null.
        if (!candidate) {
            position = presented;
            return QORResult::Ok;
        }
        SubInputs subs;
        if (Failed(candidate->RefreshSubInputs(subs.inputs, subs.roles, subs.inversions)) || !subs.inputs) continue;
        // A given subInput takes precedence and index is then ignored. For a null subInput and
        // index 3, a meta-input with 2 sub-inputs is passed over and one with 4 is taken.
        const bool holds = subInput ? subs.inputs->Contains(subInput) : subs.inputs->Size() >= index;
        if (holds) {
            metaInput = candidate;
            position = presented;
            return QORResult::Ok;
        }
    }
    return QORResult::Fail;
}

namespace {

/// Whether an element has the knowledge type that a meta-input asks for; any does for an empty type.
bool IsOfType(const QORBaseUnknown_var& element, const QORUnicodeString& type) {
    if (type.IsEmpty()) return true;
    // An element that is no knowledge instance has no type to compare, so it cannot meet a named
    // type.
    const QORIInstance_var instance = element;
    if (!instance) return false;
    if (const auto own = instance->Type(); own && own->Name() == type) return true;
    QORList<QORIType_var> types;
    instance->ListSupportedTypes(types);
    return std::ranges::any_of(types, [&](const QORIType_var& supported) { return supported->Name() == type; });
}

}  // namespace

// Searches the pick for an element whose parts can serve all sub-inputs, without setting anything.
// It stores that element and the method that matched for SetNewMeta; a pick that fails leaves what
// was stored before.
QORResult QORMetaInputsHelper::FilterMeta(int position, const QORPathElement& pick, QORPathElement& filtered) {
    SubInputs subs;
    subs.metaInput = presentedInputs_.HasPosition(position) ? presentedInputs_[position] : nullptr;
    if (!subs.metaInput || pick.IsEmpty()) return QORResult::Fail;
    QORUnicodeString type;
    // An empty meta-input has to fail here, because the methods compare the number of matches with
    // the number of sub-inputs, and 0 of 0 would count as a full match.
    if (Failed(subs.metaInput->RefreshSubInputs(subs.inputs, subs.roles, subs.inversions)) || subs.Count() == 0)
        return QORResult::Fail;
    subs.metaInput->GetType(type);
    NormalGetOldInputs(subs.wrappedInputs, subs.wrappedRoles);

    // Going from the leaf towards the root makes the deepest suitable element win over those that
    // contain it.
    for (const auto& element : pick.FromLeaf()) {
        if (!IsOfType(element, type)) continue;
        Method method = Method::None;
        if (!CheckAllSubsCanBeReplaced(element, subs, method, /*apply=*/false)) continue;
        metaCandidates_[position] = element;
        metaMethods_[position] = method;
        QORPathElement upToElement;
        // The path handed back ends at the accepted element. If Pad is accepted in the pick Root,
        // Part, Pad, Face, the result is Root, Part, Pad.
        for (const auto& step : pick.FromRoot()) {
            upToElement.AddChildElement(step);
            if (step == element) break;
        }
        filtered = upToElement;
        return QORResult::Ok;
    }
    return QORResult::Fail;
}

// Sets the sub-inputs from the element that FilterMeta remembered for this position, so it fails
// if no pick has passed the filter. The sub-inputs are read again here, since nothing but the
// element and the method is kept between the two calls.
QORResult QORMetaInputsHelper::SetNewMeta(int position, const QORPathElement& pick) {
    SubInputs subs;
    subs.metaInput = presentedInputs_.HasPosition(position) ? presentedInputs_[position] : nullptr;
    if (pick.IsEmpty() || !subs.metaInput || !IsMeta(position)) return QORResult::Fail;
    const QORBaseUnknown_var element = metaCandidates_[position];
    // The pick may be longer than the filtered path, but it has to contain the remembered element;
    // this refuses a pick unrelated to the last accepted one.
    if (!element || !pick.Contains(element)) return QORResult::Fail;
    if (Failed(subs.metaInput->RefreshSubInputs(subs.inputs, subs.roles, subs.inversions))) return QORResult::Fail;
    NormalGetOldInputs(subs.wrappedInputs, subs.wrappedRoles);
    Method method = metaMethods_[position];
    // Every sub-input is tried before any is set, so that one that cannot be set leaves the meta-input without value
    // and the inputs behind it as they were.
    if (!CheckAllSubsCanBeReplaced(element, subs, method, /*apply=*/false) ||
        !CheckAllSubsCanBeReplaced(element, subs, method, /*apply=*/true))
        return QORResult::Fail;
    // Recorded only after the sub-inputs are set, so that GetNewInput does not report a value for
    // a replacement that failed.
    newMetaValues_[position] = element;
    return QORResult::Ok;
}

// With apply false and no method chosen, tries the methods in turn and returns the first that
// matches through method. With apply true it runs the given method alone, and Method::None then
// gives false.
bool QORMetaInputsHelper::CheckAllSubsCanBeReplaced(const QORBaseUnknown_var& element, SubInputs& subs, Method& method,
                                                    bool apply) {
    if (!subs.IsComplete()) return false;
    const auto run = [&](Method which) {
        switch (which) {
            case Method::Publications:
                return Method1(element, subs, apply);
            case Method::Children:
                return Method2(element, subs, apply);
            case Method::Attributes:
                return Method3(element, subs, apply);
            case Method::None:
                break;
        }
        return false;
    };
    // A method once chosen is the only one tried again.
    if (apply || method != Method::None) return run(method);
    // The order decides when several would match: publications come before children, and children
    // before attributes.
    for (const Method which : {Method::Publications, Method::Children, Method::Attributes}) {
        if (!run(which)) continue;
        method = which;
        return true;
    }
    return false;
}

// Matches sub-inputs with the publications of a product whose names equal their roles. It succeeds
// only if each sub-input finds a usable one.
bool QORMetaInputsHelper::Method1(const QORBaseUnknown_var& element, SubInputs& subs, bool apply) {
    const QORIProduct_var product = element;
    if (!product) return false;
    const auto publications = QOROrEmpty(Services::FindPublications(product, Services::Depth::Product));
    int found = 0;
    for (int sub = 1; sub <= subs.Count(); ++sub) {
        for (const QORIPrdPublication_var publication : publications) {
            if (!publication || publication->GetName() != subs.Role(sub)) continue;
            QORBaseUnknown_var candidate = publication->GetObject();
            // A publication may hold a connector; the element it points to is then the candidate,
            // not the connector itself.
            if (const QORIConnector_var connector = candidate) candidate = connector->GetPointedElement();
            if (candidate && Succeeded(CheckElementForSubInput(candidate, subs, sub, element, apply))) ++found;
            // Only the first publication with the role's name is considered, even if its object
            // was refused, so found rises by at most 1 for each sub-input.
            break;
        }
    }
    return found == subs.Count();
}

// Matches sub-inputs with the direct children of the element by name. Here the children form the
// outer loop, so each child serves at most one sub-input.
bool QORMetaInputsHelper::Method2(const QORBaseUnknown_var& element, SubInputs& subs, bool apply) {
    const QORIParmPublisher_var publisher = element;
    if (!publisher) return false;
    // Marks the sub-inputs already served, with one extra slot because positions start at 1. If
    // two sub-inputs share a role, a second child of that name goes to the second one instead of
    // counting twice for the first.
    std::vector<bool> counted(subs.Count() + 1, false);
    int found = 0;
    for (const auto& child : QORPublished<QORISpecObject>(publisher, QORVisitDepth::DirectChildren)) {
        // A parameter is compared by its name relative to the element, other children by their
        // alias.
        const QORUnicodeString name = QORBaseUnknown_var{child}.Answers<QORICkeParm>()
                                          ? QORCkeParmServices::GetRelativeName(child, element)
                                          : QORAliasOf(child);
        for (int sub = 1; sub <= subs.Count(); ++sub) {
            if (counted[sub] || subs.Role(sub) != name) continue;
            // A refused child may still suit a later sub-input with the same role, so the search
            // goes on.
            if (Failed(CheckElementForSubInput(child, subs, sub, nullptr, apply))) continue;
            counted[sub] = true;
            ++found;
            break;
        }
    }
    return found == subs.Count();
}

// Matches sub-inputs with attributes of the element's supported types. One type has to provide all
// the roles; matches from several types are not added up.
bool QORMetaInputsHelper::Method3(const QORBaseUnknown_var& element, SubInputs& subs, bool apply) {
    const QORIInstance_var instance = element;
    if (!instance) return false;
    QORList<QORIType_var> types;
    instance->ListSupportedTypes(types);
    if (types.IsEmpty()) return subs.Count() == 0;
    for (const QORIAttributesDescription_var type : types) {
        if (!type) continue;
        // Counting restarts for each type: with 3 sub-inputs, a type that serves 2 is passed over,
        // even if the next one has the third.
        int found = 0;
        for (int sub = 1; sub <= subs.Count(); ++sub) {
            if (!type->FindAttribute(subs.Role(sub))) continue;
            const QORIValue_var value = instance->GetValue(subs.Role(sub));
            // An attribute may refer to an object, which is then the candidate; otherwise the
            // value itself is offered.
            QORBaseUnknown_var candidate = value ? value->AsObject() : nullptr;
            if (!candidate) candidate = value;
            if (candidate && Succeeded(CheckElementForSubInput(candidate, subs, sub, nullptr, apply))) ++found;
        }
        if (found == subs.Count()) return true;
    }
    return false;
}

// Here the methods meet the wrapped object: the candidate is filtered for the sub-input's wrapped
// position and, if apply is set, stored there. Owner is the product whose publication led to the
// candidate, or null.
QORResult QORMetaInputsHelper::CheckElementForSubInput(const QORBaseUnknown_var& candidate, SubInputs& subs,
                                                       int subPosition, const QORBaseUnknown_var& owner, bool apply) {
    const int position = subs.WrappedPosition(subPosition);
    if (!candidate || position == 0) return QORResult::Fail;
    // After a destination product has been set, the path starts from that product; otherwise the
    // candidate's own path is used. The latter also stands in when the path built from the product
    // is empty.
    const QORPathElement path = destinationProduct_ ? Services::BuildPathFromProductToObjectInPart(
                                                          destinationProduct_, candidate, QORIProduct_var{owner})
                                                    : QORPathOf(candidate);
    QORPathElement filtered;
    const QORResult filter = NormalFilterInput(position, path.IsEmpty() ? QORPathOf(candidate) : path, filtered);
    if (Failed(filter) || filtered.IsEmpty()) return QORResult::Fail;
    // A trial ends here, before the wrapped object or the meta-input is changed.
    if (!apply) return filter;

    const QORResult set = NormalSetNewInput(position, filtered);
    if (Failed(set)) return set;
    // The input is read back because the wrapped object may hold something other than the
    // candidate. The orientation is set on what it holds, using the position within the
    // meta-input, not the wrapped one.
    const QORBaseUnknown_var input = NormalGetNewInput(position);
    if (const QORIOrientationFlag_var orientation = input) orientation->SetReversed(subs.IsInverted(subPosition));
    // Subs was filled before the setting, so its Input still gives the former element, which the
    // instance helper needs for its replacement.
    RecordSubInput(subs.metaInput, subPosition, subs.Input(subPosition), input ? input : candidate);
    return set;
}

// By default the element is entered by its position in the meta-input and the former one is not
// needed. RestoreTemplate later takes such entries back.
void QORMetaInputsHelper::RecordSubInput(const QORIMetaInput_var& metaInput, int position, const QORBaseUnknown_var&,
                                         const QORBaseUnknown_var& element) {
    metaInput->ReplaceSubInput(position, element);
}

// The instance helper.

namespace {

// The constructors and the registrations at the end use the same type functions; the names have to
// agree for the registered interfaces to apply to the helpers.
const QORLateType& InstanceHelperType() { return QORLateType::Named("QORMetaInputsInstanceHelper"); }
const QORLateType& InstantiateHelperType() { return QORLateType::Named("QORMetaInputsInstantiateHelper"); }

}  // namespace

QORMetaInputsInstanceHelper::QORMetaInputsInstanceHelper() : QORMetaInputsHelper{InstanceHelperType(), nullptr} {}

QORMetaInputsInstanceHelper::QORMetaInputsInstanceHelper(const QORIUdfFeatureInstance_var& instance)
    : QORMetaInputsHelper{InstanceHelperType(), instance}, instance_{instance} {
    Refresh(/*all=*/true);
    if (metaMode_ == 0) return;
    int count = 0;
    instance_->GetInputsNumber(count);
    // An input is appended even if it comes back null, so that an index in normalInputs_ remains
    // the instance's own position.
    for (int position = 1; position <= count; ++position) {
        QORBaseUnknown_var input;
        instance_->GetInput(position, input);
        normalInputs_.Append(input);
    }
}

QORResult QORMetaInputsInstanceHelper::Init() {
    instance_->Init();
    return QORResult::Ok;
}

// In meta mode only the meta-inputs are counted, and GetInput and GetInputRole refuse other
// positions. FilterInput and SetNewInput still pass positions behind them on through NewIndex.
QORResult QORMetaInputsInstanceHelper::GetInputsNumber(int& count) {
    if (metaMode_ != 0) {
        count = nbMeta_;
        return QORResult::Ok;
    }
    instance_->GetInputsNumber(count);
    return QORResult::Ok;
}

QORResult QORMetaInputsInstanceHelper::GetInputRole(int position, QORUnicodeString& role) {
    if (metaMode_ == 0) return instance_->GetInputRole(position, role);
    if (!IsMeta(position)) return QORResult::Fail;
    role = metaNames_[position];
    return QORResult::Ok;
}

QORResult QORMetaInputsInstanceHelper::GetInput(int position, QORBaseUnknown_var& input) {
    if (metaMode_ == 0) return instance_->GetInput(position, input);
    if (!IsMeta(position)) return QORResult::Fail;
    input = presentedInputs_[position];
    return QORResult::Ok;
}

QORResult QORMetaInputsInstanceHelper::GetInput(const QORUnicodeString& role, QORBaseUnknown_var& input) {
    if (metaMode_ == 0) return instance_->GetInput(role, input);
    // In meta mode a role is looked up among the meta-input names only, not among those of the
    // remaining inputs.
    return GetInput(metaNames_.Locate(role), input);
}

QORResult QORMetaInputsInstanceHelper::FilterInput(int position, const QORPathElement& pick, QORPathElement& filtered) {
    if (metaMode_ == 0) return instance_->FilterInput(position, pick, filtered);
    return IsMeta(position) ? FilterMeta(position, pick, filtered)
                            : instance_->FilterInput(NewIndex(position), pick, filtered);
}

QORResult QORMetaInputsInstanceHelper::SetNewInput(int position, const QORPathElement& pick) {
    if (metaMode_ == 0) return instance_->SetNewInput(position, pick);
    return IsMeta(position) ? SetNewMeta(position, pick) : instance_->SetNewInput(NewIndex(position), pick);
}

QORResult QORMetaInputsInstanceHelper::GetParameter(const QORUnicodeString& role, QORBaseUnknown_var& parameter) {
    return instance_->GetParameter(role, parameter);
}

QORResult QORMetaInputsInstanceHelper::GetParameters(QOROptionalObjects& parameters) {
    return instance_->GetParameters(parameters);
}

QORResult QORMetaInputsInstanceHelper::GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) {
    return instance_->GetParameterRole(parameter, role);
}

QORResult QORMetaInputsInstanceHelper::GetOutputsNumber(int& count) { return instance_->GetOutputsNumber(count); }

QORResult QORMetaInputsInstanceHelper::GetOutput(int number, QORBaseUnknown_var& output) {
    return instance_->GetOutput(number, output);
}

QORResult QORMetaInputsInstanceHelper::GetOutput(const QORUnicodeString& role, QORBaseUnknown_var& output) {
    return instance_->GetOutput(role, output);
}

QORResult QORMetaInputsInstanceHelper::GetExternalLinks(QOROptionalObjects& links) {
    return instance_->GetExternalLinks(links);
}

QORResult QORMetaInputsInstanceHelper::Reset() {
    instance_->Reset();
    return QORResult::Ok;
}

QORBaseUnknown_var QORMetaInputsInstanceHelper::NormalGetNewInput(int position) {
    QORBaseUnknown_var input;
    instance_->GetInput(position, input);
    return input;
}

void QORMetaInputsInstanceHelper::NormalGetOldInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) {
    int count = 0;
    instance_->GetInputsNumber(count);
    // Both lists stay unset for an instance without inputs, which makes SubInputs incomplete.
    // Otherwise one input and one role are added for each position, so the two lists stay
    // parallel.
    if (count == 0) return;
    inputs.emplace();
    roles.emplace();
    for (int position = 1; position <= count; ++position) {
        QORBaseUnknown_var input;
        QORUnicodeString role;
        instance_->GetInput(position, input);
        instance_->GetInputRole(position, role);
        inputs->Append(input);
        roles->Append(role);
    }
}

QORResult QORMetaInputsInstanceHelper::NormalFilterInput(int position, const QORPathElement& pick,
                                                         QORPathElement& filtered) {
    return instance_->FilterInput(position, pick, filtered);
}

// On an instance the meta-input is told to exchange the former element for the new one, so it goes
// by object and leaves the position unused.
void QORMetaInputsInstanceHelper::RecordSubInput(const QORIMetaInput_var& metaInput, int,
                                                 const QORBaseUnknown_var& former, const QORBaseUnknown_var& element) {
    if (const QORIReplace_var replace = metaInput) replace->Replace({}, element, former);
}

QORResult QORMetaInputsInstanceHelper::NormalSetNewInput(int position, const QORPathElement& pick) {
    return instance_->SetNewInput(position, pick);
}

// The instantiate helper.

QORMetaInputsInstantiateHelper::QORMetaInputsInstantiateHelper(const QORIUdfInstantiate_var& instantiate)
    : QORMetaInputsHelper{InstantiateHelperType(), instantiate},
      instantiate_{instantiate},
      uiInstantiate_{instantiate} {
    if (const QORIDocumentTemplate_var documentTemplate = instantiate) {
        // The meta-inputs of a document template may stand on inputs of any of its documents.
        if (auto* implementation = dynamic_cast<QORDocTemplate*>(&*documentTemplate)) {
            QORUnicodeString failed;
            implementation->ForceGlobalLoadForAllDocs(failed);
        }
    }
    // Has to follow the loading above, since it reads the meta-inputs and their remaining inputs
    // from the wrapped object.
    Refresh(/*all=*/false);
    if (metaMode_ == 0) return;
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    instantiate_->GetOldInputs(inputs, roles);
    // Keeps the order of the wrapped object's GetOldInputs, so that the index NewIndex finds here
    // is valid for its other calls.
    normalInputs_.AppendAll(QOROrEmpty(inputs));
}

QORMetaInputsInstantiateHelper::~QORMetaInputsInstantiateHelper() { RestoreTemplate(); }

// Puts back the sub-inputs that a replacement changed in the template's meta-inputs, so that the
// template can be used again. Ending, resetting, cancelling and destruction all call it, so it may
// run several times for one helper.
void QORMetaInputsInstantiateHelper::RestoreTemplate() {
    for (int position = 1; position <= nbMeta_; ++position) {
        if (const QORIMetaInput_var metaInput = presentedInputs_[position]) metaInput->RestoreSubInputs();
    }
}

QORResult QORMetaInputsInstantiateHelper::SetDestinationPath(const QORPathElement& pick,
                                                             QORPathElement& destinationPath,
                                                             QORBaseUnknown_var& destination) {
    if (pick.IsEmpty()) return QORResult::Fail;
    const QORResult result = instantiate_->SetDestinationPath(pick, destinationPath, destination);
    if (Failed(result)) return result;
    // Kept only after the wrapped object has accepted the destination. CheckElementForSubInput
    // then builds its paths from this product.
    if (const QORIProduct_var product = pick.FindElement<QORIProduct>()) destinationProduct_ = product;
    return result;
}

QORResult QORMetaInputsInstantiateHelper::SetDestinationPathOfInsertion(const QORPathElement& place,
                                                                        const QORUnicodeString& mode) {
    return place.IsEmpty() ? QORResult::Fail : instantiate_->SetDestinationPathOfInsertion(place, mode);
}

// Presents the meta-inputs followed by the remaining inputs, with their roles in the same order.
// The numbers that callers derive from it are used as positions in presentedInputs_, so the false
// given for all has to match the constructor's Refresh.
QORResult QORMetaInputsInstantiateHelper::GetOldInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) {
    if (metaMode_ == 0) return instantiate_->GetOldInputs(inputs, roles);
    QOROptionalObjects metaInputs;
    QOROptionalObjects remaining;
    QOROptionalTexts remainingRoles;
    // The caller has to pass an unset list; one that already exists is refused, not extended.
    if (inputs) return QORResult::Fail;
    if (const QORResult result = metaInputs_->GetMetaInputs(metaInputs, roles, /*all=*/false); !metaInputs || !roles)
        return result;
    const QORResult result = metaInputs_->GetRemainingInputs(remaining, remainingRoles);
    metaInputs->AppendAll(QOROrEmpty(remaining));
    roles->AppendAll(QOROrEmpty(remainingRoles));
    inputs = std::move(metaInputs);
    return result;
}

QORResult QORMetaInputsInstantiateHelper::GetListInputs(std::optional<QORListValQORISpecObject_var>& inputs,
                                                        QOROptionalTexts& roles) {
    if (metaMode_ == 0) return instantiate_->GetListInputs(inputs, roles);
    QOROptionalObjects all;
    const QORResult result = GetOldInputs(all, roles);
    if (all) QOREnsure(inputs).AppendAll(QORThoseAnswering<QORISpecObject>(*all));
    return result;
}

QORBaseUnknown_var QORMetaInputsInstantiateHelper::GetOldInput(int number) {
    if (metaMode_ == 0) return instantiate_->GetOldInput(number);
    // Numbers run from 1 over both groups: with 2 meta-inputs and 3 remaining ones, 5 is the last
    // valid number, and 0 or 6 gives null.
    return number >= 1 && number <= nbMeta_ + nbRemaining_ ? presentedInputs_[number] : nullptr;
}

QORBaseUnknown_var QORMetaInputsInstantiateHelper::GetNewInput(int number) {
    if (metaMode_ == 0) return instantiate_->GetNewInput(number);
    // Null until SetNewMeta has succeeded for this number; UseIdenticalName relies on that to
    // recognize inputs without a value.
    if (IsMeta(number)) return newMetaValues_[number];
    return instantiate_->GetNewInput(NewIndex(number));
}

QORResult QORMetaInputsInstantiateHelper::FilterInput(int number, const QORPathElement& pick,
                                                      QORPathElement& filtered) {
    if (metaMode_ == 0) return instantiate_->FilterInput(number, pick, filtered);
    return IsMeta(number) ? FilterMeta(number, pick, filtered)
                          : instantiate_->FilterInput(NewIndex(number), pick, filtered);
}

QORResult QORMetaInputsInstantiateHelper::SetNewInput(int number, const QORPathElement& pick) {
    if (metaMode_ == 0) return instantiate_->SetNewInput(number, pick);
    return IsMeta(number) ? SetNewMeta(number, pick) : instantiate_->SetNewInput(NewIndex(number), pick);
}

// Gives inputs without a value the element of the destination whose alias equals their role.
// Elements that do not fit are passed over, so Ok does not mean that an input was set.
QORResult QORMetaInputsInstantiateHelper::UseIdenticalName(const QORBaseUnknown_var& destination) {
    if (metaMode_ == 0) return instantiate_->UseIdenticalName(destination);
    if (!uiInstantiate_ || Failed(uiInstantiate_->IsUseIdenticalNameAllowed())) return QORResult::Fail;
    const QORIParmPublisher_var publisher = destination;
    if (!publisher) return QORResult::Fail;
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    if (const QORResult result = GetOldInputs(inputs, roles); Failed(result) || !inputs || !roles) return result;
    if (inputs->IsEmpty()) return QORResult::Ok;

    const QORIProduct_var product = destination;
    if (aliasCache_.IsEmpty()) {
        // The instances of an assembly are no knowledge children of it, but are named like any.
        aliasCache_.AppendAll(QOROrEmpty(Services::GetAllChildren(product)));
        for (const auto& object : QORPublished<QORIAlias>(publisher, QORVisitDepth::Recursive))
            aliasCache_.Append(object);
    }
    // Elements from the template's own documents are taken out, so that the template's inputs are
    // not offered as their own replacements.
    if (const QORIDocumentTemplate_var documentTemplate = trueObject_) {
        QOROptionalDocuments own;
        documentTemplate->GetDocuments(own);
        // Runs backwards because a removal moves the later entries down: after removing 3 of 5,
        // the former 4 and 5 stand at 3 and 4, and both have been checked already.
        for (int position = aliasCache_.Size(); position >= 1; --position) {
            if (QOROrEmpty(own).Contains(Services::GetDocument(aliasCache_[position])))
                aliasCache_.RemovePosition(position);
        }
    }
    int set = 0;
    for (const auto& object : aliasCache_) {
        if (set >= roles->Size()) break;
        const int position = roles->Locate(QORAliasOf(object));
        // Only products and feature instances are used here. An input that already has a value
        // keeps it, so the first fitting element wins over later ones of the same name.
        if (position == 0 || !(object.Answers<QORIProduct>() || object.Answers<QORIUdfFeatureInstance>()) ||
            GetNewInput(position))
            continue;
        const QORPathElement path =
            product ? Services::BuildPathFromProductToObject(product, object) : QORPathOf(object);
        if (path.IsEmpty()) continue;
        // Filtering is required even though its result is not used: for a meta-input it stores the
        // candidate without which SetNewInput fails. The full path is then set, and it contains
        // that candidate.
        if (QORPathElement filtered; Failed(FilterInput(position, path, filtered))) continue;
        if (Succeeded(SetNewInput(position, path))) ++set;
    }
    return QORResult::Ok;
}

QORResult QORMetaInputsInstantiateHelper::EndInstantiate() {
    const QORBaseUnknown_var instance = instantiate_->GetInstantiated(instantiate_);
    // The copy comes before the restore, while the meta-inputs still hold the sub-inputs of this
    // instantiation. The wrapped object is ended last, after the instance has been fetched from
    // it.
    QORTemplateServices::CopyMetaInputsOnInstance(trueObject_, instance);
    RestoreTemplate();
    return instantiate_->EndInstantiate();
}

QORResult QORMetaInputsInstantiateHelper::Reset() {
    RestoreTemplate();
    return instantiate_->Reset();
}

QORResult QORMetaInputsInstantiateHelper::OnCancel() {
    RestoreTemplate();
    return UI([](QORIUdfUIInstantiate& ui) { return ui.OnCancel(); });
}

// Selecting a meta-input selects the wrapped inputs behind its sub-inputs. The second argument of
// the caller is ignored.
QORResult QORMetaInputsInstantiateHelper::OnSelectInput(int number, int) {
    if (!uiInstantiate_) return QORResult::Fail;
    if (metaMode_ == 0) return uiInstantiate_->OnSelectInput(number, 1);
    if (const QORIMetaInput_var metaInput = IsMeta(number) ? presentedInputs_[number] : nullptr) {
        QOROptionalObjects wrapped;
        QOROptionalObjects subInputs;
        QOROptionalTexts wrappedRoles;
        QOROptionalTexts subRoles;
        std::optional<QORList<int>> inversions;
        NormalGetOldInputs(wrapped, wrappedRoles);
        metaInput->RefreshSubInputs(subInputs, subRoles, inversions);
        bool first = true;
        for (const auto& subInput : QOROrEmpty(subInputs)) {
            // A sub-input that the wrapped object does not list is skipped without using up first.
            // For wrapped positions 0, 4 and 7 the calls are made with 4 and 1, then 7 and 0.
            if (const int position = wrapped ? wrapped->Locate(subInput) : 0; position != 0) {
                uiInstantiate_->OnSelectInput(position, first ? 1 : 0);
                first = false;
            }
        }
    }
    return uiInstantiate_->OnSelectInput(NewIndex(number), 1);
}

// Used as the condition of the registration below: a helper answers QORIDocumentTemplate only if
// the object it wraps does.
bool AdhesionDocTemplate(const QORBaseUnknown_var& helper) {
    const QORIMetaInputsHelper_var wrapping = helper;
    return wrapping && wrapping->GetTrueObject().Answers<QORIDocumentTemplate>();
}

namespace {

const auto instanceHelpers = QORRegisterImplementation<QORMetaInputsInstanceHelper>("QORMetaInputsInstanceHelper")
                                 .On(InstanceHelperType().GetName())
                                 .As<QORIMetaInputsHelper, QORIUdfFeatureInstance>();

const auto instantiateHelpers =
    QORRegisterImplementation<QORMetaInputsInstantiateHelper>("QORMetaInputsInstantiateHelper")
        .On(InstantiateHelperType().GetName())
        .As<QORIMetaInputsHelper, QORIUdfInstantiate, QORIUdfUIInstantiate, QORIIcon>()
        .AsWhen<QORIDocumentTemplate>(AdhesionDocTemplate);

/// The session makes helpers for other libraries.
class QOREMetatInputsFactory final : public QORExtension<QORIMetaInputsFactory> {
public:
    QORResult CreateHelper(const QORBaseUnknown_var& object, QORMetaInputsHelperKind kind,
                           QORIMetaInputsHelper_var& helper) override {
        if (kind == QORMetaInputsHelperKind::Instance) {
            const QORIUdfFeatureInstance_var instance = object;
            // The instance has to provide meta-inputs itself. On failure the caller's helper is
            // left untouched.
            if (!instance || !object.Answers<QORIMetaInputs>()) return QORResult::Fail;
            helper = QORMake<QORMetaInputsInstanceHelper>(instance);
        } else {
            const QORIUdfInstantiate_var instantiate = object;
            // Any kind other than Instance comes here. Meta-inputs are not required: without them
            // Refresh sets mode 0 and the helper passes input calls on.
            if (!instantiate || !object.Answers<QORIUdfUIInstantiate>()) return QORResult::Fail;
            helper = QORMake<QORMetaInputsInstantiateHelper>(instantiate);
        }
        return OkOrFail(static_cast<bool>(helper));
    }
};

const auto factory =
    QORRegister<QOREMetatInputsFactory>("QOREMetatInputsFactory").On(kSession).As<QORIMetaInputsFactory>();

}  // namespace
