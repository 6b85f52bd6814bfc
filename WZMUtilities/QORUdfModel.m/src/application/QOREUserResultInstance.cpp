/*
 * Answers questions about a user result by reading two objects side by side: the result, which
 * holds the actual inputs, parameters and outputs, and its spec instance, which holds the roles
 * and the table that locates the inputs. Positions count from 1, and the role overloads for inputs
 * turn the role into a position before they call the positional ones. The input methods share the
 * cached specInstance_; reading, filtering or replacing by position fails while it is null, so
 * Init or a call that goes through EnsureSpecInstance has to come first. The parameter and output
 * methods do not use that cache.
 */
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QOREUserResult.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "application/SpecLink.h"
#include "feature/QORIAlias.h"
#include "mechanical/QORMfGraphServices.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfKeys.h"

namespace {

using QORUdfKeys::strUserFeatureOutputs;
using QORUdfKeys::strUserFeatureParameters;

/// The places on the result that hold the input of `tag`: attribute name and position, in role-table order.
std::vector<std::pair<QORUnicodeString, int>> PlacesOf(const QORISpecObject_var& spec, QORTag tag) {
    std::vector<std::pair<QORUnicodeString, int>> places;
    for (const auto& entry : QORSpecAttribute{spec, strUdfInputsRoleTable}.GetStrings()) {
        // An entry reads name-position#tag, optionally followed by another # and more text. For
        // "Attr-2#15#x" the dash is at 4 and the first hash at 6, so tag 15 gives the place
        // {"Attr", 2}. The name ends at the first dash and so cannot contain one itself.
        const std::string& text = entry.Utf8();
        const auto hash = text.find('#');
        const auto dash = text.find('-');
        // A dash found after the hash belongs to the trailing text and not to the position, so
        // such an entry is skipped like one that lacks a separator.
        if (hash == std::string::npos || dash == std::string::npos || dash > hash) continue;
        const auto end = text.find('#', hash + 1);
        // With no second hash the count passed to substr is npos, which takes everything up to the
        // end of the entry.
        const std::string tagText = text.substr(hash + 1, end == std::string::npos ? end : end - hash - 1);
        // Tags are compared as text, so an entry written with "07" does not match tag 7.
        if (tagText != std::to_string(tag)) continue;
        places.emplace_back(text.substr(0, dash), std::atoi(text.c_str() + dash + 1));
    }
    return places;
}

/// What `holder` holds at `position`; in a list whose place is empty, the member of tag `tag`.
QORISpecObject_var HeldInput(const QORSpecAttribute& holder, int position, QORTag tag) {
    QORISpecObject_var held = holder.GetSpecObject(position);
    // The search by tag is only for lists; an empty single-valued attribute gives null at once.
    if (held || !holder.IsList()) return held;
    for (const auto& member : holder.GetSpecObjects()) {
        if (member && QORMfGetDiezele(member) == tag) return member;
    }
    return nullptr;
}

}  // namespace

// Reads the link again on each call, replacing the cached pointer even when the new one is null.
// EnsureSpecInstance comes here only while nothing is cached.
QORResult QOREUserResultInstance::Init() {
    specInstance_ = SpecLinkOf(Self());
    return OkOrFail(specInstance_ != nullptr);
}

QORResult QOREUserResultInstance::EnsureSpecInstance() { return specInstance_ ? QORResult::Ok : Init(); }

QORResult QOREUserResultInstance::GetInputsNumber(int& count) {
    count = 0;
    if (Failed(EnsureSpecInstance())) return QORResult::Fail;
    return specInstance_->GetInputsNumber(count);
}

QORResult QOREUserResultInstance::GetInputRole(int position, QORUnicodeString& role) {
    if (Failed(EnsureSpecInstance())) return QORResult::Fail;
    return specInstance_->GetInputRole(position, role);
}

QORResult QOREUserResultInstance::GetInput(int position, QORBaseUnknown_var& input) {
    if (!specInstance_) return QORResult::Fail;
    const QORISpecObject_var spec = specInstance_;
    const auto roles = QORSpecAttribute{spec, strUdfInputsRole}.GetStrings();
    // The tag of input p is entry 2p - 1 of the roles list: position 1 reads entry 1, position 2
    // reads entry 3. With 4 entries, position 3 would need entry 5 and fails.
    if (position < 1 || 2 * position - 1 > roles.Size()) return QORResult::Fail;
    char* end = nullptr;
    const std::string& tagText = roles[2 * position - 1].Utf8();
    const long tag = std::strtol(tagText.c_str(), &end, 10);
    // strtol stops at the first character that is not part of a number, so "12x" leaves end on the
    // x and is refused. The empty text needs its own test, because there end already points at the
    // terminator.
    if (tagText.empty() || *end != '\0') return QORResult::Fail;

    const auto places = PlacesOf(spec, static_cast<QORTag>(tag));
    QORISpecObject_var found;
    std::size_t held = 0;
    for (const auto& [name, place] : places) {
        if (const QORSpecAttribute holder{Self(), name}) found = HeldInput(holder, place, static_cast<QORTag>(tag));
        if (found) ++held;
    }
    if (held != places.size()) found = nullptr;
    if (found && QORMmrGhostFeatureServices::IsAGhostFeature(found)) {
        if (const auto pointed = QORMmrGhostFeatureServices::GetGhostFeaturePointedObject(found)) found = pointed;
    }
    // Ok with a null input means that the position is valid but no input was found for it. A tag
    // without any place in the table ends this way too, since 0 held equals 0 places and found is
    // still null. A ghost that points at nothing is returned as it is.
    input = found;
    return QORResult::Ok;
}

