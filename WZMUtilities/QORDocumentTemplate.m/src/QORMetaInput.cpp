/*
 * Keeps a named group of template inputs as lists on the feature: the sub-inputs, their inversion
 * flags, a role and a type. Positions run from 1 and tie the lists together. During an
 * instantiation ReplaceSubInput overwrites the stored entries but notes the earlier and the new
 * elements in memory; RefreshSubInputs then still reports the earlier ones, GetNewSubInput the new
 * ones, and RestoreSubInputs puts the earlier ones back and forgets both.
 */
#include "WZMUtilities/QORDocTemplateKeys.h"
#include "templates/QORIMetaInputs.h"
#include "templates/QORIUdfInstantiate.h"
#include "templates/QORUdfTypes.h"

namespace {

/// One name for several inputs of a template. While an instantiation replaces its sub-inputs, it remembers those that
/// stood there before, so that it still knows the template's own inputs.
class QORMetaInput final : public QORExtension<QORIMetaInput, QORIReplace> {
public:
    QORResult GetSubInputsNumber(int& count) override {
        count = Attribute(miSubInputs).GetListSize();
        return QORResult::Ok;
    }
    QORResult AddSubInput(const QORBaseUnknown_var& input) override;
    QORResult RemoveSubInput(const QORBaseUnknown_var& input) override;
    QORResult RefreshSubInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles,
                               std::optional<QORList<int>>& inversions) override;
    QORResult GetRole(QORUnicodeString& role) override {
        role = Attribute(miRole).GetString();
        return QORResult::Ok;
    }
    QORResult SetRole(const QORUnicodeString& role) override {
        Attribute(miRole).SetString(role);
        return QORResult::Ok;
    }
    QORResult GetType(QORUnicodeString& type) override {
        type = TypeAttribute().GetString();
        return QORResult::Ok;
    }
    QORResult SetType(const QORUnicodeString& type) override {
        TypeAttribute().SetString(type);
        return QORResult::Ok;
    }
    QORResult InvertSubInput(int position) override;
    QORResult ReplaceSubInput(int position, const QORBaseUnknown_var& element) override;
    QORResult GetNewSubInput(int position, QORBaseUnknown_var& element) override;
    QORResult RestoreSubInputs() override;

    QORResult IsElementValidForReplace(const QORUnicodeString&, const QORBaseUnknown_var&, QORUnicodeString& message,
                                       bool& valid, const QORBaseUnknown_var&) override {
        message = {};
        valid = true;
        return QORResult::Ok;
    }
    QORResult Replace(const QORUnicodeString& role, const QORISpecObject_var& replacement,
                      const QORISpecObject_var& old) override;

private:
    QORSpecAttribute Attribute(const QORUnicodeString& key) const { return {Self(), key}; }
    /// Made, empty, for a meta-input from before types.
    QORSpecAttribute TypeAttribute() const {
        // Even a query can change the feature: GetType on a meta-input without this attribute adds
        // it and answers an empty text.
        QORSpecAttribute type = Attribute(miType);
        if (type) return type;
        QORSpecAttribute added =
            QORISpecAttrAccess_var(Self())->AddAttribute(QORISpecAttrKey::Single(miType, QORAttrKind::Text));
        added.SetString({});
        return added;
    }
    bool HasPosition(int position) const { return position >= 1 && position <= Attribute(miSubInputs).GetListSize(); }
    // Takes the same position out of both stored lists, so that later flags move along with their
    // sub-inputs. With flags 0, 1, 0, removing position 1 leaves 1, 0, and the sub-input that was
    // second is still the inverted one.
    void RemovePosition(int position) const {
        Attribute(miSubInputs).RemovePosition(position);
        if (const QORSpecAttribute flags = Attribute(miInversions); position <= flags.GetListSize())
            flags.RemovePosition(position);
    }

    // Indexed like miSubInputs and empty until the first ReplaceSubInput. A null in
    // formerSubInputs_ means that nothing is remembered for that position.
    QORListValQORBaseUnknown_var newSubInputs_, formerSubInputs_;
};

QORResult QORMetaInput::AddSubInput(const QORBaseUnknown_var& input) {
    if (!input) return QORResult::Fail;
    Attribute(miSubInputs).SetSpecObject(input);
    Attribute(miInversions).SetInteger(0);
    return QORResult::Ok;
}

QORResult QORMetaInput::RemoveSubInput(const QORBaseUnknown_var& input) {
    if (!input) return QORResult::Fail;
    int position = Attribute(miSubInputs).GetPosition(input);
    // During a replacement the stored list holds the new element, so the template's own input is
    // found only among the remembered ones, which use the same positions. If it is in neither,
    // position stays 0, nothing is removed and the answer is still Ok.
    if (position == 0) position = formerSubInputs_.Locate(input);
    if (HasPosition(position)) RemovePosition(position);
    return QORResult::Ok;
}

