/*
 * Gives a feature its knowledge side: children, parameters found by name, supported types and
 * URLs, with the data in attributes of the feature. The children are read through OwnChildren,
 * which a subclass may replace, and the lookups and walks build on it. Changes by name check their
 * preconditions first and return Fail when one is not met.
 */
#include "knowledge/QORCkeInstanceAdapter.h"

namespace {

const QORUnicodeString strKnowledgeChildren = "KnowledgeChildren";
const QORUnicodeString strSupportedTypes = "SupportedTypes";
const QORUnicodeString strUrls = "Urls";
const QORUnicodeString strUrlNames = "UrlNames";

QORSpecAttribute TextsOf(const QORISpecAttrAccess_var& feature, const QORUnicodeString& name) {
    return feature->AddAttribute(QORISpecAttrKey::ListOf(name, QORAttrKind::Text));
}

void AppendWithSuperTypes(QORIType_var type, QORList<QORIType_var>& types) {
    // Stops at the first type already listed, because its super types were appended right after
    // it. If B and C both derive from A, appending B and then C gives B, A, C. A null type appends
    // nothing.
    for (; type && !types.Contains(type); type = type->SuperType()) types.Append(type);
}

}  // namespace

void QORCkeInstanceAdapter::Append(const QORISpecObject_var& child) {
    QORISpecAttrAccess_var(Self())
        ->AddAttribute(QORISpecAttrKey::ListOf(strKnowledgeChildren, QORAttrKind::Component))
        .SetSpecObject(child);
}

void QORCkeInstanceAdapter::RemoveChild(const QORISpecObject_var& child) {
    QORSpecAttribute{Self(), strKnowledgeChildren}.RemoveValue(child);
}

QORListValQORISpecObject_var QORCkeInstanceAdapter::OwnChildren() const {
    return QORSpecAttribute{Self(), strKnowledgeChildren}.GetSpecObjects();
}

void QORCkeInstanceAdapter::GetDirectChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children) {
    // Adds to the list of the caller without clearing it, as GetAllChildren does too.
    children.AppendAll(QORThoseAnswering(answering, OwnChildren()));
}

void QORCkeInstanceAdapter::GetAllChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children) {
    for (const auto& child : OwnChildren()) {
        // A child that does not answer is left out of the list but is still searched below. A
        // group that does not answer but publishes a parameter that does thus contributes only the
        // parameter. Parents come before what lies below them.
        if (QORBaseUnknown_var(child)->Answers(answering)) children.Append(child);
        if (const QORIParmPublisher_var below = child) below->GetAllChildren(answering, children);
    }
}

void QORCkeInstanceAdapter::VisitChildren(QORIVisitor& visitor, QORVisitDepth depth) {
    // The children are gathered into a list of their own first, so a visitor that adds or removes
    // children does not disturb this loop.
    QORListValQORISpecObject_var children;
    GetDirectChildren(QORIdOf<QORISpecObject>(), children);
    for (const auto& child : children) {
        // The child is visited before its own children, and a failed visit ends this loop without
        // going below that child.
        if (Failed(visitor.Visit(child))) return;
        if (const QORIParmPublisher_var below = child; below && depth == QORVisitDepth::Recursive)
            below->VisitChildren(visitor, depth);
    }
}

QORICkeParm_var QORCkeInstanceAdapter::FindParameter(const QORUnicodeString& name) const {
    // Looks at direct children only. If two parameters bear the same name, the first one wins.
    for (const auto& parameter : QORThoseAnswering<QORICkeParm>(OwnChildren())) {
        if (parameter->Name() == name) return parameter;
    }
    return nullptr;
}

QORResult QORCkeInstanceAdapter::SetValue(const QORUnicodeString& name, const QORIValue_var& value) {
    const QORICkeParm_var parameter = FindParameter(name);
    // A null value and a reference to an object both end up without a literal, and are refused
    // below.
    const auto literal = value ? value->AsLiteral() : std::nullopt;
    if (!parameter || !literal || Failed(parameter->Valuate(*literal))) return QORResult::Fail;
    // Raised only after the parameter has accepted the value, so listeners do not hear of refused
    // ones.
    AdviseAttributeChanged(name, value);
    return QORResult::Ok;
}

