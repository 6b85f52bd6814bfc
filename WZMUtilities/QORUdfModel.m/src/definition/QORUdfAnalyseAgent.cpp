#include "WZMUtilities/QORUdfAnalyseAgent.h"

#include "checks/Findings.h"
#include "definition/SelectionAnalysis.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORInputServices.h"
#include "templates/QORUdfInstantiationError.h"
#include "templates/QORUdfServicesReplace.h"

namespace {

using Replace = QORUdfServicesReplace;

/// Whether a face or edge depends on the feature that is to receive it, or on one of that feature's fathers.
bool WouldLoop(const QORIBRepAccess_var& cell, const QORISpecObject_var& receiver) {
    return cell && std::ranges::any_of(cell->GetDependencies(), [&](const auto& dependency) {
               return receiver == dependency || receiver->IsUnder(dependency);
           });
}

}  // namespace

void QORUdfAnalyseAgent::SetElementToDuplicate(const QORISpecObject_var& feature) {
    if (feature) selection_.Append(feature);
}

void QORUdfAnalyseAgent::SetListToDuplicate(const QORListValQORBaseUnknown_var& objects) {
    selection_.AppendAll(QORThoseAnswering<QORISpecObject>(objects));
}

QORResult QORUdfAnalyseAgent::ComputeExternalReference(Grouping grouping) {
    if (selection_.IsEmpty()) return QORResult::Fail;
    references_.RemoveAll();
    auto& inputs = QOREnsure(inputs_);
    for (auto& [attribute, position, element] :
         SelectionAnalysis{selection_}.ExternalReferences(SelectionAnalysis::Slaves::ResolvedInSingleValues)) {
        const QORBaseUnknown_var reference = element;
        const auto isSame = [&](const QORBaseUnknown_var& input) {
            return grouping == Grouping::ByIdentity ? input == reference
                                                    : Replace::AreIdenticalFeature(input, reference);
        };
        if (std::ranges::none_of(inputs, isSame)) inputs.Append(reference);
        references_.Append({attribute, position, element, std::nullopt});
    }
    return QORResult::Ok;
}

void QORUdfAnalyseAgent::GetListInputs(QOROptionalObjects& inputs) const {
    if (inputs_) QOREnsure(inputs).AppendAll(*inputs_);
}

std::optional<QORSpecAttributes> QORUdfAnalyseAgent::GetInputAttributes() const {
    if (!inputs_) return std::nullopt;
    QORSpecAttributes attributes;
    for (const Reference& reference : references_) attributes.Append(reference.attribute);
    return attributes;
}

void QORUdfAnalyseAgent::FilterInput(int number, const QORPathElement& pick, QORPathElement& filtered) {
    if (const auto accepted = TestNewInput(pick, number, Action::Test))
        filtered = QORUdfPathAnalyse::FromElemToPath(accepted, pick);
}

QORResult QORUdfAnalyseAgent::SetNewInput(int number, const QORPathElement& pick) {
    return OkOrFail(TestNewInput(pick, number, Action::Apply) != nullptr);
}

QORBaseUnknown_var QORUdfAnalyseAgent::TestNewInput(const QORPathElement& pick, int number, Action action) {
    if (!inputs_ || !inputs_->HasPosition(number)) return nullptr;
    // Replacing may delete the old input, so its references are all found first.
    QORRawCollint indices;
    for (int index = references_.Size(); index >= 1; --index) {
        if (Replace::AreIdenticalFeature(references_[index].element, (*inputs_)[number])) indices.Append(index);
    }

    QORBaseUnknown_var result;
    for (const int index : indices) {
        result = TestReplace(pick, index, Action::Test);
        if (!result || WouldLoop(result, references_[index].attribute.GetOwner())) return nullptr;
    }
    if (action == Action::Test || !result) return result;

    if (noIdenticalInputs_ && IsAnInputAlready(result)) {
        QORUdfInstantiationError::Report(msg::kSameInput(), QORUdfSeverity::Warning);
        return nullptr;
    }
    for (const int index : indices) {
        result = TestReplace(pick, index, Action::Apply);
        if (!result) return nullptr;
    }
    return (*inputs_)[number] = result;
}

QORBaseUnknown_var QORUdfAnalyseAgent::TestReplace(const QORPathElement& pick, int index, Action action) {
    if (!references_.HasPosition(index) || !references_[index].attribute) return nullptr;
    Reference& reference = references_[index];
    if (action == Action::Test) return Replace::VerifyReplace(reference.attribute, pick);

    const auto container = reference.attribute.GetOwner()->GetFeatContainer();
    const auto prepared =
        Replace::PrepareReplace(reference.attribute, pick, container, reference.position, QORUdfReplaceMode::Prepare);
    if (!prepared) return nullptr;
    if (const QORIOrientationFlag_var orientation = prepared) {
        const bool reversed = orientation->IsReversed();
        if (reference.reversed && *reference.reversed != reversed) orientation->SetReversed(true);
        reference.reversed = reversed;
    }
    reference.element = Replace::DoReplace(reference.attribute, reference.position, prepared);
    return reference.element;
}

bool QORUdfAnalyseAgent::IsAnInputAlready(const QORBaseUnknown_var& candidate) const {
    return std::ranges::any_of(references_, [&](const Reference& reference) {
        return Replace::AreIdenticalFeature(reference.element, candidate);
    });
}

QORResult QORUdfAnalyseAgent::ValidateInputs(QORUnicodeString& report) const {
    if (!inputs_) return QORResult::Fail;
    Findings errors;
    for (const Reference& reference : references_) {
        if (!reference.element || !reference.attribute) continue;
        if (!Replace::PrepareReplace(reference.attribute, QORPathOf(reference.element),
                                     reference.element->GetFeatContainer(), reference.position,
                                     QORUdfReplaceMode::Prepare)) {
            errors.AddIrreplaceable(reference.attribute, reference.element);
        }
    }
    return errors.ReportUnder(msg::kErrorReplaceKO, report);
}

void QORUdfAnalyseAgent::Reset() {
    selection_.RemoveAll();
    references_.RemoveAll();
    inputs_.reset();
}
