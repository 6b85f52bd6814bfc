#pragma once

#include "WZMUtilities/Export.h"
#include "runtime/QORUnicodeString.h"

// The late type of document templates, and the names of the attributes in which they keep their definition.

extern ExportedByWZMUtilities const QORUnicodeString dteDocTemplate;

extern ExportedByWZMUtilities const QORUnicodeString dteDocsToNewFrom, dteExternalDocs;
/// Each list of features has a parallel list of roles.
extern ExportedByWZMUtilities const QORUnicodeString dteDocInputs, dteDocInputsHelp, dteDocAutoInputs,
    dteDocAutoInputsHelp, dtePublishedParameters, dtePublishedParametersRoles;
extern ExportedByWZMUtilities const QORUnicodeString dteAutoRenamePartNumbers, dtePartNumberSuffix;
extern ExportedByWZMUtilities const QORUnicodeString dteBitmap, dteIconName, dteProductInstance;
/// Stored templates have the first two spelt so.
extern ExportedByWZMUtilities const QORUnicodeString dteDefaultModeInstatiation, dteBlackBoxModeInstatiation,
    dteExternalViewModeInstantiation, dteAcceptInstantiation;
/// For other libraries only.
extern ExportedByWZMUtilities const QORUnicodeString dteVersion, dteSaveModes, dteDocsRootContainers;

// External views: their late type and attributes, and those of the feature that lists a document's views.
extern ExportedByWZMUtilities const QORUnicodeString evwExternalView;
/// Each list has a parallel list of texts: the inputs' help texts are their roles.
extern ExportedByWZMUtilities const QORUnicodeString evwDocInputs, evwDocInputsHelp, evwDocOutputs, evwDocOutputsHelp,
    evwPublishedParameters, evwPublishedParametersRoles;
extern ExportedByWZMUtilities const QORUnicodeString evwBitmap, evwIconName;
extern ExportedByWZMUtilities const QORUnicodeString levExternalViews, levListExternalViews, levActivatedExternalView;

// Meta-inputs: the late type of one, its attributes, and those that a template keeps its meta-inputs in.
extern ExportedByWZMUtilities const QORUnicodeString dteMetaInput;
extern ExportedByWZMUtilities const QORUnicodeString miSubInputs, miInversions, miRole, miType;
extern ExportedByWZMUtilities const QORUnicodeString miMetaInputs, miForceInstanciation;
