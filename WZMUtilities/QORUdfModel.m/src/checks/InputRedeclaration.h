#pragma once

#include "feature/QORISpecObject.h"

/// Declares the inputs of a user feature anew, from what its components take from outside.
class InputRedeclaration {
public:
    explicit InputRedeclaration(QORISpecObject_var feature);

    /// Whether the components have as many inputs as there are roles, all in the feature's document.
    bool IsPossible() const;
    /// Whether a component takes something from outside through an attribute that no input-holding attribute
    /// designates.
    bool LeavesAnInputUndeclared() const;
    /// Each input keeps its number, its role and its place in the presented order.
    void Apply() const;

private:
    /// By number, what a sound place still holds of each input; null when none does.
    QORListValQORBaseUnknown_var KnownInputs() const;
    void Retag(QORListValQORBaseUnknown_var known, QORListValQORBaseUnknown_var declared) const;

    QORISpecObject_var feature_;
    QORListValQORBaseUnknown_var inputs_;
    QORSpecAttributes attributes_;
};
