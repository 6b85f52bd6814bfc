/*
 * Replaces a placed user feature by another instance, in two phases. The first checks that the two
 * are compatible, backs up the links that may move, moves those of parameters and of the shape
 * result at once, and queues the outputs and the instance itself. EndReplace then carries out the
 * queue, deletes the old instance if asked, and passes on the name. Options must be set before the
 * first phase, which reads them. The backups and the failure flag live from one phase to the next,
 * so that EndReplace can still put the links back.
 */
#include "WZMUtilities/QOREUdfFeatureInstanceReplace.h"

#include "WZMUtilities/QORDocTemplateServices.h"
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "WZMUtilities/QORIsUnderFather.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "feature/QORIAlias.h"
#include "feature/QORIDescendants.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORIPrtPart.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "runtime/QORScopeExit.h"
#include "templates/QORITemplateOutputs.h"
#include "templates/QORIUdfFeature.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORUdfServicesReplace.h"
#include "templates/QORUdfTypes.h"

namespace {

using Texts = QORListValQORUnicodeString;

// An absent result means that the outputs could not be listed; an instance without outputs can
// still give an empty list.
QOROptionalTexts OutputNamesOf(const QORITemplateOutputs_var& instance) {
    QOROptionalObjects outputs;
    QOROptionalTexts names;
    if (instance) instance->GetListOutputs(outputs, names);
    return outputs ? names : std::nullopt;
}

/// The published parameters of an instance, as one of its interfaces gives them.
struct Published {
    template <class Interface>
    explicit Published(const QORHandle<Interface>& instance) {
        QOROptionalObjects found;
        instance->GetParameters(found);
        parameters = QOROrEmpty(std::move(found));
        // Roles are appended even when empty, which keeps each role at the position of its
        // parameter.
        for (const auto& parameter : parameters) {
            QORUnicodeString role;
            instance->GetParameterRole(parameter, role);
            roles.Append(role);
        }
    }

    QORListValQORBaseUnknown_var parameters;
    Texts roles;
};

bool Includes(const Texts& all, const Texts& some) {
    return std::ranges::all_of(some, [&](const auto& text) { return all.Contains(text); });
}

// The new instance may offer more than the old one, but not less: old outputs X and Y fit new
// outputs X, Y and Z, not X alone.
bool AreCompatible(const QORBaseUnknown_var& old, const QORBaseUnknown_var& replacing) {
    const QORIUdfFeature_var oldFeature = old;
    const QORIUdfFeature_var newFeature = replacing;
    if (!oldFeature) return true;
    // What stands on a template's outputs and parameters can only move to another template.
    if (!newFeature) return false;
    const QOROptionalTexts oldOutputs = OutputNamesOf(old);
    const QOROptionalTexts newOutputs = OutputNamesOf(replacing);
    const Texts oldRoles = Published{oldFeature}.roles;
    const Texts newRoles = Published{newFeature}.roles;
    // The sizes are compared because the inclusion test ignores repeats: old roles A, A are
    // included in a single A, but 2 <= 1 refuses them.
    return oldOutputs && newOutputs && Includes(*newOutputs, *oldOutputs) && oldRoles.Size() <= newRoles.Size() &&
           Includes(newRoles, oldRoles);
}

// Asks the instance for the role first, and searches its published parameters only when that gives
// nothing.
QORBaseUnknown_var FindParameter(const QORIUdfFeatureInstance_var& instance, const QORUnicodeString& role) {
    QORBaseUnknown_var parameter;
    instance->GetParameter(role, parameter);
    if (parameter) return parameter;
    const Published copies{instance};
    const int position = copies.roles.Locate(role);
    // Positions count from 1, so 0 means that no parameter has the role, and the result is null.
    return position == 0 ? nullptr : copies.parameters[position];
}

/// The links that hold a solid in the chain of its body. They are not moved: deleting the solid closes the chain.
QORSpecAttributes ChainLinksTo(const QORISpecObject_var& feature) {
    const QORIShapeFeatureBody_var solid = feature;
    if (!solid) return {};
    QORSpecAttributes links = feature->ListPointing();
    // Of the links that point at the solid, just those owned by its father stay in the list; the
    // input plug of the next solid is added below.
    links.RemoveIf([&](const QORSpecAttribute& link) { return link.GetOwner() != feature->GetFather(); });
    if (const auto next = solid->GetNextShapeFeature()) links.Append(next->GetInputPlug());
    return links;
}

/// The inputs of a placed instance in the order of its roles, as an instantiation counts them, whatever order another
/// holder of the instance's shared access counts in. A user result keeps its roles on its spec instance, and its access
/// always counts in their order.
QORListValQORBaseUnknown_var InputsInTheOrderOfTheRoles(const QORISpecObject_var& instance) {
    QORListValQORBaseUnknown_var inputs;
    int count = 0;
    if (const QOREUdfFeatureCommon own{instance}; Succeeded(own.GetInputsNumber(count))) {
        for (int number = 1; number <= count; ++number) inputs.Append(own.GetInput(number));
        return inputs;
    }
    const QORIUdfFeatureInstance_var access = instance;
    if (!access || Failed(access->GetInputsNumber(count))) return inputs;
    for (int number = 1; number <= count; ++number) {
        QORBaseUnknown_var input;
        access->GetInput(number, input);
        // An empty input is appended too, so that positions stay equal to input numbers. Given A,
        // nothing and C, C is still set as input 3.
        inputs.Append(input);
    }
    return inputs;
}

void TryUpdate(const QORISpecObject_var& feature) {
    if (feature) QORTry([&] { feature->Update(); });
}

const auto registration = QORRegister<QOREUdfFeatureInstanceReplace>("QOREUdfFeatureInstanceReplace")
                              .On(kUdfFeature)
                              .As<QORITemplateInstanceReplace>();

}  // namespace

