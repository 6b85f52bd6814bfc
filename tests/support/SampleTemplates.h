#pragma once

#include <string>
#include <vector>

#include "runtime/QORLevelFlags.h"
#include "support/SampleModels.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORTemplateDefinition.h"

/// The chain as a copy template "Chain": inputs "Start" and "End", parameter "Ratio".
QORIUdfFeature_var ChainTemplate(const Chain& chain = Chain{});

/// A plate with a boss in its middle, from which to make templates.
struct BossModel {
    enum class On { Plane, Face };
    explicit BossModel(On on = On::Plane);

    Plate plate;
    QORBaseUnknown_var support;
    QORISpecObject_var centre;
    Boss boss;
};

/// The boss as a copy template "Boss": inputs "Support" and "Centre", parameter "Height".
QORIUdfFeature_var BossTemplate(const BossModel& model = BossModel{});

/// The same two as user features. Nine points of the chain are hidden, so that the last is its only output.
QORIUdfFeature_var ChainFeature(const Chain& chain = Chain{});
QORIUdfFeature_var BossFeature(const BossModel& model = BossModel{});

/// A chain of three points as a user feature of the newer kind, whose further outputs are its first and second points,
/// "Near" and "Far".
struct NewerChain {
    NewerChain();

    /// The roles of the further outputs.
    std::vector<std::string> Roles() const;

    QORLevelFlagOverride level{QORUdfLevelManager::NEW_USERFEATURE, true};
    Chain chain{{}, 3};
    // The copies take the names that their sources have when the reference is defined.
    bool named = Named(chain.points[1], "First") && Named(chain.points[2], "Second");
    QORIUdfFeature_var reference = ChainFeature(chain);
    QORIUdfFeatureUser_var user = reference;
};

/// Defines a user feature anew as the edit command does: from `picks`, or else from the same features as before.
void Edit(const QORIUdfFeature_var& reference, const QORListValQORISpecObject_var& picks = {});
/// Deletes the internal feature of output `number`, then edits the user feature from `picks`. Answers the warnings
/// that the edit showed, run together.
std::string EditOnceAnInternalOutputIsGone(const QORIUdfFeature_var& reference, int number,
                                           const QORListValQORISpecObject_var& picks);

/// The roles of the inputs as they are presented; absent when the template has no order that fits its inputs.
QOROptionalTexts PresentedRolesOf(const QORIUdfFeaturePrivate_var& reference);
QORListValQORUnicodeString PublishedRolesOf(const QORIUdfFeature_var& reference);

/// A new linked copy that has copied the components itself, and has no inputs yet; null when that fails.
QORIUdfFeatureInstance_var LinkedCopyOf(const QORBaseUnknown_var& reference, const QORPartModeller& part);

/// A product with parameters "Width" 1, "Margin" 2 and "Total", driven by the formula Width + 2 · Margin; its copy
/// template "Sum" of margin, total and formula has the input "Width" and the parameter "Margin".
struct SumModel {
    SumModel();

    /// A new parameter of a product, published there.
    static QORICkeParm_var AddParameter(const QORISpecObject_var& product, const QORUnicodeString& name, double value);

    QORISpecObject_var source;
    QORICkeParm_var width, margin, total;
    QORICkeRelation_var formula;
    QORIUdfFeature_var reference;
};
