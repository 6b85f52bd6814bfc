/*
 * Manages the list of meta-inputs stored on a template and works out which template inputs are
 * left ungrouped, by starting from all of them and taking away what each meta-input reports as its
 * own. New meta-inputs are made from a catalog start-up in the template's container, then listed
 * and named. A second class offers the same interface on a user result and passes each call to the
 * instance behind it, failing when there is none.
 */
#include "Catalogs.h"
#include "WZMUtilities/QORDocTemplateKeys.h"
#include "WZMUtilities/QOREUserResultMetaInputs.h"
#include "feature/QORStartUp.h"
#include "runtime/QORScopeExit.h"
#include "templates/QORIUdfInstantiate.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"

namespace {

/// The meta-inputs of a template, which it aggregates, and the inputs that none of them covers.
class QORMetaInputs final : public QORExtension<QORIMetaInputs> {
public:
    QORResult GetMetaInputs(QOROptionalObjects& metaInputs, QOROptionalTexts& roles, bool all) override;
    QORResult GetRemainingInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) override;
    QORResult AddMetaInput(const QORUnicodeString& name, QORBaseUnknown_var& metaInput) override;
    QORResult DeleteMetaInput(const QORBaseUnknown_var& metaInput) override {
        if (!metaInput) return QORResult::Fail;
        // The outcome of the removal is not passed on, so Ok does not tell whether the object was
        // in the list.
        QORSpecAttribute{Self(), miMetaInputs}.RemoveValue(metaInput);
        return QORResult::Ok;
    }
    QORResult GetForceInstanciation(int& force) override {
        force = Added(miForceInstanciation, QORISpecAttrKey::Single(miForceInstanciation, QORAttrKind::Integer))
                    .GetInteger();
        return QORResult::Ok;
    }
    QORResult SetForceInstanciation(int force) override {
        Added(miForceInstanciation, QORISpecAttrKey::Single(miForceInstanciation, QORAttrKind::Integer))
            .SetInteger(force);
        return QORResult::Ok;
    }

private:
    // Creates the attribute on first use, so GetForceInstanciation may modify the feature although
    // it only asks. The result can still be empty, which AddMetaInput tests for.
    QORSpecAttribute Added(const QORUnicodeString& name, const QORISpecAttrKey& key) const {
        const QORSpecAttribute found{Self(), name};
        return found ? found : QORISpecAttrAccess_var(Self())->AddAttribute(key);
    }
};

// Both lists must come in unset, and they stay unset with Ok when the template has no meta-input
// attribute. Otherwise they are filled in step, so that one position serves both. Unless all is
// true, meta-inputs without sub-inputs are left out.
QORResult QORMetaInputs::GetMetaInputs(QOROptionalObjects& metaInputs, QOROptionalTexts& roles, bool all) {
    if (metaInputs || roles) return QORResult::Fail;
    const QORSpecAttribute stored{Self(), miMetaInputs};
    if (!stored) return QORResult::Ok;
    metaInputs.emplace();
    roles.emplace();
    for (const QORIMetaInput_var metaInput : stored.GetSpecObjects()) {
        if (!metaInput) continue;
        int count = 0;
        metaInput->GetSubInputsNumber(count);
        if (!all && count == 0) continue;
        QORUnicodeString role;
        metaInput->GetRole(role);
        metaInputs->Append(metaInput);
        roles->Append(role);
    }
    return QORResult::Ok;
}

// With inputs A, B, C, D and one meta-input over B and C, the answer is A and D with their roles.
// Asking is not free of effects, since RefreshSubInputs drops stored sub-inputs that the template
// no longer has.
QORResult QORMetaInputs::GetRemainingInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) {
    QOROptionalObjects all;
    QOROptionalTexts allRoles;
    QORIUdfInstantiate_var { Self() } -> GetOldInputs(all, allRoles);
    if (!all || !allRoles || inputs || roles) return QORResult::Fail;

    QOROptionalObjects metaInputs;
    QOROptionalTexts names;
    GetMetaInputs(metaInputs, names, /*all=*/false);
    for (const QORIMetaInput_var metaInput : QOROrEmpty(metaInputs)) {
        QOROptionalObjects subInputs;
        QOROptionalTexts subRoles;
        std::optional<QORList<int>> inversions;
        // A meta-input that cannot report its sub-inputs with roles is passed over, so whatever it
        // groups stays among the remaining inputs.
        if (Failed(metaInput->RefreshSubInputs(subInputs, subRoles, inversions)) || !subInputs || !subRoles) continue;
        for (const auto& subInput : *subInputs) {
            // An input shared by two meta-inputs is already gone when the second one is handled;
            // Locate then gives 0 and nothing more is removed.
            if (const int position = all->Locate(subInput); position != 0) {
                all->RemovePosition(position);
                allRoles->RemovePosition(position);
            }
        }
    }
    // Handed over only at the end, so that a failure above leaves both arguments as they came.
    inputs = std::move(all);
    roles = std::move(allRoles);
    return QORResult::Ok;
}