QORResult QOREUdfFeatureInstanceReplace::SetReplaceOptions(const Options& options) {
    deleteOld_ = options.deleteOld;
    // Flags are overwritten by each call, whereas a name or a list of instances left out of the
    // options keeps its earlier value.
    runValuator_ = options.runValuator;
    const QORIPrtManagement_var part = QORPartOf(options.currentFeature);
    // A current feature in the options that belongs to a part fixes the place of the new instance,
    // and ChoosePlace is then skipped.
    placeIsGiven_ = part != nullptr;
    if (part) part->SetCurrentFeature(options.currentFeature);
    if (!options.newName.IsEmpty()) newName_ = options.newName;
    if (options.instances) instances_ = *options.instances;
    return QORResult::Ok;
}

// The reference must support instantiation, as it is converted to that interface; otherwise no
// instance is made and the call fails.
QORResult QOREUdfFeatureInstanceReplace::InstantiateAndReplace(const QORBaseUnknown_var& reference,
                                                               QORUnicodeString& message,
                                                               QORBaseUnknown_var& newInstance, bool& valuated) {
    valuated = false;
    newInstance = newInstance_ = InstantiateOnOwnInputs(reference);
    failed_ = !newInstance;
    if (failed_) return QORResult::Fail;
    return QORUdfReplaceNoReplace ? QORResult::Ok : ReplaceInstance(newInstance, message, valuated);
}