// All three arguments must come in unset. Roles stay unset, although the result is Ok, when there
// is no father or it gives no inputs, so a caller has to test them. The call can also shorten the
// stored lists.
QORResult QORMetaInput::RefreshSubInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles,
                                         std::optional<QORList<int>>& inversions) {
    const QORSpecAttribute stored = Attribute(miSubInputs);
    if (!stored || inputs || roles || inversions) return QORResult::Fail;
    inputs.emplace();
    for (const int position : stored.Positions()) {
        // The remembered input goes first because the loop below looks each entry up among the
        // template's inputs and drops those it does not find, which could hit a replacement.
        const bool replaced = formerSubInputs_.HasPosition(position) && formerSubInputs_[position];
        inputs->Append(replaced ? formerSubInputs_[position] : QORBaseUnknown_var{stored.GetSpecObject(position)});
    }
    inversions.emplace();
    const QORSpecAttribute flags = Attribute(miInversions);
    for (const int position : stored.Positions()) inversions->Append(flags.GetInteger(position));

    const QORISpecObject_var father = QORISpecObject_var(Self())->GetFather();
    if (!father) return QORResult::Ok;
    QOROptionalObjects templateInputs;
    QOROptionalTexts templateRoles;
    QORIUdfInstantiate_var { father } -> GetOldInputs(templateInputs, templateRoles);
    if (!templateInputs || !templateRoles) return QORResult::Ok;
    roles.emplace();
    // The position advances only past an entry that is kept, since a removal moves the next one
    // into its place. If B has left the template, A, B, C loses position 2, C is then examined at
    // 2, and A, C remains.
    for (int position = 1; position <= inputs->Size();) {
        if (const int found = templateInputs->Locate((*inputs)[position]); found != 0) {
            roles->Append((*templateRoles)[found]);
            ++position;
            continue;
        }
        // What is no longer an input of the template cannot be one of its sub-inputs.
        RemovePosition(position);
        if (formerSubInputs_.HasPosition(position)) formerSubInputs_.RemovePosition(position);
        if (newSubInputs_.HasPosition(position)) newSubInputs_.RemovePosition(position);
        inputs->RemovePosition(position);
        inversions->RemovePosition(position);
    }
    return QORResult::Ok;
}

QORResult QORMetaInput::InvertSubInput(int position) {
    const QORSpecAttribute flags = Attribute(miInversions);
    if (position < 1 || position > flags.GetListSize()) return QORResult::Fail;
    flags.SetInteger(1 - flags.GetInteger(position), position);
    return QORResult::Ok;
}

QORResult QORMetaInput::ReplaceSubInput(int position, const QORBaseUnknown_var& element) {
    const QORSpecAttribute stored = Attribute(miSubInputs);
    if (!HasPosition(position)) return QORResult::Fail;
    while (newSubInputs_.Size() < stored.GetListSize()) newSubInputs_.Append(nullptr);
    while (formerSubInputs_.Size() < stored.GetListSize()) formerSubInputs_.Append(nullptr);
    newSubInputs_[position] = element;
    // Only the first replacement is remembered, and the entry must be read before it is
    // overwritten below. If A gives way to X and then to Y, the former entry stays A while the new
    // and stored ones are Y.
    if (!formerSubInputs_[position]) formerSubInputs_[position] = stored.GetSpecObject(position);
    stored.SetSpecObject(element, position);
    // What was replaced must outlive the handles through which the instantiation asks.
    KeepWithImpl();
    return QORResult::Ok;
}

QORResult QORMetaInput::GetNewSubInput(int position, QORBaseUnknown_var& element) {
    if (!HasPosition(position)) return QORResult::Fail;
    element = newSubInputs_.HasPosition(position) ? newSubInputs_[position] : nullptr;
    return QORResult::Ok;
}

QORResult QORMetaInput::RestoreSubInputs() {
    const QORSpecAttribute stored = Attribute(miSubInputs);
    for (const int position : stored.Positions()) {
        if (formerSubInputs_.HasPosition(position) && formerSubInputs_[position])
            stored.SetSpecObject(formerSubInputs_[position], position);
    }
    // Emptying both lists ends the replacement: RefreshSubInputs reads the stored entries again,
    // and the next ReplaceSubInput remembers afresh.
    formerSubInputs_.RemoveAll();
    newSubInputs_.RemoveAll();
    return QORResult::Ok;
}

// Unlike ReplaceSubInput, this notes nothing for RestoreSubInputs. The role is ignored: the entry
// is found by the old object alone and keeps its position, and with it its inversion flag.
QORResult QORMetaInput::Replace(const QORUnicodeString&, const QORISpecObject_var& replacement,
                                const QORISpecObject_var& old) {
    const QORSpecAttribute stored = Attribute(miSubInputs);
    const int position = stored.GetPosition(old);
    if (position == 0 || !replacement) return QORResult::Fail;
    stored.SetSpecObject(replacement, position);
    return QORResult::Ok;
}

const auto registration = QORRegister<QORMetaInput>("QORMetaInput").On(kMetaInput).As<QORIMetaInput, QORIReplace>();

}  // namespace
