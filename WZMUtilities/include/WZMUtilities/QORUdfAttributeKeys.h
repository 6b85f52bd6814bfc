#pragma once

#include "WZMUtilities/Export.h"
#include "runtime/QORUnicodeString.h"

// The names of the attributes in which templates and their instances keep their state.

// What a template is made of.
extern ExportedByWZMUtilities const QORUnicodeString strUdfComponents;
extern ExportedByWZMUtilities const QORUnicodeString strUdfComponentsTable;
extern ExportedByWZMUtilities const QORUnicodeString strUdfTemplateInputs;
extern ExportedByWZMUtilities const QORUnicodeString strUdfShapeIn;
extern ExportedByWZMUtilities const QORUnicodeString strUdfShapeOut;
extern ExportedByWZMUtilities const QORUnicodeString strUdfShapeFeature;

// Its inputs. The names of the input-holding attributes are `strUdfInputSpec` and a number.
extern ExportedByWZMUtilities const QORUnicodeString strUdfInputsRole;
extern ExportedByWZMUtilities const QORUnicodeString strUdfInputsRoleTable;
extern ExportedByWZMUtilities const QORUnicodeString strUdfInputSpec;
extern ExportedByWZMUtilities const QORUnicodeString strUdfOrderedInputs;
extern ExportedByWZMUtilities const QORUnicodeString strUdfTemplateRoles;

// Its published parameters.
extern ExportedByWZMUtilities const QORUnicodeString strUdfUdfParameters;
extern ExportedByWZMUtilities const QORUnicodeString strUdfParameters;
extern ExportedByWZMUtilities const QORUnicodeString strUdfParamRoles;

// Its outputs and configurations.
extern ExportedByWZMUtilities const QORUnicodeString strUdfOutputs;
extern ExportedByWZMUtilities const QORUnicodeString strUdfOutputsRole;
extern ExportedByWZMUtilities const QORUnicodeString strUdfOutputsElts;
extern ExportedByWZMUtilities const QORUnicodeString strUdfInactive;
extern ExportedByWZMUtilities const QORUnicodeString strUdfConfigName;
extern ExportedByWZMUtilities const QORUnicodeString strUdfConfigVal;

// How it is presented and may be used.
extern ExportedByWZMUtilities const QORUnicodeString strUdfType;
extern ExportedByWZMUtilities const QORUnicodeString strUdfIcon;
extern ExportedByWZMUtilities const QORUnicodeString strUdfPreview;
extern ExportedByWZMUtilities const QORUnicodeString strUdfPreviewExternal;
extern ExportedByWZMUtilities const QORUnicodeString strUdfBlackBox;
extern ExportedByWZMUtilities const QORUnicodeString strUdfAllowExplode;
extern ExportedByWZMUtilities const QORUnicodeString strAllowSelectionSetsPostProcessing;
extern ExportedByWZMUtilities const QORUnicodeString strUdfVersion;

// Placed instances.
extern ExportedByWZMUtilities const QORUnicodeString strUdfRef;
extern ExportedByWZMUtilities const QORUnicodeString strUdfActivity;
extern ExportedByWZMUtilities const QORUnicodeString strUdfActivityImpacts;

// Duplicates of shape design.
extern ExportedByWZMUtilities const QORUnicodeString strWZMDuplicate;
extern ExportedByWZMUtilities const QORUnicodeString strWZMDupElt;
extern ExportedByWZMUtilities const QORUnicodeString strWZMDupParm;

// Linked copies.
extern ExportedByWZMUtilities const QORUnicodeString strRefTemplate;
extern ExportedByWZMUtilities const QORUnicodeString strTableAsso;

// Template sets and stop-update features.
extern ExportedByWZMUtilities const QORUnicodeString strUdfFeatureSetType;
extern ExportedByWZMUtilities const QORUnicodeString strUdfFeatureSetElt;
extern ExportedByWZMUtilities const QORUnicodeString strUdfMessage;
