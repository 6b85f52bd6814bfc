/*
 * Lets a duplication request be read and edited through the interface of a copy template.
 * Components, inputs and roles are read from the request and written to it at each call, so this
 * adapter holds no state that could differ from it.
 */
#include "definition/QOREUdfTemplate.h"
#include "templates/QORMmrDuplicateObject.h"
#include "templates/QORUdfServices.h"

namespace {

/// Presents a duplication request as a copy template. The request itself keeps the list, the inputs and their roles.
class QOREUdfObjectDuplicator final : public QOREUdfTemplate {
public:
    QORBaseUnknown_var CheckComponentSelection(const QORPathElement& pick, const QORListValQORBaseUnknown_var&,
                                               QORUnicodeString&) override {
        // Whatever was picked is accepted as it is, with no message.
        return pick.GetLeaf();
    }

    QOROptionalObjects GetReferenceComponents() override { return Request()->GetListToDuplicate(); }

    QORResult SetComponents(const QOROptionalObjects& components) override {
        Request()->SetListToDuplicate(components);
        // The inputs that the request has kept are those of its former list.
        Request()->SetListInputs(std::nullopt);
        return QORResult::Ok;
    }

    QORResult GetListInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) override {
        const auto request = Request();
        // Both lists must be there, as they are matched by position. If either is missing both are
        // rebuilt, which replaces any roles set by hand.
        if (!request->GetListInputs() || !request->GetListInputsRole()) {
            // Stored first and read back below, so that the names follow the order the request
            // holds. Without inputs the roles stay absent, and the next call computes both again.
            request->SetListInputs(InputsOf(QOROrEmpty(request->GetListToDuplicate())));
            QOROptionalTexts names;
            for (const auto& input : QOROrEmpty(request->GetListInputs()))
                QOREnsure(names).Append(GetUdfSpecDisplayName(input));
            request->SetListInputsRole(names);
        }
        inputs = request->GetListInputs();
        roles = request->GetListInputsRole();
        return QORResult::Ok;
    }

    QORResult GetInputRole(int number, QORUnicodeString& role) override {
        role = Request()->GetInputRole(number);
        return QORResult::Ok;
    }

    QORResult SetInputRole(int number, const QORUnicodeString& role) override {
        Request()->SetInputRole(number, role);
        return QORResult::Ok;
    }

private:
    QORMmrDuplicateObject_var Request() const { return Self(); }
};

const auto registration =
    QORRegister<QOREUdfObjectDuplicator>("QOREUdfObjectDuplicator").On(kDuplicateObject).As<QORIUdfFeature>();

}  // namespace
