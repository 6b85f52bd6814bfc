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

    bool IsComplete() const { return inputs && roles && inversions && wrappedInputs; }
    int Count() const { return inputs->Size(); }
    int WrappedPosition(int subPosition) const { return wrappedInputs->Locate((*inputs)[subPosition]); }
    bool IsInverted(int subPosition) const {
        return inversions->HasPosition(subPosition) && (*inversions)[subPosition] != 0;
    }
};

QORMetaInputsHelper::QORMetaInputsHelper(const QORLateType& type, QORBaseUnknown_var trueObject)
    : QORBaseUnknown{type}, _MetaInputs{trueObject}, _TrueObject{std::move(trueObject)} {}

void QORMetaInputsHelper::Refresh(bool all) {
    _NbMeta = _NbRemaining = 0;
    QOROptionalObjects metaInputs, remaining;
    QOROptionalTexts names, roles;
    if (!_MetaInputs || Failed(_MetaInputs->GetMetaInputs(metaInputs, names, all)) || !metaInputs) {
        _MetaMode = 0;
        return;
    }
    _NbMeta = metaInputs->Size();
    if (_NbMeta == 0) return;
    _MetaMode = 1;
    for (int position = 1; position <= _NbMeta; ++position) {
        _PresentedInputs.Append((*metaInputs)[position]);
        _NewMetaValues.Append(nullptr);
        _MetaCandidates.Append(nullptr);
        _MetaMethods.Append(Method::None);
        _MetaNames.Append((*names)[position]);
    }
    if (Succeeded(_MetaInputs->GetRemainingInputs(remaining, roles)) && remaining && roles) {
        _NbRemaining = remaining->Size();
        _PresentedInputs.AppendAll(*remaining);
    }
}

int QORMetaInputsHelper::NewIndex(int position) const {
    if (position <= _NbMeta || !_PresentedInputs.HasPosition(position)) return 0;
    return _NormalInputs.Locate(_PresentedInputs[position]);
}

QORResult QORMetaInputsHelper::SetMetaInputsMode(int mode) {
    if (!_MetaInputs) {
        _MetaMode = 0;
        return mode == 0 ? QORResult::Ok : QORResult::Fail;
    }
    if (int force = 0; Succeeded(_MetaInputs->GetForceInstanciation(force)) && force != 0) return QORResult::Fail;
    _MetaMode = mode;
    return QORResult::Ok;
}

QORResult QORMetaInputsHelper::GetMetaInputContainingSub(int index, const QORBaseUnknown_var& subInput,
                                                         QORBaseUnknown_var& metaInput, int& position) {
    metaInput = nullptr;
    position = 0;
    if (_MetaMode == 0) return QORResult::Ok;
    if (!subInput && index == 0) return QORResult::Fail;
    for (int presented = 1; presented <= _NbMeta; ++presented) {
        const QORIMetaInput_var candidate = _PresentedInputs[presented];
        if (!candidate) {
            position = presented;
            return QORResult::Ok;
        }
        SubInputs subs;
        if (Failed(candidate->RefreshSubInputs(subs.inputs, subs.roles, subs.inversions))) continue;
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
    const QORIInstance_var instance = element;
    if (!instance) return false;
    if (const auto own = instance->Type(); own && own->Name() == type) return true;
    QORList<QORIType_var> types;
    instance->ListSupportedTypes(types);
    return std::ranges::any_of(types, [&](const QORIType_var& supported) { return supported->Name() == type; });
}

}  // namespace

QORResult QORMetaInputsHelper::FilterMeta(int position, const QORPathElement& pick, QORPathElement& filtered) {
    SubInputs subs;
    subs.metaInput = _PresentedInputs.HasPosition(position) ? _PresentedInputs[position] : nullptr;
    if (!subs.metaInput || pick.IsEmpty()) return QORResult::Fail;
    QORUnicodeString type;
    if (Failed(subs.metaInput->RefreshSubInputs(subs.inputs, subs.roles, subs.inversions)) || subs.inputs->IsEmpty())
        return QORResult::Fail;
    subs.metaInput->GetType(type);
    NormalGetOldInputs(subs.wrappedInputs, subs.wrappedRoles);

    for (const auto& element : pick.FromLeaf()) {
        if (!IsOfType(element, type)) continue;
        Method method = Method::None;
        if (!CheckAllSubsCanBeReplaced(element, subs, method, /*apply=*/false)) continue;
        _MetaCandidates[position] = element;
        _MetaMethods[position] = method;
        QORPathElement upToElement;
        for (const auto& step : pick.FromRoot()) {
            upToElement.AddChildElement(step);
            if (step == element) break;
        }
        filtered = upToElement;
        return QORResult::Ok;
    }
    return QORResult::Fail;
}

