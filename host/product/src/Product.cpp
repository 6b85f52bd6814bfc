#include "Products.h"
#include "document/QORDocumentServices.h"
#include "feature/QORISpecUpdate.h"
#include "feature/QORStartUp.h"
#include "runtime/QORDictionary.h"
#include "runtime/QORMsgCatalog.h"
#include "runtime/QORScopeExit.h"
#include "view/QORPathElement.h"

namespace {

constexpr QORMessage kContainsItself{"QORProduct", "ContainsItself"};

const QORUnicodeString strPartNumber = "PartNumber";
const QORUnicodeString strComponents = "Components";
const QORUnicodeString strShape = "Shape";

QORUnicodeString UnusedPartNumber(const QORUnicodeString& stem) {
    std::unordered_set<QORUnicodeString> used;
    for (const auto& document : QORDocumentServices::ListDocuments()) {
        if (const auto product = PrdGiveDocRootProduct(document)) used.insert(product->GetPartNumber());
    }
    for (int number = 1;; ++number) {
        if (auto candidate = stem + QORUnicodeString::FromNumber(number); !used.contains(candidate)) return candidate;
    }
}

bool IsOrContains(const QORIProduct_var& reference, const QORIProduct_var& wanted) {
    const auto isWanted = [&](const QORIProduct_var& product) { return product->GetReferenceProduct() == wanted; };
    return isWanted(reference) || std::ranges::any_of(reference->GetAllChildren(), isWanted);
}

void AppendAllChildren(const QORIProduct& product, QORList<QORIProduct_var>& all,
                       std::unordered_set<QORIProduct_var>& seen) {
    for (const auto& child : product.GetChildren()) {
        if (!seen.insert(child).second) continue;
        all.Append(child);
        AppendAllChildren(*child, all, seen);
    }
}

class QOREProduct final
    : public QORExtension<QORIProduct, QORIProductInSession, QORIAProducts, QORIDocumentOccurrence, QORIBuild> {
public:
    bool IsReference() const override { return !QORSpecAttribute{Self(), strReference}.TestAttributeValue(); }

    QORIProduct_var GetReferenceProduct() const override {
        return IsReference() ? Self() : QORBaseUnknown_var{QORSpecAttribute{Self(), strReference}.GetSpecObject()};
    }

    QORIProduct_var GetFatherProduct() const override { return Feature()->GetFather(); }

    QORList<QORIProduct_var> GetChildren() const override {
        return QORThoseAnswering<QORIProduct>(OfReference(strComponents).GetSpecObjects());
    }

    QORList<QORIProduct_var> GetAllChildren() const override {
        QORList<QORIProduct_var> all;
        std::unordered_set<QORIProduct_var> seen;
        AppendAllChildren(*this, all, seen);
        return all;
    }

    QORICkeParm_var GetPartNumberAsLiteral() const override { return OfReference(strPartNumber).GetSpecObject(); }
    QORUnicodeString GetPartNumber() const override { return PartNumberValue().GetString(); }

    void SetPartNumber(const QORUnicodeString& partNumber) override {
        PartNumberValue().SetString(partNumber);
        QORIBuild_var(GetReferenceProduct())->Build();
    }

    /// A reference and its part are named after the part number, however that was changed.
    QORResult Build() override {
        if (!IsReference()) return QORResult::Ok;
        for (const auto& named : {Feature(), GetShapeRep()}) {
            if (named && named->GetName() != GetPartNumber()) named->SetName(GetPartNumber());
        }
        return QORResult::Ok;
    }

    QORUnicodeString GetName() const override { return Feature()->GetName(); }
    void SetName(const QORUnicodeString& name) override { Feature()->SetName(name); }

    QORISpecObject_var GetShapeRep() const override { return OfReference(strShape).GetSpecObject(); }

    QORIProduct_var AddComponent(const QORIProduct_var& product) override { return MakeInstance(product, 0); }

    QORIProduct_var AddNewComponent(std::string_view type, const QORUnicodeString& partNumber) override {
        if ((type != "Part" && type != "Product") || !GetReferenceProduct()) return nullptr;
        const QORDocument_var document = QORDocumentServices::New(type == "Part" ? kPartDocument : kProductDocument);
        // The document made for a component that cannot be made whole goes with it.
        QORScopeExit closeUnused{[&] { QORTry([&] { QORDocumentServices::Close(document); }); }};
        const auto reference = PrdGiveDocRootProduct(document);
        if (!partNumber.IsEmpty()) reference->SetPartNumber(partNumber);
        QORIProduct_var instance = AddComponent(reference);
        QORScopeExit unmake{[&] { QORISpecObject_var(instance)->Remove(); }};
        const QORHandle<QOREProduct> made = instance;
        made->ownsItsDocument_ = true;
        made->KeepWithImpl();
        unmake.Dismiss();
        closeUnused.Dismiss();
        return instance;
    }

    QORResult Remove(const QORIProduct_var& instance) override {
        if (!instance || !GetChildren().Contains(instance)) return QORResult::Fail;
        Delete(instance);
        return QORResult::Ok;
    }

    QORIProduct_var ReplaceComponent(const QORIProduct_var& instance, const QORIProduct_var& reference) override {
        const int position = instance ? OfReference(strComponents).GetPosition(instance) : 0;
        if (position == 0) return nullptr;
        QORIProduct_var replacing = MakeInstance(reference, position);
        Delete(instance);
        return replacing;
    }

    bool Shows(const QORBaseUnknown_var& object) override {
        return !IsReference() && QORDocumentOf(GetReferenceProduct()) == QORDocumentOf(object);
    }

private:
    /// A new instance of a product's reference among the components, at `position`, or last for 0.
    QORIProduct_var MakeInstance(const QORIProduct_var& product, int position) {
        const QORIProduct_var reference = product->GetReferenceProduct();
        const QORIProduct_var holder = GetReferenceProduct();
        if (IsOrContains(reference, holder))
            throw QORError{kContainsItself(reference->GetPartNumber(), GetPartNumber())};
        const auto container = QORISpecObject_var(holder)->GetFeatContainer();
        const auto instance = QORCreateFeature(container, kProductsCatalog, kProduct,
                                               container->MakeUniqueName(reference->GetPartNumber()));
        QORScopeExit unmake{[&] { instance->Remove(); }};
        QORSpecAttribute{instance, strReference}.SetSpecObject(reference);
        OfReference(strComponents).InsertSpecObject(instance, position);
        QORIProduct_var added = instance;
        unmake.Dismiss();
        return added;
    }

    /// Removes a component, and the document that was made for it when nothing else needs that.
    static void Delete(const QORIProduct_var& instance) {
        const QORISpecObject_var reference =
            QORHandle<QOREProduct>(instance)->ownsItsDocument_ ? instance->GetReferenceProduct() : nullptr;
        QORISpecObject_var(instance)->Remove();
        const QORDocument_var document = QORDocumentOf(reference);
        if (document && document->GetStorageName().empty() && !document->IsLocked() &&
            reference->ListPointing().IsEmpty()) {
            QORDocumentServices::Close(document);
        }
    }

    QORISpecObject_var Feature() const { return Self(); }
    QORSpecAttribute OfReference(const QORUnicodeString& name) const { return AttributeOfReference(Self(), name); }
    QORSpecAttribute PartNumberValue() const { return {GetPartNumberAsLiteral(), "Value"}; }

    bool ownsItsDocument_ = false;
};

class QOREProductDocumentInit final : public QORExtension<QORInit> {
public:
    void Init() override { QORPrdCreateRootProduct(Self(), nullptr); }
    bool IsComplete() override { return PrdGiveDocRootProduct(Self()) != nullptr; }
};

[[maybe_unused]] const QORLateType& containerType = QORLateType::Declare(kProductContainer, kFeatureContainer);

const auto products = QORRegister<QOREProduct>("QOREProduct")
                          .On(kProduct)
                          .As<QORIProduct, QORIProductInSession, QORIAProducts, QORIDocumentOccurrence, QORIBuild>();
const auto documents =
    QORRegister<QOREProductDocumentInit>("QOREProductDocumentInit").On(kProductDocument).As<QORInit>();

}  // namespace

