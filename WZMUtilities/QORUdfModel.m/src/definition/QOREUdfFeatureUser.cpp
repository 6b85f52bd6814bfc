/*
 * Implements the user feature's own interface: protection, configurations, outputs and inactive
 * inputs. Output 1 is the feature itself and the further outputs are separate features listed in
 * strUdfOutputsElts; each has a list of internal features with one entry per configuration. The
 * current configuration is the name held by a parameter, and its position among the names selects
 * the entry that GetOutputs reports. Adding or removing a configuration must therefore change the
 * names, the entries of the outputs and the parameter together. Roles follow the numbering of the
 * outputs and are repeated as aliases, from which the role list can be rebuilt.
 */
#include "definition/QOREUdfFeatureUser.h"

#include "Catalogs.h"
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "definition/ComponentsTable.h"
#include "definition/ConfigData.h"
#include "feature/QORIAlias.h"
#include "feature/QORStartUp.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"

namespace {

using Features = QORListValQORISpecObject_var;

QORUnicodeString DefaultConfigurationName(int number) { return "Config." + QORUnicodeString::FromNumber(number); }

/// A configuration is known by its name, and after a removal the name of the next number may be taken.
QORUnicodeString FreeConfigurationName(const QORListValQORUnicodeString& taken) {
    // Starts at the next number and moves up past names in use. With Config.1 and Config.3 left,
    // it tries Config.3 first and returns Config.4.
    int number = taken.Size() + 1;
    while (taken.Contains(DefaultConfigurationName(number))) ++number;
    return DefaultConfigurationName(number);
}

// The main output and the others are tested by different rules, and null is refused. The reason is
// not passed on.
bool CanBeOutput(const QORIUdfExternalView_var& internal, int number) {
    QORUnicodeString reason;
    return internal && (number == 1 ? internal->CanBeMainOutput(reason) : internal->CanBeSecondaryOutput(reason));
}

/// Makes an output depend on the parameter that says which feature it stands for.
void FollowConfiguration(const QORISpecObject_var& output) {
    QORSpecAttribute{output, strUdfConfigVal}.Designate({output->GetFather(), strUdfConfigVal});
}

// Building this object at load time registers the class for kUdfFeature under both interfaces;
// nothing refers to it by name.
const auto registration = QORRegister<QOREUdfFeatureUser>("QOREUdfFeatureUser")
                              .On(kUdfFeature)
                              .As<QORIUdfFeatureUser, QORIUdfFeatureUserEdit>();

}  // namespace

QORResult QOREUdfFeatureUser::GetComponents(QOROptionalObjects& components) {
    // Without stored components the caller's list is left as it was, and the answer is still Ok.
    if (auto stored = QOREUdfFeatureCommon{Self()}.GetInternalComponents()) components = std::move(stored);
    return QORResult::Ok;
}

QORResult QOREUdfFeatureUser::GetBlackBox(QORUdfBlackBox& value) {
    const QORSpecAttribute stored = Attribute(strUdfBlackBox);
    // A value that was never set reads as BlackBox, so SetBlackBox treats such an instance as
    // sealed.
    value = stored.TestAttributeValue() ? static_cast<QORUdfBlackBox>(stored.GetInteger()) : QORUdfBlackBox::BlackBox;
    return QORResult::Ok;
}

QORResult QOREUdfFeatureUser::SetBlackBox(QORUdfBlackBox value) {
    QORUdfBlackBox current{};
    GetBlackBox(current);
    // Once it is a black box, only a reference can be changed; elsewhere the call is ignored but
    // still answers Ok. Callers that need to know must read the value back.
    const bool isSealed = current == QORUdfBlackBox::BlackBox && !QORUdfIsAReference(Self());
    if (const QORSpecAttribute stored = Attribute(strUdfBlackBox); stored && !isSealed)
        stored.SetInteger(static_cast<int>(value));
    return QORResult::Ok;
}

QORResult QOREUdfFeatureUser::SetAllowExplode(bool allowed) {
    if (const QORSpecAttribute stored = Attribute(strUdfAllowExplode)) stored.SetInteger(allowed ? 1 : 0);
    return QORResult::Ok;
}

QORResult QOREUdfFeatureUser::GetAllowExplode(bool& allowed) {
    allowed = Attribute(strUdfAllowExplode).GetInteger() != 0;
    return QORResult::Ok;
}

