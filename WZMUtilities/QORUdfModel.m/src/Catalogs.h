/*
 * Holds .feat file names as compile-time string views; being inline, each is one object across all
 * including sources.
 */
#pragma once

#include <string_view>

// The feature catalogs of the library.
inline constexpr std::string_view kDesignCatalog = "QORUdfDesign.feat";
inline constexpr std::string_view kSpecCatalog = "QORUdfDesign2.feat";
inline constexpr std::string_view kGenericCatalog = "QORUdfGeneric.feat";
inline constexpr std::string_view kExternalViewCatalog = "QORExtView.feat";
