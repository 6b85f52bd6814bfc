/*
 * Decides whether a set appears in the tree: it is left out when it is a hidden spec instance set.
 * The filter and the exported precondition share one test, so they cannot disagree.
 */
#include "WZMUtilities/QORUdfPreconditions.h"
#include "runtime/QORDictionary.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfTypes.h"
#include "view/QORINavigateObject.h"

bool QOREUdfFeatureSetGraphPreCond(const QORBaseUnknown_var& object) {
    // Ok means hidden here, so a failure code leaves the set shown.
    return QORUserServicesSet::IsHiddenSpecInstanceSet(object) != QORResult::Ok;
}

namespace {

class QOREUdfFeatureSetNavigateFilter final : public QORExtension<QORINavigateFilter> {
public:
    bool IsShownUnder(const QORINavigateObject_var&) override { return QOREUdfFeatureSetGraphPreCond(Self()); }
};

const auto registration = QORRegister<QOREUdfFeatureSetNavigateFilter>("QOREUdfFeatureSetNavigateFilter")
                              .On(kUdfFeatureSet)
                              .As<QORINavigateFilter>();

}  // namespace
