/*
 * Defines the names under which attributes of a user feature are looked up, for code that reads
 * and writes them through QORSpecAttribute. Names taken from QORUdfKeys follow a change made
 * there, while those given as a literal are spelled here. The text is what identifies an
 * attribute, so two constants with the same text reach the same attribute of a feature.
 */
#include "WZMUtilities/QORUdfAttributeKeys.h"

#include "templates/QORUdfKeys.h"

const QORUnicodeString strUdfComponents = QORUdfKeys::strComponents;
const QORUnicodeString strUdfComponentsTable = QORUdfKeys::strComponentsTable;
const QORUnicodeString strUdfTemplateInputs = "UdfLinks";
const QORUnicodeString strUdfShapeIn = QORUdfKeys::strShapeIn;
const QORUnicodeString strUdfShapeOut = QORUdfKeys::strShapeOut;
const QORUnicodeString strUdfShapeFeature = "UdfShapeFeature";

// SavedDefinition reads this as a flat list of pairs, the tag of an input and then its role, so 4
// strings describe 2 inputs.
const QORUnicodeString strUdfInputsRole = QORUdfKeys::strInputsRole;
const QORUnicodeString strUdfInputsRoleTable = QORUdfKeys::strInputsRoleTable;
const QORUnicodeString strUdfInputSpec = QORUdfKeys::strInputSpec;
const QORUnicodeString strUdfOrderedInputs = "UdfOrderedInputs";
const QORUnicodeString strUdfTemplateRoles = "UdfRoles";

const QORUnicodeString strUdfUdfParameters = QORUdfKeys::strUdfParameters;
const QORUnicodeString strUdfParameters = QORUdfKeys::strParameters;
const QORUnicodeString strUdfParamRoles = QORUdfKeys::strParamRoles;

const QORUnicodeString strUdfOutputs = QORUdfKeys::strOutputs;
// Here the position is the output number: entry 1 belongs to the main output.
const QORUnicodeString strUdfOutputsRole = QORUdfKeys::strOutputsRole;
// SavedOutputFeatures follows the features listed here to their outputs through strUdfOutputs.
const QORUnicodeString strUdfOutputsElts = QORUdfKeys::strOutputsElts;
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
const QORUnicodeString strUdfVersion = QORUdfKeys::strVersion;

const QORUnicodeString strUdfRef = "UdfRef";
const QORUnicodeString strUdfActivity = "UdfActivity";
const QORUnicodeString strUdfActivityImpacts = QORUdfKeys::strActivityImpacts;

const QORUnicodeString strWZMDuplicate = "WZMDuplicate";
const QORUnicodeString strWZMDupElt = "WZMDupElt";
const QORUnicodeString strWZMDupParm = "WZMDupParm";

const QORUnicodeString strRefTemplate = "RefTemplate";
const QORUnicodeString strTableAsso = "TableAsso";

// The same text as strUdfType, so a change to one of them parts the two.
const QORUnicodeString strUdfFeatureSetType = "UdfType";
const QORUnicodeString strUdfFeatureSetElt = "UdfElts";
const QORUnicodeString strUdfMessage = "UdfMessage";
