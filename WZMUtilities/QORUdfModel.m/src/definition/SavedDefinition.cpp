#include "definition/SavedDefinition.h"

#include "Messages.h"
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "definition/ComponentsTable.h"
#include "definition/InputTables.h"
#include "feature/QORIAlias.h"
#include "instantiation/DialogParameters.h"
#include "mechanical/QORMfGraphServices.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUserServices.h"
#include "view/QORINavigateObject.h"

namespace {

const QORUnicodeString strWaitingInputs = "tmp";

QORListValQORBaseUnknown_var OutputsOf(const QORIUdfFeatureUser_var& reference) {
    QOROptionalObjects outputs;
    reference->GetOutputs(outputs);
    return QOROrEmpty(std::move(outputs));
}

/// An order that no longer fitted the inputs was dropped by the verification; reading them writes a new one.
void RenewInputOrder(const QORIUdfFeature_var& reference) {
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    reference->GetListInputs(inputs, roles);
}

QORUnicodeString Under(const QORMessage& header, const QORUnicodeString& lines) {
    return lines.IsEmpty() ? lines : header() + lines;
}

}  // namespace

SavedDefinition::SavedDefinition(QORISpecObject_var reference)
    : reference_{std::move(reference)}, icon_{QORIconNameOf(reference_)} {
    if (QORUnicodeString type; Succeeded(QORIUdfFeatureUser_var(reference_)->GetType(type))) type_ = type;
    SaveOutputs();
    SaveParameterRoles();
    SaveInputRoles();
}

void SavedDefinition::SaveInputRoles() {
    const QORSpecAttribute waiting =
        QORISpecAttrAccess_var(reference_)
            ->AddAttribute(QORISpecAttrKey::ListOf(strWaitingInputs, QORAttrKind::Component));
    QORUserServicesAttributes::UnsetAttributeValue(waiting);

    const auto pairs = QORSpecAttribute{reference_, strUdfInputsRole}.GetStrings();
    for (int position = 1; position < pairs.Size(); position += 2) {
        const QORUnicodeString& role = pairs[position + 1];
        const auto input = reference_->GetFeatContainer()->FindByTag(TagIn(pairs[position]));
        if (!input) {
            lostInputs_ += "Role " + role + "\n";
        } else if (input->IsUnder(reference_) && QORMfGraphServices::IsCreatedOnTheFly(input)) {
            waiting.SetSpecObject(input);
            bRepRoles_.Append(role);
        } else {
            inputs_.push_back({input->GetTag(), role});
        }
    }
}

void SavedDefinition::SaveOutputs() {
    const ComponentsTable table{reference_};
    const auto outputs = OutputsOf(reference_);
    const auto roles = QORSpecAttribute{reference_, strUdfOutputsRole}.GetStrings();
    for (int number = 1; number <= outputs.Size(); ++number)
        outputs_.push_back({table.SourceTagOf(outputs[number]), roles.HasPosition(number) ? roles[number] : ""});
}

void SavedDefinition::SaveParameterRoles() {
    const ComponentsTable table{reference_};
    const QORIUdfFeature_var definition = reference_;
    for (const auto& parameter : PublishedParametersOf(definition)) {
        Role saved{table.SourceTagOf(parameter), {}};
        definition->GetParameterRole(parameter, saved.text);
        if (saved.tag != 0) parameters_.push_back(std::move(saved));
    }
}

QORUnicodeString SavedDefinition::Restore() const {
    if (const QORIIcon_var icon = reference_) icon->SetIconName(icon_);
    if (type_) QORIUdfFeatureUser_var(reference_)->SetType(*type_);

    QORUnicodeString inputs = lostInputs_ + RestoreInputRoles();
    inputs += RestoreBRepInputRoles();
    RenewInputOrder(reference_);
    QORUnicodeString report =
        Under(msg::kEditRetrieveInputRole, inputs) + Under(msg::kEditRetrieveOutputRole, RestoreOutputs());
    RestoreOutputRoles();
    return report + Under(msg::kEditRetrieveParameterRole, RestoreParameterRoles());
}

QORUnicodeString SavedDefinition::RestoreInputRoles() const {
    const QOREUdfFeatureCommon common{reference_};
    QORList<QORTag> tags;
    common.GetUnorderedInputDiezeleList(tags);
    QORUnicodeString lost;
    for (const auto& [tag, role] : inputs_) {
        if (const int number = tags.Locate(tag)) {
            common.SetInputRole(number, role);
        } else {
            lost += role + "\n";
        }
    }
    return lost;
}

QORUnicodeString SavedDefinition::RestoreBRepInputRoles() const {
    const QOREUdfFeatureCommon common{reference_};
    const QORSpecAttribute waiting{reference_, strWaitingInputs};
    int count = 0;
    common.GetInputsNumber(count);
    QORUnicodeString lost;
    for (int saved = 1; saved <= bRepRoles_.Size(); ++saved) {
        int number = 1;
        while (number <= count &&
               !QORUdfServicesReplace::AreIdenticalFeature(common.GetInput(number), waiting.GetSpecObject(saved)))
            ++number;
        if (number <= count) {
            common.SetInputRole(number, bRepRoles_[saved]);
        } else {
            lost += bRepRoles_[saved] + "\n";
        }
    }
    QORUserServicesAttributes::UnsetAttributeValue(waiting);
    return lost;
}

QORUnicodeString SavedDefinition::RestoreOutputs() const {
    QORListValQORISpecObject_var sources;
    for (const Role& output : outputs_) {
        if (const auto source = reference_->GetFeatContainer()->FindByTag(output.tag)) sources.Append(source);
    }
    if (sources.IsEmpty()) return {};

    // The outputs that the new definition has proposed give way to the user's.
    const QORIUdfFeatureUser_var user = reference_;
    const auto proposed = QORSpecAttribute{reference_, strUdfOutputsElts}.GetSpecObjects();
    for (const auto& output : proposed) {
        user->RemoveOutput(QORSpecAttribute{output, strUdfOutputs}.GetSpecObject());
        output->Remove();
    }
    QORUnicodeString lost;
    for (int number = 1; number <= sources.Size(); ++number) {
        const QORISpecObject_var& source = sources[number];
        const QORISpecObject_var internal = ComponentsTable{reference_}.Internal(source);
        // When the old main output is lost, the proposed one stays, and must not be added a second time.
        if (!lost.IsEmpty() && OutputsOf(user).Locate(internal) == 1) continue;
        number == 1 && !OutputsOf(user).IsEmpty() ? user->SetOutput(1, source) : user->AddOutput(source);
        if (!OutputsOf(user).Contains(internal)) lost += QORAliasOf(source) + "\n";
    }
    return lost;
}

void SavedDefinition::RestoreOutputRoles() const {
    const ComponentsTable table{reference_};
    const auto outputs = OutputsOf(reference_);
    for (int number = 1; number <= outputs.Size(); ++number) {
        for (const auto& [tag, role] : outputs_) {
            if (tag != 0 && tag == table.SourceTagOf(outputs[number]))
                QORIUdfFeatureUser_var(reference_)->SetOutputRole(number, role);
        }
    }
}

QORUnicodeString SavedDefinition::RestoreParameterRoles() const {
    const ComponentsTable table{reference_};
    const QORIUdfFeature_var definition = reference_;
    QORUnicodeString lost;
    for (const auto& [tag, role] : parameters_) {
        const QORISpecObject_var parameter = table.FindComponent(tag);
        if (Failed(definition->AddParameter(parameter)) || Failed(definition->SetParameterRole(parameter, role)))
            lost += role + "\n";
    }
    return lost;
}
