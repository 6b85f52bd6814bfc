/*
 * Keeps and finds the looks and attributes of single faces. What a user sets goes on a mark, a
 * feature made from the face and stored on the face's support; what a build has noted is read from
 * the scope stored on the holder. Readers walk the holders from the support back through earlier
 * solid features, and the first answer wins. Writers touch only the support, so a new value hides
 * an inherited one without changing it.
 */
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMmrApplicativeAttributes.h"
#include "view/QORIVisProperties.h"

namespace {

/// The selections in which a feature keeps what was set on its faces. They are no inputs of it.
const QORUnicodeString strMarkedFaces = "MarkedFaces";

/// The support of a face, and the solid features before that.
QORListValQORISpecObject_var HoldersOf(const QORIBRepAccess& face) {
    QORListValQORISpecObject_var holders{face.GetSupport()};
    // The support must stay first, since readers take the first answer they find. For a support
    // that is no solid feature it is the only holder.
    if (const QORIShapeFeatureBody_var solid = face.GetSupport()) holders.AppendAll(solid->ListPreviousShapeFeatures());
    return holders;
}

QORISpecObject_var MarkOn(const QORISpecObject_var& holder, const QORIBRepAccess& face) {
    for (const auto& mark :
         QORThoseAnswering<QORIBRepAccess>(QORSpecAttribute{holder, strMarkedFaces}.GetSpecObjects())) {
        // The picked face and the stored mark are different objects, so they are matched by cell
        // address.
        if (mark->GetAddress() == face.GetAddress()) return mark;
    }
    return nullptr;
}

QORISpecObject_var Mark(const QORIBRepAccess& face, const QORUnicodeString& purpose) {
    // Looks only on the support. A mark on an earlier feature is not reused, as changing it would
    // alter that feature too.
    QORISpecObject_var mark = MarkOn(face.GetSupport(), face);
    if (!mark) {
        mark = face.Featurize(face.GetSupport()->GetFeatContainer());
        QORISpecAttrAccess_var(face.GetSupport())
            ->AddAttribute(QORISpecAttrKey::ListOf(strMarkedFaces, QORAttrKind::Component))
            .SetSpecObject(mark);
    }
    // One mark can serve both looks and attributes, and gathers a property for each purpose.
    QORIProperty_var(mark)->AddProperty(purpose);
    return mark;
}

/// What the last build of `holder` has noted on a face.
std::map<QORBytes, QORBytes> DataOn(const QORISpecObject_var& holder, const QORIBRepAccess& face) {
    const QORBrpScope_var scope = holder ? QORBrpScope::StoredOn(holder) : nullptr;
    if (!scope) return {};
    for (const QORBrpObject& node : scope->Nodes()) {
        // Nodes without data are passed over, so a later node with the same address can still
        // answer.
        if (!node.data.empty() && node.name && face.GetAddress() == QORCellAddress{*node.name}) return node.data;
    }
    return {};
}

// The stream is taken by value, so reading does not move the caller's position. The fields have to
// be read in this order, even those that are not wanted.
std::optional<int> PropertyIn(QORBrpStream data, QORVisProperty property) {
    data.Read16();
    const std::uint32_t red = data.Read32();
    const std::uint32_t green = data.Read32();
    const std::uint32_t blue = data.Read32();
    const std::uint32_t opacity = data.Read32();
    // Red alone tells whether a colour is present; green and blue are not tested.
    if ((property == QORVisProperty::Colour ? red : opacity) == kNoVisProperty) return std::nullopt;
    // Colours are packed with red on top: 255, 128 and 0 give 16711680 + 32768 + 0 = 16744448.
    return static_cast<int>(property == QORVisProperty::Colour ? red << 16 | green << 8 | blue : opacity);
}

class QOREFaceLooks final : public QORExtension<QORIVisProperties> {
public:
    /// A face is shown and hidden with its feature.
    QORShowAttr GetShowAttr() const override { return QORIVisProperties_var(Face()->GetSupport())->GetShowAttr(); }
    void SetShowAttr(QORShowAttr show) override { QORIVisProperties_var(Face()->GetSupport())->SetShowAttr(show); }

    // On each holder the user's mark comes before the data of the build, and a nearer holder comes
    // before an earlier one. The tests ask whether a value is present, so black, which is 0, is
    // returned like any other colour.
    std::optional<int> GetOwnProperty(QORVisProperty property) const override {
        for (const auto& holder : HoldersOf(*Face())) {
            const QORIVisProperties_var mark = MarkOn(holder, *Face());
            if (const auto value = mark ? mark->GetOwnProperty(property) : std::nullopt) return value;
            const auto data = DataOn(holder, *Face());
            if (!data.contains(kVisPropertiesKey)) continue;
            if (const auto value = PropertyIn(QORBrpStream{data.at(kVisPropertiesKey)}, property)) return value;
        }
        return std::nullopt;
    }

