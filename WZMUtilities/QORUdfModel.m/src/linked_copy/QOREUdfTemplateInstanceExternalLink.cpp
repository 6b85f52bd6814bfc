/*
 * Presents the reference of a linked copy as an external link, by giving the link a name and
 * pointing the base class at the attribute that Build sets and ReferenceOfLinkedCopy reads.
 */
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "document/QORIExternalLink.h"
#include "templates/QORUdfTypes.h"

namespace {

/// The link of a linked copy to its reference.
class QOREUdfTemplateInstanceExternalLink final : public QORExtension<QORAttributeExternalLink> {
public:
    QORResult GetLinkName(QORUnicodeString& name) override {
        name = "ClonsetReference";
        return QORResult::Ok;
    }

private:
    QORSpecAttribute LinkAttribute() const override { return {Self(), strRefTemplate}; }
};

const auto registration = QORRegister<QOREUdfTemplateInstanceExternalLink>("QOREUdfTemplateInstanceExternalLink")
                              .On(kUdfTemplateInstance)
                              .As<QORIExternalLink>();

}  // namespace
