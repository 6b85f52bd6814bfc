/*
 * Lets the knowledge layer read and write a user feature by names: the roles of inputs, parameters
 * and outputs, and the black box flag. A name is tried against these in a fixed order, so an input
 * hides a parameter of the same name, and the base adapter gets its turn when they give no result.
 * The published children come from the same feature and are filtered by interface, both for
 * listing and for visits.
 */
#include "WZMUtilities/QORUdfKnowledgeAdapter.h"

#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "mechanical/QORMmiKnowledgeServices.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfServicesReplace.h"

namespace {

using Common = QOREUdfFeatureCommon;

/// 0 when no input has that role.
int FindInput(const QORIUdfFeatureInstance_var& instance, const QORUnicodeString& name) {
    int count = 0;
    if (instance) instance->GetInputsNumber(count);
    // Positions start at 1, so callers can test the result as a condition.
    for (int position = 1; position <= count; ++position) {
        if (QORUnicodeString role; Succeeded(instance->GetInputRole(position, role)) && role == name) return position;
    }
    return 0;
}

QORListValQORBaseUnknown_var ParametersOf(const QORIUdfFeatureInstance_var& instance) {
    QOROptionalObjects parameters;
    if (instance) instance->GetParameters(parameters);
    return QOROrEmpty(std::move(parameters));
}

QORICkeParm_var FindPublished(const QORIUdfFeatureInstance_var& instance, const QORUnicodeString& name) {
    for (const auto& parameter : ParametersOf(instance)) {
        if (QORUnicodeString role; Succeeded(instance->GetParameterRole(parameter, role)) && role == name)
            return parameter;
    }
    return nullptr;
}

/// Absent unless `name` is that of the flag, and the feature has one.
std::optional<QORUdfBlackBox> FindBlackBox(const QORIUdfFeatureUser_var& user, const QORUnicodeString& name) {
    if (!user || name != strUdfBlackBox) return std::nullopt;
    QORUdfBlackBox box = QORUdfBlackBox::WhiteBox;
    user->GetBlackBox(box);
    return box;
}

QORResult WriteParameter(const QORICkeParm_var& parameter, const QORIValue_var& value) {
    const auto literal = value->AsLiteral();
    // A parameter driven by a relation is refused like a read-only one, since its value follows
    // from the relation.
    const bool isFree = parameter->GetAccess() >= QORCkeAccess::ReadWrite && !parameter->Relation();
    return literal && isFree ? parameter->Valuate(*literal) : QORResult::Fail;
}

QORResult WriteBlackBox(const QORIUdfFeatureUser_var& user, const QORIValue_var& value) {
    // A value that is no integer becomes -1 and goes through the same range check as a number.
    const auto box = static_cast<QORUdfBlackBox>(value->AsInteger().value_or(-1));
    if (box < QORUdfBlackBox::WhiteBox || box > QORUdfBlackBox::Protected) return QORResult::Fail;
    user->SetBlackBox(box);
    // A placed black box stays as it is without saying so.
    return OkOrFail(FindBlackBox(user, strUdfBlackBox) == box);
}

}  // namespace

QORListValQORISpecObject_var QORUdfKnowledgeAdapter::GetPublishedChildren(QORInterfaceId answering) const {
    QORListValQORBaseUnknown_var children = ParametersOf(Self());
    children.Append(GetActivityParameter());
    if (const QORIUdfFeatureUser_var user = Self()) {
        QORBaseUnknown_var configuration;
        user->GetConfigurationParameter(configuration);
        children.Append(configuration);
        QOROptionalObjects outputs;
        user->GetOutputElements(outputs);
        children.AppendAll(QOROrEmpty(std::move(outputs)));
    }
    children.AppendAll(QOROrEmpty(Common{Self()}.GetVisuParameters(Common::Constraints::All)));
    // Narrowed to spec objects first, then to those that answer the caller's interface.
    return QORThoseAnswering(answering, QORThoseAnswering<QORISpecObject>(children));
}

void QORUdfKnowledgeAdapter::GetDirectChildren(QORInterfaceId answering, QORListValQORISpecObject_var& children) {
    QORCkeInstanceAdapter::GetDirectChildren(answering, children);
    children.AppendAll(GetPublishedChildren(answering));
}

