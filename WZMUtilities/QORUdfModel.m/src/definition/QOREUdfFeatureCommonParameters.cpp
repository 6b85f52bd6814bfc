/*
 * Manages the parameters that a user feature publishes and finds those inside it that could be
 * published. Published parameters and their roles are kept in two lists that are matched by
 * position, so a change to one has to be made to the other. Which attribute holds the parameters
 * depends on whether the feature has its own list or a copied one, and GetParametersKey makes that
 * choice for the other methods. The last two methods search outwards from there, to the parameters
 * of the components and to the constraints behind published parameters.
 */
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "checks/ScannedSet.h"
#include "knowledge/QORICkeRelation.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORICst.h"
#include "runtime/QORLevelFlags.h"

namespace {

// Parameters that are not to be seen and enumerated ones are refused for both choices. Settable
// also refuses hidden ones and those driven by a relation, whose value is not free.
bool IsOffered(const QORICkeParm_var& parameter, QOREUdfFeatureCommon::Parameters which) {
    if (which == QOREUdfFeatureCommon::Parameters::Settable && (!parameter->IsShown() || parameter->Relation()))
        return false;
    return parameter->GetAccess() != QORCkeAccess::NotSeen && !parameter.IsAKindOf(kEnumeratedParameter);
}

/// The one dimension constraint that holds a parameter in an attribute of that name; null unless there is just one.
QORIDimCst_var OnlyDimensionOf(const QORISpecObject_var& parameter, const QORUnicodeString& attribute) {
    // Works on the list of attributes that point at the parameter and strikes out those with
    // another name or another kind of owner. With two constraints left there is no telling which
    // is meant, so the answer is null.
    auto holders = parameter->ListPointing();
    holders.RemoveIf([&](const QORSpecAttribute& holder) {
        return holder.GetName() != attribute || !holder.GetOwner().Answers<QORIDimCst>();
    });
    return holders.Size() == 1 ? holders[1].GetOwner() : nullptr;
}

}  // namespace

QORSpecAttribute QOREUdfFeatureCommon::GetParametersKey() const {
    return Attribute(UseCopiedParameters() ? strUdfUdfParameters : strUdfParameters);
}

// Decided by whether the attribute exists, not by whether it holds anything: an empty own list is
// still used as the own list.
bool QOREUdfFeatureCommon::UseCopiedParameters() const { return !Attribute(strUdfParameters); }

// Guards the writes below. With three parameters and two roles, appending to both would give the
// new parameter position 4 and its role position 3.
bool QOREUdfFeatureCommon::AreParameterListsInStep() const {
    const QORSpecAttribute parameters = GetParametersKey();
    const QORSpecAttribute roles = Attribute(strUdfParamRoles);
    return parameters && roles && parameters.GetListSize() == roles.GetListSize();
}

QOROptionalObjects QOREUdfFeatureCommon::GetParameters() const {
    // Items that are no parameters are dropped here, so positions in this result may differ from
    // those of GetParameterPos, which counts in the stored list.
    const auto parameters = QORThoseAnswering<QORICkeParm>(GetParametersKey().GetSpecObjects());
    if (parameters.IsEmpty()) return std::nullopt;
    return parameters;
}

QORListValQORBaseUnknown_var QOREUdfFeatureCommon::GetCopiedUdfParameters() const {
    return Attribute(strUdfUdfParameters).GetSpecObjects();
}

QORResult QOREUdfFeatureCommon::AddParameter(const QORBaseUnknown_var& object) const {
    const QORICkeParm_var parameter = object;
    if (!parameter || !AreParameterListsInStep()) return QORResult::Fail;
    GetParametersKey().SetSpecObject(parameter);
    // The role is taken while the parameter still has its user name, before the lines below clear
    // it.
    Attribute(strUdfParamRoles).SetString(QORCkeParmServices::GetRelativeName(parameter, feature_));
    if (parameter->IsRenamed()) {
        // Read before the user name is cleared, then given to the underlying object, so that the
        // name is moved and not lost.
        const QORUnicodeString name = parameter->Name();
        parameter->SetUserName({});
        QORISpecObject_var(parameter)->SetName(name);
    }
    return OkOrFail(AreParameterListsInStep());
}

