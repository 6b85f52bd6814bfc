/*
 * Holds the knowledge types by name, each with its attributes and an optional super type, and
 * records to which package a type belongs. CreateType only makes a type; RegisterType enters it in
 * the dictionary and AddTypeToPackage gives it a package, while AddType does all of this at once
 * for the standard package. DeclareUserTypes then checks the registered types. Types are shared
 * through handles, so UpdateType changes them for everyone who holds one.
 */
#include "knowledge/QORIType.h"

#include <set>

#include "Literals.h"
#include "runtime/QORDictionary.h"

namespace {

class Type final : public QORBaseUnknown, public QORIType, public QORIAttributesDescription {
public:
    Type(QORUnicodeString name, QORIType_var superType, QORList<QORAttributeInfos> attributes)
        : QORBaseUnknown{QORLateType::Named(kKnowledgeType)},
          name_{std::move(name)},
          superType_{std::move(superType)},
          attributes_{std::move(attributes)} {}

    const QORUnicodeString& Name() const override { return name_; }
    QORIType_var SuperType() const override { return superType_; }

    std::optional<QORAttributeInfos> FindAttribute(const QORUnicodeString& name) const override {
        for (const QORAttributeInfos& attribute : attributes_) {
            if (attribute.name == name) return attribute;
        }
        // The type's own attributes were searched first, so they take precedence. The call then
        // climbs the chain one super type at a time.
        return superType_ ? QORIAttributesDescription_var(superType_)->FindAttribute(name) : std::nullopt;
    }

    // Replaces the whole list; attributes that are not in the new one are gone.
    void SetAttributes(QORList<QORAttributeInfos> attributes) { attributes_ = std::move(attributes); }

    /// The first name that the type has twice among its attributes and those of its super types; empty when none.
    QORUnicodeString FindRepeatedAttribute() const {
        std::set<QORUnicodeString> seen;
        for (const Type* type = this; type;
             type = type->superType_ ? dynamic_cast<const Type*>(&*type->superType_) : nullptr) {
            for (const QORAttributeInfos& attribute : type->attributes_) {
                // The insertion fails for a name already seen at this level or a lower one. If a
                // type has y and x and its super type has x, the walk sees y, x, x and returns x.
                if (!seen.insert(attribute.name).second) return attribute.name;
            }
        }
        return {};
    }

private:
    QORUnicodeString name_;
    QORIType_var superType_;
    QORList<QORAttributeInfos> attributes_;
};

const auto registration =
    QORRegisterImplementation<Type>("QORCkeType").On(kKnowledgeType).As<QORIType, QORIAttributesDescription>();

}  // namespace

QORTypeDictionary::QORTypeDictionary() {
    AddPackage(kStandardPackage);
    AddType(kRootType, nullptr);
    // The literal types have no super type, so climbing from them does not reach the root type.
    for (const char* literal : {kReal, kInteger, kBoolean, kString}) AddType(literal, nullptr);
}

QORIType_var QORTypeDictionary::FindType(const QORUnicodeString& name) const {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second;
}

QORIType_var QORTypeDictionary::AddType(const QORUnicodeString& name, const QORIType_var& superType,
                                        QORList<QORAttributeInfos> attributes) {
    // Puts the type in the standard package and replaces an entry of the same name. Handles to the
    // replaced type stay valid but are no longer what FindType returns.
    packageOfType_[name] = kStandardPackage;
    return types_[name] = QORMake<Type>(name, superType, std::move(attributes));
}

QORIType_var QORTypeDictionary::CreateType(const QORUnicodeString& name, const QORUnicodeString& /*NLSName*/,
                                           const QORIType_var& superType, QORList<QORAttributeInfos> attributes) {
    // A created type must have a super type; only AddType makes types without one.
    if (name.IsEmpty() || !superType) return nullptr;
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it
    return QORMake<Type>(name, superType, std::move(attributes));
}