QORResult QORMetaInputsHelper::SetNewMeta(int position, const QORPathElement& pick) {
    SubInputs subs;
    subs.metaInput = _PresentedInputs.HasPosition(position) ? _PresentedInputs[position] : nullptr;
    if (pick.IsEmpty() || !subs.metaInput || !IsMeta(position)) return QORResult::Fail;
    const QORBaseUnknown_var element = _MetaCandidates[position];
    if (!element || !pick.Contains(element)) return QORResult::Fail;
    if (Failed(subs.metaInput->RefreshSubInputs(subs.inputs, subs.roles, subs.inversions))) return QORResult::Fail;
    NormalGetOldInputs(subs.wrappedInputs, subs.wrappedRoles);
    Method method = _MetaMethods[position];
    // Every sub-input is tried before any is set, so that one that cannot be set leaves the meta-input without value
    // and the inputs behind it as they were.
    if (!CheckAllSubsCanBeReplaced(element, subs, method, /*apply=*/false) ||
        !CheckAllSubsCanBeReplaced(element, subs, method, /*apply=*/true))
        return QORResult::Fail;
    _NewMetaValues[position] = element;
    return QORResult::Ok;
}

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
    for (const Method which : {Method::Publications, Method::Children, Method::Attributes}) {
        if (!run(which)) continue;
        method = which;
        return true;
    }
    return false;
}

bool QORMetaInputsHelper::Method1(const QORBaseUnknown_var& element, SubInputs& subs, bool apply) {
    const QORIProduct_var product = element;
    if (!product) return false;
    const auto publications = QOROrEmpty(Services::FindPublications(product, Services::Depth::Product));
    int found = 0;
    for (int sub = 1; sub <= subs.Count(); ++sub) {
        for (const QORIPrdPublication_var publication : publications) {
            if (!publication || publication->GetName() != (*subs.roles)[sub]) continue;
            QORBaseUnknown_var candidate = publication->GetObject();
            if (const QORIConnector_var connector = candidate) candidate = connector->GetPointedElement();
            if (candidate && Succeeded(CheckElementForSubInput(candidate, subs, sub, element, apply))) ++found;
            break;
        }
    }
    return found == subs.Count();
}

bool QORMetaInputsHelper::Method2(const QORBaseUnknown_var& element, SubInputs& subs, bool apply) {
    const QORIParmPublisher_var publisher = element;
    if (!publisher) return false;
    std::vector<bool> counted(subs.Count() + 1, false);
    int found = 0;
    for (const auto& child : QORPublished<QORISpecObject>(publisher, QORVisitDepth::DirectChildren)) {
        const QORUnicodeString name = QORBaseUnknown_var{child}.Answers<QORICkeParm>()
                                          ? QORCkeParmServices::GetRelativeName(child, element)
                                          : QORAliasOf(child);
        for (int sub = 1; sub <= subs.Count(); ++sub) {
            if (counted[sub] || (*subs.roles)[sub] != name) continue;
            if (Failed(CheckElementForSubInput(child, subs, sub, nullptr, apply))) continue;
            counted[sub] = true;
            ++found;
            break;
        }
    }
    return found == subs.Count();
}

bool QORMetaInputsHelper::Method3(const QORBaseUnknown_var& element, SubInputs& subs, bool apply) {
    const QORIInstance_var instance = element;
    if (!instance) return false;
    QORList<QORIType_var> types;
    instance->ListSupportedTypes(types);
    if (types.IsEmpty()) return subs.Count() == 0;
    for (const QORIAttributesDescription_var type : types) {
        if (!type) continue;
        int found = 0;
        for (int sub = 1; sub <= subs.Count(); ++sub) {
            if (!type->FindAttribute((*subs.roles)[sub])) continue;
            const QORIValue_var value = instance->GetValue((*subs.roles)[sub]);
            QORBaseUnknown_var candidate = value ? value->AsObject() : nullptr;
            if (!candidate) candidate = value;
            if (candidate && Succeeded(CheckElementForSubInput(candidate, subs, sub, nullptr, apply))) ++found;
        }
        if (found == subs.Count()) return true;
    }
    return false;
}

