/*
 * Works out anew which outside objects a user feature's components use, and rewrites its input
 * attributes and role table from that. The constructor analyses the components once; the queries
 * and Apply go by that result. Apply reads the inputs known so far, removes the old declarations,
 * builds new ones and has Retag match the new inputs to the old numbers. It does not test the
 * equal counts that IsPossible checks, so that question comes first.
 */
#include "checks/InputRedeclaration.h"

#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORUdfAnalyseAgent.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "checks/RoleTableRows.h"
#include "definition/InputTables.h"
#include "document/QORDocument.h"
#include "knowledge/QORICkeParm.h"
#include "templates/QORUdfServices.h"

InputRedeclaration::InputRedeclaration(QORISpecObject_var feature) : feature_{std::move(feature)} {
    const QORListValQORISpecObject_var components = QOROrEmpty(QOREUdfFeatureCommon{feature_}.GetInternalComponents());
    QORUdfAnalyseAgent agent;
    agent.SetListToDuplicate(components);
    agent.ComputeExternalReference(QORUdfAnalyseAgent::Grouping::ByIdentity);
    QOROptionalObjects found;
    agent.GetListInputs(found);

    // The literal copies lie outside the components too, but are no inputs.
    const auto isOwnParameter = [this](const QORISpecObject_var& input) {
        return input.Answers<QORICkeParm>() && input->IsUnder(feature_);
    };
    inputs_ = QOROrEmpty(found);
    inputs_.RemoveIf(isOwnParameter);
    for (const auto& attribute : QOROrEmpty(agent.GetInputAttributes())) {
        // An attribute stays if at least one object it holds is a real input; one that holds
        // nothing is dropped, since all_of is true for an empty list.
        if (!attributes_.Contains(attribute) && !std::ranges::all_of(attribute.GetSpecObjects(), isOwnParameter))
            attributes_.Append(attribute);
    }
}

bool InputRedeclaration::IsPossible() const {
    int count = 0;
    QOREUdfFeatureCommon{feature_}.GetInputsNumber(count);
    return inputs_.Size() == count && std::ranges::all_of(inputs_, [this](const auto& input) {
               return QORDocumentOf(input) == QORDocumentOf(feature_);
           });
}

bool InputRedeclaration::LeavesAnInputUndeclared() const {
    QORSpecAttributes declared;
    for (const auto& attribute : InputAttributesOf(feature_)) declared.Append(attribute.GetDesignated());
    return !std::ranges::all_of(attributes_, [&](const auto& attribute) { return declared.Contains(attribute); });
}

void InputRedeclaration::Apply() const {
    // Has to come first: it reads the attributes and the table that the next statements remove and
    // empty.
    auto known = KnownInputs();
    for (const auto& attribute : InputAttributesOf(feature_))
        QORISpecAttrAccess_var(feature_)->RemoveAttribute(attribute.GetName());
    // A table that is missing altogether is made anew, as an empty one is written anew.
    QORISpecAttrAccess_var(feature_)
        ->AddAttribute(QORISpecAttrKey::ListOf(strUdfInputsRoleTable, QORAttrKind::Text))
        .Unset();

    for (const QORISpecObject_var input : inputs_) QORTry([&] { input->Update(); });
    QORListValQORBaseUnknown_var declared;
    for (const auto& attribute : attributes_) BuildInputRoleTable(feature_, attribute, inputs_, declared);
    Retag(std::move(known), std::move(declared));
}

QORListValQORBaseUnknown_var InputRedeclaration::KnownInputs() const {
    const QORSpecAttribute roles{feature_, strUdfInputsRole};
    const QORSpecAttribute table{feature_, strUdfInputsRoleTable};
    QORListValQORBaseUnknown_var known;
    for (int number = 1; number <= inputs_.Size(); ++number) {
        QORISpecObject_var input;
        // The role list holds two strings per input with the tag first, so input 2 has its tag at
        // position 3. The first row that yields an object decides.
        for (const auto& [name, position] : QORUdfReadInputRoleTable(TagIn(roles.GetString(2 * number - 1)), table)) {
            if (!input) input = QORSpecAttribute{feature_, name}.GetSpecObject(position);
        }
        // Appended even when null, so that the position in the list stays the input's number.
        known.Append(WithoutGhost(input));
    }
    return known;
}

void InputRedeclaration::Retag(QORListValQORBaseUnknown_var known, QORListValQORBaseUnknown_var declared) const {
    // Three passes match by identity, by recorded tag and by order; a matched input leaves
    // `declared`, so it is not given out twice. With known {A, null, null}, declared {C, A, B} and
    // C's tag recorded for number 3, A stays 1, C becomes 3 and B, the one left, becomes 2.
    for (auto& input : known) {
        const auto same = std::ranges::find_if(declared, [&](const auto& other) {
            return input && QORUdfServicesReplace::AreIdenticalFeature(other, input);
        });
        input = same == declared.end() ? nullptr : *same;
        if (input) declared.RemoveValue(input);
    }
    // An input that no place gives any more is known by the tag that the role list records for it.
    const QORSpecAttribute listed{feature_, strUdfInputsRole};
    for (int number = 1; number <= known.Size(); ++number) {
        const QORTag tag = TagIn(listed.GetString(2 * number - 1));
        if (known[number] || tag == 0) continue;
        const auto same = std::ranges::find(declared, tag, [](const auto& input) { return QORMfGetDiezele(input); });
        if (same == declared.end()) continue;
        known[number] = *same;
        declared.RemoveValue(known[number]);
    }
    // The others are found in the order in which they were first given their numbers.
    for (auto& input : known) {
        if (input || declared.IsEmpty()) continue;
        input = declared[1];
        declared.RemovePosition(1);
    }

    const QORSpecAttribute roles{feature_, strUdfInputsRole};
    const QORSpecAttribute order{feature_, strUdfOrderedInputs};
    QORList<QORTag> presented;
    QOREUdfFeatureCommon{feature_}.GetOrderedInputDiezeleList(presented);
    for (int number = 1; number <= known.Size(); ++number) {
        const QORUnicodeString tag = QORUdfServicesSpec::GetDiezele(known[number]);
        // The old tag is looked up before the next line replaces it. If input 2 had tag 17 at
        // place 1 of the presented order and now has 42, place 1 and role position 3 both become
        // 42; a tag that is not presented changes no place.
        if (const int place = presented.Locate(TagIn(roles.GetString(2 * number - 1)))) order.SetString(tag, place);
        roles.SetString(tag, 2 * number - 1);
    }
}
