/*
 * Finds, lists, orders and replaces the inputs of a user feature. An input is known by its number,
 * which leads through the role texts to a tag, and from the tag through the role table to the
 * places, pairs of attribute and position, where the input is held. One input can have several
 * places, so reading and replacing must treat them together. A separate list of tags gives the
 * order in which inputs are presented, and it can differ from the numbering.
 */
#include <optional>
#include <ranges>
#include <vector>

#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "definition/InputTables.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORIPrtPart.h"
#include "mechanical/QORInputServices.h"
#include "templates/QORIUdfFeature.h"
#include "templates/QORUdfTypes.h"

namespace {

/// The pairs of tag and role.
class InputRoles {
public:
    // The texts lie in one flat list counted from 1: input n has its tag at 2n - 1 and its role at
    // 2n. With five texts, Count gives 2 and TagCount gives 3; Tag(3) reads text 5, and Role(3) is
    // empty.
    explicit InputRoles(const QORISpecObject_var& feature) : texts_{feature, strUdfInputsRole} {}

    bool Exist() const { return static_cast<bool>(texts_); }
    int Count() const { return texts_.GetListSize() / 2; }
    /// Also counts a last tag that has no role.
    int TagCount() const { return (texts_.GetListSize() + 1) / 2; }
    bool Has(int number) const { return number >= 1 && number <= Count(); }

    QORTag Tag(int number) const {
        // Tag 0 stands for no tag, also for a number out of range, and Places then returns
        // nothing. Callers can therefore pass any number without checking it first.
        return number >= 1 && number <= TagCount() ? TagIn(texts_.GetString(2 * number - 1)) : 0;
    }
    QORUnicodeString Role(int number) const { return Has(number) ? texts_.GetString(2 * number) : QORUnicodeString{}; }
    void SetRole(int number, const QORUnicodeString& role) const {
        if (Has(number)) texts_.SetString(role, 2 * number);
    }

    std::vector<InputPlace> Places(int number) const {
        const QORTag tag = Tag(number);
        if (tag == 0) return {};
        return QORUdfReadInputRoleTable(tag, {texts_.GetOwner(), strUdfInputsRoleTable});
    }

private:
    QORSpecAttribute texts_;
};

/// The input at its place or, in a list that has shifted since, the item that has its tag.
QORISpecObject_var HeldInput(const QORSpecAttribute& holder, int position, QORTag tag) {
    // The tag is consulted only when the position holds nothing.
    if (auto input = holder.GetSpecObject(position)) return input;
    for (const auto& item : holder.GetSpecObjects()) {
        // Tags are compared only in a list; an attribute with a single value has no other item to
        // look for.
        if (holder.IsList() && item->GetTag() == tag) return item;
    }
    return nullptr;
}

/// What a place of an input holds before it is replaced, to give it back. A face or an edge picked on the fly is kept
/// as its cell, since the replacement deletes the selection feature that stood for it.
class FormerInput {
public:
    // Must be built before the replacement runs, since it reads the input and its direction from
    // the place as it still is.
    FormerInput(QORUdfAttributes held, int position)
        : held_{std::move(held)}, position_{position}, reversed_{QORIsInputReversed(held_)} {
        const QORISpecObject_var former = held_.GetSpecObject(position_);
        const QORIBRepAccess_var cell = former.Answers<QORIMfBRep>() ? QORIBRepAccess_var{former} : nullptr;
        if (cell) value_ = QORBRepDecode(cell->GetSupport(), cell->GetAddress());
        // Anything that is no picked cell, or whose cell could not be decoded, is kept as the
        // feature itself.
        if (!value_) value_ = former;
    }

    void GiveBack() const {
        if (!value_) return;
        QORSetInput(held_, value_, position_);
        QORSetInputReversed(held_, reversed_);
    }

private:
    // Declared before reversed_, which is initialised from it. The constructor argument has been
    // moved from by then, so the order of these members matters.
    QORUdfAttributes held_;
    int position_;
    bool reversed_;
    QORBaseUnknown_var value_;
};

}  // namespace

// A last tag without a role is not counted here, though GetListInputs does visit it.
QORResult QOREUdfFeatureCommon::GetInputsNumber(int& count) const {
    const InputRoles roles{feature_};
    if (roles.Exist()) count = roles.Count();
    return OkOrFail(roles.Exist());
}

// Every place of the input has to hold something, or the answer is null. When all do, the feature
// found at the last place is returned.
QORBaseUnknown_var QOREUdfFeatureCommon::GetInput(int number) const {
    const InputRoles roles{feature_};
    QORISpecObject_var input;
    for (const auto& [attribute, position] : roles.Places(number)) {
        input = HeldInput(Attribute(attribute), position, roles.Tag(number));
        if (!input) return nullptr;
    }
    return WithoutGhost(input);
}