QORResult QORMetaInputsHelper::CheckElementForSubInput(const QORBaseUnknown_var& candidate, SubInputs& subs,
                                                       int subPosition, const QORBaseUnknown_var& owner, bool apply) {
    const int position = subs.WrappedPosition(subPosition);
    if (!candidate || position == 0) return QORResult::Fail;
    const QORPathElement path = _DestinationProduct ? Services::BuildPathFromProductToObjectInPart(
                                                          _DestinationProduct, candidate, QORIProduct_var{owner})
                                                    : QORPathOf(candidate);
    QORPathElement filtered;
    const QORResult filter = NormalFilterInput(position, path.IsEmpty() ? QORPathOf(candidate) : path, filtered);
    if (Failed(filter) || filtered.IsEmpty()) return QORResult::Fail;
    if (!apply) return filter;

    const QORResult set = NormalSetNewInput(position, filtered);
    if (Failed(set)) return set;
    const QORBaseUnknown_var input = NormalGetNewInput(position);
    if (const QORIOrientationFlag_var orientation = input) orientation->SetReversed(subs.IsInverted(subPosition));
    RecordSubInput(subs.metaInput, subPosition, (*subs.inputs)[subPosition], input ? input : candidate);
    return set;
}

void QORMetaInputsHelper::RecordSubInput(const QORIMetaInput_var& metaInput, int position, const QORBaseUnknown_var&,
                                         const QORBaseUnknown_var& element) {
    metaInput->ReplaceSubInput(position, element);
}

// The instance helper.

namespace {

const QORLateType& InstanceHelperType() { return QORLateType::Named("QORMetaInputsInstanceHelper"); }
const QORLateType& InstantiateHelperType() { return QORLateType::Named("QORMetaInputsInstantiateHelper"); }

}  // namespace

QORMetaInputsInstanceHelper::QORMetaInputsInstanceHelper() : QORMetaInputsHelper{InstanceHelperType(), nullptr} {}

QORMetaInputsInstanceHelper::QORMetaInputsInstanceHelper(const QORIUdfFeatureInstance_var& instance)
    : QORMetaInputsHelper{InstanceHelperType(), instance}, _Instance{instance} {
    Refresh(/*all=*/true);
    if (_MetaMode == 0) return;
    int count = 0;
    _Instance->GetInputsNumber(count);
    for (int position = 1; position <= count; ++position) {
        QORBaseUnknown_var input;
        _Instance->GetInput(position, input);
        _NormalInputs.Append(input);
    }
}

QORResult QORMetaInputsInstanceHelper::Init() {
    _Instance->Init();
    return QORResult::Ok;
}

QORResult QORMetaInputsInstanceHelper::GetInputsNumber(int& count) {
    if (_MetaMode != 0) {
        count = _NbMeta;
        return QORResult::Ok;
    }
    _Instance->GetInputsNumber(count);
    return QORResult::Ok;
}

QORResult QORMetaInputsInstanceHelper::GetInputRole(int position, QORUnicodeString& role) {
    if (_MetaMode == 0) return _Instance->GetInputRole(position, role);
    if (!IsMeta(position)) return QORResult::Fail;
    role = _MetaNames[position];
    return QORResult::Ok;
}

QORResult QORMetaInputsInstanceHelper::GetInput(int position, QORBaseUnknown_var& input) {
    if (_MetaMode == 0) return _Instance->GetInput(position, input);
    if (!IsMeta(position)) return QORResult::Fail;
    input = _PresentedInputs[position];
    return QORResult::Ok;
}

QORResult QORMetaInputsInstanceHelper::GetInput(const QORUnicodeString& role, QORBaseUnknown_var& input) {
    if (_MetaMode == 0) return _Instance->GetInput(role, input);
    return GetInput(_MetaNames.Locate(role), input);
}

