#pragma once

#include <memory>
#include <vector>

#include "definition/SavedOutputs.h"
#include "feature/QORISpecObject.h"

/// What the user has attached to the definition of a user feature, kept while it is defined anew.
///
/// The new components are new copies, but of the same features of the part, so all is kept by the tags of those. An
/// input that is a face, an edge or an import belongs to a component; it waits in the attribute "tmp".
class SavedDefinition {
public:
    /// `outputs` are what the reference's kind has saved of its outputs.
    SavedDefinition(QORISpecObject_var reference, std::unique_ptr<const SavedOutputs> outputs);

    /// Puts it all onto the new definition. Answers a report of what could not be, or else an empty text. It may be
    /// called again for a definition made anew; what was reported of the old definition is not reported twice.
    QORUnicodeString Restore();

private:
    struct Role {
        QORTag tag;
        QORUnicodeString text;
    };

    void SaveInputRoles();
    void SaveParameterRoles();

    // Each answers the names that it could not carry over, one on each line.
    QORUnicodeString RestoreInputRoles() const;
    QORUnicodeString RestoreBRepInputRoles() const;
    QORUnicodeString RestoreParameterRoles() const;

    QORISpecObject_var reference_;
    std::vector<Role> inputs_;
    /// In the order of "tmp".
    QORListValQORUnicodeString bRepRoles_;
    std::unique_ptr<const SavedOutputs> outputs_;
    std::vector<Role> parameters_;
    QORUnicodeString icon_;
    std::optional<QORUnicodeString> type_;
    /// The inputs that had been deleted before the edit began.
    QORUnicodeString lostInputs_;
};