// Returns 0 when there is no spec instance. Positions start at 1, so the callers treat anything
// below 1 as a failure.
int QOREUserResultInstance::InputPosition(const QORUnicodeString& role) {
    if (Failed(EnsureSpecInstance())) return 0;
    return QOREUdfFeatureCommon{QORISpecObject_var{specInstance_}}.GetInputPos(role);
}

QORResult QOREUserResultInstance::GetInput(const QORUnicodeString& role, QORBaseUnknown_var& input) {
    const int position = InputPosition(role);
    return position < 1 ? QORResult::Fail : GetInput(position, input);
}

QORResult QOREUserResultInstance::FilterInput(int position, const QORPathElement& pick, QORPathElement& filtered) {
    if (!specInstance_) return QORResult::Fail;
    QOREUdfFeatureCommon{QORISpecObject_var{specInstance_}}.FilterInput(position, pick, filtered);
    // Ok says that the filter was run, not that it accepted the pick.
    return QORResult::Ok;
}

QORResult QOREUserResultInstance::FilterInput(const QORUnicodeString& role, const QORPathElement& pick,
                                              QORPathElement& filtered) {
    const int position = InputPosition(role);
    return position < 1 ? QORResult::Fail : FilterInput(position, pick, filtered);
}

QORResult QOREUserResultInstance::SetNewInput(const QORUnicodeString& role, const QORPathElement& pick) {
    const int position = InputPosition(role);
    return position < 1 ? QORResult::Fail : SetNewInput(position, pick);
}

QORResult QOREUserResultInstance::SetNewInput(int position, const QORPathElement& pick) {
    if (!specInstance_) return QORResult::Fail;
    const QORISpecObject_var spec = specInstance_;
    // The spec instance takes the new input first, and the report then carries its inputs over to
    // the result. In the reverse order the result would receive the old input. If the spec
    // instance refuses the pick, the result is left untouched.
    if (!QOREUdfFeatureCommon{spec}.ManageNewInput(position, pick, QORUdfReplaceMode::Apply)) return QORResult::Fail;
    return QORUserServicesInputs::ReportInputsSpec(spec, Self());
}

// Roles are on the spec instance and parameters on the result, matched by position alone, so both
// lists must keep the same order. If the role is third but only two parameters exist, the call
// fails. When a role occurs twice, the first one decides.
QORResult QOREUserResultInstance::GetParameter(const QORUnicodeString& role, QORBaseUnknown_var& parameter) {
    const QORSpecAttribute roles{SpecLinkOf(Self()), strUdfParamRoles};
    if (!roles) return QORResult::Fail;
    const auto entries = roles.GetStrings();
    const auto parameters = QORSpecAttribute{Self(), strUserFeatureParameters}.GetSpecObjects();
    for (int position = 1; position <= entries.Size(); ++position) {
        if (entries[position] != role) continue;
        if (position > parameters.Size()) return QORResult::Fail;
        parameter = parameters[position];
        return QORResult::Ok;
    }
    return QORResult::Fail;
}

QORResult QOREUserResultInstance::GetParameters(QOROptionalObjects& parameters) {
    const QORSpecAttribute held{Self(), strUserFeatureParameters};
    if (!held) return QORResult::Fail;
    // The list is requested only once the attribute is known to exist, so a failure leaves the
    // caller's argument as it was.
    auto& list = QOREnsure(parameters);
    for (const auto& parameter : held.GetSpecObjects()) list.Append(parameter);
    return QORResult::Ok;
}

QORResult QOREUserResultInstance::GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) {
    const QORISpecObject_var spec = SpecLinkOf(Self());
    const QORSpecAttribute held{Self(), strUserFeatureParameters};
    const int position = held ? held.GetPosition(parameter) : 0;
    const auto roles = QORSpecAttribute{spec, strUdfParamRoles}.GetStrings();
    if (position > 0 && position <= roles.Size()) {
        role = roles[position];
        return QORResult::Ok;
    }
    // Reached when the parameter is not in the list or has no role. As long as a spec instance
    // exists this is still Ok, with role unchanged, so a caller should clear role beforehand to
    // recognise the case.
    return OkOrFail(spec != nullptr);
}

