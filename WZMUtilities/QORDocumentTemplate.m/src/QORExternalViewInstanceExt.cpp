#include "WZMUtilities/QORDocTemplateKeys.h"
#include "WZMUtilities/QORDocTemplateServices.h"
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "knowledge/QORCkeInstanceAdapter.h"
#include "knowledge/QORIDynamicalType.h"
#include "templates/QORIDocExternalView.h"
#include "templates/QORITemplateOutputs.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORUdfTypes.h"
#include "view/QORFrmEditor.h"

namespace {

/// Lets formulas and rules read and set an external view by name: the role of an input gives that input, that of a
/// published parameter the parameter, and the name of a publication what it publishes. Inputs are looked at first.
class QORExternalViewInstanceExt final : public QORCkeInstanceAdapter {
public:
    QORIType_var Type() const override {
        return QOREUdfFeatureCommon{Self()}.GetType(QOREUdfFeatureCommon::Fallback::UserFeatureType);
    }
    QORResult ListSupportedTypes(QORList<QORIType_var>& types) override;
    QORIValue_var GetValue(const QORUnicodeString& name) override;
    QORResult SetValue(const QORUnicodeString& name, const QORIValue_var& value) override;

private:
    enum class Access { Read, Write };
    /// `Fail` when the name is none of the view's, or the view refuses the value.
    QORResult AccessByName(const QORUnicodeString& name, Access access, QORIValue_var& value);
    QORResult AccessInput(const QORIDocExternalView_var& view, const QORBaseUnknown_var& input,
                          const QORUnicodeString& name, Access access, QORIValue_var& value);
    static QORResult AccessParameter(const QORICkeParm_var& parameter, Access access, QORIValue_var& value);
    /// A parameter stands for itself; any other object is referred to by a value that lies in no document.
    static QORIValue_var ValueOf(const QORUnicodeString& name, const QORBaseUnknown_var& object);
    /// The path by which the document of the current editor sees an object.
    static QORPathElement PathFromEditedDocument(const QORBaseUnknown_var& object);
};

QORResult QORExternalViewInstanceExt::ListSupportedTypes(QORList<QORIType_var>& types) {
    QORResult result = QORCkeInstanceAdapter::ListSupportedTypes(types);
    const auto append = [&](const QORIType_var& type) {
        if (!type || types.Contains(type)) return;
        types.Append(type);
        result = QORResult::Ok;
    };
    const auto& dictionary = QORGlobalFunctions::GetTypeDictionary();
    // The type that the view was given as a template of its own, once it has been made.
    if (const QORIDynamicalType_var dynamical = Self()) {
        if (QORUnicodeString name; Succeeded(dynamical->GetTypeName(name)) && !name.IsEmpty())
            append(dictionary.FindType(name));
    }
    append(dictionary.FindType(QORTypeDictionary::kRootType));
    return result;
}

QORIValue_var QORExternalViewInstanceExt::GetValue(const QORUnicodeString& name) {
    QORIValue_var value;
    if (Succeeded(AccessByName(name, Access::Read, value)) && value) return value;
    return QORCkeInstanceAdapter::GetValue(name);
}

QORResult QORExternalViewInstanceExt::SetValue(const QORUnicodeString& name, const QORIValue_var& value) {
    QORIValue_var given = value;
    if (const QORResult result = AccessByName(name, Access::Write, given); Succeeded(result)) return result;
    return QORCkeInstanceAdapter::SetValue(name, value);
}

QORResult QORExternalViewInstanceExt::AccessByName(const QORUnicodeString& name, Access access, QORIValue_var& value) {
    const QORIDocExternalView_var view = Self();
    if (!view) return QORResult::Fail;

    QOROptionalObjects inputs;
    QOROptionalObjects parameters;
    QOROptionalObjects outputs;
    QOROptionalTexts roles;
    QOROptionalTexts names;
    view->GetListInputs(inputs, roles);
    if (const int position = roles ? roles->Locate(name) : 0; position != 0 && inputs)
        return AccessInput(view, (*inputs)[position], name, access, value);

    view->GetParameters(parameters);
    for (const auto& parameter : QOROrEmpty(std::move(parameters))) {
        if (QORUnicodeString role; Succeeded(view->GetParameterRole(parameter, role)) && role == name)
            return AccessParameter(parameter, access, value);
    }

    if (access == Access::Write) return QORResult::Fail;
    const QORITemplateOutputs_var published = Self();
    if (!published || Failed(published->GetListOutputs(outputs, names))) return QORResult::Fail;
    const int position = names ? names->Locate(name) : 0;
    if (position == 0 || !outputs) return QORResult::Fail;
    value = ValueOf(name, (*outputs)[position]);
    return QORResult::Ok;
}

QORResult QORExternalViewInstanceExt::AccessInput(const QORIDocExternalView_var& view, const QORBaseUnknown_var& input,
                                                  const QORUnicodeString& name, Access access, QORIValue_var& value) {
    if (access == Access::Read) {
        value = ValueOf(name, input);
        return OkOrFail(static_cast<bool>(value));
    }
    const QORBaseUnknown_var replacing = value ? value->AsObject() : nullptr;
    const QORPathElement path = PathFromEditedDocument(replacing);
    if (path.IsEmpty()) return QORResult::Fail;
    // The list leaves out deleted inputs, so the view is told the input's own place.
    const int position = QORSpecAttribute{view, evwDocInputs}.GetPosition(input);
    const QORResult result = QORIUdfFeatureInstance_var(view)->SetNewInput(position, path);
    if (Succeeded(result)) AdviseAttributeChanged(name, value);
    return result;
}

QORResult QORExternalViewInstanceExt::AccessParameter(const QORICkeParm_var& parameter, Access access,
                                                      QORIValue_var& value) {
    if (access == Access::Read) {
        value = QORIValue_var{parameter};
        return QORResult::Ok;
    }
    const QORICkeParm_var given = value;
    const bool settable =
        parameter->GetAccess() == QORCkeAccess::User || parameter->GetAccess() == QORCkeAccess::UserDeletable;
    if (!given || !settable || parameter->Relation()) return QORResult::Fail;
    return parameter->Valuate(given->Value());
}

QORIValue_var QORExternalViewInstanceExt::ValueOf(const QORUnicodeString& name, const QORBaseUnknown_var& object) {
    if (const QORICkeParm_var parameter = object) return QORIValue_var{parameter};
    return QORParmDictionary::GetVolatileFactory().CreateObjectReference(name, object);
}

QORPathElement QORExternalViewInstanceExt::PathFromEditedDocument(const QORBaseUnknown_var& object) {
    const QORFrmEditor* editor = QORFrmEditor::GetCurrentEditor();
    if (!editor || !object) return {};
    const QORDocument_var& document = editor->GetDocument();
    if (document.IsAKindOf(kProductDocument))
        return QORDocTemplateServices::BuildPathFromProductToObjectInPart(PrdGiveDocRootProduct(document), object);
    return QORPathOf(object);
}

const auto registration = QORRegister<QORExternalViewInstanceExt>("QORExternalViewInstanceExt")
                              .On(kExternalView)
                              .As<QORIInstance, QORIInstanceAttributes, QORIDynamicAttributes,
                                  QORIAttributesDescription, QORIAllowUserInfo>();

}  // namespace