QORIType_var QORCkeInstanceAdapter::Type() const {
    return QORGlobalFunctions::GetTypeDictionary().FindType(QORTypeDictionary::kRootType);
}

bool QORCkeInstanceAdapter::IsSupporting(const QORIType_var& type) {
    QORList<QORIType_var> types;
    ListSupportedTypes(types);
    return types.Contains(type);
}

QORResult QORCkeInstanceAdapter::ListSupportedTypes(QORList<QORIType_var>& types) {
    AppendWithSuperTypes(Type(), types);
    // Only names are stored, so each is looked up again here. A name that the dictionary does not
    // know gives a null type and adds nothing.
    for (const auto& name : QORSpecAttribute{Self(), strSupportedTypes}.GetStrings())
        AppendWithSuperTypes(QORGlobalFunctions::GetTypeDictionary().FindType(name), types);
    return QORResult::Ok;
}

void QORCkeInstanceAdapter::AdviseAttributeChanged(const QORUnicodeString& name, const QORIValue_var& value) {
    const QORCkeVolatileFactory values = QORParmDictionary::GetVolatileFactory();
    // The value must not be null here; SetValue has already refused that case. What is not a
    // literal is sent as a reference to its object.
    const auto literal = value->AsLiteral();
    QOREvents::Raise(
        Self(), kAttributeChanged,
        literal ? values.CreateLiteral(name, *literal) : values.CreateObjectReference(name, value->AsObject()));
}

QORResult QORCkeInstanceAdapter::Add(const QORUnicodeString& name, const QORCkeValue& value) {
    // The checks come before the creation, so a refused name leaves no parameter behind in the
    // container.
    if (!AllowUserAppend() || name.IsEmpty() || GetValue(name)) return QORResult::Fail;
    Append(QORICkeParmFactory_var(GetContainer())->CreateLiteral(name, value));
    return QORResult::Ok;
}

QORResult QORCkeInstanceAdapter::Remove(const QORUnicodeString& name) {
    const LifeCycleObject_var parameter = FindParameter(name);
    if (!parameter) return QORResult::Fail;
    parameter->remove();
    return QORResult::Ok;
}

QORResult QORCkeInstanceAdapter::Rename(const QORUnicodeString& name, const QORUnicodeString& newName) {
    const QORICkeParm_var parameter = FindParameter(name);
    if (!parameter || newName.IsEmpty() || GetValue(newName)) return QORResult::Fail;
    parameter->SetUserName(newName);
    return QORResult::Ok;
}

QORResult QORCkeInstanceAdapter::AddTypeSupport(const QORIType_var& type) {
    // A type that is already covered as the super type of a supported one is refused too, since
    // IsSupporting looks at whole chains.
    if (!type || IsSupporting(type)) return QORResult::Fail;
    TextsOf(Self(), strSupportedTypes).SetString(type->Name());
    return QORResult::Ok;
}

QORListValQORUnicodeString QORCkeInstanceAdapter::GetURLs() const {
    return QORSpecAttribute{Self(), strUrls}.GetStrings();
}

QORListValQORUnicodeString QORCkeInstanceAdapter::GetNameOfURLs() const {
    return QORSpecAttribute{Self(), strUrlNames}.GetStrings();
}

void QORCkeInstanceAdapter::SetURL(const QORUnicodeString& name, const QORUnicodeString& url) {
    // Looked up once, before either list is written, and used for both, so that a URL and its name
    // keep the same position.
    const int position = GetNameOfURLs().Locate(name);
    TextsOf(Self(), strUrls).SetString(url, position);
    TextsOf(Self(), strUrlNames).SetString(name, position);
}

std::optional<QORAttributeInfos> QORCkeInstanceAdapter::FindAttribute(const QORUnicodeString& name) const {
    // A parameter hides an attribute of the type that has the same name.
    if (FindParameter(name)) return QORAttributeInfos{name, name};
    const QORIAttributesDescription_var type = Type();
    return type ? type->FindAttribute(name) : std::nullopt;
}
