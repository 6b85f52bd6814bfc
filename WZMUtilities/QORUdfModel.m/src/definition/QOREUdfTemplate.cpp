#include "definition/QOREUdfTemplate.h"

#include "Messages.h"
#include "WZMUtilities/QORUdfAnalyseAgent.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "definition/InputTables.h"
#include "document/QORIExternalLink.h"
#include "mechanical/QORMfGraphServices.h"
#include "runtime/QOREnvironment.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfTypes.h"

namespace {

using Objects = QORListValQORBaseUnknown_var;

const QOREnvironmentSwitch checkListAttributes{"DISABLE_LIST_ATTRIBUTES"};

/// The roles are stored in pairs: the unique text of an input, then its role. Answers the position of the role, or 0.
int PositionOfRole(const QORSpecAttribute& pairs, const QORBaseUnknown_var& input) {
    const QORUnicodeString key = GetUnicalString(input);
    for (int position = 2; position <= pairs.GetListSize(); position += 2) {
        if (pairs.GetString(position - 1) == key) return position;
    }
    return 0;
}

QORResult VerifyInputs(const Objects& components, QORUnicodeString& report) {
    QORUdfAnalyseAgent agent;
    agent.SetListToDuplicate(components);
    return Failed(agent.ComputeExternalReference(QORUdfAnalyseAgent::Grouping::ByLikeness))
               ? QORResult::Ok
               : agent.ValidateInputs(report);
}

QORResult VerifyOrder(const QORISpecObject_var& component, QORUnicodeString& report) {
    const auto invalidities = QORMmrOrderingCheck{component}.ListInvalidities();
    if (invalidities.IsEmpty()) return QORResult::Ok;
    report += msg::kLinearityError();
    for (const QORUnicodeString& invalidity : invalidities) {
        const int bracket = invalidity.SearchLastSubString("(");
        const QORUnicodeString text = bracket > 0 ? invalidity.SubString(0, bracket) : invalidity;
        if (!report.Contains(text)) report += text + "\n";
    }
    report += msg::kLinearityAdvise();
    return QORResult::Fail;
}

const auto registration = QORRegister<QOREUdfTemplate>("QOREUdfTemplate")
                              .On(kUdfTemplate)
                              .As<QORIUdfFeaturePrivate>()
                              .On(kUdfGenericTemplate)
                              .As<QORIUdfFeature>();

}  // namespace

QORResult QOREUdfTemplate::VerifyComponents(const QOROptionalObjects& given, QORUnicodeString& report) {
    const Objects components = given && !given->IsEmpty() ? *given : QOROrEmpty(GetReferenceComponents());
    bool sound = Succeeded(VerifyInputs(components, report));
    sound &= Succeeded(Common().VerifyBRep(given, report, QOREUdfFeatureCommon::BRepCheck::WarningsOnly));
    if (!QORUdfLevelManager::ENABLE_EXTREF_INQX.IsOn()) sound &= Succeeded(Common().VerifyImportLink(given, report));
    if (checkListAttributes.IsSet()) Common().VerifyListAttributes(given, report);
    for (const auto& component : components) sound &= Succeeded(VerifyOrder(component, report));
    if (!IsAKindOf(kDuplicateObject) && IsInputOrderStale(components)) DropInputOrder(report);
    return OkOrFail(sound);
}

bool QOREUdfTemplate::IsInputOrderStale(const Objects& components) {
    if (components.IsEmpty()) return false;
    Objects ordered;
    QORListValQORUnicodeString roles;
    if (Failed(GetOrderedInputsList(ordered, roles))) return true;
    const Objects inputs = QOROrEmpty(InputsOf(components));
    return inputs.Size() != ordered.Size() ||
           !std::ranges::all_of(inputs, [&](const auto& input) { return ordered.Contains(input); });
}

QORResult QOREUdfTemplate::SetComponents(const QOROptionalObjects& components) {
    const QORSpecAttribute stored{Self(), strUdfTemplateInputs};
    if (!stored) return QORResult::Ok;
    auto ordered = QORThoseAnswering<QORISpecObject>(QOROrEmpty(components));
    QORUdfOrderShapes(ordered);
    stored.Unset();
    for (const auto& component : ordered) stored.SetSpecObject(component);
    UnpublishForeignParameters(ordered);
    return QORResult::Ok;
}

