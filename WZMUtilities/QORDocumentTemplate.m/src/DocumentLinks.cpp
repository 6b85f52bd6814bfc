/*
 * Answers two questions about external links: whether one has to be supplied by the destination,
 * and whether the element behind one has real users.
 */
#include "DocumentLinks.h"

#include <algorithm>

#include "document/QORDocumentLinks.h"
#include "mechanical/QORMcoReplaceObject.h"
#include "runtime/QOREnvironment.h"
#include "templates/QORUdfTypes.h"

namespace {

// When this is set, links to design tables count as inputs too.
constinit QOREnvironmentSwitch disableSmartInputs{"DTE_DISABLE_SMARTINPUTS"};

}  // namespace

bool IsInputLink(const QORIExternalLink_var& link) {
    bool isListed = false;
    QORUnicodeString name;
    link->IsListed(isListed);
    link->GetLinkName(name);
    const QORIExternalLinkType_var type = link;
    // A link that does not answer the type interface is treated as no design table.
    const bool isDesignTable = type && type->GetLinkType() == QORLinkType::DesignTable;
    // What was itself placed from a template only remembers that template through its link.
    return isListed && name != QORLinkNames::kContext && (!isDesignTable || disableSmartInputs.IsSet()) &&
           link.Answers<QORISpecObject>() && !link.IsAKindOfAny({kUdfFeature, kUdfTemplateInstance});
}

bool IsInUse(const QORISpecObject_var& element) {
    QORMcoReplaceObject object{element};
    object.NameChildren();
    // An element that nothing points at gives false.
    return std::ranges::any_of(object.GetPointingObjects(), [](const auto& user) {
        return !user.IsAKindOfAny({kDocTemplate, kExternalView});
    });
}
