/*
 * Publishes parameters by way of copies held in one attribute of the user feature. Nothing records
 * which copy belongs to which parameter: the equality between them is the only link, so `FindCopy`
 * follows it from the parameter to the copy and `ListParameters` follows it back.
 * `CreateLiteralCopy` asks `FindCopy` first, and otherwise makes a copy, stores it and ties it.
 */
#include "definition/LiteralCopies.h"

#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "definition/ComponentsTable.h"
#include "knowledge/QORICkeRelation.h"
#include "runtime/QORScopeExit.h"

namespace {

/// The parameters that are tied to one by equality, in either direction. There can be several, since the literal copy
/// of a user feature inside may be published in its turn.
QORListValQORISpecObject_var FindTiedParameters(const QORISpecObject_var& parameter) {
    // Reads both ends, since `CreateLiteralCopy` ties some parameters to their copy and some
    // copies to their parameter. The attribute of the parameter itself gives what it equals, and
    // the attributes that point at it give what equals it.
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
    // Positions count from 1 and 0 means absent. A parameter that is itself a copy is answered as
    // it is.
    if (Copies().GetPosition(internal) != 0) return internal;
    for (const auto& tied : FindTiedParameters(internal)) {
        if (Copies().GetPosition(tied) != 0) return tied;
    }
    return nullptr;
}

QORICkeParm_var LiteralCopies::CreateLiteralCopy(const QORBaseUnknown_var& given) const {
    // A second call for the same parameter answers the first copy, so a parameter is not published
    // twice.
    if (auto copy = FindCopy(given)) return copy;
    const QORICkeParm_var parameter = ComponentsTable{feature_}.Internal(given);
    if (!parameter || !Copies()) return nullptr;

    const QORIContainer_var container = feature_->GetFeatContainer();
    QORICkeParm_var copy = QORICkeParmFactory_var(container)->CreateLiteral(parameter->Name(), parameter->Value());
    // A copy that cannot be made whole goes again, with the tie that it was given.
    bool isTied = false;
    QORThenOnFailure(
        [&] {
            Copies().SetSpecObject(copy);
            CopyTypedLiteral(parameter, copy);
            // A parameter that is computed, or follows another already, cannot follow its copy: the copy follows it.
            const bool isFree =
                !parameter->Relation() && !QORSpecAttribute{parameter, QORCKE_SPECATTR_Equals}.GetSpecObject();
            const QORICkeRelationFactory_var relations = container;
            // A tie that fails becomes `false` here rather than an error, so the copy is removed
            // below and the caller gets null.
            isTied = QORTry([&] {
                isFree ? relations->CreateEquality(parameter, copy) : relations->CreateEquality(copy, parameter);
            });
            if (isTied && parameter->Relation()) copy->SetAccess(QORCkeAccess::ReadOnly);
        },
        [&] { QORISpecObject_var(copy)->Remove(); });
    if (!isTied) {
        QORISpecObject_var(copy)->Remove();
        return nullptr;
    }
    return copy;
}

QORListValQORBaseUnknown_var LiteralCopies::ListParameters() const {
    QORListValQORBaseUnknown_var parameters;
    for (const auto& copy : Copies().GetSpecObjects()) {
        auto tied = FindTiedParameters(copy);
        // A copy may also be tied to parameters outside the user feature, and those are no answer
        // here. Of the rest the first counts, and a copy without any is passed over, so the list
        // can be shorter than that of the copies.
        tied.RemoveIf([this](const QORISpecObject_var& other) { return !other->IsUnder(feature_); });
        if (!tied.IsEmpty()) parameters.Append(tied[1]);
    }
    return parameters;
}

QORListValQORBaseUnknown_var PublishedParametersOf(const QORIUdfFeature_var& reference) {
    QOROptionalObjects parameters;
    // A null reference gives an empty list.
    if (reference) reference->GetParameters(parameters);
    return QORThoseAnswering<QORICkeParm>(QOROrEmpty(std::move(parameters)));
}

// Leaves the value alone, which the caller has to set. Without tolerances in the source, the
// target keeps its own.
void CopyTypedLiteral(const QORICkeParm_var& source, const QORICkeParm_var& target) {
    target->SetRange(source->GetRange());
    target->SetPermittedValues(source->GetPermittedValues());
    if (const auto tolerances = QORIParmTolerance_var(source)->GetTolerances())
        QORIParmTolerance_var(target)->SetTolerances(*tolerances);
}
