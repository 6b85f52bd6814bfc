/*
 * Creates template references from picked features, then lets the caller name their inputs and
 * publish parameters. Both ways of creating one end in DefineNew, which fills and verifies the
 * reference before adding it to its template set, and removes it again if a step throws. NameInput
 * and Publish expect a reference whose components are already set. Refusals reach the caller as
 * QORError.
 */
#include "templates/QORTemplateDefinition.h"

#include "Messages.h"
#include "feature/QORIAlias.h"
#include "runtime/QORScopeExit.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfServicesReplace.h"
#include "templates/QORUserServices.h"

QORTemplateDefinition QORTemplateDefinition::CopyTemplate(const QORUnicodeString& name,
                                                          const QORListValQORISpecObject_var& picks) {
    // The first pick decides the container, so the list must hold at least one entry; positions
    // count from 1.
    const QORIUdfFeature_var reference = QORIUdfFactory_var(picks[1]->GetFeatContainer())->CreateCopyTemplate();
    QORIAlias_var(reference)->SetAlias(name);
    return DefineNew(reference, QORUdfSetKind::CopyTemplates, picks);
}

QORTemplateDefinition QORTemplateDefinition::UserFeature(const QORUnicodeString& name,
                                                         const QORListValQORISpecObject_var& picks) {
    return DefineNew(QORIUdfFactory_var(picks[1]->GetFeatContainer())->CreateUserFeature(name),
                     QORUdfSetKind::KnowledgeTemplates, picks);
}

QORTemplateDefinition QORTemplateDefinition::DefineNew(const QORIUdfFeature_var& reference, QORUdfSetKind kind,
                                                       const QORListValQORISpecObject_var& picks) {
    const QORISpecObject_var feature = reference;
    // Covers both the definition and the entry into the set: an exception before Dismiss removes
    // the feature, so no half-defined reference stays behind.
    QORScopeExit undo{[&] { feature->Remove(); }};
    QORTemplateDefinition definition{reference};
    definition.Define(picks);
    QORIUdfFactory_var(feature->GetFeatContainer())->GetOrCreateTemplateSet(kind)->AddSetElement(feature);
    undo.Dismiss();
    return definition;
}

const QORTemplateDefinition& QORTemplateDefinition::Define(const QORListValQORISpecObject_var& picks) const {
    QORListValQORBaseUnknown_var components;
    for (const auto& pick : picks) {
        QORUnicodeString message;
        // The same component list is handed on from pick to pick, so each call sees what earlier
        // picks brought in. The first refusal ends the loop before anything is stored.
        if (Failed(reference_->AddComponents(QORPathOf(pick), components, message)))
            throw QORError{kPickRefused(GetUdfSpecDisplayName(pick), message)};
    }
    const auto verify = [&] {
        if (QORUnicodeString report; Failed(reference_->VerifyComponents(components, report))) throw QORError{report};
    };
    // A list that fails here never reaches SetComponents.
    verify();
    reference_->SetComponents(components);
    // Some checks look at what is stored rather than at the list.
    verify();
    return *this;
}

const QORTemplateDefinition& QORTemplateDefinition::NameInput(const QORBaseUnknown_var& input,
                                                              const QORUnicodeString& role) const {
    int count = 0;
    reference_->GetInputsNumber(count);
    for (int number = 1; number <= count; ++number) {
        QORBaseUnknown_var held;
        reference_->GetInput(number, held);
        // Identity is looser than equality of handles, so another access to the same cell also
        // finds its input. If the role is refused, the search goes on, and a later input that
        // matches may still take it.
        if (QORUdfServicesReplace::AreIdenticalFeature(held, input) &&
            Succeeded(reference_->SetInputRole(number, role)))
            return *this;
    }
    throw QORError{kNoSuchInput(GetUdfSpecDisplayName(input))};
}

const QORTemplateDefinition& QORTemplateDefinition::Publish(const QORBaseUnknown_var& picked,
                                                            const QORUnicodeString& role) const {
    // A reference that copies its components offers the copies of their parameters, not the picked originals.
    const QORISpecObject_var reference = reference_;
    const QORISpecObject_var original = picked;
    // A pick that already lies under the reference is used as it is, and so is one for which the
    // table holds no copy.
    const QORISpecObject_var copy = original && !original->IsUnder(reference)
                                        ? QORUdfComponentsTableCopy(reference, QORMfGetDiezele(original))
                                        : nullptr;
    const QORBaseUnknown_var parameter = copy ? QORBaseUnknown_var{copy} : picked;
    // Both calls must get the same object, as the role belongs to the parameter just added; if
    // adding fails, no role is set.
    if (Failed(reference_->AddParameter(parameter)) || Failed(reference_->SetParameterRole(parameter, role)))
        throw QORError{kNotPublished(GetUdfSpecDisplayName(parameter))};
    return *this;
}