QORListValQORUnicodeString QOREUdfFeatureUser::ConfigurationNames() const {
    return Attribute(strUdfConfigName).GetStrings();
}

QORICkeParm_var QOREUdfFeatureUser::ConfigurationParameter() const {
    return Attribute(strUdfConfigVal).GetSpecObject();
}

// Returns the position of the name that the parameter holds. A missing parameter or an unknown
// name gives the last configuration, and 0 comes back only when there are none.
int QOREUdfFeatureUser::CurrentConfiguration() const {
    const auto names = ConfigurationNames();
    const QORICkeParm_var parameter = ConfigurationParameter();
    const int named = parameter ? names.Locate(parameter->AsString()) : 0;
    return named != 0 ? named : names.Size();
}

// Brings the parameter in line after the names have changed. A current of 0 leaves its value
// alone, because SetCurrentConfiguration ignores positions that do not exist.
void QOREUdfFeatureUser::UpdateConfigurationParameter(int current) {
    const QORSpecAttribute holder = Attribute(strUdfConfigVal);
    if (!holder) return;
    if (!ConfigurationParameter())
        holder.SetSpecObject(QORICkeParmFactory_var(QORISpecObject_var(Self())->GetFeatContainer())
                                 ->CreateLiteral("Configuration", DefaultConfigurationName(1)));
    // The permitted values are renewed before the value is set, so that a new or changed name is
    // among them when it is chosen.
    ConfigurationParameter()->SetPermittedValues(ConfigurationNames());
    // Outputs are linked again each time, as the parameter may only just have been created.
    for (const auto& output : Attribute(strUdfOutputsElts).GetSpecObjects()) FollowConfiguration(output);
    SetCurrentConfiguration(current);
}

QORResult QOREUdfFeatureUser::GetConfigurationParameter(QORBaseUnknown_var& parameter) {
    if (const auto held = ConfigurationParameter()) parameter = held;
    return QORResult::Ok;
}

QORResult QOREUdfFeatureUser::GetConfigurationsNumber(int& count) {
    count = ConfigurationNames().Size();
    return QORResult::Ok;
}

QORResult QOREUdfFeatureUser::GetCurrentConfiguration(int& number) {
    number = CurrentConfiguration();
    return QORResult::Ok;
}

QORResult QOREUdfFeatureUser::SetCurrentConfiguration(int number) {
    const auto names = ConfigurationNames();
    const QORICkeParm_var parameter = ConfigurationParameter();
    // A number out of range is ignored and answers Ok.
    return parameter && names.HasPosition(number) ? parameter->Valuate(names[number]) : QORResult::Ok;
}

QORResult QOREUdfFeatureUser::AddConfiguration(const QORUnicodeString& name) {
    const QORSpecAttribute names = Attribute(strUdfConfigName);
    if (!names) return QORResult::Ok;
    // Counted before the name is added, so it is the position the new configuration will have.
    const int number = names.GetListSize() + 1;
    names.SetString(name.IsEmpty() ? FreeConfigurationName(ConfigurationNames()) : name);
    // The first configuration takes the outputs as they are; each further one starts from the one before it.
    for (const auto& output : number > 1 ? OutputFeatures() : Features{}) {
        const QORSpecAttribute internal{output, strUdfOutputs};
        // SetSpecObject without a position appends. An output with entries A, B gets B again for
        // configuration 3 and so reads A, B, B.
        if (const auto previous = internal.GetSpecObject(number - 1)) internal.SetSpecObject(previous);
    }
    // A further configuration becomes the current one; for the first, 0 is passed and the
    // parameter keeps its value.
    UpdateConfigurationParameter(number > 1 ? number : 0);
    return QORResult::Ok;
}

QORResult QOREUdfFeatureUser::RemoveConfiguration(int number) {
    const int count = ConfigurationNames().Size();
    // Read before the name is removed, since afterwards the name held by the parameter might no
    // longer be found.
    const int current = CurrentConfiguration();
    if (number < 1 || number > count) return QORResult::Ok;
    Attribute(strUdfConfigName).RemovePosition(number);
    // Without configurations, each output still has its one entry.
    for (const auto& output : count > 1 ? OutputFeatures() : Features{}) {
        if (const QORSpecAttribute internal{output, strUdfOutputs}; number <= internal.GetListSize())
            internal.RemovePosition(number);
    }
    // Keeps the same configuration current where it can. With three and the third current,
    // removing the first gives 2, its new position; removing the third gives min(3, 2) = 2, its
    // neighbour. Removing the only one gives 0, which sets nothing.
    UpdateConfigurationParameter(std::min(current > number ? current - 1 : current, count - 1));
    return QORResult::Ok;
}

