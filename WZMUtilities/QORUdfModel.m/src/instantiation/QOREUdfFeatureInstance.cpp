/*
 * Gives access to the inputs, parameters and outputs of a placed user feature, by position or by
 * role. The work is passed on to a QOREUdfFeatureCommon or to the QORIUdfFeatureUser interface of
 * the same feature. What this object adds is the translation of presented positions into input
 * numbers, which lasts from Init to the matching Reset. A role yields the input number directly
 * and needs no translation.
 */
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "document/QORIExternalLink.h"
#include "knowledge/QORICkeParm.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"

namespace {

/// The inputs, parameters and outputs of a placed user feature.
class QOREUdfFeatureInstance final : public QORExtension<QORIUdfFeatureInstance, QORIUdfFeatureInstancePrivate> {
public:
    /// Every holder of the feature shares this object: positions count in the presented order while any holder's
    /// `Init` is not yet matched by its `Reset`.
    QORResult Init() override {
        ++preparations_;
        // Without an order the list stays empty, and NumberAt then takes each position as the
        // number itself.
        if (Failed(Common().GetOrderedInputDiezeleList(presentedTags_))) presentedTags_.RemoveAll();
        return QORResult::Ok;
    }

    QORResult GetInputsNumber(int& count) override { return Common().GetInputsNumber(count); }

    QORResult GetInputRole(int position, QORUnicodeString& role) override {
        if (!IsInputPosition(position)) return QORResult::Fail;
        role = Common().GetInputRole(NumberAt(position));
        return QORResult::Ok;
    }

    /// As by role: an input that has no value answers a null handle, and only a position out of range fails.
    QORResult GetInput(int position, QORBaseUnknown_var& input) override {
        input = nullptr;
        if (!IsInputPosition(position)) return QORResult::Fail;
        input = Common().GetInput(NumberAt(position));
        return QORResult::Ok;
    }

    QORResult GetInput(const QORUnicodeString& role, QORBaseUnknown_var& input) override {
        const int number = Common().GetInputPos(role);
        input = Common().GetInput(number);
        return OkOrFail(number != 0);
    }

    // An input that was imported is answered by the object it was imported from, any other by
    // itself. Unlike GetInput by role, this fails for an input without a value.
    QORResult GetSourceInput(const QORUnicodeString& role, QORBaseUnknown_var& source) override {
        GetInput(role, source);
        if (const QORIMechanicalImportInternal_var import = source) source = import->GetImportedObject();
        return OkOrFail(source != nullptr);
    }

    QORResult FilterInput(int position, const QORPathElement& pick, QORPathElement& filtered) override {
        return Filter(NumberAt(position), pick, filtered);
    }

    QORResult FilterInput(const QORUnicodeString& role, const QORPathElement& pick, QORPathElement& filtered) override {
        const int number = Common().GetInputPos(role);
        return number == 0 ? QORResult::Fail : Filter(number, pick, filtered);
    }

    QORResult SetNewInput(const QORUnicodeString& role, const QORPathElement& pick) override {
        return Replace(Common().GetInputPos(role), pick);
    }
    QORResult SetNewInput(int position, const QORPathElement& pick) override {
        return Replace(NumberAt(position), pick);
    }

    /// Literal copies are not found by role; `GetParameters` and `GetParameterRole` give them.
    QORResult GetParameter(const QORUnicodeString& role, QORBaseUnknown_var& parameter) override {
        if (Common().UseCopiedParameters()) return QORResult::Fail;
        parameter = Common().GetParameter(role);
        return QORResult::Ok;
    }

    QORResult GetParameters(QOROptionalObjects& parameters) override {
        // Without a key for parameters the list is left as the caller passed it, and the answer is
        // still Ok.
        if (Common().GetParametersKey())
            parameters = Common().UseCopiedParameters() ? Common().GetCopiedUdfParameters() : Common().GetParameters();
        return QORResult::Ok;
    }

    QORResult GetParameterRole(const QORBaseUnknown_var& object, QORUnicodeString& role) override {
        if (!Common().UseCopiedParameters()) {
            Common().GetParameterRole(object, role);
        } else if (const QORICkeParm_var copy = object) {
            // A literal copy carries its role as its name. For an object that is no parameter the
            // role stays untouched.
            role = copy->Name();
        }
        return QORResult::Ok;
    }

