#pragma once

#include "product/QORIProduct.h"

inline constexpr std::string_view kProductsCatalog = "Products.feat";
inline constexpr std::string_view kProduct = "Product";
inline constexpr std::string_view kProductContainer = "QORProdCont";

inline const QORUnicodeString strReference = "Reference";

/// An attribute of the reference of a product; missing when that is gone.
inline QORSpecAttribute AttributeOfReference(const QORIProduct_var& product, const QORUnicodeString& name) {
    return {product->GetReferenceProduct(), name};
}
