#include "mechanical/QORInputServices.h"

#include "Messages.h"
#include "document/QORDocument.h"
#include "feature/QORIAlias.h"
#include "knowledge/QORICkeRelation.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMfGraphServices.h"
#include "product/QORIProduct.h"

namespace {

using namespace QORMechanicalKeys;

/// The feature that a candidate is, or on which it was picked.
QORISpecObject_var FeatureBehind(const QORBaseUnknown_var& candidate) {
    const QORIBRepAccess_var cell = candidate;
    return cell ? cell->GetSupport() : QORISpecObject_var{candidate};
}

QORBody_var GeometryOf(const QORBaseUnknown_var& candidate) {
    const QORISpecObject_var feature = FeatureBehind(candidate);
    if (!feature->IsUpToDate() && !QORTry([&] { feature->Update(); })) return nullptr;
    const QORBody_var body = QORBodyOf(feature);
    const QORIBRepAccess_var cell = candidate;
    return body && cell ? body->Extract(cell->GetAddress()) : body;
}

/// What the modelling features ask of each of their inputs; an input of any other feature may be any geometry.
bool Suits(const QORSpecAttribute& attribute, const QORBody& body) {
    const QORUnicodeString& name = attribute.GetName();
    if (attribute.GetOwner().Answers<QORIMfBRep>()) return body.GetKind() == QORBodyKind::Solid;
    if (name == strStart || name == strEnd || name == strCentre || name == strOrigin)
        return body.GetKind() == QORBodyKind::Point;
    if (name == strProfile) return body.GetKind() == QORBodyKind::Profile;
    if (name == strSupport) return body.GetPlane().has_value();
    return name != strFirstAxis || body.GetDirection();
}

bool IsOutputOfRelation(const QORSpecAttribute& attribute) {
    return attribute.GetName() == strRelationOutput && attribute.GetOwner().Answers<QORICkeRelation>();
}

/// The dependency runs the other way here: the parameter will depend on the relation.
std::optional<QORUnicodeString> RefusalOfOutput(const QORISpecObject_var& relation, const QORICkeParm_var& parameter) {
    const auto driver = parameter->Relation();
    if (driver && driver != relation) return kDrivenAlready(parameter->Name());
    if (relation->DependsOn(parameter)) return kWouldCycle(relation->GetDisplayName(), parameter->Name());
    return std::nullopt;
}

bool IsOfTheRightKind(const QORSpecAttribute& attribute, const QORBaseUnknown_var& candidate) {
    const QORISpecObject_var owner = attribute.GetOwner();
    const QORICkeParm_var parameter = candidate;
    if (const QORICkeParm_var follower = owner)
        return parameter && parameter->Value().index() == follower->Value().index();
    if (owner.Answers<QORICkeRelation>()) return parameter && QORTry([&] { parameter->AsReal(); });
    if (!owner.Answers<QORIGeometricalElement>()) return true;
    const QORBody_var body = GeometryOf(candidate);
    return body && Suits(attribute, *body);
}

bool IsMadeOnTheFly(const QORISpecObject_var& feature) {
    return feature.Answers<QORIMfBRep>() || (feature.Answers<QORIMechanicalImportInternal>() &&
                                             (!feature->GetFather() || QORMfGraphServices::IsCreatedOnTheFly(feature)));
}

bool IsHeldByAnInput(const QORISpecObject_var& feature) {
    return std::ranges::any_of(feature->ListPointing(),
                               [](const auto& holder) { return holder.GetName() != strSelections; });
}

QORUnicodeString ReversalOf(const QORSpecAttribute& attribute) { return attribute.GetName() + "Reversed"; }

class QOREOrientationFlag final : public QORExtension<QORIOrientationFlag> {
public:
    bool IsReversed() const override { return reversed_; }
    void SetReversed(bool reversed) override {
        reversed_ = reversed;
        if (reversed) KeepWithImpl();
    }

private:
    bool reversed_ = false;
};

const auto registration =
    QORRegister<QOREOrientationFlag>("QOREOrientationFlag").On(kGeometricalElement).As<QORIOrientationFlag>();

}  // namespace

