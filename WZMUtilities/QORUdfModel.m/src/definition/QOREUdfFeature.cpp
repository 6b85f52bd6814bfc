/*
 * Holds the definition of a user feature: writes it, checks it, and gives access to its inputs and
 * published parameters. Most of the work is passed to `Common()`. Parameters go one of two ways,
 * chosen by `UseCopiedParameters`: through literal copies that bear the roles as names, or in a
 * direct list, where the parameters themselves are renamed and `previousNames_` keeps what they
 * were called. The checks take the stored definition first and the picked components after it, and
 * gather their findings in one report.
 */
#include "definition/QOREUdfFeature.h"

#include "checks/Findings.h"
#include "definition/DefinitionWriter.h"
#include "definition/InputTables.h"
#include "definition/LiteralCopies.h"
#include "document/QORIExternalLink.h"
#include "knowledge/QORIParmPublisher.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"

namespace {

using Objects = QORListValQORBaseUnknown_var;
using Rules = QORUserServicesReferences;

const auto registration =
    QORRegister<QOREUdfFeature>("QOREUdfFeature").On(kUdfFeature).As<QORIUdfFeature, QORIUdfFeaturePrivate>();

}  // namespace

QORResult QOREUdfFeature::SetComponents(const QOROptionalObjects& components) {
    return DefinitionWriter{Self()}.Write(components);
}

QORResult QOREUdfFeature::VerifyComponents(const QOROptionalObjects& components, QORUnicodeString& report) {
    // Stops the whole check at once, as the pointing check below does. The other failures only
    // clear `sound`, so that one run can report several of them.
    if (Failed(VerifyStoredComponents(report))) return QORResult::Fail;
    // Adds to the report but does not affect the result.
    ReportMissingOutputs(report);
    bool sound = Succeeded(VerifyInputs(report));

    // Taken with descendants, since a forbidden pointing can start from a feature below a
    // component.
    const Objects expanded =
        QOROrEmpty(Common().GetInternalComponents(QOREUdfFeatureCommon::Components::WithDescendants));
    if (QORUnicodeString reason; Failed(Rules::VerifyNoMultiContainerPointings(Self(), expanded, reason))) {
        report += reason;
        return QORResult::Fail;
    }
    // `&=` does not short-circuit, so this check runs even when the inputs have failed already.
    sound &= Succeeded(VerifyPicked(components, report, FaceCheck::UnlessRerouted));
    if (QORUdfLevelManager::USERFEATURE_CHECK_EMPTY_CREATION.IsOn())
        sound &= Succeeded(VerifyNotEmpty(components, report));
    if (!sound) return QORResult::Fail;

    // In the middle of an edit there are no inputs to judge the order by; it waits for the new definition.
    if (expanded.IsEmpty()) return QORResult::Ok;
    // Reading the inputs writes an order when there is none, so one that cannot be read after that is stale.
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    GetListInputs(inputs, roles);
    // An unreadable order does not fail the check: it is dropped, and the answer is still `Ok`.
    if (Failed(GetOrderedInputsList(QOREnsure(inputs), QOREnsure(roles)))) DropInputOrder(report);
    return QORResult::Ok;
}

QORResult QOREUdfFeature::VerifyStoredComponents(QORUnicodeString& report) const {
    const Objects stored = QOROrEmpty(Common().GetInternalComponents());
    // Nothing is stored before the first definition is written, and that is no error.
    if (stored.IsEmpty()) return QORResult::Ok;
    if (QORUnicodeString reason;
        Failed(Rules::VerifyOneGeoElemRule(stored, reason)) || Failed(Rules::VerifyCanBeComponent(Self(), reason))) {
        report += reason;
        return QORResult::Fail;
    }
    return QORResult::Ok;
}

void QOREUdfFeature::ReportMissingOutputs(QORUnicodeString& report) const {
    // An empty definition has no outputs either, but gets no warning for it.
    if (QOROrEmpty(Common().GetInternalComponents()).IsEmpty()) return;
    QOROptionalObjects outputs;
    QORIUdfFeatureUser_var(Self())->GetOutputs(outputs);
    // The places of outputs whose internal features are gone hold nulls, and count as no output.
    if (std::ranges::none_of(QOROrEmpty(outputs), [](const auto& output) { return output != nullptr; }))
        report += msg::kErrorNoOutputs();
}

