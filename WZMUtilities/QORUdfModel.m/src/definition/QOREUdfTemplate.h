#pragma once

#include "definition/QOREUdfReferenceBase.h"

/// The definition of a copy template. It only points at its components, so its inputs are not stored: they are
/// worked out from the components whenever they are asked for.
class QOREUdfTemplate : public QOREUdfReferenceBase {
public:
    QORResult VerifyComponents(const QOROptionalObjects& given, QORUnicodeString& report) override;
    QORResult SetComponents(const QOROptionalObjects& components) override;
    QOROptionalObjects GetReferenceComponents() override { return Common().GetReferenceComponents(); }

    QORResult GetListInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) override;
    QORResult GetInputsNumber(int& count) override;
    QORResult GetInputRole(int number, QORUnicodeString& role) override;
    QORResult SetInputRole(int number, const QORUnicodeString& role) override;
    QORResult GetInput(int number, QORBaseUnknown_var& input) override;

    QORResult GetInternalParameters(QOROptionalObjects& parameters) override;
    QORResult GetParameters(QOROptionalObjects& parameters) override;
    QORResult AddParameter(const QORBaseUnknown_var& parameter) override { return Common().AddParameter(parameter); }
    QORResult RemoveParameter(const QORBaseUnknown_var& parameter) override {
        return Common().RemoveParameter(parameter);
    }
    QORResult GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) override {
        return Common().GetParameterRole(parameter, role);
    }
    QORResult SetParameterRole(const QORBaseUnknown_var& parameter, const QORUnicodeString& role) override {
        return Common().SetParameterRole(parameter, role);
    }

    QORResult GetExternalLinks(QOROptionalObjects& links) override;

    QORResult SwapOrderedInputsPosition(int first, int second) override;
    QORResult SetChildrenVisibilityMode(QORUdfChildrenVisibility) override { return QORResult::NotImplemented; }
    QORResult GetChildrenVisibilityMode(QORUdfChildrenVisibility&) override { return QORResult::NotImplemented; }

    /// The role that a template has stored for an input; else the input's display name.
    static QORUnicodeString RoleOf(const QORBaseUnknown_var& reference, const QORBaseUnknown_var& input);
    /// The inputs of some components; absent when there are no components.
    static QOROptionalObjects InputsOf(const QORListValQORBaseUnknown_var& components);

private:
    QORListValQORBaseUnknown_var Inputs();
    void UnpublishForeignParameters(const QORListValQORBaseUnknown_var& components);
    bool IsInputOrderStale(const QORListValQORBaseUnknown_var& components);
};
