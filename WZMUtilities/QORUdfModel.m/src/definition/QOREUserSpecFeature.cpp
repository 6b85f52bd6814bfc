#include "Messages.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "definition/ComponentsTable.h"
#include "definition/QOREUdfFeature.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"

namespace {

/// The definition of a user feature of the newer kind. It keeps no presented order of its own: its inputs are
/// presented in the order of "UdfInputsRole", which the user reorders directly.
class QOREUserSpecFeature final : public QOREUdfFeature {
public:
    QORResult VerifyComponents(const QOROptionalObjects& components, QORUnicodeString& report) override {
        if (Failed(VerifyStoredComponents(report))) return QORResult::Fail;
        const auto expanded =
            QOROrEmpty(Common().GetInternalComponents(QOREUdfFeatureCommon::Components::WithDescendants));
        if (QORUnicodeString reason;
            Failed(QORUserServicesReferences::VerifyNoMultiContainerPointings(Self(), expanded, reason))) {
            report += reason;
            return QORResult::Fail;
        }
        ReportMissingOutputs(report);
        // An input that cannot stand in for itself does not keep the picked features from being judged.
        bool sound = Succeeded(VerifyInputs(report));
        sound &= Succeeded(VerifyPicked(components, report, FaceCheck::Strict));
        sound &= Succeeded(VerifyNotEmpty(components, report));
        return OkOrFail(sound);
    }

    QORResult GetListInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) override {
        Common().GetListInputs(inputs, roles);
        return QORResult::Ok;
    }

    QORResult GetOrderedInputsList(QORListValQORBaseUnknown_var& inputs, QORListValQORUnicodeString& roles) override {
        QOROptionalObjects all;
        QOROptionalTexts allRoles;
        Common().GetListInputs(all, allRoles);
        if (!all || !allRoles || all->Size() != allRoles->Size()) return QORResult::Ok;
        inputs.AppendAll(*all);
        roles.AppendAll(*allRoles);
        return QORResult::Ok;
    }

    // A parameter picked in the part stands for its copy inside the reference: that copy is the one that is renamed
    // to its role, and the one that the placed copies of the reference carry along. The part is left as it was.
    QORResult AddParameter(const QORBaseUnknown_var& parameter) override {
        return QOREUdfFeature::AddParameter(Internal(parameter));
    }
    QORResult RemoveParameter(const QORBaseUnknown_var& parameter) override {
        return QOREUdfFeature::RemoveParameter(Internal(parameter));
    }
    QORResult GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) override {
        return QOREUdfFeature::GetParameterRole(Internal(parameter), role);
    }
    QORResult SetParameterRole(const QORBaseUnknown_var& parameter, const QORUnicodeString& role) override {
        return QOREUdfFeature::SetParameterRole(Internal(parameter), role);
    }

    /// Exchanges the tags and roles of two inputs. A position outside the inputs is refused.
    QORResult SwapOrderedInputsPosition(int first, int second) override {
        const QORSpecAttribute roles{Self(), strUdfInputsRole};
        if (!roles) return QORResult::Fail;
        QORListValQORUnicodeString entries = roles.GetStrings();
        const int count = entries.Size() / 2;
        if (first < 1 || second < 1 || first > count || second > count) return QORResult::Fail;
        for (const int offset : {-1, 0}) std::swap(entries[2 * first + offset], entries[2 * second + offset]);
        roles.SetStrings(entries);
        return QORResult::Ok;
    }

private:
    /// The copy of a feature of the part, or the object itself when it is no such feature.
    QORBaseUnknown_var Internal(const QORBaseUnknown_var& object) const {
        const QORISpecObject_var internal = ComponentsTable{Self()}.Internal(object);
        return internal ? QORBaseUnknown_var{internal} : object;
    }
};

const auto registration = QORRegister<QOREUserSpecFeature>("QOREUserSpecFeature")
                              .On(kUserFeatureSpec)
                              .As<QORIUdfFeature, QORIUdfFeaturePrivate>();

}  // namespace