QORBaseUnknown_var QOREUdfFeatureInstanceReplace::InstantiateOnOwnInputs(
    const QORIUdfInstantiate_var& instantiate) const {
    const QORIPrtPart_var part = QORPartOf(Self());
    const QORIUdfFeatureInstance_var old = Self();
    if (!instantiate || !part || !old) return nullptr;
    // The reset runs on every way out, success included, so the instance must be fetched and ended
    // before the return.
    const QORScopeExit reset{[&] { instantiate->Reset(); }};
    QORPathElement path;
    QORBaseUnknown_var destination;
    if (Failed(instantiate->SetDestinationPath(QORPathOf(part), path, destination))) return nullptr;
    // The place is chosen after the general destination path, which it refines, and before
    // Instantiate, which uses it.
    if (!placeIsGiven_) ChoosePlace(instantiate);

    const auto inputs = InputsInTheOrderOfTheRoles(Self());
    for (int position = 1; position <= inputs.Size(); ++position) {
        const auto& input = inputs[position];
        if (input && Failed(instantiate->SetNewInput(position, QORPathOf(input)))) return nullptr;
    }
    if (Failed(instantiate->Instantiate(destination))) return nullptr;
    QORBaseUnknown_var instance = instantiate->GetInstantiated(instantiate);
    // Compatibility is checked before the placement is ended, while the reset can still take it
    // back. When the replacement itself is switched off, the check is not needed.
    if (!instance || (!QORUdfReplaceNoReplace && !AreCompatible(Self(), instance))) return nullptr;
    // A placement that cannot end is taken back by the reset on the way out.
    return Succeeded(instantiate->EndInstantiate()) ? instance : nullptr;
}

/// The new instance must come before all that will stand on it, and the old solid must not hide its faces.
void QOREUdfFeatureInstanceReplace::ChoosePlace(const QORIUdfInstantiate_var& instantiate) const {
    const QORIBasicTool_var set = QORISpecObject_var(Self())->GetFather();
    if (!set) return;
    const auto placeAt = [&](const QORBaseUnknown_var& target, const QORUnicodeString& mode) {
        return target && Succeeded(instantiate->SetDestinationPathOfInsertion(QORPathOf(target), mode));
    };
    const QORIDescendants_var members = set;
    const int position = members->GetPosition(Self());
    // In an ordered set, an instance at position 4 is replaced after member 3. At position 1, or
    // if that place is refused, the new one goes after the old instance. In an unordered set it
    // just goes inside.
    if (!set->IsOrdered()) {
        placeAt(set, kInsertInside);
    } else if (position <= 1 || !placeAt(members->GetChildAtPosition(position - 1), kInsertAfter)) {
        placeAt(Self(), kInsertAfter);
    }
}

QORResult QOREUdfFeatureInstanceReplace::ReplaceInstance(const QORBaseUnknown_var& newInstance, QORUnicodeString&,
                                                         bool& valuated) {
    replacements_.clear();
    valuated = false;
    newInstance_ = newInstance;
    // An instance cannot replace itself. The flag is set afresh here, and later steps can only
    // raise it, for EndReplace to read.
    failed_ = !newInstance || newInstance == Self() || !AreCompatible(Self(), newInstance);
    if (failed_) return QORResult::Fail;

    // Being in this list, the new instance keeps its own links to the old elements; they would
    // otherwise be moved onto itself.
    instances_.Append(newInstance);
    TryUpdate(newInstance);
    const bool bothAreInstances =
        Self().Answers<QORIUdfFeatureInstance>() && newInstance.Answers<QORIUdfFeatureInstance>();
    // The backup must come before the steps below, as parameters and the shape result move their
    // links at once.
    KeepLinksThatMayMove();
    QORThenOnFailure(
        [&] {
            if (!QORUdfReplaceNoParametersReplace && bothAreInstances) ReplaceParameters();
            if (!QORUdfReplaceNoOutputsReplace) {
                ReplaceShapeResult();
                if (bothAreInstances) PrepareOutputs();
            }
            if (!QORUdfReplaceNoMainReplace) {
                Prepare(Self(), newInstance);
                valuated = SetReplacingElements();
            }
        },
        [&] { GiveBackMovedLinks(); });
    // Ok means only that the replacement is prepared. A parameter that could not be moved has
    // raised the flag, and the failure comes out in EndReplace.
    return QORResult::Ok;
}

