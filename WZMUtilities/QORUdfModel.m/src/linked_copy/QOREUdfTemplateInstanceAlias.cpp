/*
 * Gives a linked copy its title in the tree. A given name wins; otherwise the title is worked out
 * at each call from the alias of the reference and the copy's place in its father set. That number
 * is not stored, so it shifts when an earlier sibling made from the same reference goes away.
 */
#include "Messages.h"
#include "feature/QORIAlias.h"
#include "linked_copy/QOREUdfTemplateInstance.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORUdfTypes.h"
#include "view/QORModelEvents.h"

namespace {

QORUnicodeString NameOfReference(const QORBaseUnknown_var& instance) {
    return QORAliasOf(ReferenceOfLinkedCopy(instance));
}

/// Until it is given a name, a linked copy is called after its reference, and numbered among that one's copies.
class QOREUdfTemplateInstanceAlias final : public QORMfAlias {
public:
    void SetAlias(const QORUnicodeString& alias) override {
        // The feature's own name is not stored as an alias but clears the one in place.
        if (alias == QORISpecObject_var(Self())->GetName()) {
            QORSpecAttribute{Self(), strMMAlias}.Unset();
        } else {
            QORMfAlias::SetAlias(alias);
        }
        QORRedraw(Self());
    }

    QORUnicodeString GetAlias() override {
        if (auto given = GetPersistentName()) return *given;
        const QORUnicodeString name = NameOfReference(Self());
        // Without a father the number stays 1. In a set holding copies of A, B and A, the last one
        // passes one match before it meets itself and ends in ".2".
        int number = 1;
        if (const QORIUdfFeatureSet_var set = QORISpecObject_var(Self())->GetFather()) {
            for (const auto& element : QOROrEmpty(set->GetSetElements())) {
                if (element == Self()) break;
                if (NameOfReference(element) == name) ++number;
            }
        }
        return msg::kClonsetInstance(name) + "." + QORUnicodeString::FromNumber(number);
    }
};

const auto registration =
    QORRegister<QOREUdfTemplateInstanceAlias>("QOREUdfTemplateInstanceAlias").On(kUdfTemplateInstance).As<QORIAlias>();

}  // namespace