QORResult QORMetaInputsInstanceHelper::FilterInput(int position, const QORPathElement& pick, QORPathElement& filtered) {
    if (_MetaMode == 0) return _Instance->FilterInput(position, pick, filtered);
    return IsMeta(position) ? FilterMeta(position, pick, filtered)
                            : _Instance->FilterInput(NewIndex(position), pick, filtered);
}

QORResult QORMetaInputsInstanceHelper::SetNewInput(int position, const QORPathElement& pick) {
    if (_MetaMode == 0) return _Instance->SetNewInput(position, pick);
    return IsMeta(position) ? SetNewMeta(position, pick) : _Instance->SetNewInput(NewIndex(position), pick);
}

QORResult QORMetaInputsInstanceHelper::GetParameter(const QORUnicodeString& role, QORBaseUnknown_var& parameter) {
    return _Instance->GetParameter(role, parameter);
}

QORResult QORMetaInputsInstanceHelper::GetParameters(QOROptionalObjects& parameters) {
    return _Instance->GetParameters(parameters);
}

QORResult QORMetaInputsInstanceHelper::GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) {
    return _Instance->GetParameterRole(parameter, role);
}

QORResult QORMetaInputsInstanceHelper::GetOutputsNumber(int& count) { return _Instance->GetOutputsNumber(count); }

QORResult QORMetaInputsInstanceHelper::GetOutput(int number, QORBaseUnknown_var& output) {
    return _Instance->GetOutput(number, output);
}

QORResult QORMetaInputsInstanceHelper::GetOutput(const QORUnicodeString& role, QORBaseUnknown_var& output) {
    return _Instance->GetOutput(role, output);
}

QORResult QORMetaInputsInstanceHelper::GetExternalLinks(QOROptionalObjects& links) {
    return _Instance->GetExternalLinks(links);
}

QORResult QORMetaInputsInstanceHelper::Reset() {
    _Instance->Reset();
    return QORResult::Ok;
}

QORBaseUnknown_var QORMetaInputsInstanceHelper::NormalGetNewInput(int position) {
    QORBaseUnknown_var input;
    _Instance->GetInput(position, input);
    return input;
}

void QORMetaInputsInstanceHelper::NormalGetOldInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) {
    int count = 0;
    _Instance->GetInputsNumber(count);
    if (count == 0) return;
    inputs.emplace();
    roles.emplace();
    for (int position = 1; position <= count; ++position) {
        QORBaseUnknown_var input;
        QORUnicodeString role;
        _Instance->GetInput(position, input);
        _Instance->GetInputRole(position, role);
        inputs->Append(input);
        roles->Append(role);
    }
}

QORResult QORMetaInputsInstanceHelper::NormalFilterInput(int position, const QORPathElement& pick,
                                                         QORPathElement& filtered) {
    return _Instance->FilterInput(position, pick, filtered);
}

void QORMetaInputsInstanceHelper::RecordSubInput(const QORIMetaInput_var& metaInput, int,
                                                 const QORBaseUnknown_var& former, const QORBaseUnknown_var& element) {
    if (const QORIReplace_var replace = metaInput) replace->Replace({}, element, former);
}

QORResult QORMetaInputsInstanceHelper::NormalSetNewInput(int position, const QORPathElement& pick) {
    return _Instance->SetNewInput(position, pick);
}

// The instantiate helper.

QORMetaInputsInstantiateHelper::QORMetaInputsInstantiateHelper(const QORIUdfInstantiate_var& instantiate)
    : QORMetaInputsHelper{InstantiateHelperType(), instantiate},
      _Instantiate{instantiate},
      _UIInstantiate{instantiate} {
    if (const QORIDocumentTemplate_var documentTemplate = instantiate) {
        // The meta-inputs of a document template may stand on inputs of any of its documents.
        if (auto* implementation = dynamic_cast<QORDocTemplate*>(&*documentTemplate)) {
            QORUnicodeString failed;
            implementation->ForceGlobalLoadForAllDocs(failed);
        }
    }
    Refresh(/*all=*/false);
    if (_MetaMode == 0) return;
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    _Instantiate->GetOldInputs(inputs, roles);
    _NormalInputs.AppendAll(QOROrEmpty(inputs));
}