// Gathers the links to the old instance, to its parameters and to its outputs, which are the
// elements from which links are moved.
void QOREUdfFeatureInstanceReplace::KeepLinksThatMayMove() {
    moved_.clear();
    const QORISpecObject_var old = Self();
    QORSpecAttributes links = old->ListPointing();
    links.AppendAll(old->ListDesignating());
    if (const QORIUdfFeatureInstance_var instance = Self()) {
        for (const auto& parameter : Published{instance}.parameters)
            if (const QORISpecObject_var feature = parameter) links.AppendAll(feature->ListPointing());
        int count = 0;
        instance->GetOutputsNumber(count);
        for (int number = 1; number <= count; ++number) {
            QORBaseUnknown_var output;
            instance->GetOutput(number, output);
            if (const QORISpecObject_var feature = output) links.AppendAll(feature->ListPointing());
        }
    }
    // One backup for each feature that owns some of the links.
    std::vector<std::vector<QORSpecAttribute>> byOwner;
    // A link can be found by more than one way, so repeats are dropped. Links a1, b1, a2, a1 of
    // owners a and b give the groups a1, a2 and b1, hence two backups.
    for (const auto& link : links) {
        const auto owned =
            std::ranges::find_if(byOwner, [&](const auto& some) { return some.front().GetOwner() == link.GetOwner(); });
        if (owned == byOwner.end()) {
            byOwner.push_back({link});
        } else if (std::ranges::find(*owned, link) == owned->end()) {
            owned->push_back(link);
        }
    }
    for (const auto& some : byOwner) moved_.emplace_back(some);
}

void QOREUdfFeatureInstanceReplace::GiveBackMovedLinks() {
    // Backups are restored in the reverse of the order in which they were made. Clearing them
    // makes a second call harmless, as it finds nothing to restore.
    for (auto backup = moved_.rbegin(); backup != moved_.rend(); ++backup) backup->Restore();
    moved_.clear();
}

QORMcoReplaceObject QOREUdfFeatureInstanceReplace::ReplaceObjectOn(const QORISpecObject_var& element) const {
    QORMcoReplaceObject object{element};
    // The exclusions are set before any replacement is tried: links of the listed instances, of
    // the old instance and of the body's chain stay where they are.
    object.RemovePointingsBelongingTo(QORThoseAnswering<QORISpecObject>(instances_));
    // The old instance must stay whole, as it may not be deleted.
    object.RemovePointingsBelongingTo({QORISpecObject_var{Self()}});
    object.RemovePointings(ChainLinksTo(element));
    return object;
}

void QOREUdfFeatureInstanceReplace::ReplaceParameters() {
    const Published old{QORIUdfFeatureInstance_var{Self()}};
    for (int position = 1; position <= old.parameters.Size(); ++position) {
        const QORBaseUnknown_var replacing = FindParameter(newInstance_, old.roles[position]);
        // A parameter without a counterpart is passed over. A refused one does not stop the loop,
        // but makes EndReplace fail and give all links back.
        if (replacing && Failed(ReplaceObjectOn(old.parameters[position]).ReplaceBy(replacing))) failed_ = true;
    }
}

// Redirects links that designate the old shape plug, which are read from the designating list and
// not from the pointing one.
void QOREUdfFeatureInstanceReplace::ReplaceShapeResult() const {
    const QORSpecAttribute oldPlug{Self(), strUdfShapeOut};
    const QORSpecAttribute newPlug{newInstance_, strUdfShapeOut};
    if (!Self().Answers<QORIShapeFeatureBody>() || !newPlug) return;
    const QORSpecAttributes chain = ChainLinksTo(Self());
    for (const auto& link : QORISpecObject_var(Self())->ListDesignating()) {
        // A link is kept when its owner is one of the listed instances or lies under one.
        const bool isKept = std::ranges::any_of(instances_, [&](const auto& instance) {
            return Succeeded(QORIsUnderFather(link.GetOwner(), instance, /*allowSame=*/true));
        });
        if (link.GetDesignated() != oldPlug || isKept || chain.Contains(link)) continue;
        // An instance that builds a solid of its own has nothing in that plug.
        newPlug.TestAttributeValue() ? link.Designate(newPlug) : link.SetSpecObject(newInstance_);
    }
}

