#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "document/QORIExternalLink.h"
#include "templates/QORUdfTypes.h"

namespace {

/// The link of a linked copy to its reference.
class QOREUdfTemplateInstanceExternalLink final : public QORExtension<QORAttributeExternalLink> {
public:
    /// The table of pairs holds the tags of this very reference, so the link cannot be led to another.
    QORResult Reconnect(const QORBaseUnknown_var&) override { return QORResult::Fail; }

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
