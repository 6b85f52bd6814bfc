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
