#pragma once

#include "product/QORIPrdObjectPublisher.h"

/// Moves the assembly constraints and the publication that name a replaced input onto the new element.
class QORDteRerouteHelper {
public:
    /// Gathers those of a product and of all under it.
    explicit QORDteRerouteHelper(const QORIProduct_var& product);

    void Reroute(const QORISpecObject_var& old, const QORISpecObject_var& replacing) const;

private:
    QORList<QORIAssemblyConstraint_var> constraints_;
    QORList<QORIPrdPublication_var> publications_;
};