QORResult QOREUdfFeatureCommon::RemoveParameter(const QORBaseUnknown_var& parameter) const {
    const int position = GetParameterPos(parameter);
    if (position == 0 || !AreParameterListsInStep()) return QORResult::Fail;
    // Both lists lose the same position, which keeps the later parameters beside their roles.
    GetParametersKey().RemovePosition(position);
    Attribute(strUdfParamRoles).RemovePosition(position);
    return QORResult::Ok;
}

QORBaseUnknown_var QOREUdfFeatureCommon::GetParameter(const QORUnicodeString& role) const {
    const int position = Attribute(strUdfParamRoles).GetStrings().Locate(role);
    return position == 0 ? nullptr : GetParametersKey().GetSpecObject(position);
}

int QOREUdfFeatureCommon::GetParameterPos(const QORBaseUnknown_var& parameter) const {
    return parameter.Answers<QORICkeParm>() ? GetParametersKey().GetPosition(parameter) : 0;
}

// A parameter that is not published, or has an empty role, gets its name relative to the feature.
// Only an object that is no parameter fails, so success does not mean that the parameter is
// published.
QORResult QOREUdfFeatureCommon::GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) const {
    role = {};
    if (!parameter.Answers<QORICkeParm>()) return QORResult::Fail;
    if (const int position = GetParameterPos(parameter); position != 0)
        role = Attribute(strUdfParamRoles).GetString(position);
    if (role.IsEmpty()) role = QORCkeParmServices::GetRelativeName(parameter, feature_);
    if (!QORUdfLevelManager::BACKQUOTES_UDF.IsOn()) role = QORCkeValueServices::SuppressBackQuote(role);
    return QORResult::Ok;
}

QORResult QOREUdfFeatureCommon::SetParameterRole(const QORBaseUnknown_var& parameter,
                                                 const QORUnicodeString& role) const {
    const int position = GetParameterPos(parameter);
    if (position == 0 || !AreParameterListsInStep()) return QORResult::Fail;
    Attribute(strUdfParamRoles).SetString(QORCkeValueServices::SuppressBackQuote(role), position);
    return QORResult::Ok;
}

QOROptionalObjects QOREUdfFeatureCommon::GetInternalParameters(Parameters which) const {
    const QOROptionalObjects internal = GetInternalComponents();
    QOROptionalObjects found;
    // The reference components are used only when the internal ones are missing, not when that
    // list is empty.
    for (const auto& component : QOROrEmpty(internal ? internal : GetReferenceComponents())) {
        auto parameters = QORPublished<QORICkeParm>(component, QORVisitDepth::Recursive);
        if (component.Answers<QORICkeParm>()) parameters.Append(component);

        const ScannedSet scanned{{component}};
        for (const auto& parameter : parameters) {
            // A new literal is judged by its father, other parameters by themselves. The check
            // keeps out parameters that the recursive search reaches but that do not belong to
            // this component.
            const QORISpecObject_var holder =
                QORCke_IsNewLitt(parameter) ? QORCke_GetFather(parameter) : QORISpecObject_var{parameter};
            if (IsOffered(parameter, which) && scanned.Contains(holder)) QOREnsure(found).Append(parameter);
        }
    }
    // A parameter can be both a component and published by another one, and so be found twice.
    if (found) found->RemoveDuplicates();
    return found;
}

// Starts from the published parameters and returns the constraints they drive, not the parameters.
// A parameter shared by several constraints is left out, and null means that none was found.
QOROptionalObjects QOREUdfFeatureCommon::GetVisuParameters(Constraints which) const {
    QOROptionalObjects constraints;
    for (const auto& parameter : QOROrEmpty(GetParameters())) {
        QORIDimCst_var dimension = OnlyDimensionOf(parameter, strDimensionValue);
        if (!dimension) dimension = OnlyDimensionOf(parameter, strDimensionValues);
        const QORICst_var constraint = dimension ? dimension->GetConstraint() : nullptr;
        if (constraint && (which == Constraints::All || constraint->GetMode() == QORICst::Mode::Driving))
            QOREnsure(constraints).Append(constraint);
    }
    return constraints;
}
