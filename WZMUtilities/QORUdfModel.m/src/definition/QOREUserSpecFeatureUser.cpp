#include <map>

#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "definition/ComponentsTable.h"
#include "definition/QOREUdfFeatureUser.h"
#include "feature/QORIDescendants.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "templates/QORUdfKeys.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"

namespace {

/// The outputs of a user feature of the newer kind: "UdfOutputs" holds the internal outputs themselves, the main one
/// first. There are no output features and no configurations.
class QOREUserSpecFeatureUser final : public QOREUdfFeatureUser {
public:
    QORResult GetBlackBox(QORUdfBlackBox& value) override {
        const QORSpecAttribute stored = Attribute(strUdfBlackBox);
        if (!stored.TestAttributeValue()) return QORResult::Fail;
        value = static_cast<QORUdfBlackBox>(stored.GetInteger());
        return QORResult::Ok;
    }
    QORResult SetBlackBox(QORUdfBlackBox value) override {
        if (static_cast<unsigned>(value) > 2) return QORResult::Fail;
        return OkOrFail(QORTry([&] { Attribute(strUdfBlackBox).SetInteger(static_cast<int>(value)); }));
    }
    QORResult SetAllowExplode(bool) override { return QORResult::NotImplemented; }
    QORResult GetAllowExplode(bool&) override { return QORResult::NotImplemented; }

    QORResult GetConfigurationParameter(QORBaseUnknown_var&) override { return QORResult::NotImplemented; }
    QORResult GetConfigurationsNumber(int& count) override { return Unsupported(count); }
    QORResult GetCurrentConfiguration(int& number) override { return Unsupported(number); }
    QORResult SetCurrentConfiguration(int) override { return QORResult::NotImplemented; }
    QORResult AddConfiguration(const QORUnicodeString&) override { return QORResult::NotImplemented; }
    QORResult RemoveConfiguration(int) override { return QORResult::NotImplemented; }
    QORResult GetConfigurationName(int, QORUnicodeString&) override { return QORResult::NotImplemented; }
    QORResult SetConfigurationName(int, const QORUnicodeString&) override { return QORResult::NotImplemented; }
    QORResult SetInactiveInput(int, int) override { return QORResult::NotImplemented; }
    QORResult GetInactiveResult(const QORBaseUnknown_var&, QORBaseUnknown_var&) override {
        return QORResult::NotImplemented;
    }
    QORResult GetInactiveInput(int, int&) override { return QORResult::NotImplemented; }
    QORResult ReservedOperation1() override { return QORResult::NotImplemented; }
    QORResult ReservedOperation2() override { return QORResult::NotImplemented; }

    QORResult GetGeometricalComponents(QOROptionalObjects& components) override {
        components = QORListValQORBaseUnknown_var{DescendantComponents()};
        return QORResult::Ok;
    }

    /// Output k is entry k of "UdfOutputs": an output whose internal feature is gone keeps its place, as a null.
    QORResult GetOutputs(QOROptionalObjects& outputs) override {
        outputs.reset();
        if (const QORSpecAttribute stored = Attribute(strUdfOutputs))
            outputs = QORListValQORBaseUnknown_var{stored.GetSpecObjectsInPlace()};
        return QORResult::Ok;
    }

    /// Entry k is output k + 1, null or not.
    QORResult GetOutputElements(QOROptionalObjects& elements) override {
        elements.reset();
        auto outputs = Attribute(strUdfOutputs).GetSpecObjectsInPlace();
        if (outputs.IsEmpty()) return QORResult::Fail;
        outputs.RemovePosition(1);
        elements = QORListValQORBaseUnknown_var{outputs};
        return QORResult::Ok;
    }

    QORResult AddOutput(const QORBaseUnknown_var& proposed) override {
        const QORISpecObject_var internal = ResolveOutputComponent(proposed);
        const QORSpecAttribute outputs = Attribute(strUdfOutputs);
        if (!internal || !outputs) return QORResult::Fail;
        const auto present = outputs.GetSpecObjects();
        // A list that holds only what deleted features left has lost its main output: nothing may take its place.
        const bool stored = outputs.TestAttributeValue();
        if (stored && (present.IsEmpty() || present.Contains(internal))) return QORResult::Fail;
        const int count = outputs.GetListSize();
        // Only the main output may be a solid.
        const bool isSolid = QORIsASolid(proposed);
        if (isSolid && count != 0) return QORResult::InvalidArgument;
        if (!QORTry([&] { outputs.SetSpecObject(internal); })) return QORResult::Fail;
        if (count == 0 && !isSolid) QORUserServices::TransferProperties(internal, Self());
        if (!QORTry([&] { Attribute(strUdfOutputsRole).SetString(GetUdfSpecDisplayName(proposed)); }))
            return QORResult::Fail;
        dimensions_[count + 1] = QORUdfGetDimension(internal);
        return QORResult::Ok;
    }

