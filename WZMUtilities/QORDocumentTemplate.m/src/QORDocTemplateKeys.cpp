#include "WZMUtilities/QORDocTemplateKeys.h"

#include "templates/QORUdfTypes.h"

const QORUnicodeString dteDocTemplate = std::string{kDocTemplate};
const QORUnicodeString dteDocsToNewFrom = "dteDocsToNewFrom";
const QORUnicodeString dteExternalDocs = "dteExternalDocs";
const QORUnicodeString dteDocInputs = "dteDocInputs";
const QORUnicodeString dteDocInputsHelp = "dteDocInputsHelp";
const QORUnicodeString dteDocAutoInputs = "dteDocAutoInputs";
const QORUnicodeString dteDocAutoInputsHelp = "dteDocAutoInputsHelp";
const QORUnicodeString dtePublishedParameters = "dtePublishedParameters";
const QORUnicodeString dtePublishedParametersRoles = "dtePublishedParametersRoles";
const QORUnicodeString dteAutoRenamePartNumbers = "dteAutoRenamePartNumbers";
const QORUnicodeString dtePartNumberSuffix = "dtePartNumberSuffix";
const QORUnicodeString dteBitmap = "dteBitmap";
const QORUnicodeString dteIconName = "dteIconName";
const QORUnicodeString dteProductInstance = "dteProductInstance";
const QORUnicodeString dteDefaultModeInstatiation = "dteDefaultModeInstatiation";
const QORUnicodeString dteBlackBoxModeInstatiation = "dteBlackBoxModeInstatiation";
const QORUnicodeString dteExternalViewModeInstantiation = "dteExternalViewModeInstantiation";
const QORUnicodeString dteAcceptInstantiation = "dteAcceptInstantiation";
const QORUnicodeString dteVersion = "dteVersion";
const QORUnicodeString dteSaveModes = "dteSaveModes";
const QORUnicodeString dteDocsRootContainers = "dteDocsRootContainers";

const QORUnicodeString evwExternalView = std::string{kExternalView};
const QORUnicodeString evwDocInputs = "evwDocInputs";
const QORUnicodeString evwDocInputsHelp = "evwDocInputsHelp";
const QORUnicodeString evwDocOutputs = "evwDocOutputs";
const QORUnicodeString evwDocOutputsHelp = "evwDocOutputsHelp";
const QORUnicodeString evwPublishedParameters = "evwPublishedParameters";
const QORUnicodeString evwPublishedParametersRoles = "evwPublishedParametersRoles";
const QORUnicodeString evwBitmap = "evwBitmap";
const QORUnicodeString evwIconName = "evwIconName";
const QORUnicodeString levExternalViews = std::string{kExternalViews};
const QORUnicodeString levListExternalViews = "levListExternalViews";
const QORUnicodeString levActivatedExternalView = "levActivatedExternalView";

const QORUnicodeString dteMetaInput = "dteMetaInput";
const QORUnicodeString miSubInputs = "SubInputs";
const QORUnicodeString miInversions = "Inversions";
const QORUnicodeString miRole = "Role";
const QORUnicodeString miType = "miType";
const QORUnicodeString miMetaInputs = "miMetaInputs";
const QORUnicodeString miForceInstanciation = "miForceInstanciation";
