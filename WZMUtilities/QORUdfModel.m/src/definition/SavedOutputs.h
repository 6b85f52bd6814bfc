#pragma once

#include <vector>

#include "feature/QORISpecObject.h"

/// What one kind of user feature keeps of its outputs while its definition is made anew. Outputs are kept by the tags
/// of the features that their internal outputs were copied from, which the new copies share.
class SavedOutputs {
public:
    virtual ~SavedOutputs() = default;

    /// A report of the outputs that were lost before the edit began, or else an empty text.
    virtual QORUnicodeString ReportLost() const { return {}; }
    /// Puts them onto the new definition. Answers the names that it could not carry over, one on each line.
    virtual QORUnicodeString Restore() const = 0;

protected:
    struct Role {
        QORTag source;
        QORUnicodeString text;
    };
};

/// The outputs of the older kind: the main one on the user feature, each further one an output feature. The user's
/// outputs take the place of those that the new definition proposes.
class SavedOutputFeatures final : public SavedOutputs {
public:
    explicit SavedOutputFeatures(QORISpecObject_var reference);

    QORUnicodeString Restore() const override;

private:
    QORUnicodeString RestoreOutputs() const;
    void RestoreRoles() const;

    QORISpecObject_var reference_;
    /// In output order, the main one first.
    std::vector<Role> outputs_;
    /// Whether the main output's internal feature was gone, and the roles of the further ones whose was.
    bool mainGone_ = false;
    QORUnicodeString furtherGone_;
};

/// The outputs of the newer kind, which are the internal outputs themselves. The new definition keeps its own, and
/// the further outputs that it lacks are added back.
class SavedInternalOutputs final : public SavedOutputs {
public:
    explicit SavedInternalOutputs(QORISpecObject_var reference);

    QORUnicodeString ReportLost() const override;
    QORUnicodeString Restore() const override;

private:
    QORUnicodeString RestoreRoles() const;

    QORISpecObject_var reference_;
    /// The role of every output whose internal output was copied from a feature of the part, the main one first.
    std::vector<Role> roles_;
    /// The features that the further outputs were copied from, each once.
    QORListValQORISpecObject_var sources_;
    /// The further outputs whose source is gone, one on each line.
    QORUnicodeString lost_;
};
