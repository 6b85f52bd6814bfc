#include "mechanical/QORMmiDestination.h"

#include "feature/QORIDescendants.h"
#include "knowledge/QORICkeRelation.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORIPrtPart.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMechanicalTypes.h"
#include "view/QORModelEvents.h"

QORMmiDestination QORMmiDestination::At(const QORISpecObject_var& target) {
    const bool holdsFeatures = target.Answers<QORIBasicTool>() || target.Answers<QORIPrtPart>();
    return {target, holdsFeatures ? QORMmiPositioning::Inside : QORMmiPositioning::After};
}

QORISpecObject_var QORMmiDestination::GetParent() const {
    return position == QORMmiPositioning::After && target ? target->GetFather() : target;
}

QORISpecObject_var QORMmrHomeOf(const QORISpecObject_var& feature, const QORIPrtPart_var& part) {
    if (feature.Answers<QORICkeRelation>() || feature.IsAKindOf(kRelationSet)) return part->GetRelationSet();
    if (!feature.IsAKindOf(kMechanicalFeature)) return part->GetParameterSet();
    const bool goesUnderPart =
        feature.Answers<QORIMechanicalTool>() || feature.IsAKindOfAny({kAnnotation, kFunctionalElement});
    return goesUnderPart ? part : nullptr;
}

QORMmiDestination QORMmrPlace(const QORISpecObject_var& feature, const QORMmiDestination& place) {
    if (const QORIDescendants_var home = QORMmrHomeOf(feature, QORPartOf(feature))) {
        home->Append(feature);
        return place;
    }
    const QORISpecObject_var parent = place.GetParent();
    if (const QORIPrtProceduralView_var solid = feature) {
        const bool inBody = parent.Answers<QORIMechanicalTool>();
        solid->InsertInBody(inBody ? place.target : QORPartOf(feature)->GetMainBody());
        if (!inBody) return place;
    } else if (parent.Answers<QORIBasicTool>() || (feature.Answers<QORIBasicTool>() && parent.Answers<QORIPrtPart>())) {
        const QORIDescendants_var siblings = parent;
        siblings->AddChild(feature, parent == place.target ? 0 : siblings->GetPosition(place.target) + 1);
    } else {
        const QORIPrtPart_var part = QORPartOf(feature);
        QORIDescendants_var(feature.Answers<QORIBasicTool>() ? QORISpecObject_var{part} : part->GetMainBody())
            ->Append(feature);
        return place;
    }
    return {feature, QORMmiPositioning::After};
}

QORMmiDestination QORMmrPlaceCopy(const QORISpecObject_var& copy, const QORMmiDestination& place) {
    QORMmiDestination next = QORMmrPlace(copy, place);
    const QORISpecObject_var father = copy->GetFather();
    for (const auto& feature : copy->ListTree()) feature->SetAutoNameFather(father);
    QOREvents::Raise(father, QORCreate, copy);
    return next;
}
