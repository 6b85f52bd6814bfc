#include "knowledge/QORIType.h"

#include "runtime/QORDictionary.h"

namespace {

constexpr std::string_view kType = "QORCkeType";

class Type final : public QORBaseUnknown, public QORIType, public QORIAttributesDescription {
public:
    Type(QORUnicodeString name, QORIType_var superType, QORList<QORAttributeInfos> attributes)
        : QORBaseUnknown{QORLateType::Named(kType)},
          name_{std::move(name)},
          superType_{std::move(superType)},
          attributes_{std::move(attributes)} {}

    const QORUnicodeString& Name() const override { return name_; }
    QORIType_var SuperType() const override { return superType_; }

    std::optional<QORAttributeInfos> FindAttribute(const QORUnicodeString& name) const override {
        for (const QORAttributeInfos& attribute : attributes_) {
            if (attribute.name == name) return attribute;
        }
        return superType_ ? QORIAttributesDescription_var(superType_)->FindAttribute(name) : std::nullopt;
    }

private:
    QORUnicodeString name_;
    QORIType_var superType_;
    QORList<QORAttributeInfos> attributes_;
};

const auto registration =
    QORRegisterImplementation<Type>("QORCkeType").On(kType).As<QORIType, QORIAttributesDescription>();

}  // namespace

QORTypeDictionary::QORTypeDictionary() { AddType(kRootType, nullptr); }

QORIType_var QORTypeDictionary::FindType(const QORUnicodeString& name) const {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second;
}

QORIType_var QORTypeDictionary::AddType(const QORUnicodeString& name, const QORIType_var& superType,
                                        QORList<QORAttributeInfos> attributes) {
    return types_[name] = QORMake<Type>(name, superType, std::move(attributes));
}

QORResult QORTypeDictionary::LoadLibrary(std::string_view name) {
    if (name != "QORMmPqxkitFunctions") return QORResult::Fail;
    if (!FindType("UserFeature")) AddType("UserFeature", FindType(kRootType));
    return QORResult::Ok;
}

QORTypeDictionary& QORGlobalFunctions::GetTypeDictionary() {
    static QORTypeDictionary dictionary;
    return dictionary;
}
