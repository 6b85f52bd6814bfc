#pragma once

#include "mechanical/QORIPrtPart.h"
#include "product/QORIProduct.h"
#include "view/QORPathElement.h"

/// The part that an instantiation copies into. The products are known only when the part was reached through one.
struct DestinationPart {
    QORIPrtPart_var part;
    QORIProduct_var product;
    QORIProduct_var fatherProduct;
    /// Whether `product` was made for this instantiation.
    bool created = false;

    QORIContainer_var Container() const { return part ? QORISpecObject_var(part)->GetFeatContainer() : nullptr; }
};

/// The assembly nearest to the leaf of a path; null when there is none.
QORIProduct_var QORUdfFindOwningProduct(const QORPathElement& pick);

enum class IfNoPart { FindNone, CreateOne };

/// The part on a path, or the one that a product on it stands for, or else a new one in the owning product.
DestinationPart QORUdfFindDestinationPart(const QORPathElement& pick, IfNoPart ifNone);

QORResult QORUdfRemoveProduct(const QORBaseUnknown_var& father, const QORBaseUnknown_var& product);
