/*
 * Offers independent helpers for template features: names, the order of component lists,
 * dependants and small queries. They keep no state between calls. The two ordering helpers
 * rearrange the caller's list in place, and several lookups answer with null, an empty value or
 * their own argument when an object lacks the interface they need.
 */
#include "templates/QORUdfServices.h"

#include "feature/QORIAlias.h"
#include "feature/QORIDescendants.h"
#include "feature/QORStartUp.h"
#include "knowledge/QORIType.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORMfGraphServices.h"
#include "templates/QORIUdfExternalView.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"

QORUnicodeString GetUdfSpecDisplayName(const QORBaseUnknown_var& object) {
    const QORIBRepAccess_var cell = object;
    if (!cell || !cell->GetSupport()) return QORAliasOf(object);
    // A cell has its support's alias: with Pad.1 as support, dimension 2 gives Pad.1\Face and
    // other dimensions give Pad.1\Edge.
    return QORAliasOf(cell->GetSupport()) + (cell->GetDimension() == 2 ? "\\Face" : "\\Edge");
}

QORUnicodeString GetUnicalString(const QORBaseUnknown_var& object) {
    return object ? object->GetLateType().GetName() + "#" + QORUdfServicesSpec::GetDiezele(object) : QORUnicodeString{};
}

std::string_view QORUdfCatalogName(const QORISpecObject_var& feature) {
    const std::string_view catalog = feature->GetStartUp().GetCatalog();
    // Cuts at the last dot, so "a.b.c" becomes "a.b"; a name without a dot stays whole. The view
    // owns no text and is valid only as long as the catalog name behind it.
    return catalog.substr(0, catalog.rfind('.'));
}

// Members of one ordered set trade places among themselves, and the rest of the list stays put. If
// places 2 and 5 hold members with set positions 7 and 3, place 2 receives the member at 3 and
// place 5 the one at 7.
void QORUdfOrderShapes(QORListValQORISpecObject_var& features) {
    std::unordered_map<QORIDescendants_var, std::vector<int>> placesBySet;
    for (int place = 1; place <= features.Size(); ++place) {
        const auto set = QORMmrSetServices::GetDirectSet(features[place]);
        if (QORMmrSetServices::IsAnOrderedSet(set) == QORResult::Ok) placesBySet[set].push_back(place);
    }
    for (const auto& [set, places] : placesBySet) {
        std::multimap<int, QORISpecObject_var> members;
        // Members are copied out before any place is overwritten. A multimap keeps those with
        // equal positions, so there are as many members as places and the iterator below cannot
        // run past the end.
        for (const int place : places) members.emplace(set->GetPosition(features[place]), features[place]);
        auto member = members.begin();
        for (const int place : places) features[place] = (member++)->second;
    }
}

void QORUdfOrderTPS(QORListValQORBaseUnknown_var& components) {
    // Moves annotations to the end; within both groups the order stays as it was.
    std::stable_partition(components.begin(), components.end(), [](const QORBaseUnknown_var& component) {
        return QORMmrTypeServices::IsAnAnnotation(component) != QORResult::Ok;
    });
}

QORISpecObject_var QORUdfToolFromBoolean(const QORBaseUnknown_var& operation) {
    const QORIPrtBooleanOperation_var boolean = operation;
    return boolean ? boolean->GetOperand() : nullptr;
}

QORListValQORISpecObject_var QORUdfGetMyWZMDependantSpecs(const QORISpecObject_var& feature) {
    QORListValQORISpecObject_var dependants;
    for (const auto& holder : feature->ListPointing()) {
        const auto user = QORMecModServices::GetVisibleFeature(holder.GetOwner());
        const bool isInput = holder.GetAttrKey().HoldsLinks() && holder.GetAttrKey().quality == QORAttrQuality::In;
        if (isInput && user->GetFather().Answers<QORIWZMTool>()) dependants.Append(user);
    }
    // A user that refers to the feature through two input attributes was appended twice.
    dependants.RemoveDuplicates();
    return dependants;
}

std::optional<bool> QORUserServicesExternalView::CanBeRootComponent(const QORPathElement& pick,
                                                                    QORUnicodeString& message) {
    const QORIUdfExternalView_var view = pick.GetLeaf();
    // No value means that the view has no say, which differs from a refusal.
    if (!view) return std::nullopt;
    return view->CanBeRootComponent(message);
}

QORResult QORUserServicesSet::IsHiddenSpecInstanceSet(const QORBaseUnknown_var& set) {
    const QORIProperty_var properties = set;
    return OkOrFalse(properties && properties->HasProperty(kHiddenSpecInstances));
}

QORUnicodeString GetNlsRole(const QORBaseUnknown_var& feature, const QORUnicodeString& role) {
    QORUnicodeString typeName;
    // For an output of a user feature, the type is asked of its father.
    const QORIUdfFeatureUser_var user = QORMmiUdfServices::IsAUserFeatureOutput(feature)
                                            ? QORBaseUnknown_var{QORISpecObject_var(feature)->GetFather()}
                                            : feature;
    if (user) user->GetType(typeName);
    const QORIAttributesDescription_var type = QORGlobalFunctions::GetTypeDictionary().FindType(typeName);
    const auto attribute = type ? type->FindAttribute(role) : std::nullopt;
    // An unknown type or attribute gives back the role itself, so the caller still has a text to
    // show.
    return attribute ? attribute->NLSName : role;
}

void RemoveUdfFeature(const QORBaseUnknown_var& feature) {
    if (const LifeCycleObject_var living = feature) living->remove();
}