void QOREUdfTemplate::UnpublishForeignParameters(const Objects& components) {
    QOROptionalObjects published;
    QOROptionalObjects internal;
    GetParameters(published);
    if (!published) return;
    GetInternalParameters(internal);
    for (const auto& parameter : *published) {
        if (!(internal && internal->Contains(parameter)) && !components.Contains(parameter)) RemoveParameter(parameter);
    }
}

QOROptionalObjects QOREUdfTemplate::InputsOf(const Objects& components) {
    QORUdfAnalyseAgent agent;
    agent.SetListToDuplicate(components);
    agent.ComputeExternalReference(QORUdfAnalyseAgent::Grouping::ByLikeness);
    QOROptionalObjects inputs;
    agent.GetListInputs(inputs);
    return inputs;
}

QORUnicodeString QOREUdfTemplate::RoleOf(const QORBaseUnknown_var& reference, const QORBaseUnknown_var& input) {
    const QORSpecAttribute pairs{reference, strUdfTemplateRoles};
    const int position = PositionOfRole(pairs, input);
    return position == 0 ? GetUdfSpecDisplayName(input) : pairs.GetString(position);
}

QORResult QOREUdfTemplate::GetListInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) {
    const QOROptionalObjects found = InputsOf(QOROrEmpty(GetReferenceComponents()));
    if (!found) return QORResult::Ok;
    QOREnsure(inputs).AppendAll(*found);
    for (const auto& input : *found) QOREnsure(roles).Append(RoleOf(Self(), input));
    return QORResult::Ok;
}

Objects QOREUdfTemplate::Inputs() {
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    GetListInputs(inputs, roles);
    return QOROrEmpty(std::move(inputs));
}

QORResult QOREUdfTemplate::GetInputsNumber(int& count) {
    count = Inputs().Size();
    return QORResult::Ok;
}

QORResult QOREUdfTemplate::GetInputRole(int number, QORUnicodeString& role) {
    if (const Objects inputs = Inputs(); inputs.HasPosition(number)) role = RoleOf(Self(), inputs[number]);
    return QORResult::Ok;
}

QORResult QOREUdfTemplate::SetInputRole(int number, const QORUnicodeString& role) {
    const Objects inputs = Inputs();
    const QORSpecAttribute pairs{Self(), strUdfTemplateRoles};
    if (!pairs || !inputs.HasPosition(number)) return QORResult::Ok;
    const int position = PositionOfRole(pairs, inputs[number]);
    if (position == 0) pairs.SetString(GetUnicalString(inputs[number]));
    pairs.SetString(role, position);
    return QORResult::Ok;
}

QORResult QOREUdfTemplate::GetInput(int number, QORBaseUnknown_var& input) {
    if (const Objects inputs = Inputs(); inputs.HasPosition(number)) input = inputs[number];
    return QORResult::Ok;
}

QORResult QOREUdfTemplate::GetInternalParameters(QOROptionalObjects& parameters) {
    parameters = Common().GetInternalParameters(QOREUdfFeatureCommon::Parameters::Settable);
    return QORResult::Ok;
}

QORResult QOREUdfTemplate::GetParameters(QOROptionalObjects& parameters) {
    parameters = Common().GetParameters();
    return QORResult::Ok;
}

QORResult QOREUdfTemplate::GetExternalLinks(QOROptionalObjects& links) {
    links.emplace();
    for (const auto& component : QOROrEmpty(GetReferenceComponents()))
        links->AppendAll(QORExternalLinksObject{component}.GetExternalLinks());
    return QORResult::Ok;
}

QORResult QOREUdfTemplate::SwapOrderedInputsPosition(int first, int second) {
    const Objects inputs = QOROrEmpty(InputsOf(QOROrEmpty(GetReferenceComponents())));
    if (!inputs.HasPosition(first) || !inputs.HasPosition(second)) return QORResult::Fail;
    if (!IsAKindOf(kDuplicateObject)) SeedOrderedInputs(Self(), inputs);
    return QOREUdfReferenceBase::SwapOrderedInputsPosition(first, second);
}