QORResult QORMetaInputs::AddMetaInput(const QORUnicodeString& name, QORBaseUnknown_var& metaInput) {
    const QORIContainer_var container = QORISpecObject_var(Self())->GetFeatContainer();
    const QORStartUp* startUp = FindStartUp(container, kGenericCatalog, kMetaInput);
    if (!startUp) return QORResult::Fail;
    const QORISpecObject_var made = startUp->Instanciate({}, container);
    // A meta-input that cannot be listed and named goes again, so that none is left apart or without its role.
    QORScopeExit unmake{[&] { made->Remove(); }};
    const QORSpecAttribute list = Added(miMetaInputs, QORISpecAttrKey::ListOf(miMetaInputs, QORAttrKind::Component));
    if (!list) return QORResult::Fail;
    list.SetSpecObject(made);

    const QORIMetaInput_var added = made;
    // The new entry is already in the list when it is counted, so the first unnamed meta-input
    // becomes MetaInput1, and one added to a list of two becomes MetaInput3.
    added->SetRole(name.IsEmpty() ? "MetaInput" + QORUnicodeString::FromNumber(list.GetListSize()) : name);
    metaInput = made;
    // Has to come last: until here, an early return or an exception removes the new feature again.
    unmake.Dismiss();
    return QORResult::Ok;
}

const auto registration =
    QORRegister<QORMetaInputs>("QORMetaInputs").On(kDocTemplate, kUdfFeature, kUserFeatureSpec).As<QORIMetaInputs>();

}  // namespace

// Null when this object is not a feature or has no instance; each forwarding method below turns
// that into Fail.
QORIMetaInputs_var QOREUserResultMetaInputs::SpecInstance() const {
    // Only a feature can stand for a user result.
    const QORISpecObject_var result = Self();
    return result ? QORUserServicesResult::GetSpecInstance(result) : nullptr;
}

QORResult QOREUserResultMetaInputs::GetMetaInputs(QOROptionalObjects& metaInputs, QOROptionalTexts& roles, bool all) {
    const auto instance = SpecInstance();
    return instance ? instance->GetMetaInputs(metaInputs, roles, all) : QORResult::Fail;
}

QORResult QOREUserResultMetaInputs::GetRemainingInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) {
    const auto instance = SpecInstance();
    return instance ? instance->GetRemainingInputs(inputs, roles) : QORResult::Fail;
}

QORResult QOREUserResultMetaInputs::AddMetaInput(const QORUnicodeString& name, QORBaseUnknown_var& metaInput) {
    const auto instance = SpecInstance();
    return instance ? instance->AddMetaInput(name, metaInput) : QORResult::Fail;
}

QORResult QOREUserResultMetaInputs::DeleteMetaInput(const QORBaseUnknown_var& metaInput) {
    const auto instance = SpecInstance();
    return instance ? instance->DeleteMetaInput(metaInput) : QORResult::Fail;
}

QORResult QOREUserResultMetaInputs::GetForceInstanciation(int& force) {
    const auto instance = SpecInstance();
    return instance ? instance->GetForceInstanciation(force) : QORResult::Fail;
}

QORResult QOREUserResultMetaInputs::SetForceInstanciation(int force) {
    const auto instance = SpecInstance();
    return instance ? instance->SetForceInstanciation(force) : QORResult::Fail;
}

namespace {

const auto userResults =
    QORRegister<QOREUserResultMetaInputs>("QOREUserResultMetaInputs").On(kNullType).As<QORIMetaInputs>();

}  // namespace
