#pragma once

#include "support/SampleTemplates.h"
#include "templates/QORUserServices.h"

/// The boss placed on the middle of a new plate as a solid result of the example application.
struct BossResult {
    BossResult();

    QORISpecObject_var Spec() const { return QORUserServicesResult::GetSpecInstance(result); }

    QORLevelFlagOverride level{QORUdfLevelManager::NEW_USERFEATURE, true};
    BossModel model;
    QORIUdfFeature_var reference = BossFeature(model);
    Plate plate;
    QORISpecObject_var result;
};
