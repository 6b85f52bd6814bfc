/*
 * Changes a part's current feature, checks a destination, and places or frees fresh user features.
 * The sketch insertion goes by the current feature, so whatever was last made current decides
 * where the sketch lands.
 */
#include "instantiation/UserFeatureInsertion.h"

#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "mechanical/QORICutAndPastable.h"

QORResult QORUdfSetInWorkObject(const QORISpecObject_var& feature) {
    const QORIPrtManagement_var part = QORPartOf(feature);
    if (part) part->SetCurrentFeature(feature);
    return OkOrFail(part != nullptr);
}

QORResult CheckInsertionPlace(const QORISpecObject_var& feature, const QORMmiDestination& place) {
    const QORIMmiAggregationRules_var rules = place.GetParent();
    // A destination without a parent that answers the aggregation rules is refused as well.
    return OkOrFail(rules && rules->CanAggregate(feature) == QORResult::Ok);
}

QORResult QORUdfInsertSketchInstance(const QORIUdfFeatureUser_var& instance) {
    const QORIPrtPart_var part = QORPartOf(instance);
    if (!part || QOREUdfFeatureCommon{instance}.GetKind() != QORUdfResultKind::Sketch) return QORResult::Fail;
    QORMmrPlace(instance, QORMmiDestination::At(part->GetCurrentFeature()));
    return QORResult::Ok;
}

void RestoreComponents(const QORISpecObject_var& instance) {
    const auto components = QOROrEmpty(QOREUdfFeatureCommon{instance}.GetInternalComponents());
    // Components without an external view are passed over.
    for (const auto& view : QORThoseAnswering<QORIUdfExternalView>(components)) view->RestoreOnInstanciation();
}