QORUnicodeString QOREUdfFeatureCommon::GetInputRole(int number) const { return InputRoles{feature_}.Role(number); }

void QOREUdfFeatureCommon::SetInputRole(int number, const QORUnicodeString& role) const {
    InputRoles{feature_}.SetRole(number, role);
}

// Returns the first number with that role, so of two equal roles the second cannot be reached this
// way; 0 means that there is none.
int QOREUdfFeatureCommon::GetInputPos(const QORUnicodeString& role) const {
    const InputRoles roles{feature_};
    for (int number = 1; number <= roles.Count(); ++number) {
        if (roles.Role(number) == role) return number;
    }
    return 0;
}

// Takes the first place that holds something, where GetInput wants them all filled. An input with
// no filled place is left out, so a position in the result is not an input number.
void QOREUdfFeatureCommon::GetListInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) const {
    if (inputs) inputs->RemoveAll();
    const InputRoles stored{feature_};
    for (int number = 1; number <= stored.TagCount(); ++number) {
        for (const auto& [attribute, position] : stored.Places(number)) {
            const auto input = Attribute(attribute).GetSpecObject(position);
            if (!input) continue;
            QOREnsure(inputs).Append(WithoutGhost(input));
            QOREnsure(roles).Append(stored.Role(number));
            break;
        }
    }
}

QORListValQORUnicodeString QOREUdfFeatureCommon::FindInput(int number) const {
    QORListValQORUnicodeString attributes;
    for (const InputPlace& place : InputRoles{feature_}.Places(number)) attributes.Append(place.attribute);
    return attributes;
}

// The tags found are handed back even on failure. Success needs as many tags as complete pairs:
// four texts with one tag reading as 0 give one tag against two pairs and fail, and so do five
// texts with three good tags.
QORResult QOREUdfFeatureCommon::GetUnorderedInputDiezeleList(QORList<QORTag>& tags) const {
    tags.RemoveAll();
    const InputRoles roles{feature_};
    for (int number = 1; number <= roles.TagCount(); ++number) {
        if (const QORTag tag = roles.Tag(number); tag != 0) tags.Append(tag);
    }
    return OkOrFail(roles.Exist() && tags.Size() == roles.Count());
}

QORResult QOREUdfFeatureCommon::GetOrderedInputDiezeleList(QORList<QORTag>& tags) const {
    // For this kind of feature the order of the role texts serves as the order, and
    // strUdfOrderedInputs is not read.
    if (feature_.IsAKindOf(kUserFeatureSpec)) return GetUnorderedInputDiezeleList(tags);
    tags.RemoveAll();
    const QORSpecAttribute order = Attribute(strUdfOrderedInputs);
    for (const auto& text : order.GetStrings()) tags.Append(TagIn(text));
    return OkOrFail(static_cast<bool>(order));
}

// Sorts the inputs given by the definition by the stored order of tags. The lists keep what could
// be placed even when the result is Fail, so callers must look at the result before using them.
QORResult QOREUdfFeatureCommon::GetOrderedInputsList(QORListValQORBaseUnknown_var& inputs,
                                                     QORListValQORUnicodeString& roles) const {
    inputs.RemoveAll();
    roles.RemoveAll();
    QORList<QORTag> order;
    const QORIUdfFeature_var definition = feature_;
    QOROptionalObjects allInputs;
    QOROptionalTexts allRoles;
    if (Failed(GetOrderedInputDiezeleList(order)) || !definition ||
        Failed(definition->GetListInputs(allInputs, allRoles)) || !allInputs || !allRoles) {
        return QORResult::Fail;
    }

    QORList<QORTag> tags;
    for (const auto& input : *allInputs) tags.Append(QORMfGetDiezele(input));
    // Inputs without a tag cannot appear in the order and are taken off the count. With input tags
    // 12, 0, 15 and the order 15, 12, the sizes agree as 2 and 3 - 1; inputs 3 and 1 are then
    // appended, and the last check fails because 2 is not 3.
    if (order.Size() != tags.Size() - std::ranges::count(tags, QORTag{0})) return QORResult::Fail;
    for (const QORTag tag : order) {
        // Tag 0 must not be looked up, as it would match an input that has no tag.
        const int number = tag == 0 ? 0 : tags.Locate(tag);
        if (number == 0) continue;
        inputs.Append((*allInputs)[number]);
        roles.Append((*allRoles)[number]);
    }
    return OkOrFail(inputs.Size() == allInputs->Size());
}