QORISpecObject_var QORSetInput(const QORSpecAttribute& attribute, const QORBaseUnknown_var& input, int position) {
    const QORISpecObject_var owner = attribute.GetOwner();
    const QORIContainer_var container = owner->GetFeatContainer();
    const bool replaces = (!attribute.IsList() || position != 0) && !attribute.GetFarLink(position);
    const QORISpecObject_var former = replaces ? attribute.GetSpecObject(position) : nullptr;

    QORISpecObject_var feature = input;
    const bool belongsToAnother = feature && feature->GetFather() && feature->GetFather() != owner;
    if (const QORIBRepAccess_var cell = input; cell && (!feature || belongsToAnother))
        feature = cell->Featurize(container);

    if (const QORICkeRelation_var relation = IsOutputOfRelation(attribute) ? owner : nullptr) {
        relation->Substitute(relation->GetOutput(), feature);
    } else {
        attribute.SetSpecObject(feature, position);
    }
    if (IsMadeOnTheFly(feature) && !feature->GetFather() && feature->GetFeatContainer() == container) {
        QORISpecAttrAccess_var(owner)
            ->AddAttribute(QORISpecAttrKey::ListOf(strSelections, QORAttrKind::Component, QORAttrQuality::In))
            .SetSpecObject(feature);
        if (QORIsInactive(owner)) QORIMechanicalProperties_var(feature)->InActivate();
    }
    if (IsMadeOnTheFly(former) && former->GetFeatContainer() == container && !IsHeldByAnInput(former)) former->Remove();
    return feature;
}

std::optional<QORUnicodeString> QORRefusalOfInput(const QORSpecAttribute& attribute,
                                                  const QORBaseUnknown_var& candidate) {
    const QORISpecObject_var feature = FeatureBehind(candidate);
    const QORISpecObject_var owner = attribute.GetOwner();
    if (!feature || !attribute) return kNothingPicked();
    if (IsOutputOfRelation(attribute) && IsOfTheRightKind(attribute, candidate))
        return RefusalOfOutput(owner, candidate);
    if (feature->DependsOn(owner)) return kWouldCycle(feature->GetDisplayName(), owner->GetDisplayName());
    if (!IsOfTheRightKind(attribute, candidate)) return kWrongInput(attribute.GetName(), feature->GetDisplayName());
    return std::nullopt;
}

bool QORIsInputReversed(const QORSpecAttribute& attribute) {
    return QORSpecAttribute{attribute.GetOwner(), ReversalOf(attribute)}.GetBoolean();
}

void QORSetInputReversed(const QORSpecAttribute& attribute, bool reversed) {
    if (reversed == QORIsInputReversed(attribute)) return;
    const auto key = QORISpecAttrKey::Single(ReversalOf(attribute), QORAttrKind::Boolean, QORAttrQuality::In);
    QORISpecAttrAccess_var(attribute.GetOwner())->AddAttribute(key).SetBoolean(reversed);
}

QORResult QORMmuPartAgent::IsSelectionValid(const QORPathElement& pick, const QORSpecAttribute& attribute,
                                            QORUnicodeString& message, const QORISpecObject_var& place) {
    const QORISpecObject_var feature = FeatureBehind(pick.GetLeaf());
    auto refusal = QORRefusalOfInput(attribute, pick.GetLeaf());
    if (!refusal && QORDocumentOf(feature) != QORDocumentOf(attribute.GetOwner())) {
        if (!pick.FindElement<QORIProduct>() || feature.Answers<QORICkeParm>())
            refusal = kOtherPart(feature->GetDisplayName());
    } else if (!refusal && place && !place.Answers<QORIBasicTool>() && QORComesAfter(feature, place)) {
        refusal = kComesLater(feature->GetDisplayName());
    }
    if (refusal) message = *refusal;
    return OkOrFail(!refusal);
}
