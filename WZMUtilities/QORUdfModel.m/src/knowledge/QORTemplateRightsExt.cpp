/*
 * Passes questions about rights on to the QORIObjectRightsManager that the same feature answers,
 * which QORTemplateRightsManagerExt supplies. The manager is asked for at each call, so nothing is
 * kept between questions.
 */
#include "knowledge/QORIObjectRightsManager.h"
#include "templates/QORUdfTypes.h"

namespace {

/// What may be done with a user feature is up to its rights manager.
class QORTemplateRightsExt final : public QORExtension<QORIObjectRightsRuntime> {
public:
    // Without a manager the question fails and the flag keeps the caller's value.
    QORResult IsEditable(bool& editable, const QORUnicodeString& asker) override {
        return Manager() ? Manager()->IsEditable(editable, asker) : QORResult::Fail;
    }
    QORResult IsBrowsable(bool& browsable, const QORUnicodeString& asker) override {
        return Manager() ? Manager()->IsBrowsable(browsable, asker) : QORResult::Fail;
    }
    QORResult IsRunnable(bool& runnable, const QORUnicodeString& asker) override {
        return Manager() ? Manager()->IsRunnable(runnable, asker) : QORResult::Fail;
    }

private:
    QORIObjectRightsManager_var Manager() const { return Self(); }
};

const auto registration =
    QORRegister<QORTemplateRightsExt>("QORTemplateRightsExt").On(kUdfFeature).As<QORIObjectRightsRuntime>();

}  // namespace