void QORTypeDictionary::AddPackage(const QORUnicodeString& package) {
    if (!packages_.Contains(package)) packages_.Append(package);
}

QORResult QORTypeDictionary::AddTypeToPackage(const QORIType_var& type, const QORUnicodeString& package,
                                              bool /*exclusive*/) {
    // A type lies in one package at most, so joining one always leaves the other.
    if (!type || !packages_.Contains(package)) return QORResult::Fail;
    // Kept by name and not by type, so the type need not be registered yet.
    packageOfType_[type->Name()] = package;
    return QORResult::Ok;
}

void QORTypeDictionary::RegisterType(const QORIType_var& type) {
    // Takes the place of a type of the same name. The package is not touched, so a new name has
    // none until AddTypeToPackage is called.
    if (type) types_[type->Name()] = type;
}

QORUnicodeString QORTypeDictionary::GetPackageOf(const QORIType_var& type) const {
    // A null type is sent to the end of the map, so it gets the same empty answer as a type
    // without a package.
    const auto found = type ? packageOfType_.find(type->Name()) : packageOfType_.end();
    return found == packageOfType_.end() ? QORUnicodeString{} : found->second;
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes a type of the dictionary
QORResult QORTypeDictionary::UpdateType(const QORUnicodeString& name, const QORUnicodeString& package,
                                        QORList<QORAttributeInfos> attributes) {
    const QORIType_var type = FindType(name);
    // The caller must name the package in which the type lies, so a type of the same name in
    // another package is not changed by mistake.
    if (!type || GetPackageOf(type) != package) return QORResult::Fail;
    QORHandle<Type> { type } -> SetAttributes(std::move(attributes));
    return QORResult::Ok;
}

QORResult QORTypeDictionary::DeclareUserTypes(const QORUnicodeString& /*name*/, const QORList<QORIType_var>& types,
                                              QORUnicodeString& message) const {
    for (const QORIType_var& type : types) {
        // It is not enough that the name is known: the dictionary must give back this very type.
        // One that was created but not registered, or replaced since, is refused.
        if (!type || FindType(type->Name()) != type) {
            message = kTypeNotRegistered(type ? type->Name() : QORUnicodeString{});
            return QORResult::Fail;
        }
        // Checked here because neither creating nor updating a type compares its attributes with
        // those of its super types. The first failure ends the check, and its message is the one
        // returned.
        if (const QORUnicodeString repeated = QORHandle<Type> { type } -> FindRepeatedAttribute();
            !repeated.IsEmpty()) {
            message = kAttributeRepeated(type->Name(), repeated);
            return QORResult::Fail;
        }
    }
    return QORResult::Ok;
}

QORResult QORTypeDictionary::LoadLibrary(std::string_view name) {
    if (name != "QORMmPqxkitFunctions") return QORResult::Fail;
    // Loading twice must not replace the type, or the types already derived from it would keep a
    // super type that the dictionary no longer returns.
    if (!FindType("UserFeature")) AddType("UserFeature", FindType(kRootType));
    return QORResult::Ok;
}

QORTypeDictionary& QORGlobalFunctions::GetTypeDictionary() {
    // Built at the first call, so code that runs during static initialization can use it too.
    static QORTypeDictionary dictionary;
    return dictionary;
}

QORIType_var QORCkeTypeOf(const QORICkeParm_var& parameter) {
    // Indexed by the alternative that the value holds, so the order must follow that of
    // QORCkeValue: index 0 gives kReal. The assertion below checks only the number of entries, not
    // their order.
    static constexpr const char* kTypeOfAlternative[] = {QORTypeDictionary::kReal, QORTypeDictionary::kInteger,
                                                         QORTypeDictionary::kBoolean, QORTypeDictionary::kString};
    static_assert(std::variant_size_v<QORCkeValue> == std::size(kTypeOfAlternative));
    return QORGlobalFunctions::GetTypeDictionary().FindType(kTypeOfAlternative[parameter->Value().index()]);
}
