#pragma once

#include "view/QORNavigController.h"

/// Gives the node of a feature its title and icon, and marks it when the feature is out of date or inactive.
void QORUpdateMechanicalNode(const QORNavigInstance* instance, const QORIGraphNode_var& node);