/// Each input must be able to stand in for itself.
QORResult QOREUdfFeature::VerifyInputs(QORUnicodeString& report) const {
    int count = 0;
    Common().GetInputsNumber(count);
    Findings errors;
    // Inputs are numbered from 1. A number whose input is null is passed over and yields no
    // findings.
    for (int number = 1; number <= count; ++number) {
        const QORBaseUnknown_var input = Common().GetInput(number);
        QORSpecAttributes refusals;
        // Offers the input its own path as replacement, in `Prepare` mode. Each attribute that
        // comes back in `refusals` becomes a finding.
        if (input) Common().ManageNewInput(number, QORPathOf(input), QORUdfReplaceMode::Prepare, &refusals);
        for (const auto& attribute : refusals) errors.AddIrreplaceable(attribute, input);
    }
    return errors.ReportUnder(msg::kErrorReplaceKO, report);
}

QORResult QOREUdfFeature::VerifyPicked(const QOROptionalObjects& components, QORUnicodeString& report,
                                       FaceCheck faces) const {
    // The check runs in both modes, so its findings reach the report even when they are forgiven.
    // With a face error and `REROUTEBREP` on, `UnlessRerouted` stays sound and `Strict` fails.
    bool sound = Succeeded(Common().VerifyBRep(components, report, QOREUdfFeatureCommon::BRepCheck::Errors)) ||
                 (faces == FaceCheck::UnlessRerouted && QORUdfLevelManager::UDF_PROTO("REROUTEBREP").IsOn());
    sound &= Succeeded(Common().VerifyExternalLink(components, report));
    sound &= Succeeded(Common().VerifyDatum(components, report));
    return OkOrFail(sound);
}

QORResult QOREUdfFeature::VerifyNotEmpty(const QOROptionalObjects& components, QORUnicodeString& report) {
    if (!QOROrEmpty(components).IsEmpty()) return QORResult::Ok;
    report += msg::kErrorEmpty();
    return QORResult::Fail;
}

QORResult QOREUdfFeature::GetListInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) {
    Common().GetListInputs(inputs, roles);
    const QORSpecAttribute order = OrderedInputsOf(Self());
    // An order that is there already is kept. Otherwise this reading call writes one, in the order
    // of the inputs, with the same text for the input on both sides of the dash.
    if (order.TestAttributeValue()) return QORResult::Ok;
    for (const auto& input : QOROrEmpty(inputs))
        order.SetString(QORUdfServicesSpec::GetDiezele(input) + "-" + QORUdfServicesSpec::GetDiezele(input));
    return QORResult::Ok;
}

QORResult QOREUdfFeature::GetInputRole(int number, QORUnicodeString& role) {
    role = Common().GetInputRole(number);
    return QORResult::Ok;
}

QORResult QOREUdfFeature::SetInputRole(int number, const QORUnicodeString& role) {
    Common().SetInputRole(number, role);
    return QORResult::Ok;
}

QORResult QOREUdfFeature::GetInput(int number, QORBaseUnknown_var& input) {
    // The result is `Ok` whatever the number, so a caller has to test the input itself for null.
    input = Common().GetInput(number);
    return QORResult::Ok;
}

QORResult QOREUdfFeature::GetInternalParameters(QOROptionalObjects& parameters) {
    parameters = Common().GetInternalParameters(QOREUdfFeatureCommon::Parameters::All);
    return QORResult::Ok;
}

QORResult QOREUdfFeature::GetParameters(QOROptionalObjects& parameters) {
    // Emptied first, so that a failure does not leave the caller with an older list.
    parameters.reset();
    // Without a key for parameters there is no place to publish them, and the methods for
    // published parameters all fail in this way.
    if (!Common().GetParametersKey()) return QORResult::Fail;
    parameters = Common().UseCopiedParameters() ? LiteralCopies{Self()}.ListParameters() : Common().GetParameters();
    return QORResult::Ok;
}

