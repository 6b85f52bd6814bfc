#include "Messages.h"
#include "WZMUtilities/QORDocTemplateKeys.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "feature/QORIAlias.h"
#include "knowledge/QORICkeParm.h"
#include "knowledge/QORIDynamicalType.h"
#include "knowledge/QORIType.h"
#include "templates/QORIMetaInputs.h"
#include "templates/QORITemplateOutputs.h"
#include "templates/QORIUdfFeature.h"
#include "templates/QORIUdfInstantiate.h"
#include "templates/QORUdfTypes.h"

namespace {

const QORUnicodeString strDynamicalTypeName = "dynamicalType1";
const QORUnicodeString strDynamicalSuperTypeName = "dynamicalType2";
const QORUnicodeString kUserDefinedPackage = "UserDefinedType";

/// A type name begins with an ASCII letter and goes on with ASCII letters, digits and underscores.
bool IsAllowedTypeName(const QORUnicodeString& name) {
    const std::string& text = name.Utf8();
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isWordCharacter = [&](char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; };
    return !text.empty() && isLetter(text.front()) && std::ranges::all_of(text, isWordCharacter);
}

/// The position, from 1 in characters, of a backquote that keeps a name from being an attribute name; 0 when there
/// is none. A name may be quoted as a whole.
int BackquotePosition(const QORUnicodeString& name) {
    const std::string& text = name.Utf8();
    std::size_t begin = 0;
    std::size_t end = text.size();
    if (text.size() >= 2 && text.front() == '`' && text.back() == '`') ++begin, --end;
    const std::size_t found = text.find('`', begin);
    if (found == std::string::npos || found >= end) return 0;
    const auto isLeadingByte = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    return static_cast<int>(
               std::ranges::count_if(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(found), isLeadingByte)) +
           1;
}

/// A parameter's values have the parameter's own type; any other object is a feature.
QORIType_var TypeOf(const QORBaseUnknown_var& object) {
    if (const QORICkeParm_var parameter = object) return QORCkeTypeOf(parameter);
    return QORGlobalFunctions::GetTypeDictionary().FindType(QORTypeDictionary::kRootType);
}

/// The attributes of the type as they are collected, and the first reason not to make it.
struct Collection {
    QORList<QORAttributeInfos> attributes;
    QORUnicodeString refusal;

    bool Failed() const { return !refusal.IsEmpty(); }

    /// Typed after `object`, unless a type is given.
    void Add(const QORUnicodeString& name, const QORBaseUnknown_var& object, const QORMessage& quotesMessage,
             QORIType_var type = nullptr) {
        if (Failed()) return;
        if (const int position = BackquotePosition(name); position != 0) {
            refusal = quotesMessage(name, name.SubString(position - 1, 1));
            return;
        }
        attributes.Append({.name = name,
                           .NLSName = name,
                           .type = type ? std::move(type) : TypeOf(object),
                           .shown = true,
                           .readOnly = false,
                           .persistent = true,
                           .comment = {}});
    }
};

/// Keeps the name of a template's knowledge type, and makes that type in the knowledge layer.
class QORDynamicalTypeExt final : public QORExtension<QORIDynamicalType> {
public:
    QORResult SetTypeName(const QORUnicodeString& name) override { return Write(TypeNameKey(), name); }
    QORResult GetTypeName(QORUnicodeString& name) override { return Read(TypeNameKey(), name); }
    QORResult SetSuperTypeName(const QORUnicodeString& name) override { return Write(strDynamicalSuperTypeName, name); }
    QORResult GetSuperTypeName(QORUnicodeString& name) override { return Read(strDynamicalSuperTypeName, name); }

    QORResult CreateDynamicalType(const QORUnicodeString& name, const QORUnicodeString& superName,
                                  QORDynamicalTypeInputs inputs, QORUnicodeString& message) override;

private:
    /// A user feature keeps the name where its placements look for it.
    const QORUnicodeString& TypeNameKey() const {
        return QORMmiUdfServices::IsAUserFeature(Self()) ? strUdfType : strDynamicalTypeName;
    }

    QORResult Write(const QORUnicodeString& key, const QORUnicodeString& value) const {
        const QORSpecAttribute attribute =
            QORISpecAttrAccess_var(Self())->AddAttribute(QORISpecAttrKey::Single(key, QORAttrKind::Text));
        return OkOrFail(attribute && QORTry([&] { attribute.SetString(value); }));
    }

    QORResult Read(const QORUnicodeString& key, QORUnicodeString& value) const {
        if (const QORSpecAttribute attribute{Self(), key}; attribute) value = attribute.GetString();
        return QORResult::Ok;
    }

