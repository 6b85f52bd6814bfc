/*
 * Replaces simple geometry by moving what points at the old element over to the other one. The
 * full replacement then deletes the old element, while the one with exceptions leaves it, as the
 * kept owners still point at it.
 */
#include "WZMUtilities/QORLqePatternItemInstanceBase.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORMcoReplaceObject.h"
#include "mechanical/QORMechanicalTypes.h"

namespace {

/// Lets a knowledge pattern replace the points, lines, circles, planes and axis systems that it has made.
class QORSimpleTypesLqePatternItemInstance final : public QORLqePatternItemInstanceBase {
public:
    QORResult ReplaceItem(const QORBaseUnknown_var& other) override {
        if (!other) return QORResult::Fail;
        QORCkeParmServices::Update(other);
        // A failed move returns before the deletion, so the old element goes only once its
        // pointings have moved.
        if (const QORResult replaced = QORMcoReplaceObject{Self()}.ReplaceBy(other); Failed(replaced)) return replaced;
        return DeleteItem();
    }

    QORResult ReplaceItemExcept(const QORBaseUnknown_var& other, const QOROptionalObjects& kept) override {
        if (!other) return QORResult::Fail;
        // Another pattern item is updated in its own way, which for an item of this class does
        // nothing.
        if (const QORILqePatternItemInstance_var item = other) {
            item->UpdateItem();
        } else {
            QORCkeParmServices::Update(other);
        }
        QORMcoReplaceObject replace{Self()};
        // Without a kept list the loop is empty and no owner is excluded.
        for (const QORISpecObject_var owner : QOROrEmpty(kept)) {
            if (owner) replace.RemovePointingsBelongingTo({owner});
        }
        return replace.ReplaceBy(other);
    }

    QORResult UpdateItem() override { return QORResult::Ok; }
    QORResult IsInPart() override { return QORResult::Ok; }
};

const auto registration = QORRegister<QORSimpleTypesLqePatternItemInstance>("QORSimpleTypesLqePatternItemInstance")
                              .On(kPoint, kPointBetween, kLine, kCircle, kOffsetPlane, kAxisSystem)
                              .As<QORILqePatternItemInstance>();

}  // namespace
