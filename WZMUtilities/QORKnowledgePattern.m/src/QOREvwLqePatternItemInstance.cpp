#include "WZMUtilities/QORDocTemplateServices.h"
#include "WZMUtilities/QORLqePatternItemInstanceBase.h"
#include "knowledge/QORIParmPublisher.h"
#include "product/QORIProduct.h"
#include "templates/QORUdfTypes.h"
#include "view/QORFrmEditor.h"

namespace {

using Services = QORDocTemplateServices;

/// The product in which rules run now: that of the document being edited.
QORIProduct_var LiteralsRoot() {
    const QORFrmEditor* editor = QORFrmEditor::GetCurrentEditor();
    return editor ? PrdGiveDocRootProduct(editor->GetDocument()) : nullptr;
}

/// The instance under `root` of the product at the end of a chain; null when there is none.
QORIProduct_var InstanceUnder(const QORIProduct_var& root, const QORIProduct_var& product) {
    QORListValQORBaseUnknown_var chain;
    if (!root || !product || !Services::FindProductListToProduct(root, chain, product) || chain.Size() < 2)
        return nullptr;
    return chain.Last();
}

/// The product that carries a view: the one that it lies under, else that of its document.
QORIProduct_var CarrierOf(const QORBaseUnknown_var& view) {
    const QORISpecObject_var feature = view;
    if (QORIProduct_var father = feature ? feature->GetFather() : nullptr) return father;
    return feature ? PrdGiveDocRootProduct(QORDocumentOf(feature)) : nullptr;
}

/// The instance of the product that carries a view, one level down in the assembly that holds it.
QORIProduct_var FindViewProductInstance(const QORIProduct_var& root, const QORBaseUnknown_var& view) {
    const QORIProduct_var carrier = CarrierOf(view);
    const QORIProduct_var instance = InstanceUnder(root, carrier);
    const QORIProduct_var father = instance ? instance->GetFatherProduct() : nullptr;
    return father ? InstanceUnder(father->GetReferenceProduct(), carrier) : nullptr;
}

/// Lets a knowledge pattern replace, update and delete the products that carry the external views that it made.
class QOREvwLqePatternItemInstance final : public QORLqePatternItemInstanceBase {
public:
    /// The instance of this view's product gives its place to one of the reference of the other's.
    QORResult ReplaceItem(const QORBaseUnknown_var& other) override {
        const QORIProduct_var replaced = Instance(Self());
        const QORIProduct_var replacing = Instance(other);
        if (!replaced || !replacing) return QORResult::Fail;
        const QORIAProducts_var father = replaced->GetFatherProduct();
        const QORIProduct_var reference = replacing->GetReferenceProduct();
        if (!father || !reference) return QORResult::Fail;
        QORIProduct_var replacement;
        if (!QORTry([&] { replacement = father->ReplaceComponent(replaced, reference); })) return QORResult::Fail;
        return OkOrFail(static_cast<bool>(replacement));
    }

    QORResult ReplaceItemExcept(const QORBaseUnknown_var&, const QOROptionalObjects&) override { return QORResult::Ok; }

    /// Brings the product that the instance shows up to date, and tells the product structure of it.
    QORResult UpdateItem() override {
        const QORIProduct_var instance = Instance(Self());
        const QORIProduct_var reference = instance ? instance->GetReferenceProduct() : nullptr;
        if (!reference) return QORResult::Fail;
        const bool updated = QORCkeParmServices::Update(reference);
        if (const QORBaseUnknown_var dispatcher = QORPrdGetRootEventDispatcher())
            QOREvents::Raise(dispatcher, kProductUpdated, reference);
        return OkOrFail(updated);
    }

    QORResult DeleteItem() override {
        const QORIProduct_var instance = Instance(Self());
        const QORIAProducts_var father = instance ? instance->GetFatherProduct() : nullptr;
        return father ? father->Remove(instance) : QORResult::Fail;
    }

    /// A view stands for a product of an assembly, not for a feature of a part.
    QORResult IsInPart() override { return QORResult::Fail; }

private:
    static QORIProduct_var Instance(const QORBaseUnknown_var& view) {
        return FindViewProductInstance(LiteralsRoot(), view);
    }
};

const auto registration = QORRegister<QOREvwLqePatternItemInstance>("QOREvwLqePatternItemInstance")
                              .On(kExternalView)
                              .As<QORILqePatternItemInstance>();

}  // namespace
