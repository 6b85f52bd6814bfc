#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/QORDocument.h"
#include "runtime/QORFaultSwitch.h"
#include "runtime/QORResult.h"

/// One placement of a template, taken apart into the steps that a fault test drives.
///
/// What the placement needs (the template, its destination, the inputs) is made before; `place` then runs it from the
/// choice of the destination up to the instantiation, so that what that makes or rewires is under test.
struct Trial {
    /// The documents whose features and links a cancelled placement must leave as they were.
    std::vector<QORDocument_var> watched;
    /// Answers the first code that is not a success, or the last one.
    std::function<QORResult()> place;
    /// Cancels what `place` began, as the dialog's Cancel does.
    std::function<void()> reset;
    /// Ends a placement that `place` ran through, and checks what it gave.
    std::function<void()> endAndCheck;
    /// Only ends a placement that `place` ran through; null for a kind whose placement has no end of its own.
    std::function<QORResult()> end = nullptr;
    /// What the template needs for as long as the trial lives, such as a level flag that it was defined under.
    std::shared_ptr<const void> held = nullptr;
};

/// A kind of template, with a fresh template and destination for each trial. Another kind is one more row.
struct TemplateKind {
    std::string name;
    std::function<Trial()> make;
    /// The operations whose failure the placement must undo.
    std::vector<QORFaultSite> sites{QORFaultSite::FeatureCreation, QORFaultSite::Replacement, QORFaultSite::Build};
};

const std::vector<TemplateKind>& TemplateKinds();

/// The number of open documents, then the snapshot of each of `documents`.
std::string SnapshotOf(const std::vector<QORDocument_var>& documents);

/// No knowledge phase is open and no document is locked.
void ExpectNothingLeftOpen();

/// Resets a placement that failed part-way and checks that the watched documents are as `before`, consistent, with
/// nothing left open; then places again, to its end.
void ExpectUndoneByResetAndThenPlaced(const Trial& trial, const std::string& before);
