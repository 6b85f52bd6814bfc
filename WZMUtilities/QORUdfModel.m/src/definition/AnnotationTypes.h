#pragma once

#include <string_view>

/// The tolerancing annotations that can be copied as templates.
inline constexpr std::string_view kAnnotationTypes[] = {"QORTPSText",
                                                        "QORTPSFlagNote",
                                                        "QORTPSWeld",
                                                        "QORTPSNoa",
                                                        "QORTPSRoughness",
                                                        "QORTPSNonSemanticDatum",
                                                        "QORTPSNonSemanticTarget",
                                                        "QORTPSNonSemanticGDT",
                                                        "QORTPSNonSemanticDimension",
                                                        "QORTPSDatum",
                                                        "QORTPSTarget",
                                                        "QORTPSReferenceFrame",
                                                        "QORTPSToleranceWithoutDRF",
                                                        "QORTPSToleranceWithDRF",
                                                        "QORTPSDimension",
                                                        "QORTPSRestrictedArea",
                                                        "QORTPSBasicDim",
                                                        "QORTPSCoordDim"};
