#pragma once

#include "support/SampleTemplates.h"
#include "templates/QORUdfConfiguration.h"

/// The boss as a user feature that was made at a given level. It publishes no parameter.
inline QORIUdfFeature_var BossAtLevel(QORUdfConfigLevel level, const BossModel& model = BossModel{}) {
    const QORIUdfFactory_var factory = model.plate.Container();
    QORIUdfFeature_var reference = factory->CreateUserFeature("Boss");
    CreateConfigDataOnUDF(reference, level);
    QORTemplateDefinition{reference}
        .Define(model.boss.Features())
        .NameInput(model.support, "Support")
        .NameInput(model.centre, "Centre");
    factory->GetOrCreateTemplateSet(QORUdfSetKind::KnowledgeTemplates)->AddSetElement(reference);
    return reference;
}
