#include "definition/LiteralCopies.h"

#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "definition/ComponentsTable.h"
#include "instantiation/DialogParameters.h"
#include "knowledge/QORICkeRelation.h"

namespace {

/// The parameters that are tied to one by equality, in either direction. There can be several, since the literal copy
/// of a user feature inside may be published in its turn.
QORListValQORISpecObject_var FindTiedParameters(const QORISpecObject_var& parameter) {
    auto tied = QORSpecAttribute{parameter, QORCKE_SPECATTR_Equals}.GetSpecObjects();
    for (const auto& holder : parameter->ListPointing()) {
        if (holder.GetName() == QORCKE_SPECATTR_Equals) tied.Append(holder.GetOwner());
    }
    return tied;
}

}  // namespace

QORSpecAttribute LiteralCopies::Copies() const { return {feature_, strUdfUdfParameters}; }

QORICkeParm_var LiteralCopies::FindCopy(const QORBaseUnknown_var& parameter) const {
    const QORISpecObject_var internal = ComponentsTable{feature_}.Internal(parameter);
    if (!internal) return nullptr;
    if (Copies().GetPosition(internal) != 0) return internal;
    for (const auto& tied : FindTiedParameters(internal)) {
        if (Copies().GetPosition(tied) != 0) return tied;
    }
    return nullptr;
}

QORICkeParm_var LiteralCopies::CreateLiteralCopy(const QORBaseUnknown_var& given) const {
    if (auto copy = FindCopy(given)) return copy;
    const QORICkeParm_var parameter = ComponentsTable{feature_}.Internal(given);
    if (!parameter || !Copies()) return nullptr;

    const QORIContainer_var container = feature_->GetFeatContainer();
    QORICkeParm_var copy = QORICkeParmFactory_var(container)->CreateLiteral(parameter->Name(), parameter->Value());
    Copies().SetSpecObject(copy);
    CopyTypedLiteral(parameter, copy);
    // A parameter that is computed, or follows another already, cannot follow its copy: the copy follows it.
    const bool isFree = !parameter->Relation() && !QORSpecAttribute{parameter, QORCKE_SPECATTR_Equals}.GetSpecObject();
    const QORICkeRelationFactory_var relations = container;
    if (!QORTry([&] {
            isFree ? relations->CreateEquality(parameter, copy) : relations->CreateEquality(copy, parameter);
        })) {
        QORISpecObject_var(copy)->Remove();
        return nullptr;
    }
    if (parameter->Relation()) copy->SetAccess(QORCkeAccess::ReadOnly);
    return copy;
}

QORListValQORBaseUnknown_var LiteralCopies::ListParameters() const {
    QORListValQORBaseUnknown_var parameters;
    for (const auto& copy : Copies().GetSpecObjects()) {
        auto tied = FindTiedParameters(copy);
        tied.RemoveIf([this](const QORISpecObject_var& other) { return !other->IsUnder(feature_); });
        if (!tied.IsEmpty()) parameters.Append(tied[1]);
    }
    return parameters;
}