    QORResult GetOutputsNumber(int& count) override {
        count = Outputs().Size();
        return QORResult::Ok;
    }

    QORResult GetOutput(int number, QORBaseUnknown_var& output) override {
        const auto outputs = Outputs();
        output = outputs.HasPosition(number) ? outputs[number] : nullptr;
        return OkOrFail(output != nullptr);
    }

    QORResult GetOutput(const QORUnicodeString& role, QORBaseUnknown_var& output) override {
        // Among the roles the main result is the first; among the outputs it is not counted.
        for (int number = 1; number <= Outputs().Size() + 1; ++number) {
            if (QORUnicodeString own; Succeeded(User()->GetOutputRole(number, own)) && own == role)
                return GetOutput(number - 1, output);
        }
        return GetOutput(0, output);
    }

    QORResult GetExternalLinks(QOROptionalObjects& links) override {
        links = QORExternalLinksObject{Self()}.GetExternalLinks();
        return QORResult::Ok;
    }

    QORResult Reset() override {
        // After two calls of Init the first Reset lowers the count to 1 and keeps the lists, and
        // the second clears them. A Reset without an Init clears them as well, and the count does
        // not go below zero.
        if (preparations_ > 0 && --preparations_ > 0) return QORResult::Ok;
        presentedTags_.RemoveAll();
        tags_.RemoveAll();
        return QORResult::Ok;
    }

    QORResult GetInternalFeaturesPublishedByUdfOutputs(QORListValQORBaseUnknown_var& features) override {
        for (const auto& output : Outputs()) {
            // Appends to the list of the caller without emptying it; outputs with no internal
            // feature behind them are left out.
            if (const auto internal = QORSpecAttribute{output, strUdfOutputs}.GetSpecObject())
                features.Append(internal);
        }
        return QORResult::Ok;
    }

    QORResult GetInternalComponents(QOROptionalObjects& components) override {
        return User()->GetComponents(components);
    }

private:
    QOREUdfFeatureCommon Common() const { return QOREUdfFeatureCommon{Self()}; }
    QORIUdfFeatureUser_var User() const { return Self(); }

    QORListValQORBaseUnknown_var Outputs() const {
        QOROptionalObjects outputs;
        User()->GetOutputElements(outputs);
        return QOROrEmpty(std::move(outputs));
    }

    bool IsInputPosition(int position) const {
        int count = 0;
        return Succeeded(Common().GetInputsNumber(count)) && position >= 1 && position <= count;
    }

    /// The number of the input that is presented at a position; the position itself when that cannot be told.
    int NumberAt(int position) {
        // A presented tag of 0 cannot be looked up, so the position is used as it is.
        if (!presentedTags_.HasPosition(position) || presentedTags_[position] == 0) return position;
        if (tags_.IsEmpty()) Common().GetUnorderedInputDiezeleList(tags_);
        // If the presented tags are 30, 10, 20 and the unordered ones 10, 20, 30, then position 1
        // has the tag 30, which is input number 3.
        const int number = tags_.Locate(presentedTags_[position]);
        return number != 0 ? number : position;
    }

    QORResult Filter(int number, const QORPathElement& pick, QORPathElement& filtered) const {
        // A path through the feature itself is refused, since the feature would become its own
        // input. Otherwise the answer is Ok whatever the filter found, and the caller has to look
        // at the filtered path.
        if (pick.Contains(Self())) return QORResult::Fail;
        Common().FilterInput(number, pick, filtered);
        return QORResult::Ok;
    }

    QORResult Replace(int number, const QORPathElement& pick) const {
        return OkOrFail(Common().ManageNewInput(number, pick, QORUdfReplaceMode::Apply) != nullptr);
    }

    // Tags of the inputs in the order shown to the user; empty outside Init and Reset.
    QORList<QORTag> presentedTags_;
    // Tags in the order of the input numbers, read on the first translation that needs them and
    // dropped by the last Reset.
    QORList<QORTag> tags_;
    // How many calls of Init still await their Reset.
    int preparations_ = 0;
};

const auto registration = QORRegister<QOREUdfFeatureInstance>("QOREUdfFeatureInstance")
                              .On(kUdfFeature)
                              .As<QORIUdfFeatureInstance, QORIUdfFeatureInstancePrivate>();

}  // namespace
