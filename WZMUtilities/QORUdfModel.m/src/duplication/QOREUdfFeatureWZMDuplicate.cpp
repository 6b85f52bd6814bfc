/*
 * Keeps what shape design notes about a repeated user feature in attributes of that feature, so
 * that the getters, which all go through Read, find again what the setters stored through Write.
 */
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "WZMUtilities/QORUdfPreconditions.h"
#include "mechanical/QORIMove.h"
#include "runtime/QORDictionary.h"
#include "templates/QORUdfTypes.h"

// The stored integer is handed back as it is, so a caller gets its value and not a strict 0 or 1.
int QORUdfIsAWZMDuplicate(const QORBaseUnknown_var& feature) {
    return QORSpecAttribute{feature, strWZMDuplicate}.GetInteger();
}

namespace {

/// What shape design notes on a user feature that it repeats. Such a feature has no support.
class QOREUdfFeatureWZMDuplicate final : public QORExtension<QORIWZMDuplicate> {
public:
    QORISpecObject_var GetDuplicatedElement() override { return Read(strWZMDupElt); }
    void SetDuplicatedElement(const QORISpecObject_var& element) override { Write(strWZMDupElt, element); }
    QORICkeParm_var GetDuplicationParameter() override { return Read(strWZMDupParm); }
    void SetDuplicationParameter(const QORICkeParm_var& parameter) override { Write(strWZMDupParm, parameter); }
    QORISpecObject_var GetDuplicationSupport() override { return nullptr; }
    // Accepts a support and drops it, in step with the getter, which gives null whatever was set.
    void SetDuplicationSupport(const QORISpecObject_var&) override {}

private:
    QORISpecObject_var Read(const QORUnicodeString& name) const {
        return QORSpecAttribute{Self(), name}.GetSpecObject();
    }

    void Write(const QORUnicodeString& name, const QORISpecObject_var& feature) const {
        const QORSpecAttribute link =
            QORISpecAttrAccess_var(Self())->AddAttribute(QORISpecAttrKey::Single(name, QORAttrKind::Connection));
        // A null feature clears the link, which is how a setter takes back an earlier element or
        // parameter.
        feature ? link.SetSpecObject(feature) : link.Unset();
    }
};

const auto registration =
    QORRegister<QOREUdfFeatureWZMDuplicate>("QOREUdfFeatureWZMDuplicate").On(kUdfFeature).As<QORIWZMDuplicate>();

}  // namespace
