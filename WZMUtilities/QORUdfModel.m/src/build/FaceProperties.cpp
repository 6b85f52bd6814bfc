/*
 * Walks the nodes of the feature's own scope, decodes each named face on the main result, and
 * writes what it finds there back on the node as keyed byte streams. Colour and opacity share one
 * stream, while each parameter gets a stream under a key made from its name. The feature must
 * already have its new scope when this runs, since the nodes are taken from it.
 */
#include "build/FaceProperties.h"

#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORMmrApplicativeAttributes.h"
#include "view/QORIVisProperties.h"

namespace {

// Written first in both kinds of stream; raise it when the layout of either changes, so that a
// reader can tell them apart.
constexpr std::uint16_t kDataVersion = 1;

/// A property of a face, unless it only has it from the user feature: that must stay free to change.
std::optional<int> FindInheritedVisProperties(const QORIVisProperties_var& face, QORVisProperty property,
                                              const QORISpecObject_var& feature) {
    // The walk climbs from the face through the successive owners of the property. Meeting the
    // feature at any level gives no value, as a copy noted on the face would hide later changes
    // made on the feature.
    for (QORIVisProperties_var owner = face; owner; owner = owner->GetPropertyOwner(property)) {
        if (owner == feature) return std::nullopt;
    }
    return face->GetPropertiesAtt(property);
}

void Put(QORBrpObject& node, const QORBytes& key, const QORBrpStream& data) {
    // When the node does not take the data, the entry under that key is removed and the write is
    // tried once more, so that new data replaces old.
    if (node.PutData(key, data.GetBytes())) return;
    node.RemoveData(key);
    node.PutData(key, data.GetBytes());
}

QORBrpStream StreamVisProperties(std::optional<int> colour, std::optional<int> opacity) {
    QORBrpStream data;
    data.Write16(kDataVersion);
    // Splits the colour into three values, highest byte first, each written as 32 bits: 0xFF8040
    // gives 255, 128 and 64. Without a colour the marker is written three times, so the stream
    // keeps its length and the opacity its place.
    for (const int shift : {16, 8, 0})
        data.Write32(colour ? static_cast<std::uint32_t>(*colour) >> shift & 0xFF : kNoVisProperty);
    return data.Write32(opacity ? static_cast<std::uint32_t>(*opacity) : kNoVisProperty);
}

QORBrpStream StreamParameter(const QORICkeParm_var& parameter) {
    const QORCkeValue value = parameter->Value();
    // These numbers go into the stored stream, so existing ones must keep their meaning. The value
    // itself is written as text, and the kind tells which type that text stands for; 0 covers
    // every other type.
    const std::uint16_t kind = std::holds_alternative<double>(value)             ? 1
                               : std::holds_alternative<int>(value)              ? 2
                               : std::holds_alternative<QORUnicodeString>(value) ? 3
                                                                                 : 0;
    return QORBrpStream{}
        .Write16(kDataVersion)
        .Write16(kind)
        .WriteText(parameter->Name())
        .WriteText(parameter->AsString());
}

}  // namespace

void TransferFaceProperties(const QORISpecObject_var& feature, const QORISpecObject_var& mainResult) {
    const QORBrpScope_var scope = QORIGeometricalElement_var(feature)->GetScope();
    const auto needs =
        scope ? QORMmrBRepAttributeServices::IsSynchronizationNecessary(*scope) : QORMmrBRepAttributeServices::Needs{};
    if (!needs.looks && !needs.attributes) return;

    for (QORBrpObject& node : scope->Nodes()) {
        // The name is dereferenced just below to find the face on the main result, so nodes
        // without one have to be skipped here.
        if (!node.reportType || node.parents.size() != 1 || !node.name) continue;
        const QORIBRepAccess_var face = QORBRepDecode(mainResult, {*node.name});
        const auto colour = FindInheritedVisProperties(face, QORVisProperty::Colour, feature);
        const auto opacity = FindInheritedVisProperties(face, QORVisProperty::Opacity, feature);
        // One of the two is enough to write the stream; the other then goes in as kNoVisProperty.
        if (colour || opacity) Put(node, kVisPropertiesKey, StreamVisProperties(colour, opacity));
        if (!needs.attributes) continue;
        for (const auto& [key, data] : QORMmrApplicativeAttributes::GetCarriedAttributes(face)) node.PutData(key, data);
        for (const auto& parameter : QORMmrApplicativeAttributes::GetAttributesOnFace(face))
            Put(node, QORAttributeKeyOf(parameter->Name()), StreamParameter(parameter));
    }
}
