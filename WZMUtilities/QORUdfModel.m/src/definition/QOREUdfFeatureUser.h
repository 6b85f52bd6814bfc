#pragma once

#include <functional>

#include "definition/PreviousDefinition.h"
#include "definition/SavedDefinition.h"
#include "knowledge/QORICkeParm.h"
#include "runtime/QORDictionary.h"
#include "templates/QORIUdfFeatureUser.h"

/// The outputs, configurations and switches of a user feature, and the editing of its definition.
///
/// The main output's internal features are in the user feature's own "UdfOutputs", and those of each further output
/// in the "UdfOutputs" of its output feature; each list has one entry for each configuration.
class QOREUdfFeatureUser : public QORExtension<QORIUdfFeatureUser, QORIUdfFeatureUserEdit> {
public:
    QORResult GetComponents(QOROptionalObjects& components) override;
    QORResult GetBlackBox(QORUdfBlackBox& value) override;
    QORResult SetBlackBox(QORUdfBlackBox value) override;
    QORResult SetAllowExplode(bool allowed) override;
    QORResult GetAllowExplode(bool& allowed) override;

    QORResult GetConfigurationParameter(QORBaseUnknown_var& parameter) override;
    QORResult GetConfigurationsNumber(int& count) override;
    QORResult GetCurrentConfiguration(int& number) override;
    QORResult SetCurrentConfiguration(int number) override;
    QORResult AddConfiguration(const QORUnicodeString& name) override;
    QORResult RemoveConfiguration(int number) override;
    QORResult GetConfigurationName(int number, QORUnicodeString& name) override;
    QORResult SetConfigurationName(int number, const QORUnicodeString& name) override;

    QORResult GetGeometricalComponents(QOROptionalObjects& components) override;
    QORResult GetOutputs(QOROptionalObjects& outputs) override;
    QORResult AddOutput(const QORBaseUnknown_var& proposed) override;
    QORResult RemoveOutput(const QORBaseUnknown_var& internalOutput) override;
    QORResult SetOutput(int number, const QORBaseUnknown_var& proposed) override;
    QORResult GetOutputRole(int number, QORUnicodeString& role) override;
    QORResult SetOutputRole(int number, const QORUnicodeString& role) override;
    QORResult GetOutputElements(QOROptionalObjects& elements) override;

    QORResult SetInactiveInput(int output, int input) override;
    QORResult GetInactiveResult(const QORBaseUnknown_var& feature, QORBaseUnknown_var& result) override;
    QORResult GetInactiveInput(int output, int& input) override;

    QORResult SetType(const QORUnicodeString& type) override;
    QORResult GetType(QORUnicodeString& type) override;
    QORResult ReservedOperation1() override { return QORResult::Fail; }
    QORResult ReservedOperation2() override { return QORResult::Fail; }

    QORResult GetSourceComponents(QOROptionalObjects& sources, QORUnicodeString& report) override;
    QORResult RemapAfterEdit() override;
    QORResult PrepareEdit() override;
    int GetVersion() override;
    QORResult SetVersion(int version) override;
    QORResult GetReference(QORIUdfFeature_var& reference) override;

protected:
    QORSpecAttribute Attribute(const QORUnicodeString& name) const { return {Self(), name}; }

    /// Keeps the definition as it is, so that an edit whose new definition cannot be written can give it back. A
    /// definition cleared by an earlier preparation, and not written anew since, is given back first.
    void KeepPrevious();
    /// Begins an edit: keeps the definition, then runs `saveAndClear`. When that cannot finish, the definition is
    /// given back whole and no edit is begun.
    void BeginEdit(const std::function<void()>& saveAndClear);
    /// Clears the definition: the values of `attributes`, and the input-holding attributes, whose names begin with
    /// `inputPrefix`. The components and output features wait until a new definition is written.
    void ResetDefinition(std::initializer_list<const QORUnicodeString*> names,
                         const QORUnicodeString& inputPrefix) const;
    /// Gives back the kept definition when no new one was written since the preparation, and says so.
    bool GiveBackPrevious();
    /// Ends an edit: gives back the kept definition when no new one was written, or else runs `remap` and deletes the
    /// former definition. When `remap` cannot finish, the former definition comes back whole.
    void FinishEdit(const std::function<void()>& remap);
    /// Carries what `PrepareEdit` saved over to the new definition, and warns of what could not be.
    void RestoreSaved();

    std::optional<PreviousDefinition> previous_;
    std::optional<SavedDefinition> saved_;

private:
    QORListValQORUnicodeString ConfigurationNames() const;
    QORICkeParm_var ConfigurationParameter() const;
    int CurrentConfiguration() const;
    /// Makes the parameter permit just the names that there are, and name configuration `current`; 0 leaves its value.
    void UpdateConfigurationParameter(int current);

    /// Makes the roles of the further outputs those of their output features again when an output feature went
    /// without its role.
    void RealignOutputRoles() const;
    /// The user feature itself, then its output features.
    QORListValQORISpecObject_var OutputFeatures() const;
    QORListValQORISpecObject_var GeometricalComponents() const;
    /// The geometrical component that an output is, or that was copied from it; null when there is none.
    QORISpecObject_var ResolveOutputComponent(const QORBaseUnknown_var& output) const;
    /// Null when it cannot be made.
    QORISpecObject_var CreateOutputFeature() const;
};
