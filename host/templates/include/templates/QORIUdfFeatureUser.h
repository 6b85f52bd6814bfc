#pragma once

#include "templates/QORIUdfFeature.h"

/// Whether a placed user feature shows what is inside it.
enum class QORUdfBlackBox { WhiteBox = 0, BlackBox = 1, Protected = 2 };

/// The outputs, configurations and switches of a user feature, reference or placed.
///
/// Output 1 is the user feature itself; each further one is a feature of its own. An output stands for one internal
/// feature in each configuration. Outputs and configurations are numbered from 1.
class QORIUdfFeatureUser : public QORInterface {
public:
    virtual QORResult GetComponents(QOROptionalObjects& components) = 0;

    virtual QORResult GetBlackBox(QORUdfBlackBox& value) = 0;
    /// A placed black box cannot be opened.
    virtual QORResult SetBlackBox(QORUdfBlackBox value) = 0;
    virtual QORResult SetAllowExplode(bool allowed) = 0;
    virtual QORResult GetAllowExplode(bool& allowed) = 0;

    /// The text parameter whose value names the current configuration.
    virtual QORResult GetConfigurationParameter(QORBaseUnknown_var& parameter) = 0;
    virtual QORResult GetConfigurationsNumber(int& count) = 0;
    /// 0 when there are no configurations.
    virtual QORResult GetCurrentConfiguration(int& number) = 0;
    virtual QORResult SetCurrentConfiguration(int number) = 0;
    /// The new configuration starts with the outputs of the one before it, and becomes current.
    virtual QORResult AddConfiguration(const QORUnicodeString& name) = 0;
    virtual QORResult RemoveConfiguration(int number) = 0;
    virtual QORResult GetConfigurationName(int number, QORUnicodeString& name) = 0;
    virtual QORResult SetConfigurationName(int number, const QORUnicodeString& name) = 0;

    /// The geometrical features among and below the components.
    virtual QORResult GetGeometricalComponents(QOROptionalObjects& components) = 0;
    /// The internal features that the outputs stand for in the current configuration.
    virtual QORResult GetOutputs(QOROptionalObjects& outputs) = 0;
    /// `output` is a geometrical component, or the feature that one was copied from.
    virtual QORResult AddOutput(const QORBaseUnknown_var& output) = 0;
    virtual QORResult RemoveOutput(const QORBaseUnknown_var& internalOutput) = 0;
    virtual QORResult SetOutput(int number, const QORBaseUnknown_var& output) = 0;
    virtual QORResult GetOutputRole(int number, QORUnicodeString& role) = 0;
    virtual QORResult SetOutputRole(int number, const QORUnicodeString& role) = 0;
    /// Appends the features of the outputs after the first.
    virtual QORResult GetOutputElements(QOROptionalObjects& elements) = 0;

    /// Names the input that stands for an output while the user feature is inactive; 0 for none.
    virtual QORResult SetInactiveInput(int output, int input) = 0;
    virtual QORResult GetInactiveResult(const QORBaseUnknown_var& feature, QORBaseUnknown_var& result) = 0;
    virtual QORResult GetInactiveInput(int output, int& input) = 0;

    /// The name of its knowledge type.
    virtual QORResult SetType(const QORUnicodeString& type) = 0;
    virtual QORResult GetType(QORUnicodeString& type) = 0;

    virtual QORResult ReservedOperation1() = 0;
    virtual QORResult ReservedOperation2() = 0;
};
using QORIUdfFeatureUser_var = QORHandle<QORIUdfFeatureUser>;

/// Carries roles, outputs and parameters across a new definition of a user feature.
///
/// The caller takes `GetSourceComponents`, calls `PrepareEdit`, defines the reference anew through `QORIUdfFeature` and
/// calls `RemapAfterEdit`, however the new definition ended: one that was not written whole is then taken back. It
/// must hold its handle throughout, since what is saved lives in the object behind it. A `PrepareEdit` that throws has
/// changed nothing, and begins no edit.
class QORIUdfFeatureUserEdit : public QORInterface {
public:
    /// The features that the components were copied from; `report` names the components whose source is gone.
    virtual QORResult GetSourceComponents(QOROptionalObjects& sources, QORUnicodeString& report) = 0;
    /// Tells the user in one warning what could not be carried over, and raises the version.
    virtual QORResult RemapAfterEdit() = 0;
    virtual QORResult PrepareEdit() = 0;

    static constexpr int kNextVersion = -1;
    /// The number of edits of a reference; of an instance, that of its reference when it was placed.
    virtual int GetVersion() = 0;
    virtual QORResult SetVersion(int version) = 0;
    /// The reference of a placed instance.
    virtual QORResult GetReference(QORIUdfFeature_var& reference) = 0;
};
using QORIUdfFeatureUserEdit_var = QORHandle<QORIUdfFeatureUserEdit>;
