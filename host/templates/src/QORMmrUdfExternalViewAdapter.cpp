/*
 * Answers, for one feature, what has to be known when a template is built around it: which
 * features come along, which of their attributes lead outside, and whether it may serve as
 * component or output. Gathering is spread over several calls that append to one shared result,
 * and the call flagged as last removes duplicates and sorts out sub-elements. Links to the outside
 * are judged against that final list, by asking the components for their input attributes.
 */
#include "Messages.h"
#include "feature/QORIAlias.h"
#include "knowledge/QORICkeRelation.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMfGraphServices.h"
#include "templates/QORIUdfExternalView.h"
#include "templates/QORUdfTypes.h"

namespace {

using FeatureSet = std::unordered_set<QORBaseUnknown_var>;

// A selection whose support was gathered stays a component, while one on a support left outside is
// a sub-element. An import counts as a sub-element only if it was created on the fly and its
// father was gathered.
bool IsSubElement(const QORISpecObject_var& feature, const FeatureSet& selected) {
    if (const QORIMfBRep_var selection = feature)
        return selection->GetSupport() && !selected.contains(selection->GetSupport());
    return feature.Answers<QORIMechanicalImportInternal>() && QORMfGraphServices::IsCreatedOnTheFly(feature) &&
           selected.contains(feature->GetFather());
}

}  // namespace

void QORMmrUdfExternalViewAdapter::GetDuplicateComponents(QORUdfDuplicateComponents& found, bool isLast) {
    found.components.AppendAll(QORISpecObject_var(Self())->ListTree());
    if (!isLast) return;
    // Trees can overlap, as when a feature is gathered for itself and again below its father.
    found.components.RemoveDuplicates();
    // The set is filled before the removal starts, so the verdict on a feature does not depend on
    // which others have already been taken out.
    const FeatureSet selected{found.components.begin(), found.components.end()};
    found.components.RemoveIf([&](const QORISpecObject_var& feature) {
        if (!IsSubElement(feature, selected)) return false;
        found.subElements.Append(feature);
        return true;
    });
}

void QORMmrUdfExternalViewAdapter::GetDuplicateComponentsAndExtParent(const QORListValQORISpecObject_var& selection,
                                                                      QORUdfDuplicateComponents& found, bool isLast,
                                                                      std::optional<QORSpecAttributes>& attributes) {
    GetDuplicateComponents(found, isLast);
    // The first selected feature answers for the whole list, once the sub-elements have left it;
    // links to those therefore count as leading outside. On earlier calls, or if that feature
    // lacks the interface, the attributes stay as they were passed in.
    if (const QORIUdfExternalView_var first = isLast ? selection[1] : nullptr)
        attributes = first->GetExternalParentsAttributes(found.components);
}

void QORMmrUdfExternalViewAdapter::AddNecessaryFeatures(QORListValQORISpecObject_var& selection) {
    for (const auto& parameter : QORThoseAnswering<QORICkeParm>(QORISpecObject_var(Self())->ListTree())) {
        const QORISpecObject_var relation = parameter->Relation();
        const auto holdsIt = [&](const QORISpecObject_var& selected) {
            return relation == selected || relation->IsUnder(selected);
        };
        // The test runs on the growing selection, so a relation that drives two parameters is
        // appended once. Checking the relation for null first keeps the lambda from calling
        // through a null handle.
        if (relation && std::ranges::none_of(selection, holdsIt)) selection.Append(relation);
    }
}

QORSpecAttributes QORMmrUdfExternalViewAdapter::GetParentsAttributes() {
    if (Self().Answers<QORICkeParm>()) {
        // The relation that drives a parameter is no input: the parameter just keeps its value without it.
        const QORSpecAttribute equals{Self(), QORCKE_SPECATTR_Equals};
        return equals ? QORSpecAttributes{equals} : QORSpecAttributes{};
    }
    const QORIShapeFeatureBody_var solid = Self();
    const QORSpecAttribute plug = solid ? solid->GetInputPlug() : QORSpecAttribute{};
    auto attributes = QORISpecAttrAccess_var(Self())->ListAttributes();
    // What remains are link attributes of input quality without a designated object. The plug of a
    // solid is left out here because GetSpecificInputs reports it.
    attributes.RemoveIf([&](const QORSpecAttribute& attribute) {
        const QORISpecAttrKey& key = attribute.GetAttrKey();
        return !key.HoldsLinks() || key.quality != QORAttrQuality::In || attribute == plug || attribute.GetDesignated();
    });
    // Appended after the filter, which therefore cannot drop it.
    if (Self().Answers<QORICkeRelation>()) attributes.Append({Self(), strRelationOutput});
    return attributes;
}

QORSpecAttributes QORMmrUdfExternalViewAdapter::GetExternalParentsAttributes(
    const QORListValQORISpecObject_var& components) {
    const FeatureSet inside{components.begin(), components.end()};
    QORSpecAttributes external;
    for (const QORIUdfExternalView_var component : components) {
        for (const auto& attribute : component ? component->GetParentsAttributes() : QORSpecAttributes{}) {
            // One outside object is enough, and the attribute is then listed once: with three
            // positions of which two lead outside, it still appears a single time. Empty positions
            // do not count.
            const auto leadsOutside = [&](int position) {
                const QORBaseUnknown_var held = attribute.GetSpecObject(position);
                return held && !inside.contains(held);
            };
            if (std::ranges::any_of(attribute.Positions(), leadsOutside)) external.Append(attribute);
        }
    }
    return external;
}

// Finds the two ends of a copied chain of solids. If A, B and C follow X in that order and only A,
// B and C are copied, A contributes its input plug, since X is missing, and C contributes itself,
// since no copy follows it. B contributes nothing.
void QORMmrUdfExternalViewAdapter::GetSpecificInputs(const QORListValQORISpecObject_var& copies,
                                                     QORUdfSpecificInputs& found) {
    const QORIShapeFeatureBody_var solid = Self();
    if (!solid) return;
    auto& attributes = QOREnsure(found.attributes);
    auto& features = QOREnsure(found.features);
    if (!copies.Contains(solid->GetPreviousShapeFeature())) attributes.Append(solid->GetInputPlug());
    const auto follows = [&](const QORIShapeFeatureBody_var& copy) {
        return copy && copy->GetPreviousShapeFeature() == solid;
    };
    if (std::ranges::none_of(copies, follows)) features.Append(solid);
}

void QORMmrUdfExternalViewAdapter::RestoreOnInstanciation() {
    for (const auto& parameter : QORThoseAnswering<QORICkeParm>(QORISpecObject_var(Self())->ListTree())) {
        if (!QOROwnRelationOf(parameter)) parameter->ClearValuator();
    }
}

bool QORMmrUdfExternalViewAdapter::CanBeComponent(QORUnicodeString& message) {
    if (!Self().IsAKindOfAny({kMechanicalPart, kOriginPlane, kUdfFeatureSet})) return true;
    message = kCannotBeComponent(QORAliasOf(Self()));
    return false;
}

bool QORMmrUdfExternalViewAdapter::CanBeMainOutput(QORUnicodeString& message) {
    if (Self().IsAKindOf(kGeometricalElement3D)) return true;
    message = kCannotBeOutput(QORAliasOf(Self()));
    return false;
}

// Solids are turned down before the general test, so that the message names the real reason;
// everything else is judged like a main output.
bool QORMmrUdfExternalViewAdapter::CanBeSecondaryOutput(QORUnicodeString& message) {
    if (!QORIsASolid(Self())) return CanBeMainOutput(message);
    message = kSolidAsSecondaryOutput(QORAliasOf(Self()));
    return false;
}