    QORResult SetOutput(int number, const QORBaseUnknown_var& proposed) override {
        if (!KeepsDimensionRule(number, QORUdfGetDimension(proposed))) return QORResult::Fail;
        const QORISpecObject_var internal = ResolveOutputComponent(proposed);
        const QORSpecAttribute outputs = Attribute(strUdfOutputs);
        if (!internal || !outputs || !outputs.GetSpecObject(number)) return QORResult::Fail;
        if (outputs.GetSpecObjects().Contains(internal)) return QORResult::Ok;
        outputs.SetSpecObject(internal, number);
        dimensions_[number] = QORUdfGetDimension(proposed);
        Attribute(strUdfOutputsRole).SetString(GetUdfSpecDisplayName(internal), number);
        return QORResult::Ok;
    }

    QORResult RemoveOutput(const QORBaseUnknown_var& internal) override {
        const QORSpecAttribute outputs = Attribute(strUdfOutputs);
        const QORSpecAttribute roles = Attribute(strUdfOutputsRole);
        const int position = outputs.GetPosition(internal);
        if (position <= 1 || outputs.GetListSize() != roles.GetListSize()) return QORResult::Fail;
        outputs.RemovePosition(position);
        roles.RemovePosition(position);
        // Later outputs move up, and so do their recorded dimensions.
        std::map<int, int> shifted;
        for (const auto& [at, dimension] : dimensions_) {
            if (at != position) shifted[at < position ? at : at - 1] = dimension;
        }
        dimensions_ = std::move(shifted);
        return QORResult::Ok;
    }

    /// As the older kind: an output that has no role entry has no role, and answers a failure with an empty text.
    QORResult GetOutputRole(int number, QORUnicodeString& role) override {
        const QORSpecAttribute roles = Attribute(strUdfOutputsRole);
        role = number == 1 ? QORUnicodeString{"Main result"} : roles.GetString(number);
        return OkOrFail(number == 1 || (number >= 1 && number <= roles.GetListSize()));
    }

    QORResult SetOutputRole(int number, const QORUnicodeString& role) override {
        if (number <= 0) return QORResult::Fail;
        if (number == 1) return QORResult::False;
        // The role is stored even where the output is gone, but never beyond the roles that there are; a role that
        // is stored nowhere is no success.
        const QORSpecAttribute roles = Attribute(strUdfOutputsRole);
        if (number > roles.GetListSize()) return QORResult::Fail;
        roles.SetString(role, number);
        return OkOrFail(Attribute(strUdfOutputs).GetSpecObject(number) != nullptr);
    }

    /// The definition is cleared whatever it held.
    QORResult PrepareEdit() override {
        BeginEdit([this] {
            saved_.emplace(Self(), std::make_unique<SavedInternalOutputs>(Self()));
            ResetDefinition({&strUdfComponents, &strUdfComponentsTable, &strUdfInputsRole, &strUdfInputsRoleTable,
                             &strUdfOutputs, &strUdfOutputsRole, &strUdfParameters, &strUdfParamRoles},
                            QORUdfKeys::strUserInputSpec);
        });
        return QORResult::Ok;
    }

    /// An edited definition is marked with the version 2, though the version that this kind reports stays 1.
    QORResult RemapAfterEdit() override {
        FinishEdit([this] {
            RestoreSaved();
            QORISpecAttrAccess_var(Self())
                ->AddAttribute(QORISpecAttrKey::Single(strUdfVersion, QORAttrKind::Integer))
                .SetInteger(kEditedVersion);
        });
        return QORResult::Ok;
    }

    int GetVersion() override { return 1; }
    QORResult SetVersion(int) override { return QORResult::NotImplemented; }
    QORResult GetReference(QORIUdfFeature_var&) override { return QORResult::NotImplemented; }

private:
    static QORResult Unsupported(int& value) {
        value = 0;
        return QORResult::NotImplemented;
    }

    /// No further output may be of a higher dimension than the main one. Only dimensions recorded by this object
    /// count: until the main one is recorded, a further output must be of no known dimension.
    bool KeepsDimensionRule(int number, int dimension) const {
        if (number == 1) {
            return std::ranges::all_of(dimensions_,
                                       [&](const auto& entry) { return entry.first < 2 || entry.second <= dimension; });
        }
        const auto main = dimensions_.find(1);
        return dimension <= (main == dimensions_.end() ? kUnknownDimension : main->second);
    }

    /// Each component, then all that it holds.
    QORListValQORISpecObject_var DescendantComponents() const {
        QORListValQORISpecObject_var all;
        for (const QORISpecObject_var component : QOROrEmpty(QOREUdfFeatureCommon{Self()}.GetInternalComponents())) {
            all.Append(component);
            if (const QORIDescendants_var children = component) all.AppendAll(children->GetAllChildren());
        }
        return all;
    }

    QORISpecObject_var ResolveOutputComponent(const QORBaseUnknown_var& proposed) const {
        const QORISpecObject_var internal = ComponentsTable{Self()}.Internal(proposed);
        return internal && DescendantComponents().Contains(internal) ? internal : nullptr;
    }

    QORSpecAttribute Attribute(const QORUnicodeString& name) const { return {Self(), name}; }

    static constexpr int kEditedVersion = 2;
    static constexpr int kUnknownDimension = -1;

    std::map<int, int> dimensions_;
};

const auto registration = QORRegister<QOREUserSpecFeatureUser>("QOREUserSpecFeatureUser")
                              .On(kUserFeatureSpec)
                              .As<QORIUdfFeatureUser, QORIUdfFeatureUserEdit>();

}  // namespace
