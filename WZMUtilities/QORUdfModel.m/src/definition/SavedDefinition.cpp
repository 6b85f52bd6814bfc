/*
 * Carries the icon, type, roles and outputs of a user feature across a new definition of its
 * components. The constructor reads them from the old definition and Restore writes them onto the
 * new one, matching mostly by tags because the components themselves are replaced. Inputs made on
 * the fly are instead parked on the reference under strWaitingInputs and matched by identity. What
 * finds no match is gathered as lines of names, to which Restore adds a header for each kind.
 */
#include "definition/SavedDefinition.h"

#include "Messages.h"
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "definition/ComponentsTable.h"
#include "definition/InputTables.h"
#include "definition/LiteralCopies.h"
#include "feature/QORIAlias.h"
#include "mechanical/QORMfGraphServices.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUserServices.h"
#include "view/QORINavigateObject.h"

namespace {

const QORUnicodeString strWaitingInputs = "tmp";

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

// The icon is read through the member reference_, the parameter having been moved from; this works
// because reference_ is declared before icon_.
SavedDefinition::SavedDefinition(QORISpecObject_var reference, std::unique_ptr<const SavedOutputs> outputs)
    : reference_{std::move(reference)}, outputs_{std::move(outputs)}, icon_{QORIconNameOf(reference_)} {
    // Without a readable type, type_ stays empty and Restore leaves the new definition's type
    // alone.
    if (QORUnicodeString type; Succeeded(QORIUdfFeatureUser_var(reference_)->GetType(type))) type_ = type;
    SaveParameterRoles();
    SaveInputRoles();
}

void SavedDefinition::SaveInputRoles() {
    const QORSpecAttribute waiting =
        QORISpecAttrAccess_var(reference_)
            ->AddAttribute(QORISpecAttrKey::ListOf(strWaitingInputs, QORAttrKind::Component));
    // Values left over from an earlier edit would shift the positions, which must match those of
    // bRepRoles_.
    QORUserServicesAttributes::UnsetAttributeValue(waiting);

    const auto pairs = QORSpecAttribute{reference_, strUdfInputsRole}.GetStrings();
    // Lists count from 1 and hold tag and role in turn: 4 strings are read at 1 and 3, and a last
    // string without a partner is passed over.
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

void SavedDefinition::SaveParameterRoles() {
    const ComponentsTable table{reference_};
    const QORIUdfFeature_var definition = reference_;
    for (const auto& parameter : PublishedParametersOf(definition)) {
        Role saved{table.SourceTagOf(parameter), {}};
        definition->GetParameterRole(parameter, saved.text);
        // Tag 0 means that no source feature is known, so the parameter could not be found again
        // among the new copies.
        if (saved.tag != 0) parameters_.push_back(std::move(saved));
    }
}

QORUnicodeString SavedDefinition::Restore() {
    if (const QORIIcon_var icon = reference_) icon->SetIconName(icon_);
    if (type_) QORIUdfFeatureUser_var(reference_)->SetType(*type_);

    // The inputs that were gone before the edit are told of once, apart from those that the new definition lacks.
    QORUnicodeString report = Under(msg::kEditRetrieveInputRole, std::exchange(lostInputs_, {}));
    QORUnicodeString inputs = RestoreInputRoles();
    inputs += RestoreBRepInputRoles();
    RenewInputOrder(reference_);
    report += outputs_->ReportLost() + Under(msg::kEditRetrieveInputRole, inputs) +
              Under(msg::kEditRetrieveOutputRole, outputs_->Restore());
    return report + Under(msg::kEditRetrieveParameterRole, RestoreParameterRoles());
}

QORUnicodeString SavedDefinition::RestoreInputRoles() const {
    const QOREUdfFeatureCommon common{reference_};
    QORList<QORTag> tags;
    common.GetUnorderedInputDiezeleList(tags);
    QORUnicodeString lost;
    for (const auto& [tag, role] : inputs_) {
        // Locate gives 0 for a tag that is not among the new inputs, and otherwise the input
        // number: with tags 40 and 52, tag 52 is input 2.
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
    // The faces and edges wait only until the first new definition has taken their roles: a definition made anew
    // once more can only be told which roles it lost.
    for (int saved = 1; saved <= bRepRoles_.Size(); ++saved) {
        const QORISpecObject_var kept = waiting.GetSpecObject(saved);
        int number = 1;
        // Stops at the first input identical to the kept one. With 3 inputs and no match, number
        // ends at 4, past count, and the role is reported as lost.
        while (kept && number <= count && !QORUdfServicesReplace::AreIdenticalFeature(common.GetInput(number), kept))
            ++number;
        if (kept && number <= count) {
            common.SetInputRole(number, bRepRoles_[saved]);
        } else {
            lost += bRepRoles_[saved] + "\n";
        }
    }
    QORUserServicesAttributes::UnsetAttributeValue(waiting);
    return lost;
}

QORUnicodeString SavedDefinition::RestoreParameterRoles() const {
    const ComponentsTable table{reference_};
    const QORIUdfFeature_var definition = reference_;
    QORUnicodeString lost;
    for (const auto& [tag, role] : parameters_) {
        const QORISpecObject_var parameter = table.FindComponent(tag);
        // The role is set only once the parameter has been added; if either step fails, its role
        // is reported.
        if (Failed(definition->AddParameter(parameter)) || Failed(definition->SetParameterRole(parameter, role)))
            lost += role + "\n";
    }
    return lost;
}
