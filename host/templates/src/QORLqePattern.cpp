#include "templates/QORLqePattern.h"

#include "Messages.h"
#include "mechanical/QORIPrtPart.h"
#include "runtime/QORScopeExit.h"
#include "templates/QORIUdfFeature.h"
#include "templates/QORIUdfInstantiate.h"
#include "templates/QORUdfServices.h"

namespace {

void Require(QORResult result, const QORBaseUnknown_var& reference) {
    if (Failed(result)) throw QORError{kPatternStepFailed(GetUdfSpecDisplayName(reference))};
}

QORUnicodeString RoleOf(const QORIUdfFeature_var& reference, int number) {
    QORUnicodeString role = QORUnicodeString::FromNumber(number);
    if (reference) reference->GetInputRole(number, role);
    return role;
}

}  // namespace

QORListValQORBaseUnknown_var QORLqePattern::Run(const QORBaseUnknown_var& reference,
                                                const QORISpecObject_var& destinationFeature,
                                                const std::vector<Inputs>& items) const {
    const QORIPrtPart_var part = QORPartOf(destinationFeature);
    if (!part || !reference.Answers<QORILqePatternItemReference>())
        throw QORError{kNotAPatternReference(GetUdfSpecDisplayName(reference))};
    const QORList<QORILqePatternItemInstance_var> former = ItemsIn(part);
    int version = 0;
    for (const auto& item : former) {
        int itsVersion = 0;
        item->GetPatternVersion(itsVersion);
        version = std::max(version, itsVersion);
    }

    // Until a new item has taken the place of its former one, a failure deletes it: a failed replacement leaves the
    // former item, and those after it, as they were.
    QORList<QORILqePatternItemInstance_var> made;
    int placed = 0;
    QORScopeExit undo{[&, current = part->GetCurrentFeature()] {
        for (int rank = placed + 1; rank <= made.Size(); ++rank) {
            if (made[rank]) made[rank]->DeleteItem();
        }
        if (current) QORIPrtManagement_var(part)->SetCurrentFeature(current);
    }};
    for (const Inputs& inputs : items) {
        // The place is there before the item, so that no item is made that the undoing cannot find.
        made.Append(nullptr);
        made[made.Size()] = MakeItem(reference, part, destinationFeature, inputs, version + 1);
    }
    QORListValQORBaseUnknown_var answer;
    for (const auto& item : made) answer.Append(item);

    for (int rank = 1; rank <= former.Size(); ++rank) {
        const auto& item = former[rank];
        Require(rank <= made.Size() ? item->ReplaceItem(made[rank]) : item->DeleteItem(), reference);
        placed = std::min(rank, made.Size());
    }
    undo.Dismiss();
    return answer;
}

QORILqePatternItemInstance_var QORLqePattern::MakeItem(const QORBaseUnknown_var& reference,
                                                       const QORBaseUnknown_var& part,
                                                       const QORISpecObject_var& destinationFeature,
                                                       const Inputs& inputs, int version) const {
    // The state of the item lives in the reference's interfaces until it is made, so both are held till then.
    const QORILqePatternItemReference_var maker = reference;
    const QORIUdfInstantiate_var instantiate = reference;
    QORILqePatternItemInstance_var item;
    // A failure after the item was made, as it is built, deletes it too: a reset only takes back what is in the making.
    QORScopeExit reset{[&] {
        if (instantiate) instantiate->Reset();
        if (item) item->DeleteItem();
    }};
    Require(maker->PrepareItem(part, part, destinationFeature, item), reference);
    for (int number = 1; number <= inputs.Size(); ++number) {
        if (!inputs[number]) continue;
        if (!instantiate || Failed(instantiate->SetNewInput(number, QORPathOf(inputs[number]))))
            throw QORError{kInputRefused(GetUdfSpecDisplayName(inputs[number]), RoleOf(reference, number))};
    }
    Require(maker->InstantiateItem(item), reference);
    if (!item) throw QORError{kPatternStepFailed(GetUdfSpecDisplayName(reference))};
    item->SetPatternIdAndVersion(version, id_);
    reset.Dismiss();
    return item;
}

QORList<QORILqePatternItemInstance_var> QORLqePattern::ItemsIn(const QORBaseUnknown_var& part) const {
    QORList<QORILqePatternItemInstance_var> items;
    const QORISpecObject_var root = part;
    for (const auto& item : QORThoseAnswering<QORILqePatternItemInstance>(root->ListTree())) {
        QORUnicodeString id;
        item->GetPatternId(id);
        if (id == id_) items.Append(item);
    }
    return items;
}
