#pragma once

#include "definition/QOREUdfReferenceBase.h"

/// The definition of a user feature. It holds copies of the picked features, and records where they take inputs.
class QOREUdfFeature : public QOREUdfReferenceBase {
public:
    QORResult VerifyComponents(const QOROptionalObjects& components, QORUnicodeString& report) override;
    /// Replaces the whole definition. Answers `False` when a copied axis system had to be made not current.
    QORResult SetComponents(const QOROptionalObjects& components) override;
    QOROptionalObjects GetReferenceComponents() override { return Common().GetInternalComponents(); }

    QORResult GetListInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) override;
    QORResult GetInputsNumber(int& count) override { return Common().GetInputsNumber(count); }
    QORResult GetInputRole(int number, QORUnicodeString& role) override;
    QORResult SetInputRole(int number, const QORUnicodeString& role) override;
    QORResult GetInput(int number, QORBaseUnknown_var& input) override;

    QORResult GetInternalParameters(QOROptionalObjects& parameters) override;
    QORResult GetParameters(QOROptionalObjects& parameters) override;
    QORResult AddParameter(const QORBaseUnknown_var& object) override;
    QORResult RemoveParameter(const QORBaseUnknown_var& parameter) override;
    QORResult GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) override;
    QORResult SetParameterRole(const QORBaseUnknown_var& parameter, const QORUnicodeString& role) override;

    QORResult GetExternalLinks(QOROptionalObjects& links) override;

    QORResult SetChildrenVisibilityMode(QORUdfChildrenVisibility mode) override;
    QORResult GetChildrenVisibilityMode(QORUdfChildrenVisibility& mode) override;

protected:
    /// Whether a face that cannot be rerouted fails the picked features, or only does so unless faces are rerouted at
    /// placement.
    enum class FaceCheck { Strict, UnlessRerouted };

    QORResult VerifyStoredComponents(QORUnicodeString& report) const;
    /// Warns of a stored definition without outputs.
    void ReportMissingOutputs(QORUnicodeString& report) const;
    QORResult VerifyInputs(QORUnicodeString& report) const;
    QORResult VerifyPicked(const QOROptionalObjects& components, QORUnicodeString& report, FaceCheck faces) const;
    /// Refuses a definition without components.
    static QORResult VerifyNotEmpty(const QOROptionalObjects& components, QORUnicodeString& report);

private:
    /// For a feature that lists its parameters themselves: the names that they had before they took their roles.
    QORListValQORUnicodeString previousNames_;
    QORUdfChildrenVisibility childrenVisibility_ = QORUdfChildrenVisibility::AsDefined;
};
