#include "view/QORIVisProperties.h"

#include "feature/QORISpecObject.h"
#include "runtime/QORDictionary.h"

namespace {

const QORUnicodeString strHidden = "VisHidden";

const char* AttributeOf(QORVisProperty property) {
    return property == QORVisProperty::Colour ? "VisColour" : "VisOpacity";
}

class QOREVisProperties final : public QORExtension<QORIVisProperties> {
public:
    QORShowAttr GetShowAttr() const override {
        return QORSpecAttribute{Self(), strHidden}.GetBoolean() ? QORShowAttr::Hidden : QORShowAttr::Shown;
    }

    void SetShowAttr(QORShowAttr show) override {
        if (show == GetShowAttr()) return;
        QORISpecAttrAccess_var(Self())
            ->AddAttribute(QORISpecAttrKey::Single(strHidden, QORAttrKind::Boolean))
            .SetBoolean(show == QORShowAttr::Hidden);
    }

    std::optional<int> GetOwnProperty(QORVisProperty property) const override {
        const QORSpecAttribute stored{Self(), AttributeOf(property)};
        return stored.TestAttributeValue() ? std::optional{stored.GetInteger()} : std::nullopt;
    }

    void SetPropertiesAtt(QORVisProperty property, int value) override {
        QORISpecAttrAccess_var(Self())
            ->AddAttribute(QORISpecAttrKey::Single(AttributeOf(property), QORAttrKind::Integer))
            .SetInteger(value);
    }

    QORBaseUnknown_var GetPropertyOwner(QORVisProperty property) const override {
        return GetOwnProperty(property) ? nullptr : QORISpecObject_var(Self())->GetFather();
    }
};

const auto registration = QORRegister<QOREVisProperties>("QOREVisProperties").On(kSpecObject).As<QORIVisProperties>();

}  // namespace

void CopyGraphicProperties(const QORBaseUnknown_var& source, const QORBaseUnknown_var& target) {
    const QORIVisProperties_var from = source, to = target;
    if (!from || !to) return;
    to->SetShowAttr(from->GetShowAttr());
    for (const QORVisProperty property : {QORVisProperty::Colour, QORVisProperty::Opacity}) {
        if (const auto value = from->GetOwnProperty(property)) to->SetPropertiesAtt(property, *value);
    }
}

std::optional<int> QORIVisProperties::GetPropertiesAtt(QORVisProperty property) const {
    if (const auto own = GetOwnProperty(property)) return own;
    const QORIVisProperties_var owner = GetPropertyOwner(property);
    return owner ? owner->GetPropertiesAtt(property) : std::nullopt;
}