QORResult QOREUdfFeatureUser::GetConfigurationName(int number, QORUnicodeString& name) {
    const auto names = ConfigurationNames();
    name = names.HasPosition(number) ? names[number] : "Default";
    return QORResult::Ok;
}

QORResult QOREUdfFeatureUser::SetConfigurationName(int number, const QORUnicodeString& name) {
    if (!ConfigurationNames().HasPosition(number)) return QORResult::Ok;
    // The parameter still holds the old name. Asked after the renaming, CurrentConfiguration would
    // not find it and would fall back to the last one.
    const int current = CurrentConfiguration();
    Attribute(strUdfConfigName).SetString(name, number);
    UpdateConfigurationParameter(current);
    return QORResult::Ok;
}

// Fixes the numbering used throughout: place 1 is this feature, whether or not its main output has
// been made, and place n is item n - 1 of strUdfOutputsElts.
Features QOREUdfFeatureUser::OutputFeatures() const {
    Features outputs{Self()};
    outputs.AppendAll(Attribute(strUdfOutputsElts).GetSpecObjects());
    return outputs;
}

Features QOREUdfFeatureUser::GeometricalComponents() const {
    Features elements;
    for (const auto& component : Attribute(strUdfComponents).GetSpecObjects())
        elements.AppendAll(QORUdfGeometricalElementsOf(component));
    return elements;
}

// An empty result is handed back as no list at all.
QORResult QOREUdfFeatureUser::GetGeometricalComponents(QOROptionalObjects& components) {
    components = GeometricalComponents();
    if (components->IsEmpty()) components.reset();
    return QORResult::Ok;
}

// The components table leads from a proposed feature to its counterpart inside. Null comes back
// when there is none or when it is not among the geometrical components.
QORISpecObject_var QOREUdfFeatureUser::ResolveOutputComponent(const QORBaseUnknown_var& output) const {
    const QORISpecObject_var internal = ComponentsTable{Self()}.Internal(output);
    return internal && GeometricalComponents().Contains(internal) ? internal : nullptr;
}

QORResult QOREUdfFeatureUser::GetOutputs(QOROptionalObjects& outputs) {
    outputs.reset();
    if (!Attribute(strUdfOutputs)) return QORResult::Ok;
    outputs.emplace();
    // Without configurations each output has a single entry, so entry 1 is read. With current
    // configuration 2 and entries A, B and C, D the outputs are B and D.
    const int configuration = std::max(CurrentConfiguration(), 1);
    // Output k stays at place k: one whose internal feature is gone leaves a null. A main output without any entry
    // was never made, and takes no place unless further outputs follow it.
    const Features features = OutputFeatures();
    for (int number = 1; number <= features.Size(); ++number) {
        const QORSpecAttribute entries{features[number], strUdfOutputs};
        if (number == 1 && features.Size() == 1 && !entries.TestAttributeValue()) continue;
        outputs->Append(entries.GetSpecObject(configuration));
    }
    return QORResult::Ok;
}

// The start-up and the list are checked before anything is created, so a null answer leaves no
// stray feature behind.
QORISpecObject_var QOREUdfFeatureUser::CreateOutputFeature() const {
    const QORIContainer_var container = QORISpecObject_var(Self())->GetFeatContainer();
    const QORStartUp* startUp = FindStartUp(container, kDesignCatalog, kUdfFeatureOutput);
    if (!startUp || !Attribute(strUdfOutputsElts)) return nullptr;
    QORISpecObject_var output = startUp->Instanciate({}, container);
    Attribute(strUdfOutputsElts).SetSpecObject(output);
    CreateAndStoreConfigData(output);
    // Linked at once, since otherwise the output would not depend on the parameter until the next
    // change of configurations.
    FollowConfiguration(output);
    return output;
}

