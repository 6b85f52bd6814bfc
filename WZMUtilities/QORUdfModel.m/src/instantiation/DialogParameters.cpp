#include "instantiation/DialogParameters.h"

#include "Messages.h"
#include "templates/QORUdfInstantiationError.h"
#include "templates/QORUdfServices.h"

DialogParameters::DialogParameters(const QORIUdfFeature_var& reference, const QORIContainer_var& container)
    : container_{container} {
    for (const QORICkeParm_var published : PublishedParametersOf(reference)) {
        QORUnicodeString role;
        reference->GetParameterRole(published, role);
        standIns_.Append(QORICkeParmFactory_var(container)->CreateLiteral(role, published->Value()));
        CopyTypedLiteral(published, standIns_.Last());
        roles_.Append(role);
    }
}

DialogParameters::~DialogParameters() {
    for (const auto& formula : movedFormulas_) {
        // A moved formula that still has an output drives a copy and must outlive this object.
        if (formula && !formula->GetOutput()) RemoveUdfFeature(formula);
    }
    for (const auto& standIn : standIns_) {
        if (standIn) RemoveUdfFeature(standIn->Relation());
        RemoveUdfFeature(standIn);
    }
}

void DialogParameters::AppendTo(QOROptionalObjects& parameters, QOROptionalTexts& roles) const {
    if (standIns_.IsEmpty()) return;
    QOREnsure(parameters).AppendAll(standIns_);
    QOREnsure(roles).AppendAll(roles_);
}

/// Answers whether the copy was valued directly, and has yet to tell of it.
bool DialogParameters::Transfer(const QORICkeParm_var& standIn, const QORICkeParm_var& copy) {
    CopyTypedLiteral(standIn, copy);
    if (QOROwnRelationOf(copy)) return false;
    if (const auto formula = standIn->Relation()) {
        copy->SetUserName({});
        formula->Substitute(standIn, copy);
        formula->Activate();
        movedFormulas_.Append(formula);
        return false;
    }
    // Valued silently, because DuplicateParameters notifies for all copies at the end. The
    // exception is caught there by QORTry and becomes a fatal report.
    if (copy->Value() != standIn->Value() && Failed(QORIParmEvents_var(copy)->ValuateSilently(standIn->Value())))
        throw QORError{msg::kErrorOnParameters()};
    return true;
}

QORResult DialogParameters::DuplicateParameters(const QORIUdfFeature_var& reference,
                                                const QORUdfDuplicateAgentFormat& agent) {
    const auto published = PublishedParametersOf(reference);
    if (published.Size() != standIns_.Size()) return QORResult::Ok;

    QORUnicodeString problem;
    QORList<QORIParmEvents_var> valued;
    const bool ranThrough = QORTry([&] {
        for (int position = 1; position <= published.Size() && problem.IsEmpty(); ++position) {
            const QORICkeParm_var copy = agent.GetDuplicated(published[position]);
            if (!copy) {
                problem = msg::kErrorNoDuplicatedParam(standIns_[position]->Name());
            } else if (Transfer(standIns_[position], copy)) {
                valued.Append(copy);
            }
        }
        // A formula may read other stand-ins, which will not last.
        for (const auto& formula : QORThoseAnswering<QORICkeRelation>(movedFormulas_)) {
            for (const auto& term : formula->Parameters()) {
                if (const int position = standIns_.Locate(term))
                    formula->Substitute(term, agent.GetDuplicated(published[position]));
            }
        }
        // Together, so that no subscriber sees some of the values new and others old.
        for (const auto& copy : valued) copy->NotifyChange();
    });
    if (!ranThrough) problem = msg::kErrorOnParameters();
    if (!problem.IsEmpty()) QORUdfInstantiationError::Report(problem, QORUdfSeverity::Fatal);
    return OkOrFail(problem.IsEmpty());
}
