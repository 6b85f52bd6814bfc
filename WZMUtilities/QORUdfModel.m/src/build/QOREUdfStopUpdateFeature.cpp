/*
 * Keeps the message of a stop-update feature in a literal parameter and gives the feature a fixed
 * icon in the tree. SetMessage and GetMessage both go through GetMessageParameter, which finds the
 * parameter behind the feature's attribute or makes it, so either call may be the first.
 */
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "feature/QORIContainer.h"
#include "knowledge/QORICkeParm.h"
#include "runtime/QORDictionary.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORUdfTypes.h"
#include "view/QORINavigateObject.h"

namespace {

constexpr char kUpdateIcon[] = "I_Update";
constexpr char kMessageName[] = "Message";

/// The message of a stop-update feature, and its looks in the tree.
class QOREUdfStopUpdateFeature final : public QORExtension<QORIIcon, QORINavigateFilter, QORIStopUpdateFeature> {
public:
    QORResult GetIconName(QORUnicodeString& name) override {
        name = kUpdateIcon;
        return QORResult::Ok;
    }

    // GetIconName always gives the same icon, so another name is refused.
    QORResult SetIconName(const QORUnicodeString&) override { return QORResult::Fail; }
    bool IsShownUnder(const QORINavigateObject_var&) override { return true; }

    QORResult SetMessage(const QORUnicodeString& message) override {
        if (const QORICkeParm_var parameter = GetMessageParameter()) parameter->Valuate(message);
        return QORResult::Ok;
    }

    // Without a parameter the caller's string stays as it was, and the result is still Ok.
    QORResult GetMessage(QORUnicodeString& message) override {
        if (const QORICkeParm_var parameter = GetMessageParameter()) message = parameter->AsString();
        return QORResult::Ok;
    }

private:
    /// It is made on first use.
    QORICkeParm_var GetMessageParameter() const {
        // Reading can thus change the model, although the method is const. A parameter is made
        // only if the attribute exists, is still unset and the container can make one.
        const QORSpecAttribute holder{Self(), strUdfMessage};
        const QORICkeParmFactory_var factory = QORISpecObject_var(Self())->GetFeatContainer();
        if (holder && !holder.TestAttributeValue() && factory)
            holder.SetSpecObject(factory->CreateLiteral(kMessageName, QORUnicodeString{}));
        // Read back from the attribute, so that a new parameter and an existing one take the same
        // path.
        return holder.GetSpecObject();
    }
};

const auto registration = QORRegister<QOREUdfStopUpdateFeature>("QOREUdfStopUpdateFeature")
                              .On(kUdfStopUpdate)
                              .As<QORIIcon, QORINavigateFilter, QORIStopUpdateFeature>();

}  // namespace
