/*
 * Passes each call on to the function of the same name in QORDocTemplateServices and holds no
 * state of its own. It is registered on the session, so callers obtain it by asking the session
 * object for QORIPathElementServices.
 */
#include "WZMUtilities/QORDocTemplateServices.h"
#include "document/QORDocumentServices.h"

namespace {

using Services = QORDocTemplateServices;

/// Offers the paths through a product structure to those that do not link to this library.
class QORPathElementServices final : public QORExtension<QORIPathElementServices> {
public:
    bool FindProductListToPart(Object start, Services::Chain& chain, Object part, Object context) override {
        return Services::FindProductListToPart(start, chain, part, context);
    }
    bool FindProductListToProduct(Object start, Services::Chain& chain, Object target) override {
        return Services::FindProductListToProduct(start, chain, target);
    }
    QORPathElement BuildPathFromProductToPart(Object start, Object part, bool withPart, Object context) override {
        // The flag selects where the path ends: true gives End::Part and false gives End::Product.
        // Callers of the interface thus need only a bool and not the enumeration of the service
        // class.
        return Services::BuildPathFromProductToPart(start, part,
                                                    withPart ? Services::End::Part : Services::End::Product, context);
    }
    QORPathElement BuildPathFromProductToProduct(Object start, Object target) override {
        return Services::BuildPathFromProductToProduct(start, target);
    }
    QORPathElement BuildPathFromProductToObjectInPart(Object start, Object object, Object context) override {
        return Services::BuildPathFromProductToObjectInPart(start, object, context);
    }
};

const auto registration =
    QORRegister<QORPathElementServices>("QORPathElementServices").On(kSession).As<QORIPathElementServices>();

}  // namespace
