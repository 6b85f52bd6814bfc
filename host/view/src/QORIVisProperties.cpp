/*
 * Stores visibility, colour and opacity in attributes of the feature and looks up unset values
 * through its owners. Colour and opacity are inherited from the father until the feature has a
 * value of its own, whereas visibility is read from the feature alone.
 */
#include "view/QORIVisProperties.h"

#include "feature/QORISpecObject.h"
#include "runtime/QORDictionary.h"

namespace {

const QORUnicodeString strHidden = "VisHidden";

const char* AttributeOf(QORVisProperty property) {
    return property == QORVisProperty::Colour ? "VisColour" : "VisOpacity";
}

const auto registration = QORRegister<QOREVisProperties>("QOREVisProperties").On(kSpecObject).As<QORIVisProperties>();

}  // namespace

QORShowAttr QOREVisProperties::GetShowAttr() const {
    return QORSpecAttribute{Self(), strHidden}.GetBoolean() ? QORShowAttr::Hidden : QORShowAttr::Shown;
}

void QOREVisProperties::SetShowAttr(QORShowAttr show) {
    // An unchanged state is not written, so asking for it adds no attribute.
    if (show == GetShowAttr()) return;
    QORISpecAttrAccess_var(Self())
        ->AddAttribute(QORISpecAttrKey::Single(strHidden, QORAttrKind::Boolean))
        .SetBoolean(show == QORShowAttr::Hidden);
}

std::optional<int> QOREVisProperties::GetOwnProperty(QORVisProperty property) const {
    const QORSpecAttribute stored{Self(), AttributeOf(property)};
    return stored.TestAttributeValue() ? std::optional{stored.GetInteger()} : std::nullopt;
}

void QOREVisProperties::SetPropertiesAtt(QORVisProperty property, int value) {
    QORISpecAttrAccess_var(Self())
        ->AddAttribute(QORISpecAttrKey::Single(AttributeOf(property), QORAttrKind::Integer))
        .SetInteger(value);
}

QORBaseUnknown_var QOREVisProperties::GetPropertyOwner(QORVisProperty property) const {
    // A feature with its own value names no owner; otherwise the father is asked, and a null
    // father ends the search.
    return GetOwnProperty(property) ? nullptr : QORISpecObject_var(Self())->GetFather();
}

void CopyGraphicProperties(const QORBaseUnknown_var& source, const QORBaseUnknown_var& target) {
    const QORIVisProperties_var from = source;
    const QORIVisProperties_var to = target;
    if (!from || !to) return;
    to->SetShowAttr(from->GetShowAttr());
    for (const QORVisProperty property : {QORVisProperty::Colour, QORVisProperty::Opacity}) {
        // Only the source's own values are copied, not inherited ones. A value that the source
        // lacks leaves the target's as it is.
        if (const auto value = from->GetOwnProperty(property)) to->SetPropertiesAtt(property, *value);
    }
}

std::optional<int> QORIVisProperties::GetPropertiesAtt(QORVisProperty property) const {
    // Tests for presence, not for the value: an own opacity of 0 is returned and does not fall
    // through to the owner.
    if (const auto own = GetOwnProperty(property)) return own;
    const QORIVisProperties_var owner = GetPropertyOwner(property);
    return owner ? owner->GetPropertiesAtt(property) : std::nullopt;
}