QORMetaInputsInstantiateHelper::~QORMetaInputsInstantiateHelper() { RestoreTemplate(); }

void QORMetaInputsInstantiateHelper::RestoreTemplate() {
    for (int position = 1; position <= _NbMeta; ++position) {
        if (const QORIMetaInput_var metaInput = _PresentedInputs[position]) metaInput->RestoreSubInputs();
    }
}

QORResult QORMetaInputsInstantiateHelper::SetDestinationPath(const QORPathElement& pick,
                                                             QORPathElement& destinationPath,
                                                             QORBaseUnknown_var& destination) {
    if (pick.IsEmpty()) return QORResult::Fail;
    const QORResult result = _Instantiate->SetDestinationPath(pick, destinationPath, destination);
    if (Failed(result)) return result;
    if (const QORIProduct_var product = pick.FindElement<QORIProduct>()) _DestinationProduct = product;
    return result;
}

QORResult QORMetaInputsInstantiateHelper::SetDestinationPathOfInsertion(const QORPathElement& place,
                                                                        const QORUnicodeString& mode) {
    return place.IsEmpty() ? QORResult::Fail : _Instantiate->SetDestinationPathOfInsertion(place, mode);
}

QORResult QORMetaInputsInstantiateHelper::GetOldInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) {
    if (_MetaMode == 0) return _Instantiate->GetOldInputs(inputs, roles);
    QOROptionalObjects metaInputs, remaining;
    QOROptionalTexts remainingRoles;
    if (inputs) return QORResult::Fail;
    if (const QORResult result = _MetaInputs->GetMetaInputs(metaInputs, roles, /*all=*/false); !metaInputs || !roles)
        return result;
    const QORResult result = _MetaInputs->GetRemainingInputs(remaining, remainingRoles);
    metaInputs->AppendAll(QOROrEmpty(remaining));
    roles->AppendAll(QOROrEmpty(remainingRoles));
    inputs = std::move(metaInputs);
    return result;
}

QORResult QORMetaInputsInstantiateHelper::GetListInputs(std::optional<QORListValQORISpecObject_var>& inputs,
                                                        QOROptionalTexts& roles) {
    if (_MetaMode == 0) return _Instantiate->GetListInputs(inputs, roles);
    QOROptionalObjects all;
    const QORResult result = GetOldInputs(all, roles);
    if (all) QOREnsure(inputs).AppendAll(QORThoseAnswering<QORISpecObject>(*all));
    return result;
}

QORBaseUnknown_var QORMetaInputsInstantiateHelper::GetOldInput(int number) {
    if (_MetaMode == 0) return _Instantiate->GetOldInput(number);
    return number >= 1 && number <= _NbMeta + _NbRemaining ? _PresentedInputs[number] : nullptr;
}

QORBaseUnknown_var QORMetaInputsInstantiateHelper::GetNewInput(int number) {
    if (_MetaMode == 0) return _Instantiate->GetNewInput(number);
    if (IsMeta(number)) return _NewMetaValues[number];
    return _Instantiate->GetNewInput(NewIndex(number));
}

QORResult QORMetaInputsInstantiateHelper::FilterInput(int number, const QORPathElement& pick,
                                                      QORPathElement& filtered) {
    if (_MetaMode == 0) return _Instantiate->FilterInput(number, pick, filtered);
    return IsMeta(number) ? FilterMeta(number, pick, filtered)
                          : _Instantiate->FilterInput(NewIndex(number), pick, filtered);
}

QORResult QORMetaInputsInstantiateHelper::SetNewInput(int number, const QORPathElement& pick) {
    if (_MetaMode == 0) return _Instantiate->SetNewInput(number, pick);
    return IsMeta(number) ? SetNewMeta(number, pick) : _Instantiate->SetNewInput(NewIndex(number), pick);
}