void QORUdfKnowledgeAdapter::VisitChildren(QORIVisitor& visitor, QORVisitDepth depth) {
    QORListValQORISpecObject_var children;
    GetDirectChildren(QORIdOf<QORISpecObject>(), children);
    for (const auto& child : children) {
        // A visitor that fails on a child ends the visit here, the levels below included.
        if (Failed(visitor.Visit(child))) return;
    }
    if (depth != QORVisitDepth::Recursive) return;
    // Siblings are visited before anything below them. The publishers among them go on with the
    // same depth, so a branch ends where no child is a publisher.
    for (const auto& below : QORThoseAnswering<QORIParmPublisher>(children)) below->VisitChildren(visitor, depth);
}

QORIType_var QORUdfKnowledgeAdapter::Type() const { return Common{Self()}.GetType(Common::Fallback::UserFeatureType); }

QORResult QORUdfKnowledgeAdapter::ListSupportedTypes(QORList<QORIType_var>& types) {
    QORCkeInstanceAdapter::ListSupportedTypes(types);
    QORIType_var geometrical;
    const QORResult result =
        QORMmiPrivateServicesAccess::GetKnolServicesPrivate().GetGeometricalType(Self(), geometrical);
    // The result tells about the geometrical type alone; the user feature type is added whatever
    // it is, and a type already in the list is not added again.
    for (const auto& type : {Common::GetUserFeatureType(), geometrical}) {
        if (type && !types.Contains(type)) types.Append(type);
    }
    return result;
}

QORIValue_var QORUdfKnowledgeAdapter::GetValue(const QORUnicodeString& name) {
    const QORIValue_var value = Read(name);
    return value ? value : QORCkeInstanceAdapter::GetValue(name);
}

QORResult QORUdfKnowledgeAdapter::SetValue(const QORUnicodeString& name, const QORIValue_var& value) {
    // A null value skips the feature's own names and goes to the base adapter, as does a write
    // that fails.
    const QORResult result = value ? Write(name, value) : QORResult::Fail;
    return Succeeded(result) ? result : QORCkeInstanceAdapter::SetValue(name, value);
}

QORIValue_var QORUdfKnowledgeAdapter::Read(const QORUnicodeString& name) const {
    const QORCkeVolatileFactory values = QORParmDictionary::GetVolatileFactory();
    const QORIUdfFeatureInstance_var instance = Self();
    QORBaseUnknown_var feature;
    // The name is settled here even if the input has no feature: parameters and outputs are then
    // not searched.
    if (const int position = FindInput(instance, name)) {
        instance->GetInput(position, feature);
        return values.CreateObjectReference(name, feature);
    }
    if (const QORICkeParm_var parameter = FindPublished(instance, name)) return parameter;
    if (instance) instance->GetOutput(name, feature);
    if (feature) return values.CreateObjectReference(name, feature);
    const auto box = FindBlackBox(Self(), name);
    // Read as a yes or no: any level other than WhiteBox gives true.
    return box ? values.CreateLiteral(name, *box != QORUdfBlackBox::WhiteBox) : nullptr;
}

QORResult QORUdfKnowledgeAdapter::Write(const QORUnicodeString& name, const QORIValue_var& value) {
    const QORIUdfFeatureInstance_var instance = Self();
    if (const int position = FindInput(instance, name)) {
        // An object that gives no path cannot become an input, and the change is announced only
        // once it has succeeded.
        const QORPathElement path = QORUdfPathAnalyse::FromElemToPath(value->AsObject(), {});
        const QORResult result = path.IsEmpty() ? QORResult::Fail : instance->SetNewInput(position, path);
        if (Succeeded(result)) AdviseAttributeChanged(name, value);
        return result;
    }
    // Outputs are not looked for when writing, unlike in Read.
    if (const QORICkeParm_var parameter = FindPublished(instance, name)) return WriteParameter(parameter, value);
    const auto box = FindBlackBox(Self(), name);
    // Once protected, the flag can no longer be changed from here.
    return box && *box < QORUdfBlackBox::Protected ? WriteBlackBox(Self(), value) : QORResult::Fail;
}
