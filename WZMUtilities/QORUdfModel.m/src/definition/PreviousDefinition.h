#pragma once

#include <vector>

#include "feature/QORAttributesBackup.h"

/// The definition that an edit has cleared, kept whole until a new one has been written, so that an edit whose new
/// definition cannot be written leaves the template as it was.
///
/// The components, output features and published parameters wait under the reference, in a list of their own, instead
/// of being deleted with the definition; the writer of a new definition deletes them (`Drop`).
class PreviousDefinition {
public:
    /// Keeps what the reference and each feature under it hold now.
    explicit PreviousDefinition(const QORISpecObject_var& reference);

    /// Moves the components and the output features out of the definition, to wait.
    void Hold() const;
    /// Whether a new definition has been written since `Hold`.
    bool IsReplaced() const;
    /// Deletes what a new definition may have begun to write, and gives the reference and the features under it what
    /// they held.
    void Restore() const;
    /// Gives the reference and the features under it what they held, when no new definition has been begun since
    /// `Hold`, or since a part of it: what waits, or still lies in the definition, is kept.
    void GiveBack() const;

    /// A new definition has been written whole; what waits is kept until `Drop`.
    static void MarkReplaced(const QORISpecObject_var& reference);
    /// The edit is finished: the former components, output features and published parameters are deleted. Until this
    /// has returned, `Restore` gives them back.
    static void Drop(const QORISpecObject_var& reference);

private:
    QORISpecObject_var reference_;
    std::vector<QORAttributesBackup> backups_;
};