void QOREUdfFeatureInstanceReplace::PrepareOutputs() {
    const QORIUdfFeatureInstance_var old = Self();
    int count = 0;
    old->GetOutputsNumber(count);
    for (int number = 1; number <= count; ++number) {
        QORBaseUnknown_var output;
        QORBaseUnknown_var replacing;
        old->GetOutput(number, output);
        // The counterpart is looked up by alias, not by number, since the new instance may have
        // its outputs in another order or have more of them.
        QORIUdfFeatureInstance_var(newInstance_)->GetOutput(QORAliasOf(output), replacing);
        if (output && replacing) Prepare(output, replacing);
    }
}

// This only queues the pair; the links move when EndReplace carries out the queue.
void QOREUdfFeatureInstanceReplace::Prepare(const QORISpecObject_var& element, const QORBaseUnknown_var& replacing) {
    replacements_.push_back({ReplaceObjectOn(element), replacing});
    replacements_.back().object.NameChildren();
}

bool QOREUdfFeatureInstanceReplace::SetReplacingElements() {
    bool valuated = false;
    for (auto& [object, replacing] : replacements_) {
        const QORPathElement path = QORUdfPathAnalyse::FromElemToPath(replacing, {});
        object.SetForReplacePath(path.IsEmpty() ? QORPathElement{replacing} : path);
        // The valuator runs only if asked for and if children are left over. If 3 are left and it
        // settles 2, the remaining 1 makes the replacement fail. Without the valuator, leftovers
        // raise no failure here.
        if (!runValuator_ || object.NumberNotReplacedChildren() == 0) continue;
        valuated = true;
        QORMcoReplaceValuator::Run(object);
        if (object.NumberNotReplacedChildren() != 0) failed_ = true;
    }
    return valuated;
}

QORResult QOREUdfFeatureInstanceReplace::EndReplace() {
    // Until the old instance is deleted, a failure gives back all that the replacement moved off it.
    QORUnicodeString oldName;
    bool replaced = false;
    QORThenOnFailure(
        [&] {
            // The name is read while the old instance still exists, because it may be deleted a
            // few lines below.
            oldName = QORAliasOf(Self());
            // An earlier failure stops the replacement before anything in the queue is done.
            replaced = !failed_ && (QORUdfReplaceNoEndReplace || DoReplacements());
            if (QORUdfReplaceNoDelete) deleteOld_ = false;
            // A refused deletion counts as a failed replacement, so the links go back to the old
            // instance, which is still there.
            if (replaced && deleteOld_) replaced = Succeeded(QORDocTemplateServices::DeleteObject(Self()));
        },
        [&] { GiveBackMovedLinks(); });
    if (!replaced) {
        GiveBackMovedLinks();
        return QORResult::Fail;
    }
    // From here on the backups must not be restored, as their links would lead back to an instance
    // that may be gone.
    moved_.clear();
    // The new instance has taken the old one's place: what follows cannot take that back, so its failure does not
    // fail the replacement. A name that cannot be given leaves the new instance its own; an update that cannot run
    // leaves it out of date, as any feature whose build failed.
    try {
        // If the old instance stays and no new name was given, the new one keeps its own name, so
        // that the two do not share one.
        if (const QORIAlias_var alias = newInstance_; alias && (deleteOld_ || !newName_.IsEmpty()))
            alias->SetAlias(newName_.IsEmpty() ? oldName : newName_);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): see above
    }
    try {
        TryUpdate(newInstance_);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): see above
    }
    return QORResult::Ok;
}

/// All are asked before any is done, so that a refusal leaves the outputs together.
bool QOREUdfFeatureInstanceReplace::DoReplacements() {
    // Without the main replacement, none has been given its replacing element.
    std::erase_if(replacements_, [](const Replacement& one) { return one.object.GetForReplacePath().IsEmpty(); });
    // An empty queue counts as success. The second pass stops at the first replacement that fails,
    // and EndReplace then restores the links already moved.
    return std::ranges::all_of(replacements_,
                               [](Replacement& one) { return one.object.CanBeReplacedBy(one.replacing); }) &&
           std::ranges::all_of(replacements_, [](Replacement& one) { return Succeeded(one.object.DoReplace()); });
}
