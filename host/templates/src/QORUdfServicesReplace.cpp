#include "templates/QORUdfServicesReplace.h"

#include "document/QORDocument.h"
#include "knowledge/QORICkeParm.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORInputServices.h"
#include "mechanical/QORMechanicalTypes.h"
#include "product/QORIProduct.h"
#include "runtime/QORFaultSwitch.h"
#include "runtime/QORScopeExit.h"

namespace {

class QORIProvisional : public QORInterface {};

/// Deletes its feature when the last handle on it goes, unless the feature has found a father by then.
class QOREProvisional final : public QORExtension<QORIProvisional> {
public:
    ~QOREProvisional() override {
        if (const QORISpecObject_var feature = Self(); feature && !feature->GetFather()) feature->Remove();
    }
};

const auto registration = QORRegister<QOREProvisional>("QOREProvisional").On(kGeometricalElement).As<QORIProvisional>();

/// A stand-in just made, as what it provides; one that cannot be had so goes again.
QORBaseUnknown_var Provisional(const QORISpecObject_var& made) {
    QORScopeExit unmake{[&] {
        if (made) made->Remove();
    }};
    QORBaseUnknown_var provisional = QORHandle<QORIProvisional>{made};
    unmake.Dismiss();
    return provisional;
}

QORBaseUnknown_var StandIn(const QORPathElement& pick, const QORIContainer_var& container) {
    const QORBaseUnknown_var candidate = pick.GetLeaf();
    // Objects of another document need an import, which is made only if the pick passes through a
    // product and is not a parameter. Otherwise the result is null, and PrepareReplace then
    // replaces nothing.
    if (QORDocumentOf(candidate) != QORDocumentOf(container)) {
        const bool canBeImported = pick.FindElement<QORIProduct>() && !candidate.Answers<QORICkeParm>();
        return canBeImported ? Provisional(QORMfImportServices::CreateImport(candidate, container)) : nullptr;
    }
    return candidate.Answers<QORISpecObject>() ? candidate
                                               : Provisional(QORIBRepAccess_var(candidate)->Featurize(container));
}

}  // namespace

bool QORUdfServicesReplace::AreIdenticalFeature(const QORBaseUnknown_var& first, const QORBaseUnknown_var& second) {
    if (!first || !second) return false;
    if (first == second) return true;
    // Two access objects may describe one cell, so cells are compared by content and not by
    // handle.
    if (const QORIBRepAccess_var cell = first) {
        const QORIBRepAccess_var other = second;
        return other && cell->IsSameCell(*other);
    }
    const QORIMechanicalImportInternal_var import = first;
    const QORIMechanicalImportInternal_var other = import ? second : nullptr;
    if (!other) return false;
    const auto source = import->GetImportedObject();
    // Imports are identical if their sources are. As the first source must not be an import
    // itself, the recursion goes one step deep and ends.
    return !source.Answers<QORIMechanicalImportInternal>() && AreIdenticalFeature(source, other->GetImportedObject());
}

// Null means refused; the message is written only in that case and only if the caller passed one.
QORBaseUnknown_var QORUdfServicesReplace::VerifyReplace(const QORUdfAttributes& attribute, const QORPathElement& pick,
                                                        QORUnicodeString* message) {
    const auto refusal = QORRefusalOfInput(attribute, pick.GetLeaf());
    if (refusal && message) *message = *refusal;
    return refusal ? nullptr : pick.GetLeaf();
}

QORBaseUnknown_var QORUdfServicesReplace::PrepareReplace(const QORUdfAttributes& attribute, const QORPathElement& pick,
                                                         const QORIContainer_var& container, int position,
                                                         QORUdfReplaceMode mode) {
    QORBaseUnknown_var accepted = VerifyReplace(attribute, pick);
    if (!accepted || mode == QORUdfReplaceMode::Verify) return accepted;
    const QORBaseUnknown_var input = StandIn(pick, container);
    return input && mode == QORUdfReplaceMode::Apply ? QORBaseUnknown_var{DoReplace(attribute, position, input)}
                                                     : input;
}

QORISpecObject_var QORUdfServicesReplace::DoReplace(const QORUdfAttributes& attribute, int position,
                                                    const QORBaseUnknown_var& input) {
    if (QORFaultAt(QORFaultSite::Replacement)) QORThrowInjectedFault(QORFaultSite::Replacement);
    const QORIOrientationFlag_var orientation = input;
    // Written for each replacement, so an input without an orientation flag sets the attribute to
    // not reversed and does not inherit the state of its predecessor.
    QORSetInputReversed(attribute, orientation && orientation->IsReversed());
    // A position beyond the list is passed as 0: with three entries, 3 stays 3 and 4 becomes 0.
    return QORSetInput(attribute, input, position > attribute.GetListSize() ? 0 : position);
}

QORPathElement QORUdfPathAnalyse::FromElemToPath(const QORBaseUnknown_var& element, const QORPathElement& context) {
    const QORIBuildPath_var builder = element;
    // An element that cannot build a path yields an empty one, not the context.
    return builder ? builder->ExtractPathElement(context) : QORPathElement{};
}