// All checks come before the stored order is touched, so a refused swap changes nothing.
QORResult QOREUdfFeatureCommon::SwapOrderedInputsPosition(int first, int second) const {
    QORList<QORTag> tags;
    const QORSpecAttribute order = Attribute(strUdfOrderedInputs);
    if (Failed(GetOrderedInputDiezeleList(tags)) || !tags.HasPosition(first) || !tags.HasPosition(second) ||
        !order.TestAttributeValue()) {
        return QORResult::Fail;
    }
    std::swap(tags[first], tags[second]);
    // SetString without a position appends, so the old texts have to go first or the list would
    // double. Swapping 1 and 3 in 12, 15, 18 writes 18, 15, 12.
    order.Unset();
    for (const QORTag tag : tags) order.SetString(QORUnicodeString::FromNumber(tag));
    return QORResult::Ok;
}

// Works in two passes: the first collects the places that suit the pick, the second verifies or
// replaces them. Verify writes nothing and goes on past a refusal, Prepare skips unsuitable places
// without reporting them, and Apply stops at the first refusal and returns null. The result is
// that of the last place handled.
QORBaseUnknown_var QOREUdfFeatureCommon::ManageNewInput(int number, const QORPathElement& pick, QORUdfReplaceMode mode,
                                                        QORSpecAttributes* refusals) const {
    const bool isReference = IsAReference() == QORUdfRole::Reference;
    // Instances have the selection checked in every mode, references only for Verify. A reference
    // in Apply mode is asked through VerifyReplace instead, and in Prepare mode it is not asked at
    // all.
    const bool checksSelection = !isReference || mode == QORUdfReplaceMode::Verify;
    const QORIPrtPart_var part = isReference && checksSelection ? QORPartOf(feature_) : nullptr;
    // The current feature of the part is handed to the selection check only when a reference is
    // verified; otherwise it stays null.
    const QORISpecObject_var place = part ? part->GetCurrentFeature() : nullptr;

    std::vector<std::pair<QORUdfAttributes, int>> places;
    for (const auto& [attribute, position] : InputRoles{feature_}.Places(number)) {
        const QORUdfAttributes held = Attribute(attribute).GetDesignated();
        // A place that is gone cannot take the input: applied, it would be taken only in the others.
        if (!held && mode == QORUdfReplaceMode::Apply) return nullptr;
        if (!held) continue;
        // All places are asked before any is written, or an input could end up as two different features.
        QORUnicodeString reason;
        const bool suits = checksSelection
                               ? QORMmuPartAgent::IsSelectionValid(pick, held, reason, place) == QORResult::Ok
                               : mode != QORUdfReplaceMode::Apply || QORUdfServicesReplace::VerifyReplace(held, pick);
        if (suits) {
            places.emplace_back(held, position);
        } else if (mode != QORUdfReplaceMode::Prepare) {
            if (refusals) refusals->Append(held);
            if (mode == QORUdfReplaceMode::Apply) return nullptr;
        }
    }

    QORBaseUnknown_var result;
    // Applied place by place: when one fails, those before it get back what they held, so that a refused input is
    // left as it was and not held as two different features.
    std::vector<FormerInput> applied;
    const auto giveBack = [&] {
        // Undone from the last to the first: if the third place fails, the second is restored
        // before the first.
        for (const auto& former : std::views::reverse(applied)) former.GiveBack();
    };
    try {
        for (const auto& [held, position] : places) {
            std::optional<FormerInput> former;
            // Taken before PrepareReplace, which may delete what the place held. It joins the
            // applied ones only after success.
            if (mode == QORUdfReplaceMode::Apply) former.emplace(held, position);
            result = mode == QORUdfReplaceMode::Verify ? QORUdfServicesReplace::VerifyReplace(held, pick)
                                                       : QORUdfServicesReplace::PrepareReplace(
                                                             held, pick, feature_->GetFeatContainer(), position, mode);
            if (result) {
                if (former) applied.push_back(std::move(*former));
                continue;
            }
            if (refusals) refusals->Append(held);
            if (mode == QORUdfReplaceMode::Apply) {
                giveBack();
                break;
            }
        }
    } catch (...) {
        // An exception must undo the places already written just as a refusal does, and it still
        // reaches the caller.
        giveBack();
        throw;
    }
    return result;
}

void QOREUdfFeatureCommon::FilterInput(int number, const QORPathElement& pick, QORPathElement& filtered) const {
    QORSpecAttributes refusals;
    const QORBaseUnknown_var accepted = ManageNewInput(number, pick, QORUdfReplaceMode::Verify, &refusals);
    // The accepted result speaks only for the last place, so refusals from earlier ones have to be
    // checked too. Otherwise filtered stays as it was.
    if (accepted && refusals.IsEmpty()) filtered = QORUdfPathAnalyse::FromElemToPath(accepted, pick);
}
