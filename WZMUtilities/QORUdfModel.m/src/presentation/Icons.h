/*
 * Names icons through inline constants, so that all files including them share one definition of
 * each string.
 */
#pragma once

inline constexpr char kTemplateIcon[] = "I_Template";
inline constexpr char kUndecidedIcon[] = "I_TestandTry";
inline constexpr char kOutputIcon[] = "I_UDFOutput";
inline constexpr char kTemplateInstancesIcon[] = "I_InstantiateTemplate";
inline constexpr char kUserFeaturesIcon[] = "I_InstantiateUDF";
inline constexpr char kUserFeatureIcon[] = "I_NewUdf";