QORResult QOREUdfFeatureUser::AddOutput(const QORBaseUnknown_var& proposed) {
    const QORISpecObject_var internal = ResolveOutputComponent(proposed);
    // The first output added becomes the main one. This is read before any entry is written,
    // because the first entry would change the answer.
    const bool isMain = !Attribute(strUdfOutputs).TestAttributeValue();
    const bool isSolid = QORIsASolid(proposed);
    // Nothing is added for what is no component, nor for a solid beside the main output; neither answers success.
    if (!internal) return QORResult::Fail;
    if (isSolid && !isMain) return QORResult::InvalidArgument;
    if (!CanBeOutput(internal, isMain ? 1 : 2)) return QORResult::Fail;
    // A list that is missing altogether is made again, as the start-up declares it.
    if (isMain) {
        QORISpecAttrAccess_var(Self())->AddAttribute(
            QORISpecAttrKey::ListOf(strUdfOutputs, QORAttrKind::Link, QORAttrQuality::In));
    }
    const QORISpecObject_var output = isMain ? QORISpecObject_var{Self()} : CreateOutputFeature();
    if (!output) return QORResult::Fail;

    // One entry for each configuration, so that every position GetOutputs may ask for is filled:
    // three configurations give three entries, none gives one.
    for (int entry = std::max(ConfigurationNames().Size(), 1); entry > 0; --entry)
        QORSpecAttribute{output, strUdfOutputs}.SetSpecObject(internal);
    if (!isSolid) QORUserServices::TransferProperties(proposed, output);
    const QORUnicodeString role = GetUdfSpecDisplayName(proposed);
    // Appended in step with the outputs, so that output n finds its role at position n.
    Attribute(strUdfOutputsRole).SetString(role);
    // The alias repeats the role, and RealignOutputRoles rebuilds the list from it.
    if (!isMain) QORIAlias_var(output)->SetAlias(role);
    if (internal != proposed) QORIAlias_var(internal)->SetAlias(role);
    return QORResult::Ok;
}

QORResult QOREUdfFeatureUser::RemoveOutput(const QORBaseUnknown_var& internalOutput) {
    // Has to come first: with surplus roles in the list, the position removed below could belong
    // to another output.
    RealignOutputRoles();
    const Features outputs = OutputFeatures();
    for (int number = 2; internalOutput && number <= outputs.Size(); ++number) {
        // An output is recognised by its entry for the first configuration, whichever
        // configuration is current.
        if (QORSpecAttribute{outputs[number], strUdfOutputs}.GetSpecObject(1) != internalOutput) continue;
        Attribute(strUdfOutputsElts).RemoveValue(outputs[number]);
        if (number <= Attribute(strUdfOutputsRole).GetListSize()) Attribute(strUdfOutputsRole).RemovePosition(number);
        return QORResult::Ok;
    }
    // The main output, and what is no output, stay: that is no success.
    return QORResult::Fail;
}

// Changes an output for the current configuration only; entries of other configurations stay
// unless they are missing.
QORResult QOREUdfFeatureUser::SetOutput(int number, const QORBaseUnknown_var& proposed) {
    const QORISpecObject_var internal = ResolveOutputComponent(proposed);
    if (number < 1 || !CanBeOutput(internal, number)) return QORResult::Fail;
    if (number > 1 && internal != proposed) QORIAlias_var(internal)->SetAlias(QORAliasOf(proposed));

    const Features outputs = OutputFeatures();
    const QORSpecAttribute entries =
        outputs.HasPosition(number) ? QORSpecAttribute{outputs[number], strUdfOutputs} : QORSpecAttribute{};
    const bool isSolid = QORIsASolid(proposed);
    if (!entries || (isSolid && number > 1)) return QORResult::Fail;
    // A first main output also needs its role, and an entry in every configuration.
    if (number == 1 && !entries.TestAttributeValue()) AddOutput(proposed);
    // The list is filled up to the current configuration before its entry is replaced. With the
    // single entry A and configuration 3 current, setting C gives A, C, C, since an entry cannot
    // be placed beyond a gap.
    const int configuration = std::max(CurrentConfiguration(), 1);
    while (entries.GetListSize() < configuration) entries.SetSpecObject(internal);
    entries.SetSpecObject(internal, configuration);

    if (!isSolid) QORUserServices::TransferProperties(proposed, outputs[number]);
    // The shape flag follows the main output alone: set for a solid, cleared for anything else.
    // QORUdfIsAShapeFeature reads the same flag.
    if (const QORSpecAttribute flag = Attribute(strUdfShapeFeature); flag && number == 1)
        isSolid ? flag.SetInteger(1) : flag.Unset();
    return QORResult::Ok;
}