QORResult QOREUserResultInstance::GetOutputsNumber(int& count) {
    const QORSpecAttribute outputs{Self(), strUserFeatureOutputs};
    count = outputs ? outputs.GetListSize() : 0;
    return OkOrFail(static_cast<bool>(outputs));
}

QORResult QOREUserResultInstance::GetOutput(int number, QORBaseUnknown_var& output) {
    const QORSpecAttribute outputs{Self(), strUserFeatureOutputs};
    if (!outputs || number < 1 || number > outputs.GetListSize()) return QORResult::Fail;
    // An empty place in the list gives Ok with a null output, whereas the overload by role reports
    // a null output as a failure.
    output = outputs.GetSpecObject(number);
    return QORResult::Ok;
}

QORResult QOREUserResultInstance::GetOutput(const QORUnicodeString& role, QORBaseUnknown_var& output) {
    const QORSpecAttribute roles{QORUserServicesResult::GetSpecInstance(Self()), strUdfOutputsRole};
    const QORSpecAttribute outputs{Self(), strUserFeatureOutputs};
    if (!roles || !outputs) return QORResult::Fail;
    auto entries = roles.GetStrings();
    // The first role is the main result's, which is the result itself.
    if (entries.IsEmpty()) return QORResult::Fail;
    // Dropping the main role lines the remaining roles up with the outputs. With roles {Main, A,
    // B} and two outputs, B becomes position 2 and finds the second output, while asking for Main
    // fails. The size check refuses lists that do not pair up one to one.
    entries.RemovePosition(1);
    if (entries.Size() != outputs.GetListSize()) return QORResult::Fail;
    for (int position = 1; position <= entries.Size(); ++position) {
        if (entries[position] != role) continue;
        output = outputs.GetSpecObject(position);
        return OkOrFail(output != nullptr);
    }
    return QORResult::Fail;
}

QORResult QOREUserResultInstance::GetInternalFeaturesPublishedByUdfOutputs(QORListValQORBaseUnknown_var& features) {
    int count = 0;
    QORResult result = GetOutputsNumber(count);
    if (Failed(result) || count < 1) return result;
    for (int number = 1; number <= count; ++number) {
        QORBaseUnknown_var output;
        result = GetOutput(number, output);
        if (Succeeded(result)) {
            // Only the first object that an output publishes is collected; an output without one
            // adds nothing, so features can be shorter than the number of outputs.
            if (const QORSpecAttribute published{output, strUdfOutputs}; published && published.GetSpecObject(1))
                features.Append(published.GetSpecObject(1));
        }
    }
    return result;
}

QORResult QOREUserResultInstance::GetInternalComponents(QOROptionalObjects& components) {
    const QORIUdfFeatureUser_var user = QORUserServicesResult::GetSpecInstance(Self());
    return user ? user->GetComponents(components) : QORResult::Fail;
}

QORResult QOREUserResultTemplateOutputs::GetListOutputs(QOROptionalObjects& outputs, QOROptionalTexts& names) {
    const QORIUdfFeatureInstance_var instance = Self();
    if (!instance) return QORResult::Ok;
    auto& listed = QOREnsure(outputs);
    auto& named = QOREnsure(names);
    int count = 0;
    instance->GetOutputsNumber(count);
    QORResult result = QORResult::Ok;
    for (int number = 1; number <= count; ++number) {
        QORBaseUnknown_var output;
        if (Failed(instance->GetOutput(number, output)) || !output) {
            // One unusable output makes the whole call Fail, but the loop goes on, so the lists
            // still hold the outputs that could be read.
            result = QORResult::Fail;
            continue;
        }
        listed.Append(output);
        const QORIAlias_var alias = output;
        // An output without an alias adds an empty text, which keeps names and outputs the same
        // length and equally indexed.
        named.Append(alias ? alias->GetAlias() : QORUnicodeString{});
    }
    return result;
}

namespace {

const auto instances = QORRegister<QOREUserResultInstance>("QOREUserResultInstance")
                           .On(kNullLateType)
                           .As<QORIUdfFeatureInstance, QORIUdfFeatureInstancePrivate>();
const auto outputs = QORRegister<QOREUserResultTemplateOutputs>("QOREUserResultTemplateOutputs")
                         .On(kNullLateType)
                         .As<QORITemplateOutputs>();
const auto replacement = QORRegister<QOREUserResultInstanceReplace>("QOREUserResultInstanceReplace")
                             .On(kNullLateType)
                             .As<QORITemplateInstanceReplace>();

}  // namespace