QORIProduct_var PrdGiveDocRootProduct(const QORDocument_var& document) {
    const auto roots = document ? QORThoseAnswering<QORIProduct>(document->GetRoots()) : QORList<QORIProduct_var>{};
    return roots.IsEmpty() || !roots[1]->GetPartNumberAsLiteral() ? nullptr : roots[1];
}

// The session hears of every product that it holds.
QORBaseUnknown_var QORPrdGetRootEventDispatcher() { return QORDocumentServices::GetSession(); }

bool QORPrdIsAProductFromQORPart(const QORIProduct_var& product) {
    return product && QORDocumentOf(product->GetReferenceProduct()).IsAKindOf(kPartDocument);
}

void QORPrdCreateRootProduct(const QORDocument_var& document, const QORISpecObject_var& shape) {
    const auto product =
        QORCreateFeature(document->AddContainer(kProductContainer, "Product"), kProductsCatalog, kProduct);
    if (shape) QORSpecAttribute{product, strShape}.SetSpecObject(shape);
    QORSpecAttribute{product, strPartNumber}.SetSpecObject(
        QORICkeParmFactory_var(product->GetFeatContainer())->CreateLiteral("Part Number", QORUnicodeString{}));
    QORIProduct_var(product)->SetPartNumber(UnusedPartNumber(shape ? "Part" : "Product"));
    document->AddRoot(product);
}
