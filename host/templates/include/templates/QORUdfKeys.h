#pragma once

#include "runtime/QORUnicodeString.h"

/// The attributes of a user feature that the template services use too. The template library exports them, with all
/// the others, under its own names.
namespace QORUdfKeys {

inline const QORUnicodeString strComponents = "UdfComponents";
inline const QORUnicodeString strComponentsTable = "UdfComponentsTable";
inline const QORUnicodeString strShapeIn = "UdfShapeIn";
inline const QORUnicodeString strShapeOut = "UdfShapeOut";
inline const QORUnicodeString strInputsRole = "UdfInputsRole";
inline const QORUnicodeString strInputsRoleTable = "UdfInputsRoleTable";
inline const QORUnicodeString strInputSpec = "UdfInputSpec";
inline const QORUnicodeString strUdfParameters = "UdfUdfParameters";
inline const QORUnicodeString strParameters = "UdfParameters";
inline const QORUnicodeString strParamRoles = "UdfParamRoles";
inline const QORUnicodeString strOutputs = "UdfOutputs";
inline const QORUnicodeString strOutputsRole = "UdfOutputsRole";
inline const QORUnicodeString strOutputsElts = "UdfOutputsElts";
inline const QORUnicodeString strVersion = "UdfVersion";
inline const QORUnicodeString strActivityImpacts = "UdfActivityImpacts";

// A placed user feature of the newer kind is a result of the application's type, which keeps its spec instance.
inline const QORUnicodeString strUserFeatureSpec = "UserFeatureSpec";
inline const QORUnicodeString strUserFeatureSpecLink = "UserFeatureSpecLink";
inline const QORUnicodeString strUserFeatureOutputs = "UserFeatureOutputs";
inline const QORUnicodeString strUserFeatureParameters = "UserFeatureParameters";
inline const QORUnicodeString strUserFeatureComponent = "UserFeatureComponent";
inline const QORUnicodeString strUserInputSpec = "UserInputSpec";
inline const QORUnicodeString strResultIN = "ResultIN";

}  // namespace QORUdfKeys
