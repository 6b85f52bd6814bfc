/*
 * Presents a parameter whose equals attribute leads to another document as an external link that
 * can be broken. One test, Applies, decides both whether the extension is offered and which status
 * it reports, and Break acts on the attribute that this test reads.
 */
#include "Literals.h"
#include "document/QORDocumentLinks.h"

namespace {

/// The link of a parameter to its equal in another document. Broken, the parameter keeps its last value.
class QOREParameterLink final : public QORExtension<QORAttributeExternalLink, QORIBreak> {
public:
    static bool Applies(const QORBaseUnknown_var& parameter) {
        return QORLeadsOutOfDocument({parameter, QORCKE_SPECATTR_Equals});
    }

    QORResult GetLinkName(QORUnicodeString& name) override {
        const bool isContextual = QORIProperty_var(Self())->HasProperty(kContextualProperty);
        name = isContextual ? QORLinkNames::kContextualValue : QORLinkNames::kReferenceValue;
        return QORResult::Ok;
    }

    // Worked out anew at each call and not remembered, so a caller that holds the interface across
    // Break sees the change.
    Status GetBreakStatus() override { return Applies(Self()) ? Status::Linked : Status::Broken; }

    QORResult Break() override {
        LinkAttribute().Unset();
        return QORResult::Ok;
    }

private:
    QORSpecAttribute LinkAttribute() const override { return {Self(), QORCKE_SPECATTR_Equals}; }
};

const auto registration = QORRegister<QOREParameterLink>("QOREParameterLink")
                              .On(kParameter)
                              .AsWhen<QORIExternalLink, QORIBreak>(QOREParameterLink::Applies);

}  // namespace
