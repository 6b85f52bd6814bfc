#pragma once

#include "product/QORIPrdObjectPublisher.h"

/// Moves the assembly constraints and the publication that name a replaced input onto the new element.
class QORDteRerouteHelper {
public:
    /// Follows the publications of a product and of all under it; the constraints are gathered apart.
    explicit QORDteRerouteHelper(const QORIProduct_var& product);

    /// Adds the constraints of a product and of the references of all under it, each once.
    void GatherBlocs(const QORIProduct_var& product);
    /// Whether `GatherBlocs` has run since the helper was made or cleared.
    bool HasGathered() const { return gathered_; }
    /// Forgets the constraints, so that they can be gathered again.
    void Clear();
    /// The outermost father of a feature, when that is a product.
    static QORIProduct_var TopProduct(const QORBaseUnknown_var& object);

    void Reroute(const QORISpecObject_var& old, const QORISpecObject_var& replacing) const;

private:
    QORList<QORIAssemblyConstraint_var> constraints_;
    QORList<QORIPrdPublication_var> publications_;
    bool gathered_ = false;
};