// Acts only when there are more roles than outputs. The first role is kept and the others are read
// from the aliases: with roles R1, R2, R3 and the second output gone, the list becomes R1, R3.
void QOREUdfFeatureUser::RealignOutputRoles() const {
    const QORSpecAttribute stored = Attribute(strUdfOutputsRole);
    const Features outputs = OutputFeatures();
    if (stored.GetListSize() <= outputs.Size()) return;
    QORListValQORUnicodeString roles{stored.GetListSize() > 0 ? stored.GetString(1) : QORUnicodeString{}};
    for (int number = 2; number <= outputs.Size(); ++number) roles.Append(QORAliasOf(outputs[number]));
    stored.SetStrings(roles);
}

QORResult QOREUdfFeatureUser::GetOutputRole(int number, QORUnicodeString& role) {
    // A role list out of step with the output features, one of which was removed past the delete command, gives way
    // to the names of the output features themselves, which every role is given too.
    if (const Features outputs = OutputFeatures();
        number >= 2 && outputs.HasPosition(number) && Attribute(strUdfOutputsRole).GetListSize() > outputs.Size()) {
        role = QORAliasOf(outputs[number]);
        return QORResult::Ok;
    }
    const auto roles = Attribute(strUdfOutputsRole).GetStrings();
    // The main output has a fixed name here, whatever role is stored for it. A number without a
    // role gives an empty text and Fail.
    role = number == 1 ? "Main result" : roles.HasPosition(number) ? roles[number] : "";
    return OkOrFail(number == 1 || roles.HasPosition(number));
}

QORResult QOREUdfFeatureUser::SetOutputRole(int number, const QORUnicodeString& role) {
    RealignOutputRoles();
    const Features outputs = OutputFeatures();
    // Nothing is written for an output that is not there.
    if (number > outputs.Size()) return QORResult::Fail;
    if (const QORSpecAttribute roles = Attribute(strUdfOutputsRole); number >= 1 && number <= roles.GetListSize())
        roles.SetString(role, number);
    if (number < 2) return QORResult::Fail;
    // Kept equal to the stored role, because a later realignment takes the alias as the truth.
    QORIAlias_var(outputs[number])->SetAlias(role);
    return QORResult::Ok;
}

QORResult QOREUdfFeatureUser::GetOutputElements(QOROptionalObjects& elements) {
    // Appends to a list the caller already has instead of replacing it, and leaves the main output
    // out.
    QOREnsure(elements).AppendAll(Attribute(strUdfOutputsElts).GetSpecObjects());
    return QORResult::Ok;
}

QORResult QOREUdfFeatureUser::SetInactiveInput(int output, int input) {
    if (const Features outputs = OutputFeatures(); outputs.HasPosition(output)) {
        // The attribute is added on demand, and only to an output that exists; other numbers are
        // ignored.
        QORISpecAttrAccess_var(outputs[output])
            ->AddAttribute(QORISpecAttrKey::Single(strUdfInactive, QORAttrKind::Integer, QORAttrQuality::In))
            .SetInteger(input);
    }
    return QORResult::Ok;
}

QORResult QOREUdfFeatureUser::GetInactiveResult(const QORBaseUnknown_var& feature, QORBaseUnknown_var& result) {
    const bool isMain = feature == Self();
    // For the feature itself, whatever its incoming plug holds takes precedence over an inactive
    // input.
    result = isMain ? Attribute(strUdfShapeIn).GetSpecObject() : nullptr;
    if (result) return QORResult::Ok;
    const int position = isMain ? 1 : GeometricalComponents().Locate(feature);
    int input = 0;
    if (isMain || position > 1) GetInactiveInput(position, input);
    // An input number of 0 has no tag and therefore no places, so it leads to no input.
    result = QOREUdfFeatureCommon{Self()}.GetInput(input);
    return QORResult::Ok;
}

QORResult QOREUdfFeatureUser::GetInactiveInput(int output, int& input) {
    const Features outputs = OutputFeatures();
    // Gives 0 for an output that does not exist, the same number that GetInactiveResult starts
    // from.
    input = outputs.HasPosition(output) ? QORSpecAttribute{outputs[output], strUdfInactive}.GetInteger() : 0;
    return QORResult::Ok;
}

QORResult QOREUdfFeatureUser::SetType(const QORUnicodeString& type) {
    return QOREUdfFeatureCommon{Self()}.SetType(type);
}

QORResult QOREUdfFeatureUser::GetType(QORUnicodeString& type) { return QOREUdfFeatureCommon{Self()}.GetType(type); }