QORResult QORMetaInputsInstantiateHelper::UseIdenticalName(const QORBaseUnknown_var& destination) {
    if (_MetaMode == 0) return _Instantiate->UseIdenticalName(destination);
    if (!_UIInstantiate || Failed(_UIInstantiate->IsUseIdenticalNameAllowed())) return QORResult::Fail;
    const QORIParmPublisher_var publisher = destination;
    if (!publisher) return QORResult::Fail;
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    if (const QORResult result = GetOldInputs(inputs, roles); Failed(result) || !inputs || !roles) return result;
    if (inputs->IsEmpty()) return QORResult::Ok;

    const QORIProduct_var product = destination;
    if (_AliasCache.IsEmpty()) {
        // The instances of an assembly are no knowledge children of it, but are named like any.
        _AliasCache.AppendAll(QOROrEmpty(Services::GetAllChildren(product)));
        for (const auto& object : QORPublished<QORIAlias>(publisher, QORVisitDepth::Recursive))
            _AliasCache.Append(object);
    }
    if (const QORIDocumentTemplate_var documentTemplate = _TrueObject) {
        QOROptionalDocuments own;
        documentTemplate->GetDocuments(own);
        for (int position = _AliasCache.Size(); position >= 1; --position) {
            if (QOROrEmpty(own).Contains(Services::GetDocument(_AliasCache[position])))
                _AliasCache.RemovePosition(position);
        }
    }
    int set = 0;
    for (const auto& object : _AliasCache) {
        if (set >= roles->Size()) break;
        const int position = roles->Locate(QORAliasOf(object));
        if (position == 0 || !(object.Answers<QORIProduct>() || object.Answers<QORIUdfFeatureInstance>()) ||
            GetNewInput(position))
            continue;
        const QORPathElement path =
            product ? Services::BuildPathFromProductToObject(product, object) : QORPathOf(object);
        if (path.IsEmpty()) continue;
        if (QORPathElement filtered; Failed(FilterInput(position, path, filtered))) continue;
        if (Succeeded(SetNewInput(position, path))) ++set;
    }
    return QORResult::Ok;
}

QORResult QORMetaInputsInstantiateHelper::EndInstantiate() {
    const QORBaseUnknown_var instance = _Instantiate->GetInstantiated(_Instantiate);
    QORTemplateServices::CopyMetaInputsOnInstance(_TrueObject, instance);
    RestoreTemplate();
    return _Instantiate->EndInstantiate();
}

QORResult QORMetaInputsInstantiateHelper::Reset() {
    RestoreTemplate();
    return _Instantiate->Reset();
}

QORResult QORMetaInputsInstantiateHelper::OnCancel() {
    RestoreTemplate();
    return UI([](QORIUdfUIInstantiate& ui) { return ui.OnCancel(); });
}

QORResult QORMetaInputsInstantiateHelper::OnSelectInput(int number, int) {
    if (!_UIInstantiate) return QORResult::Fail;
    if (_MetaMode == 0) return _UIInstantiate->OnSelectInput(number, 1);
    if (const QORIMetaInput_var metaInput = IsMeta(number) ? _PresentedInputs[number] : nullptr) {
        QOROptionalObjects wrapped, subInputs;
        QOROptionalTexts wrappedRoles, subRoles;
        std::optional<QORList<int>> inversions;
        NormalGetOldInputs(wrapped, wrappedRoles);
        metaInput->RefreshSubInputs(subInputs, subRoles, inversions);
        bool first = true;
        for (const auto& subInput : QOROrEmpty(subInputs)) {
            if (const int position = wrapped ? wrapped->Locate(subInput) : 0; position != 0) {
                _UIInstantiate->OnSelectInput(position, first ? 1 : 0);
                first = false;
            }
        }
    }
    return _UIInstantiate->OnSelectInput(NewIndex(number), 1);
}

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
            if (!instance || !object.Answers<QORIMetaInputs>()) return QORResult::Fail;
            helper = QORMake<QORMetaInputsInstanceHelper>(instance);
        } else {
            const QORIUdfInstantiate_var instantiate = object;
            if (!instantiate || !object.Answers<QORIUdfUIInstantiate>()) return QORResult::Fail;
            helper = QORMake<QORMetaInputsInstantiateHelper>(instantiate);
        }
        return OkOrFail(static_cast<bool>(helper));
    }
};

const auto factory =
    QORRegister<QOREMetatInputsFactory>("QOREMetatInputsFactory").On(kSession).As<QORIMetaInputsFactory>();

}  // namespace
