#pragma once

#include "view/QORNavigController.h"

class QORUserServicesNodes {
public:
    /// Gives the node of a template its title, icon and marks. A reference is never built, so never marked out of date.
    static void OnUpdateElem(const QORNavigInstance* instance, const QORIGraphNode_var& node);
};