    void SetPropertiesAtt(QORVisProperty property, int value) override {
        QORIVisProperties_var(Mark(*Face(), "FeatureForColor"))->SetPropertiesAtt(property, value);
    }

    /// The feature that made the face, or the user feature that hides that one from the face's support.
    QORBaseUnknown_var GetPropertyOwner(QORVisProperty property) const override {
        const auto dependencies = Face()->GetDependencies();
        // A face with a value of its own has no other owner for that property, so null is
        // returned.
        if (dependencies.IsEmpty() || GetOwnProperty(property)) return nullptr;
        // Climbing stops at a father that also holds the support. If F lies in U and the support
        // lies outside U, the owner is U; if the support is in U as well, it remains F.
        QORISpecObject_var owner = dependencies.Last();
        while (owner->GetFather().IsAKindOf(kGeometricalElement3D) &&
               !Face()->GetSupport()->IsUnder(owner->GetFather()))
            owner = owner->GetFather();
        return owner;
    }

private:
    QORIBRepAccess_var Face() const { return Self(); }
};

const auto registration = QORRegister<QOREFaceLooks>("QOREFaceLooks").On(kPickedCell).As<QORIVisProperties>();

}  // namespace

void QORMmrApplicativeAttributes::SetAttributeOnFace(const QORIBRepAccess_var& face, const QORUnicodeString& name,
                                                     const QORCkeValue& value) {
    const QORISpecObject_var mark = Mark(*face, "FeatureForAttributes");
    for (const auto& former : mark->ListComponents()) {
        // A former parameter of that name is removed first, so setting a name again replaces its
        // value.
        if (former->GetName() == name) former->Remove();
    }
    QORIParmPublisher_var(mark)->Append(QORICkeParmFactory_var(mark->GetFeatContainer())->CreateLiteral(name, value));
}

QORList<QORICkeParm_var> QORMmrApplicativeAttributes::GetAttributesOnFace(const QORIBRepAccess_var& face) {
    QORList<QORICkeParm_var> parameters;
    for (const auto& holder : HoldersOf(*face)) {
        for (const auto& parameter : QORPublished<QORICkeParm>(MarkOn(holder, *face), QORVisitDepth::DirectChildren)) {
            // A name already found on a nearer holder hides the same name further back.
            if (std::ranges::none_of(parameters,
                                     [&](const auto& nearer) { return nearer->Name() == parameter->Name(); }))
                parameters.Append(parameter);
        }
    }
    return parameters;
}

std::map<QORBytes, QORBytes> QORMmrApplicativeAttributes::GetCarriedAttributes(const QORIBRepAccess_var& face) {
    std::map<QORBytes, QORBytes> attributes;
    // Merging leaves keys that are already present untouched, so the nearest holder wins here too.
    // The looks are taken out afterwards, since GetOwnProperty reports them.
    for (const auto& holder : HoldersOf(*face)) attributes.merge(DataOn(holder, *face));
    attributes.erase(kVisPropertiesKey);
    return attributes;
}

std::optional<QORUnicodeString> QORMmrApplicativeAttributes::GetAttributeText(const QORIBRepAccess_var& face,
                                                                              const QORUnicodeString& name) {
    // A parameter set by the user takes precedence over a carried attribute of the same name.
    for (const auto& parameter : GetAttributesOnFace(face)) {
        if (parameter->Name() == name) return parameter->AsString();
    }
    const auto carried = GetCarriedAttributes(face);
    const auto found = carried.find(QORAttributeKeyOf(name));
    if (found == carried.end()) return std::nullopt;
    QORBrpStream data{found->second};
    // The value is the second text in the data; two 16-bit numbers and a first text have to be
    // read past to reach it.
    data.Read16();
    data.Read16();
    data.ReadText();
    return data.ReadText();
}

QORMmrBRepAttributeServices::Needs QORMmrBRepAttributeServices::IsSynchronizationNecessary(const QORBrpScope& scope) {
    Needs needs;
    for (const auto& feature : QORISpecScan_var(scope.GetFeature())->Scan()) {
        if (!feature.IsAKindOf(kGeometricalElement)) continue;
        const QORIVisProperties_var looks = feature;
        // Flags are gathered over the whole scan, as looks and attributes may come from different
        // features. A colour of 0 still counts, because only its presence is tested.
        needs.looks |= looks->GetOwnProperty(QORVisProperty::Colour) || looks->GetOwnProperty(QORVisProperty::Opacity);
        needs.attributes |= QORIProperty_var(feature)->HasProperty("FeatureForAttributes");
    }
    return needs;
}
