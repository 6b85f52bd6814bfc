#pragma once

#include "WZMUtilities/Export.h"
#include "runtime/QORHandle.h"

// Tests that the host's tree and menus look up by name.

/// False for a set that the tree must leave out.
ExportedByWZMUtilities bool QOREUdfFeatureSetGraphPreCond(const QORBaseUnknown_var& object);

/// Each is true when the object is a feature of the part that the user is editing.
ExportedByWZMUtilities bool QOREUdfTemplateContextualSubMenuPreCond(const QORBaseUnknown_var& object);
ExportedByWZMUtilities bool QOREUdfTemplateInstanceContextualSubMenuPreCond(const QORBaseUnknown_var& object);
ExportedByWZMUtilities bool QOREExtViewContextualSubMenuPreCond(const QORBaseUnknown_var& object);

/// Whether a placed user feature, or an output of one, stands for an axis system.
ExportedByWZMUtilities bool QORUdfIsAxisSystemOutput(const QORBaseUnknown_var& object);
/// The mark that shape design puts on its duplicates; 0 for anything else.
ExportedByWZMUtilities int QORUdfIsAWZMDuplicate(const QORBaseUnknown_var& feature);

// Conditions of the dictionary: whether placed user features keep a link to their reference, and so answer for it.
ExportedByWZMUtilities bool AdhesionQORISynchroniseUdf(const QORBaseUnknown_var& object);
ExportedByWZMUtilities bool AdhesionQORIExternalLinkUdf(const QORBaseUnknown_var& object);
