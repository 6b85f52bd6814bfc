/*
 * Writes and reads the text tables that tie the inputs of a user feature to the attributes that
 * hold them. Building declares one attribute on the holder for each inner attribute, makes it
 * designate the inner one, and adds an entry for each recorded position. The list of declared
 * inputs is shared by successive calls, which gives an input used in several places a single
 * number. Reading turns the entries back into places and tags, with tag 0 standing for none.
 */
#include "definition/InputTables.h"

#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "mechanical/QORMfGraphServices.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfServicesReplace.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"

namespace {

QORUnicodeString FreeInputAttributeName(const QORISpecObject_var& holder) {
    // The newer kind declares each input as a user input of its own.
    if (holder.IsAKindOf(kUserFeatureSpec)) return QORUserServicesInputs::GetNextUserInputName(holder);
    // The lowest free number is taken: with 1 and 3 in use, the next name ends in 2.
    for (int number = 1;; ++number) {
        QORUnicodeString name = strUdfInputSpec + QORUnicodeString::FromNumber(number);
        if (!QORSpecAttribute{holder, name}) return name;
    }
}

}  // namespace

// Attribute A at position 2 with an input of tag 13 gives "A-2#13". Without an input the text is
// "A-2#", which is read back as tag 0.
QORUnicodeString InputRoleTableEntry(const InputPlace& place, const QORBaseUnknown_var& input) {
    return place.attribute + "-" + QORUnicodeString::FromNumber(place.position) + "#" +
           (input ? QORUdfServicesSpec::GetDiezele(input) : "");
}

std::vector<InputEntry> ReadInputRoleTable(const QORSpecAttribute& table) {
    std::vector<InputEntry> entries;
    for (const QORUnicodeString& text : table.GetStrings()) {
        const std::string& entry = text.Utf8();
        const std::size_t hash = entry.find('#');
        const std::size_t dash = entry.find('-');
        // An entry without an attribute name, a dash or a hash sign is dropped, so the result can
        // be shorter than the table.
        if (hash == 0 || hash == std::string::npos || dash == std::string::npos) continue;
        const std::int64_t position = QORUnicodeString{entry.substr(dash + 1)}.LeadingNumber();
        // The tag runs to a further "#", and is compared as a whole text: "013" and "13x" are not tag 13.
        const std::string tagText = entry.substr(hash + 1, entry.find('#', hash + 1) - hash - 1);
        const QORTag tag = TagIn(tagText);
        // A position too large for an int becomes -1, and the entry is kept.
        entries.push_back({{entry.substr(0, dash), std::in_range<int>(position) ? static_cast<int>(position) : -1},
                           QORUnicodeString::FromNumber(tag).Utf8() == tagText ? tag : 0});
    }
    return entries;
}

std::vector<InputPlace> QORUdfReadInputRoleTable(QORTag tag, const QORSpecAttribute& table) {
    std::vector<InputPlace> places;
    for (InputEntry& entry : ReadInputRoleTable(table)) {
        // Tag 0 marks an entry without a usable input, so asking for it must match nothing.
        if (tag != 0 && entry.tag == tag) places.push_back(std::move(entry.place));
    }
    return places;
}

void BuildInputRoleTable(const QORISpecObject_var& holder, const QORSpecAttribute& attribute,
                         const QORListValQORBaseUnknown_var& inputs, QORListValQORBaseUnknown_var& declared) {
    // A linked copy is never built, and its entries have always had a second number behind the tag.
    const bool isLinkedCopy = holder.IsAKindOf(kUdfTemplateInstance);
    const QORUnicodeString name = FreeInputAttributeName(holder);
    QORISpecAttrAccess_var(holder)
        ->AddAttribute({name, QORAttrKind::Connection, attribute.IsList(),
                        isLinkedCopy ? QORAttrQuality::Neutral : QORAttrQuality::In})
        .Designate(attribute);

    for (const int position : attribute.Positions()) {
        QORBaseUnknown_var input = WithoutGhost(attribute.GetSpecObject(position));
        const auto isIdentical = [&](const auto& other) {
            return QORUdfServicesReplace::AreIdenticalFeature(other, input);
        };
        // In a list, only positions that hold one of the given inputs are recorded. An attribute
        // that is not a list is recorded even when empty, with an entry that has no tag.
        if (attribute.IsList() && std::ranges::none_of(inputs, isIdentical)) continue;
        if (isLinkedCopy) input = WithoutSlave(input);
        for (const auto& earlier : declared) {
            // An input identical to an earlier one is replaced by it, so both entries carry the
            // same tag and the input is declared once.
            if (isIdentical(earlier)) input = earlier;
        }
        QORSpecAttribute{holder, strUdfInputsRoleTable}.SetString(InputRoleTableEntry({name, position}, input) +
                                                                  (isLinkedCopy && input ? "#0" : ""));
        if (input && !declared.Contains(input)) declared.Append(input);
    }
}

QORTag TagIn(const QORUnicodeString& text) {
    // A number that does not fit the tag type gives 0 instead of being cut down to some other
    // feature's tag.
    const std::int64_t number = text.LeadingNumber();
    return std::in_range<QORTag>(number) ? static_cast<QORTag>(number) : 0;
}

QORSpecAttribute OrderedInputsOf(const QORBaseUnknown_var& reference) {
    // This goes through AddAttribute, so even a caller that only wants to read can leave the
    // attribute declared on the reference.
    return QORISpecAttrAccess_var(reference)->AddAttribute(
        QORISpecAttrKey::ListOf(strUdfOrderedInputs, QORAttrKind::Text));
}

void SeedOrderedInputs(const QORBaseUnknown_var& reference, const QORListValQORBaseUnknown_var& inputs) {
    const QORSpecAttribute order = OrderedInputsOf(reference);
    // An order that already has a value is kept, even if the inputs have changed since.
    if (order.TestAttributeValue()) return;
    for (const auto& input : inputs) order.SetString(QORUdfServicesSpec::GetDiezele(input));
}

QORISpecObject_var WithoutGhost(const QORISpecObject_var& feature) {
    if (!QORMmrGhostFeatureServices::IsAGhostFeature(feature)) return feature;
    const auto pointed = QORMmrGhostFeatureServices::GetGhostFeaturePointedObject(feature);
    // A ghost that points to nothing is returned itself, so callers can still test whether the
    // result is a ghost.
    return pointed ? pointed : feature;
}

QORISpecObject_var WithoutSlave(const QORISpecObject_var& feature) {
    const QORISlaveGeometry_var geometry = feature;
    // A feature without slave geometry comes back unchanged.
    return geometry && geometry->IsSlave() ? QORMecModServices::GetVisibleFeature(feature) : feature;
}
