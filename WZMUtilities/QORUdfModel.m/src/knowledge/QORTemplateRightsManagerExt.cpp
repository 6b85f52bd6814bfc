/*
 * Gives user features the stock rights manager of the knowledge layer; the adapter's behaviour is
 * taken over unchanged.
 */
#include "knowledge/QORIObjectRightsManager.h"
#include "templates/QORUdfTypes.h"

namespace {

class QORTemplateRightsManagerExt final : public QORCkeObjectRightsManagerAdapter {};

const auto registration = QORRegister<QORTemplateRightsManagerExt>("QORTemplateRightsManagerExt")
                              .On(kUdfFeature)
                              .As<QORIObjectRightsManager>();

}  // namespace
