/*
 * Presents an existing tool, set, relation, sketch or geometrical element as an instance whose
 * inputs can be listed and replaced. Init must come first: it points a fresh agent at the object,
 * and the input methods then work on what that agent finds. Without the agent the list of inputs
 * is empty, and filtering or replacing an input fails.
 */
#include "WZMUtilities/QOREUdfToolInstance.h"

#include "Messages.h"
#include "knowledge/QORICkeRelation.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORMechanicalTypes.h"
#include "templates/QORIUdfComparison.h"
#include "templates/QORUdfServices.h"
#include "view/QORFrmEditor.h"

namespace {

const auto registration = QORRegister<QOREUdfToolInstance>("QOREUdfToolInstance")
                              .On(kWZMTool, kMechanicalTool, kHybridBody, kRelation, kPRTSketch, kGeometricalElement3D)
                              .As<QORIUdfFeatureInstance>();

}  // namespace

QORResult QOREUdfToolInstance::Init() {
    Reset();
    agent_.emplace().SetElementToDuplicate(Self());
    // The external references are computed for the element set just before, so these two calls
    // keep their order.
    agent_->ComputeExternalReference(QORUdfAnalyseAgent::Grouping::ByLikeness);
    return QORResult::Ok;
}

QORListValQORBaseUnknown_var QOREUdfToolInstance::Inputs() const {
    QOROptionalObjects inputs;
    if (agent_) agent_->GetListInputs(inputs);
    return QOROrEmpty(std::move(inputs));
}

QORResult QOREUdfToolInstance::GetInputsNumber(int& count) {
    count = Inputs().Size();
    return QORResult::Ok;
}

// Types outside this list get a numbered text, such as the indicator followed by 3 for position 3;
// the others take the display name of the input itself. A position outside the list leaves the
// role unchanged and still returns Ok.
QORResult QOREUdfToolInstance::GetInputRole(int position, QORUnicodeString& role) {
    if (!Self().IsAKindOfAny({kWZMTool, kMechanicalTool, kRelation, kPRTSketch})) {
        role = msg::kInputIndicator() + " " + QORUnicodeString::FromNumber(position);
    } else if (const auto inputs = Inputs(); inputs.HasPosition(position)) {
        role = GetUdfSpecDisplayName(inputs[position]);
    }
    return QORResult::Ok;
}

QORResult QOREUdfToolInstance::GetInput(int position, QORBaseUnknown_var& input) {
    if (const auto inputs = Inputs(); inputs.HasPosition(position)) input = inputs[position];
    return QORResult::Ok;
}

QORResult QOREUdfToolInstance::FilterInput(int position, const QORPathElement& pick, QORPathElement& filtered) {
    if (!agent_) return QORResult::Fail;
    // The flag is only ever passed on when set; otherwise the agent keeps its own setting.
    if (noIdenticalInputs_) agent_->SetNoIdenticalInputs(true);
    agent_->FilterInput(position, pick, filtered);
    return QORResult::Ok;
}

QORResult QOREUdfToolInstance::SetNewInput(int position, const QORPathElement& pick) {
    return agent_ ? agent_->SetNewInput(position, pick) : QORResult::Fail;
}

// Parameters are given only for a geometrical element while a comparison window is current. In
// other cases the result is Ok and the caller's list is untouched, whereas an element without
// parameters gives an unset list and a failure.
QORResult QOREUdfToolInstance::GetParameters(QOROptionalObjects& parameters) {
    if (!IsAKindOf(kGeometricalElement3D) || !QORFrmLayout::GetCurrentWindow().Answers<QORIUdfComparisonWindow>())
        return QORResult::Ok;
    parameters = QORPublished<QORICkeParm>(Self(), QORVisitDepth::DirectChildren);
    if (parameters->IsEmpty()) parameters.reset();
    return OkOrFail(parameters.has_value());
}

QORResult QOREUdfToolInstance::GetOutputsNumber(int& count) {
    count = 0;
    return QORResult::Ok;
}

QORResult QOREUdfToolInstance::GetOutput(int, QORBaseUnknown_var& output) {
    output = nullptr;
    return QORResult::Fail;
}

QORResult QOREUdfToolInstance::Reset() {
    agent_.reset();
    noIdenticalInputs_ = false;
    return QORResult::Ok;
}
