#include "WZMUtilities/QORUdfAttributeKeys.h"

const QORUnicodeString strUdfComponents = "UdfComponents";
const QORUnicodeString strUdfComponentsTable = "UdfComponentsTable";
const QORUnicodeString strUdfTemplateInputs = "UdfLinks";
const QORUnicodeString strUdfShapeIn = "UdfShapeIn";
const QORUnicodeString strUdfShapeOut = "UdfShapeOut";
const QORUnicodeString strUdfShapeFeature = "UdfShapeFeature";

const QORUnicodeString strUdfInputsRole = "UdfInputsRole";
const QORUnicodeString strUdfInputsRoleTable = "UdfInputsRoleTable";
const QORUnicodeString strUdfInputSpec = "UdfInputSpec";
const QORUnicodeString strUdfOrderedInputs = "UdfOrderedInputs";
const QORUnicodeString strUdfTemplateRoles = "UdfRoles";

const QORUnicodeString strUdfUdfParameters = "UdfUdfParameters";
const QORUnicodeString strUdfParameters = "UdfParameters";
const QORUnicodeString strUdfParamRoles = "UdfParamRoles";

const QORUnicodeString strUdfOutputs = "UdfOutputs";
const QORUnicodeString strUdfOutputsRole = "UdfOutputsRole";
const QORUnicodeString strUdfOutputsElts = "UdfOutputsElts";
const QORUnicodeString strUdfInactive = "UdfInactive";
const QORUnicodeString strUdfConfigName = "UdfConfigName";
const QORUnicodeString strUdfConfigVal = "UdfConfigVal";

const QORUnicodeString strUdfType = "UdfType";
const QORUnicodeString strUdfIcon = "UdfIcon";
const QORUnicodeString strUdfPreview = "UdfPreview";
const QORUnicodeString strUdfPreviewExternal = "UdfPreviewExt";
const QORUnicodeString strUdfBlackBox = "UdfBlackBox";
const QORUnicodeString strUdfAllowExplode = "UdfAllowExplode";
const QORUnicodeString strAllowSelectionSetsPostProcessing = "AllowSelectionSetsPostProcessing";
const QORUnicodeString strUdfVersion = "UdfVersion";

const QORUnicodeString strUdfRef = "UdfRef";
const QORUnicodeString strUdfActivity = "UdfActivity";
const QORUnicodeString strUdfActivityImpacts = "UdfActivityImpacts";

const QORUnicodeString strUdfFeatureSetType = "UdfType";
const QORUnicodeString strUdfFeatureSetElt = "UdfElts";
const QORUnicodeString strUdfMessage = "UdfMessage";
