#pragma once

#include "knowledge/QORICkeParm.h"

/// How a user feature publishes a parameter: it holds a literal copy in "UdfUdfParameters", which is tied to the
/// parameter by equality and is named as its role.
///
/// A parameter is one inside the user feature, or the one in the part that such a parameter was copied from.
class LiteralCopies {
public:
    explicit LiteralCopies(QORISpecObject_var feature) : feature_{std::move(feature)} {}

    /// Null when the parameter is not published.
    QORICkeParm_var FindCopy(const QORBaseUnknown_var& parameter) const;
    /// Answers the copy, also one that was there already; null for what is no parameter of the user feature.
    QORICkeParm_var CreateLiteralCopy(const QORBaseUnknown_var& given) const;
    /// The published parameters, in the order of their copies.
    QORListValQORBaseUnknown_var ListParameters() const;

private:
    QORSpecAttribute Copies() const;

    QORISpecObject_var feature_;
};
