/*
 * Answers where copies can be inserted and which of them would go elsewhere. Modes of insertion
 * are translated between text and enumeration, a target is checked by itself, and TestInclusion
 * then judges a set of components against a place. The two checks report their own errors, whereas
 * TestInclusion returns its message and leaves the reporting to the caller.
 */
#include "instantiation/InsertionPlace.h"

#include "Messages.h"
#include "feature/QORIAlias.h"
#include "feature/QORIDescendants.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORICutAndPastable.h"
#include "mechanical/QORMfGraphServices.h"
#include "mechanical/QORMmiMovableContent.h"
#include "templates/QORIUdfInstantiate.h"
#include "templates/QORUdfInstantiationError.h"

namespace {

// Tells the kinds of feature for which being sent away from the chosen place is acceptable even if
// nothing else goes there.
bool HasAUsualPlace(const QORISpecObject_var& feature) {
    return QORMmrTypeServices::IsAKnowledgeElement(feature) == QORResult::Ok ||
           QORMmrTypeServices::IsAFunctionalElement(feature) == QORResult::Ok ||
           QORMmrTypeServices::IsAnAnnotation(feature) == QORResult::Ok;
}

bool CanBeAggregated(const QORListValQORISpecObject_var& features, const QORMmiDestination& place) {
    return Succeeded(QORMmrDestinationManager::CanBeAggregated({features, place}));
}

}  // namespace

QORISpecObject_var QORFeatureBefore(const QORISpecObject_var& father, const QORISpecObject_var& successor) {
    const QORIDescendants_var siblings = father;
    if (!siblings) return nullptr;
    // Without a successor the position is one past the end: with three children it is 4, and the
    // third is returned. A successor that is the first child has nothing before it, which gives
    // null.
    const int position = successor ? siblings->GetPosition(successor) : siblings->GetNumberOfChildren() + 1;
    return position > 1 ? siblings->GetChildAtPosition(position - 1) : nullptr;
}

QORMmiPositioning PositioningOf(const QORUnicodeString& mode) {
    return mode == kInsertAfter    ? QORMmiPositioning::After
           : mode == kInsertInside ? QORMmiPositioning::Inside
                                   : QORMmiPositioning::None;
}

// Not an exact inverse of PositioningOf, because None also becomes the text for inserting after.
const QORUnicodeString& ModeOf(QORMmiPositioning positioning) {
    return positioning == QORMmiPositioning::Inside ? kInsertInside : kInsertAfter;
}

bool CheckCanBeInWork(const QORISpecObject_var& target) {
    if (QORMmrInWorkObjectServices::CanBeInWorkObject(target)) return true;
    QORUdfInstantiationError::Report(msg::kMfErrInvalidDIWO(), QORUdfSeverity::Error);
    return false;
}

bool CheckIsNotInUnorderedSet(const QORISpecObject_var& target) {
    // A basic tool is accepted without a look at its father; for other targets the type of the set
    // around them decides.
    const QORIWZMTool_var set = target.Answers<QORIBasicTool>() ? nullptr : target->GetFather();
    if (!set || set->GetType() != QORSetType::Unordered) return true;
    QORUdfInstantiationError::Report(msg::kQXInsertionImpossible(QORAliasOf(target)), QORUdfSeverity::Error);
    return false;
}

Inclusion TestInclusion(const QORListValQORBaseUnknown_var& components, const QORMmiDestination& place,
                        const QORISpecObject_var& shownTarget, Aggregation aggregation) {
    const auto refuse = [&](const QORISpecObject_var& component) {
        const QORMessage& mode = place.position == QORMmiPositioning::Inside ? msg::kInside : msg::kAfter;
        return Inclusion{QORResult::Fail,
                         msg::kQXInsertionFailed(QORAliasOf(shownTarget), mode(), QORAliasOf(component))};
    };
    const auto features = QORThoseAnswering<QORISpecObject>(components);
    // All features are first tested together. Only if that fails are they tested one by one, to
    // find the one that the message has to name.
    const bool testsEachAlone = aggregation == Aggregation::Tested && !CanBeAggregated(features, place);

    QORListValQORISpecObject_var diverted;
    for (const auto& feature : features) {
        const QORResult answer = QORMfCCPServices::CanInclude(place, feature);
        if (Failed(answer) || (answer == QORResult::Ok && testsEachAlone && !CanBeAggregated({feature}, place)))
            return refuse(feature);
        // A feature that would be diverted is not tested for aggregation, as it will not go to
        // this place.
        if (answer == QORResult::False) diverted.Append(feature);
    }

    // If two of three features are diverted, the result is False and the text holds their two
    // names. If none is, the result is Ok with an empty text.
    Inclusion inclusion{OkOrFalse(diverted.IsEmpty())};
    for (const auto& feature : diverted) {
        // A place to which nothing at all would go is refused, unless nothing could go to any place.
        if (diverted.Size() == features.Size() && !HasAUsualPlace(feature)) return refuse(feature);
        inclusion.text += "\n" + QORAliasOf(feature);
    }
    return inclusion;
}
