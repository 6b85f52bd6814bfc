#include "Messages.h"
#include "WZMUtilities/QORDocTemplateServices.h"
#include "WZMUtilities/QORLqePatternItemInstanceBase.h"
#include "feature/QORIAlias.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORIPrtPart.h"
#include "runtime/QORScopeExit.h"
#include "templates/QORITemplateInstanceReplace.h"
#include "templates/QORIUdfInstantiate.h"
#include "templates/QORUdfTypes.h"

namespace {

/// Whether each input of the instantiation has been given a new one. A template without inputs has them all.
bool QORAllNewInputsSet(const QORIUdfInstantiate_var& instantiate) {
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    if (!instantiate || Failed(instantiate->GetOldInputs(inputs, roles)) || !inputs) return true;
    for (int number = 1; number <= inputs->Size(); ++number) {
        if (!instantiate->GetNewInput(number)) return false;
    }
    return true;
}

/// The path on which the instantiation finds the destination of an item.
QORPathElement DestinationPathOf(const QORBaseUnknown_var& root, const QORBaseUnknown_var& destination,
                                 const QORBaseUnknown_var& destinationFeature) {
    if (const QORIProduct_var product = root)
        return QORDocTemplateServices::BuildPathFromProductToObject(product, destinationFeature);
    if (const QORIBuildPath_var builder = destinationFeature) return builder->ExtractPathElement({});
    return QORPathElement{destination};
}

/// Lets a knowledge pattern make instances of a user feature or copy template, one per item, and replace, update and
/// delete them. The reference keeps the item in the making from `PrepareItem` to `InstantiateItem`.
class QORUdfLqePatternIntegration final : public QORLqePatternItemInstanceBase, public QORILqePatternItemReference {
public:
    QORResult PrepareItem(const QORBaseUnknown_var& root, const QORBaseUnknown_var& destination,
                          const QORBaseUnknown_var& destinationFeature, QORILqePatternItemInstance_var& item) override {
        const QORPathElement path = DestinationPathOf(root, destination, destinationFeature);
        destination_ = destinationFeature;
        savedCurrentFeature_ = nullptr;
        const QORIPrtPart_var part = destination;
        if (part && destinationFeature) {
            savedCurrentFeature_ = part->GetCurrentFeature();
            if (savedCurrentFeature_ != destinationFeature) MakeCurrent(part, destinationFeature);
        }
        // However the preparation ends, the part's current feature is the one it had. On an error that is done while
        // unwinding; else outside it, where an error of its own may pass.
        const auto restoreCurrentFeature = [&] {
            if (part && savedCurrentFeature_) MakeCurrent(part, savedCurrentFeature_);
        };
        QORScopeExit onError{restoreCurrentFeature};
        const QORIUdfInstantiate_var instantiate = Self();
        QORPathElement handedBack;
        QORBaseUnknown_var found;
        const QORResult result =
            instantiate ? instantiate->SetDestinationPath(path, handedBack, found) : QORResult::Fail;
        item = instantiate ? instantiate->GetInstantiated(Self()) : nullptr;
        onError.Dismiss();
        restoreCurrentFeature();
        return result;
    }

    QORResult InstantiateItem(QORILqePatternItemInstance_var& item) override {
        const QORIUdfInstantiate_var instantiate = Self();
        if (!instantiate) return QORResult::Fail;
        if (!QORAllNewInputsSet(instantiate)) {
            throw QORLqePatternError{Self(), msg::kNewInputsMissing(QORAliasOf(Self())), msg::kPatternError(),
                                     QORLqeSeverity::Error, /*stopsPattern=*/true};
        }
        const QORIPrtPart_var part = QORPartOf(destination_);
        const auto restoreCurrentFeature = [&] {
            if (part && savedCurrentFeature_) MakeCurrent(part, savedCurrentFeature_);
        };
        // An error takes back what the placement had made, and gives the part its current feature again.
        QORScopeExit onError{[&] {
            item = nullptr;
            instantiate->Reset();
            restoreCurrentFeature();
        }};
        if (part && destination_ && savedCurrentFeature_ != destination_) MakeCurrent(part, destination_);
        if (const QORResult placed = instantiate->Instantiate(destination_); Failed(placed)) {
            onError.Dismiss();
            restoreCurrentFeature();
            return placed;
        }
        item = instantiate->GetInstantiated(Self());
        const QORResult ended = instantiate->EndInstantiate();
        onError.Dismiss();
        instantiate->Reset();
        restoreCurrentFeature();
        if (Failed(ended)) return ended;
        // An item that cannot be built is no item of the pattern: it goes, and the pattern hears of the failure.
        if (item && Failed(item->UpdateItem())) {
            item->DeleteItem();
            item = nullptr;
            return QORResult::Fail;
        }
        return QORResult::Ok;
    }

    QORResult ReplaceItem(const QORBaseUnknown_var& other) override { return Replace(other, {.deleteOld = true}); }

    QORResult ReplaceItemExcept(const QORBaseUnknown_var& other, const QOROptionalObjects& kept) override {
        return Replace(other, {.deleteOld = false, .instances = kept});
    }

    QORResult UpdateItem() override { return OkOrFail(QORCkeParmServices::Update(Self())); }
    QORResult IsInPart() override { return QORResult::Ok; }

private:
    static void MakeCurrent(const QORIPrtManagement_var& part, const QORISpecObject_var& feature) {
        part->SetCurrentFeature(feature);
    }

    /// Counterparts of faces are not sought: the other item stands on the same inputs.
    QORResult Replace(const QORBaseUnknown_var& other, QORITemplateInstanceReplace::Options options) const {
        if (!other) return QORResult::Fail;
        QORCkeParmServices::Update(other);
        const QORITemplateInstanceReplace_var replace = Self();
        if (!replace) return QORResult::Fail;
        options.runValuator = false;
        replace->SetReplaceOptions(options);
        QORUnicodeString message;
        bool valuated = false;
        const QORResult replaced = replace->ReplaceInstance(other, message, valuated);
        const QORResult ended = replace->EndReplace();
        return Failed(replaced) ? replaced : ended;
    }

    QORISpecObject_var destination_;
    QORISpecObject_var savedCurrentFeature_;
};

const auto registration = QORRegister<QORUdfLqePatternIntegration>("QORUdfLqePatternIntegration")
                              .On(kUdfFeature, kUdfTemplate)
                              .As<QORILqePatternItemReference, QORILqePatternItemInstance>();

}  // namespace
