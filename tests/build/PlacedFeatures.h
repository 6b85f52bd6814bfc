#pragma once

#include "mechanical/QORMechanicalTypes.h"
#include "support/Checks.h"
#include "support/SampleTemplates.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORTemplatePlacement.h"

inline constexpr double kTolerance = 1e-4;

/// Places a user feature with the inputs of the boss at the end of the main body, on the plate at (`x`, 30).
inline QORISpecObject_var PlaceBoss(const QORIUdfFeature_var& reference, const Plate& plate, double x = 30) {
    const auto support = plate.TopPlane();
    const auto centre = plate.PointAt(x, 30);
    return QORTemplatePlacement{reference, plate.MainBody()}
        .SetInput("Support", support)
        .SetInput("Centre", centre)
        .Finish()
        .Last();
}

inline QORISpecObject_var PlaceChain(const QORIUdfFeature_var& reference, const Chain& ends) {
    return QORTemplatePlacement{reference, ends.set}
        .SetInput("Start", ends.start)
        .SetInput("End", ends.end)
        .Finish()
        .Last();
}

inline QORISpecObject_var InputOf(const QORIUdfFeatureInstance_var& instance, const QORUnicodeString& role) {
    QORBaseUnknown_var input;
    instance->Init();
    instance->GetInput(role, input);
    return input;
}

/// The one published parameter of a placed boss.
inline QORICkeParm_var HeightOf(const QORIUdfFeatureInstance_var& boss) {
    QOROptionalObjects parameters;
    boss->GetParameters(parameters);
    return Given(parameters)[1];
}

inline QORListValQORBaseUnknown_var ComponentsOf(const QORIUdfFeatureUser_var& feature) {
    QOROptionalObjects components;
    feature->GetComponents(components);
    return Given(components);
}

/// The first feature of a type below `feature`.
inline QORISpecObject_var Inside(const QORISpecScan_var& feature, std::string_view type) {
    for (const auto& inner : feature->Scan()) {
        if (inner.IsAKindOf(type)) return inner;
    }
    return nullptr;
}

/// A user feature with the inputs of `inner`, which holds nothing but one placed `inner`.
inline QORIUdfFeature_var Wrapped(const QORIUdfFeature_var& inner) {
    const Plate plate;
    const auto placed = PlaceBoss(inner, plate);
    return QORTemplateDefinition::UserFeature("Wrapper", {placed})
        .NameInput(InputOf(placed, "Support"), "Support")
        .NameInput(InputOf(placed, "Centre"), "Centre")
        .Reference();
}
