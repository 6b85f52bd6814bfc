#pragma once

#include <vector>

#include "feature/QORISpecObject.h"

/// What the user has attached to the definition of a user feature, kept while it is defined anew.
///
/// The new components are new copies, but of the same features of the part, so all is kept by the tags of those. An
/// input that is a face, an edge or an import belongs to a component; it waits in the attribute "tmp".
class SavedDefinition {
public:
    explicit SavedDefinition(QORISpecObject_var reference);

    /// Puts it all onto the new definition. Answers a report of what could not be, or else an empty text.
    QORUnicodeString Restore() const;

private:
    struct Role {
        QORTag tag;
        QORUnicodeString text;
    };

    void SaveInputRoles();
    void SaveOutputs();
    void SaveParameterRoles();

    // Each answers the names that it could not carry over, one on each line.
    QORUnicodeString RestoreInputRoles() const;
    QORUnicodeString RestoreBRepInputRoles() const;
    QORUnicodeString RestoreOutputs() const;
    QORUnicodeString RestoreParameterRoles() const;
    void RestoreOutputRoles() const;

    QORISpecObject_var reference_;
    std::vector<Role> inputs_;
    /// In the order of "tmp".
    QORListValQORUnicodeString bRepRoles_;
    std::vector<Role> outputs_;
    std::vector<Role> parameters_;
    QORUnicodeString icon_;
    std::optional<QORUnicodeString> type_;
    /// The inputs that had been deleted before the edit began.
    QORUnicodeString lostInputs_;
};
