/*
 * Refuses to copy template instances and feature sets, and lets them be deleted only when no
 * feature is known to wait for inputs from them. A single instance is judged on its own, and a set
 * of copy-template instances by the instances it holds.
 */
#include "Messages.h"
#include "feature/QORIAlias.h"
#include "mechanical/QORICutAndPastable.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORUdfTypes.h"

namespace {

enum class Need { None, SomeFeatures, Unknown };

/// Whether features still wait for an instance to give them their inputs.
Need NeedOf(const QORIUdfClonsetInstance_var& instance) {
    // The waiting features are asked for only when the check fails. A failed check with an empty
    // list still counts as no need.
    if (Succeeded(instance->CheckInputsValuated())) return Need::None;
    QORListValQORBaseUnknown_var waiting;
    if (Failed(instance->GetUnvaluatedInputObjects(waiting))) return Need::Unknown;
    return waiting.IsEmpty() ? Need::None : Need::SomeFeatures;
}

/// Copy-template instances and template sets are never copied, and not deleted while they are needed.
class QOREUdfFeatureInstanceCCPable final : public QORExtension<QORICCPable> {
public:
    bool CanBeDeleted(const QORListValQORBaseUnknown_var&, QORUnicodeString& message) override {
        // The message is filled before the decision, so it is set even when deletion is allowed.
        message = msg::kErrorNotValuatedQXInstance();
        if (const QORIUdfClonsetInstance_var instance = Self()) return NeedOf(instance) == Need::None;
        const QORIUdfFeatureSet_var set = Self();
        // A set of any other kind can be deleted, and an object that is neither an instance nor a
        // set cannot.
        if (!set || set->GetSetKind() != QORUdfSetKind::CopyTemplateInstances) return set != nullptr;
        const auto instances = QORThoseAnswering<QORIUdfClonsetInstance>(QOROrEmpty(set->GetSetElements()));
        // Unknown does not hold back a set, although it does hold back a single instance above.
        return std::ranges::none_of(instances,
                                    [](const auto& instance) { return NeedOf(instance) == Need::SomeFeatures; });
    }

    bool CanBeCopied(const QORListValQORBaseUnknown_var&, QORUnicodeString& message) override {
        message = msg::kErrorCopyUdfNode(QORAliasOf(Self()));
        return false;
    }
};

const auto registration = QORRegister<QOREUdfFeatureInstanceCCPable>("QOREUdfFeatureInstanceCCPable")
                              .On(kUdfTemplateInstance, kUdfFeatureSet)
                              .As<QORICCPable>();

}  // namespace
