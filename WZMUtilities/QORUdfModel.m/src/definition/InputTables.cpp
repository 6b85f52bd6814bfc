#include "definition/InputTables.h"

#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "mechanical/QORMfGraphServices.h"
#include "templates/QORUdfServices.h"

QORUnicodeString InputRoleTableEntry(const InputPlace& place, const QORBaseUnknown_var& input) {
    return place.attribute + "-" + QORUnicodeString::FromNumber(place.position) + "#" +
           (input ? QORUdfServicesSpec::GetDiezele(input) : "");
}

std::vector<InputPlace> QORUdfReadInputRoleTable(QORTag tag, const QORSpecAttribute& table) {
    const std::string wanted = std::to_string(tag);
    std::vector<InputPlace> places;
    for (const QORUnicodeString& text : table.GetStrings()) {
        const std::string_view entry = text.Utf8();
        const std::size_t hash = entry.find('#'), dash = entry.find('-');
        if (hash == 0 || hash == std::string_view::npos || dash == std::string_view::npos) continue;
        // Entries of copy-template instances have a second '#' behind the tag.
        const std::string_view rest = entry.substr(hash + 1);
        if (rest.substr(0, rest.find('#')) != wanted) continue;
        const std::int64_t position = QORUnicodeString{std::string{entry.substr(dash + 1)}}.LeadingNumber();
        places.push_back(
            {std::string{entry.substr(0, dash)}, std::in_range<int>(position) ? static_cast<int>(position) : -1});
    }
    return places;
}

QORTag TagIn(const QORUnicodeString& text) {
    const std::int64_t number = text.LeadingNumber();
    return std::in_range<QORTag>(number) ? static_cast<QORTag>(number) : 0;
}

QORSpecAttribute OrderedInputsOf(const QORBaseUnknown_var& reference) {
    return QORISpecAttrAccess_var(reference)->AddAttribute(
        QORISpecAttrKey::ListOf(strUdfOrderedInputs, QORAttrKind::Text));
}

void SeedOrderedInputs(const QORBaseUnknown_var& reference, const QORListValQORBaseUnknown_var& inputs) {
    const QORSpecAttribute order = OrderedInputsOf(reference);
    if (order.TestAttributeValue()) return;
    for (const auto& input : inputs) order.SetString(QORUdfServicesSpec::GetDiezele(input));
}

QORISpecObject_var WithoutGhost(const QORISpecObject_var& feature) {
    if (!QORMmrGhostFeatureServices::IsAGhostFeature(feature)) return feature;
    const auto pointed = QORMmrGhostFeatureServices::GetGhostFeaturePointedObject(feature);
    return pointed ? pointed : feature;
}

QORISpecObject_var WithoutSlave(const QORISpecObject_var& feature) {
    const QORISlaveGeometry_var geometry = feature;
    return geometry && geometry->IsSlave() ? QORMecModServices::GetVisibleFeature(feature) : feature;
}
