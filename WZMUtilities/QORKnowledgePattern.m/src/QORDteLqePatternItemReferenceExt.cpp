/*
 * Drives a template's instantiation for a knowledge pattern in two steps that share the state of
 * the template's QORIUdfInstantiate. PrepareItem turns root and destination into a path and sets
 * it as the destination; InstantiateItem then places the documents, fetches the item, ends the
 * instantiation and resets.
 */
#include "document/QORDocumentServices.h"
#include "knowledge/QORILqePatternItem.h"
#include "mechanical/QORIPrtPart.h"
#include "product/QORIProduct.h"
#include "templates/QORIDocumentTemplate.h"
#include "templates/QORIUdfInstantiate.h"
#include "templates/QORUdfTypes.h"

namespace {

/// The path from the pattern's root to the product or part that is to hold the new documents.
QORPathElement DestinationPathOf(const QORBaseUnknown_var& root, const QORBaseUnknown_var& destination) {
    const QORIPathElementServices_var services = QORDocumentServices::GetSession();
    // A destination that is the root itself needs no search, and without the session's path
    // services none is possible; either way the path is the destination alone.
    if (!services || destination == root) return QORPathElement{destination};
    if (root.Answers<QORIProduct>() && destination.Answers<QORIProduct>()) {
        QORListValQORBaseUnknown_var chain;
        // A chain of one element or none does not lead from the root to another product, so such a
        // case falls through to the part search below.
        if (services->FindProductListToProduct(root, chain, destination) && chain.Size() > 1)
            return services->BuildPathFromProductToProduct(root, chain.Last());
    }
    return services->BuildPathFromProductToPart(root, destination, /*withPart=*/true, /*context=*/nullptr);
}

/// Lets a knowledge pattern make new documents from a document template, one set per item.
class QORDteLqePatternItemReferenceExt final : public QORExtension<QORILqePatternItemReference> {
public:
    QORResult PrepareItem(const QORBaseUnknown_var& root, const QORBaseUnknown_var& destination,
                          const QORBaseUnknown_var& /*destinationFeature*/,
                          QORILqePatternItemInstance_var& item) override {
        const QORIUdfInstantiate_var instantiate = Self();
        if (!instantiate) return QORResult::Fail;
        QORPathElement handedBack;
        QORBaseUnknown_var found;
        const QORResult result =
            instantiate->SetDestinationPath(DestinationPathOf(root, destination), handedBack, found);
        // Fetched even when the destination was refused; the caller must go by the returned
        // result.
        item = instantiate->GetInstantiated(Self());
        return result;
    }

    QORResult InstantiateItem(QORILqePatternItemInstance_var& item) override {
        const QORIUdfInstantiate_var instantiate = Self();
        if (!instantiate) return QORResult::Fail;
        if (const QORResult placed = instantiate->Instantiate(nullptr); Failed(placed)) {
            instantiate->Reset();
            return placed;
        }
        // Taken while the instantiation is still open, before EndInstantiate and Reset. It
        // therefore stays set even if ending fails.
        item = instantiate->GetInstantiated(Self());
        const QORResult ended = instantiate->EndInstantiate();
        instantiate->Reset();
        return Succeeded(ended) ? QORResult::Ok : ended;
    }
};

const auto registration = QORRegister<QORDteLqePatternItemReferenceExt>("QORDteLqePatternItemReferenceExt")
                              .On(kDocTemplate)
                              .As<QORILqePatternItemReference>();

}  // namespace
