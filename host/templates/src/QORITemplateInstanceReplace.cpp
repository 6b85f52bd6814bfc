/*
 * Defines the program-wide switches of template replacement, all off until some code sets them.
 */
#include "templates/QORITemplateInstanceReplace.h"

bool QORUdfReplaceNoReplace = false;
bool QORUdfReplaceNoParametersReplace = false;
bool QORUdfReplaceNoOutputsReplace = false;
bool QORUdfReplaceNoMainReplace = false;
bool QORUdfReplaceNoEndReplace = false;
bool QORUdfReplaceNoDelete = false;