QORResult QOREUdfFeature::AddParameter(const QORBaseUnknown_var& object) {
    if (!Common().GetParametersKey()) return QORResult::Fail;
    // Succeeds also for a parameter that is published already, since the existing copy is
    // answered.
    if (Common().UseCopiedParameters()) return OkOrFail(LiteralCopies{Self()}.CreateLiteralCopy(object) != nullptr);
    const QORResult result = Common().AddParameter(object);
    // A published parameter can no longer be deleted by the user.
    if (const QORICkeParm_var parameter = object; parameter && parameter->GetAccess() == QORCkeAccess::UserDeletable)
        parameter->SetAccess(QORCkeAccess::User);
    return result;
}

QORResult QOREUdfFeature::RemoveParameter(const QORBaseUnknown_var& parameter) {
    if (!Common().GetParametersKey()) return QORResult::Fail;
    if (Common().UseCopiedParameters()) {
        const QORISpecObject_var copy = LiteralCopies{Self()}.FindCopy(parameter);
        if (!copy) return QORResult::Fail;
        // Only the copy is deleted; the parameter inside the user feature stays.
        copy->Remove();
        return QORResult::Ok;
    }
    // Has to be read before the removal, after which the parameter can no longer be found in the
    // list.
    const int position = Common().GetParameterPos(parameter);
    if (Failed(Common().RemoveParameter(parameter))) return QORResult::Fail;
    // `previousNames_` runs parallel to the parameter list, so its entry goes too: after position
    // 2 is removed, the name at 3 moves to 2. The list may be shorter than that of the parameters,
    // since it grows only when a role is set, and an empty entry means that there is no name to
    // give back.
    if (previousNames_.HasPosition(position)) {
        if (!previousNames_[position].IsEmpty()) QORISpecObject_var(parameter)->SetName(previousNames_[position]);
        previousNames_.RemovePosition(position);
    }
    return QORResult::Ok;
}

QORResult QOREUdfFeature::GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) {
    role = {};
    if (!Common().GetParametersKey()) return QORResult::Fail;
    if (!Common().UseCopiedParameters()) return Common().GetParameterRole(parameter, role);
    const QORICkeParm_var copy = LiteralCopies{Self()}.FindCopy(parameter);
    // The name of the copy is the role. Without a copy the role stays empty and the call fails.
    if (copy) role = copy->Name();
    if (!QORUdfLevelManager::BACKQUOTES_UDF.IsOn()) role = QORCkeValueServices::SuppressBackQuote(role);
    return OkOrFail(copy != nullptr);
}

QORResult QOREUdfFeature::SetParameterRole(const QORBaseUnknown_var& parameter, const QORUnicodeString& quotedRole) {
    // The role is stored without back quotes in both ways of publishing.
    const QORUnicodeString role = QORCkeValueServices::SuppressBackQuote(quotedRole);
    if (!Common().GetParametersKey()) return QORResult::Fail;
    QORISpecObject_var named = parameter;
    if (Common().UseCopiedParameters()) {
        named = LiteralCopies{Self()}.FindCopy(parameter);
        if (!named) return QORResult::Fail;
    } else {
        if (Failed(Common().SetParameterRole(parameter, role))) return QORResult::Fail;
        // The names are filled up with empty texts as far as this position. A first role for
        // parameter 3 gives three entries, of which 1 and 2 are empty.
        const int position = Common().GetParameterPos(parameter);
        while (previousNames_.Size() < position) previousNames_.Append({});
        // Only the first renaming is recorded. A second role finds the entry filled, so
        // `RemoveParameter` gives back the name from before any role.
        if (previousNames_[position].IsEmpty()) previousNames_[position] = named->GetName();
    }
    QORICkeParm_var(named)->SetUserName({});
    named->SetName(role);
    return QORResult::Ok;
}

QORResult QOREUdfFeature::GetExternalLinks(QOROptionalObjects& links) {
    links = QORExternalLinksObject{Self()}.GetExternalLinks();
    return QORResult::Ok;
}

QORResult QOREUdfFeature::SetChildrenVisibilityMode(QORUdfChildrenVisibility mode) {
    // Kept in this object only and not written to an attribute of the feature.
    childrenVisibility_ = mode;
    return QORResult::Ok;
}

QORResult QOREUdfFeature::GetChildrenVisibilityMode(QORUdfChildrenVisibility& mode) {
    mode = childrenVisibility_;
    return QORResult::Ok;
}
