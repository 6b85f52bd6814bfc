#include "mechanical/QORMfGraphServices.h"

#include "Messages.h"
#include "feature/QORIDescendants.h"
#include "knowledge/QORICkeRelation.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORICst.h"
#include "mechanical/QORIPrtPart.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORMechanicalTypes.h"
#include "view/QORIVisProperties.h"

namespace {

QORResult Answer(const QORISpecObject_var& feature, bool yes) { return feature ? OkOrFalse(yes) : QORResult::Fail; }

class QORESpecVisible final : public QORExtension<QORISpecVisible> {
public:
    bool IsPrivate() const override {
        const QORISpecObject_var owner = QORMfGraphServices::BelongsTo3DGeometricalElement(Self());
        const QORIDescendants_var shown = owner;
        return owner && (QORIsPrivate(owner) || !(shown && shown->GetDirectChildren().Contains(Self())));
    }
};

const auto registration = QORRegister<QORESpecVisible>("QORESpecVisible").On(kGeometricalElement).As<QORISpecVisible>();

}  // namespace

bool QORIsPrivate(const QORBaseUnknown_var& object) {
    const QORHandle<QORISpecVisible> visibility = object;
    return visibility && visibility->IsPrivate();
}

QORISpecObject_var QORMfGraphServices::BelongsTo3DGeometricalElement(const QORISpecObject_var& feature) {
    const auto father = feature->GetFather();
    return father.IsAKindOf(kGeometricalElement3D) && !feature.Answers<QORIBasicTool>() ? father : nullptr;
}

bool QORMfGraphServices::IsSketchElement(const QORISpecObject_var& feature) {
    return feature.Answers<QORISketchElement>();
}

QORISpecObject_var QORMfGraphServices::GetPublicOwner(const QORISpecObject_var& feature) {
    return QORMecModServices::GetVisibleFeature(feature->GetFather());
}

bool QORMfGraphServices::IsCreatedOnTheFly(const QORISpecObject_var& feature) {
    const QORSpecAttribute holder = feature->GetOwningAttribute();
    return holder && holder.GetName() == QORMechanicalKeys::strSelections;
}

QORListValQORISpecObject_var QORMfGraphServices::ContainsOnTheFlyFeatures(const QORISpecObject_var& feature) {
    return QORSpecAttribute{feature, QORMechanicalKeys::strSelections}.GetSpecObjects();
}

QORResult QORMmrSetServices::IsASet(const QORISpecObject_var& feature) {
    return Answer(feature, feature.Answers<QORIBasicTool>());
}

QORResult QORMmrSetServices::IsASolidBody(const QORISpecObject_var& feature) {
    return Answer(feature, feature.Answers<QORIMechanicalTool>());
}

QORResult QORMmrSetServices::IsAGSOrAnOGS(const QORISpecObject_var& feature) {
    return Answer(feature, feature.Answers<QORIWZMTool>());
}

QORResult QORMmrSetServices::IsAnOrderedSet(const QORISpecObject_var& feature) {
    const QORIBasicTool_var set = feature;
    return Answer(feature, set && set->IsOrdered());
}

QORResult QORMmrSetServices::IsInsideOrderedRoot(const QORISpecObject_var& feature) {
    return Answer(feature, IsAnOrderedSet(GetRootSet(feature)) == QORResult::Ok);
}

QORISpecObject_var QORMmrSetServices::GetDirectSet(const QORISpecObject_var& feature) {
    const auto father = feature ? feature->GetFather() : nullptr;
    return father.Answers<QORIBasicTool>() ? father : nullptr;
}

QORISpecObject_var QORMmrSetServices::GetRootSet(const QORISpecObject_var& feature) {
    QORISpecObject_var root;
    for (auto level = feature; level; level = level->GetFather()) {
        if (level.Answers<QORIBasicTool>()) root = level;
    }
    return root;
}

QORResult QORMmrTypeServices::IsAKnowledgeElement(const QORISpecObject_var& feature) {
    return OkOrFalse(feature.Answers<QORICkeParm>() || feature.Answers<QORICkeRelation>() ||
                     feature.IsAKindOf(kFeatureGroup));
}

QORResult QORMmrTypeServices::IsAFunctionalElement(const QORISpecObject_var& feature) {
    return OkOrFalse(feature.IsAKindOf(kFunctionalElement));
}

QORResult QORMmrTypeServices::IsAnAnnotation(const QORISpecObject_var& feature) {
    return OkOrFalse(feature.IsAKindOf(kAnnotation));
}

bool QORMmrGhostFeatureServices::IsAGhostFeature(const QORBaseUnknown_var& object) { return object.IsAKindOf("Ghost"); }

QORISpecObject_var QORMmrGhostFeatureServices::GetGhostFeaturePointedObject(const QORISpecObject_var& ghost) {
    return QORSpecAttribute{ghost, "Pointed"}.GetSpecObject();
}

QORISpecObject_var QORMecModServices::GetVisibleFeature(const QORISpecObject_var& feature) {
    const auto owner = feature ? QORMfGraphServices::BelongsTo3DGeometricalElement(feature) : nullptr;
    return owner ? GetVisibleFeature(owner) : feature;
}

QORListValQORUnicodeString QORMmrOrderingCheck::ListInvalidities() const {
    QORListValQORUnicodeString invalidities;
    if (!feature_) return invalidities;
    for (const auto& user : feature_->ListTree()) {
        for (const auto& attribute : QORISpecAttrAccess_var(user)->ListAttributes()) {
            if (!attribute.GetAttrKey().HoldsLinks() || attribute.GetAttrKey().quality != QORAttrQuality::In) continue;
            for (const auto& input : attribute.GetSpecObjects()) {
                if (!QORComesAfter(input, user)) continue;
                invalidities.Append(kOutOfOrder(QORMecModServices::GetVisibleFeature(user)->GetDisplayName(),
                                                input->GetDisplayName(), attribute.GetName()));
            }
        }
    }
    return invalidities;
}

bool QORComesAfter(const QORISpecObject_var& later, const QORISpecObject_var& earlier) {
    for (auto mine = later; mine; mine = mine->GetFather()) {
        const auto set = mine->GetFather();
        if (!set || !earlier->IsUnder(set)) continue;
        if (QORMmrSetServices::IsAnOrderedSet(set) != QORResult::Ok) return false;
        auto theirs = earlier;
        while (theirs->GetFather() != set) theirs = theirs->GetFather();
        const QORIDescendants_var members = set;
        return members->GetPosition(mine) > members->GetPosition(theirs);
    }
    return false;
}

QORListValQORISpecObject_var QORMmrToolForVisu::GetVisuChildren(const QORISpecObject_var& set) {
    QORListValQORISpecObject_var shown;
    for (const auto& member : QORIDescendants_var(set)->GetDirectChildren()) {
        const QORIVisProperties_var looks = member;
        if (!looks || looks->GetShowAttr() == QORShowAttr::Hidden || QORIsPrivate(member)) continue;
        shown.AppendAll(member.Answers<QORIBasicTool>() ? GetVisuChildren(member) : QORList{member});
    }
    return shown;
}

QORListValQORISpecObject_var QORMuiVisuTree::GetAllVisuBrothers(const QORISpecObject_var& feature) {
    const QORIDescendants_var body = QORMmrSetServices::GetDirectSet(feature);
    if (!body || !feature.Answers<QORIShapeFeatureBody>()) return {};
    QORListValQORISpecObject_var solids = body->GetDirectChildren(QORIdOf<QORIShapeFeatureBody>());
    solids.RemoveValue(feature);
    return solids;
}