    void CollectInputs(const QORIUdfInstantiate_var& instantiate, QORDynamicalTypeInputs mode,
                       Collection& collection) const;
    void CollectMetaInputs(const QORIMetaInputs_var& metaInputs, Collection& collection) const;
    void CollectParameters(Collection& collection) const;
    void CollectOutputs(Collection& collection) const;
    static QORIType_var CreateOrUpdate(const QORUnicodeString& name, const QORIType_var& superType,
                                       QORList<QORAttributeInfos> attributes, QORUnicodeString& message);
};

QORResult QORDynamicalTypeExt::CreateDynamicalType(const QORUnicodeString& name, const QORUnicodeString& superName,
                                                   QORDynamicalTypeInputs inputs, QORUnicodeString& message) {
    if (name.IsEmpty() || superName.IsEmpty()) {
        message = msg::kTypeEmpty();
        return QORResult::Fail;
    }
    if (!IsAllowedTypeName(name)) {
        message = msg::kForbiddenName(name);
        return QORResult::Fail;
    }
    const QORTypeDictionary& types = QORGlobalFunctions::GetTypeDictionary();
    const QORIType_var superType = types.FindType(superName);
    if (!superType) {
        message = msg::kWrongSuperType(superName);
        return QORResult::Fail;
    }
    // An external view has no placement of its own, and so no type.
    const QORIUdfInstantiate_var instantiate = Self();
    if (!Self().Answers<QORIAlias>() || !instantiate) return QORResult::Ok;

    Collection collection;
    CollectInputs(instantiate, inputs, collection);
    CollectParameters(collection);
    CollectOutputs(collection);
    if (collection.Failed()) {
        message = collection.refusal;
        return QORResult::Fail;
    }
    const QORIType_var type = CreateOrUpdate(name, superType, std::move(collection.attributes), message);
    if (!type && !message.IsEmpty()) return QORResult::Fail;
    QORList<QORIType_var> declared;
    if (type) declared.Append(type);
    return types.DeclareUserTypes(name, declared, message);
}

/// Each role with the input that it names, as far as there are inputs.
void AddInputs(const QOROptionalObjects& inputs, const QOROptionalTexts& roles, Collection& collection) {
    if (!roles) return;
    for (int number = 1; number <= roles->Size(); ++number) {
        const QORBaseUnknown_var input = inputs && number <= inputs->Size() ? (*inputs)[number] : nullptr;
        collection.Add((*roles)[number], input, msg::kInputsQuotes);
    }
}

void QORDynamicalTypeExt::CollectInputs(const QORIUdfInstantiate_var& instantiate, QORDynamicalTypeInputs mode,
                                        Collection& collection) const {
    // A template that cannot group its inputs shows each of them, whichever way is asked.
    if (const QORIMetaInputs_var metaInputs = Self(); metaInputs && mode == QORDynamicalTypeInputs::MetaInputs) {
        CollectMetaInputs(metaInputs, collection);
        return;
    }
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    instantiate->GetOldInputs(inputs, roles);
    AddInputs(inputs, roles, collection);
}

/// Each meta-input that stands for inputs, typed as an element that may replace it must be, then each input that no
/// meta-input covers.
void QORDynamicalTypeExt::CollectMetaInputs(const QORIMetaInputs_var& metaInputs, Collection& collection) const {
    QOROptionalObjects grouped;
    QOROptionalTexts names;
    metaInputs->GetMetaInputs(grouped, names, /*all=*/false);
    for (int number = 1; grouped && number <= grouped->Size(); ++number) {
        const QORIMetaInput_var metaInput = (*grouped)[number];
        QORUnicodeString typeName;
        if (metaInput) metaInput->GetType(typeName);
        QORIType_var type;
        if (!typeName.IsEmpty()) type = QORGlobalFunctions::GetTypeDictionary().FindType(typeName);
        const QORUnicodeString name = names && number <= names->Size() ? (*names)[number] : QORUnicodeString{};
        collection.Add(name, (*grouped)[number], msg::kInputsQuotes, type);
    }
    QOROptionalObjects remaining;
    QOROptionalTexts roles;
    metaInputs->GetRemainingInputs(remaining, roles);
    AddInputs(remaining, roles, collection);
}

void QORDynamicalTypeExt::CollectParameters(Collection& collection) const {
    const QORIUdfFeature_var feature = Self();
    QOROptionalObjects parameters;
    if (feature) feature->GetParameters(parameters);
    if (!parameters) return;
    // The suffix of a document template's part numbers is no attribute of its instances.
    if (const QORICkeParm_var suffix = QORCke_GetParm(Self(), dtePartNumberSuffix))
        parameters->RemoveIf([&](const QORBaseUnknown_var& parameter) { return parameter == suffix; });
    for (const QORBaseUnknown_var& parameter : *parameters) {
        if (!parameter.Answers<QORICkeParm>()) continue;
        QORUnicodeString role;
        feature->GetParameterRole(parameter, role);
        collection.Add(role, parameter, msg::kParametersQuotes);
    }
}

void QORDynamicalTypeExt::CollectOutputs(Collection& collection) const {
    QOROptionalObjects outputs;
    QOROptionalTexts names;
    if (const QORITemplateOutputs_var template_ = Self()) template_->GetListOutputs(outputs, names);
    if (!outputs || !names) return;
    for (int number = 1; number <= std::min(outputs->Size(), names->Size()); ++number)
        collection.Add((*names)[number], (*outputs)[number], msg::kOutputsQuotes);
}

/// Answers the type that now has the attributes; null, with the reason in `message`, when it cannot be had.
QORIType_var QORDynamicalTypeExt::CreateOrUpdate(const QORUnicodeString& name, const QORIType_var& superType,
                                                 QORList<QORAttributeInfos> attributes, QORUnicodeString& message) {
    QORTypeDictionary& types = QORGlobalFunctions::GetTypeDictionary();
    if (QORIType_var existing = types.FindType(name)) {
        if (types.GetPackageOf(existing) != kUserDefinedPackage) {
            message = msg::kAlreadyExist();
            return nullptr;
        }
        types.UpdateType(name, kUserDefinedPackage, std::move(attributes));
        return existing;
    }
    QORIType_var created = types.CreateType(name, name, superType, std::move(attributes));
    if (created) {
        types.AddPackage(kUserDefinedPackage);
        types.AddTypeToPackage(created, kUserDefinedPackage, /*exclusive=*/true);
        types.RegisterType(created);
    }
    return created;
}

const auto registration = QORRegister<QORDynamicalTypeExt>("QORDynamicalTypeExt")
                              .On(kUdfFeature, kUserFeatureSpec, kExternalView, kDocTemplate)
                              .As<QORIDynamicalType>();

}  // namespace
