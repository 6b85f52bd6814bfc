/*
 * Finds the part that a pick leads to, or adds one to an assembly. The path is searched for a part
 * first, then for a product that stands for one, and a new component comes last, if the caller
 * allows it.
 */
#include "instantiation/DestinationPart.h"

QORIProduct_var QORUdfFindOwningProduct(const QORPathElement& pick) {
    for (QORIProduct_var product : pick.FromLeaf()) {
        if (product && !QORPrdIsAProductFromQORPart(product) && product->GetReferenceProduct()) return product;
    }
    return nullptr;
}

DestinationPart QORUdfFindDestinationPart(const QORPathElement& pick, IfNoPart ifNone) {
    if (const auto part = pick.FindElement<QORIPrtPart>()) return {part, nullptr, nullptr};

    if (const auto loaded = pick.FindElement<QORIProductInSession>()) {
        const QORIPrtPart_var part = loaded->GetShapeRep();
        // A product without a father is not enough, since the result must name both; the search
        // then goes on to the new component.
        if (const auto father = QORIProduct_var(loaded)->GetFatherProduct(); part && father)
            return {part, loaded, father};
    }

    const QORIAProducts_var owner = ifNone == IfNoPart::CreateOne ? QORUdfFindOwningProduct(pick) : nullptr;
    const QORIProductInSession_var component = owner ? owner->AddNewComponent("Part", {}) : nullptr;
    if (!component) return {};
    return {component->GetShapeRep(), component, owner, /*created=*/true};
}

QORResult QORUdfRemoveProduct(const QORBaseUnknown_var& father, const QORBaseUnknown_var& product) {
    if (!father || !product) return QORResult::InvalidArgument;
    const QORIAProducts_var components = father;
    return components ? components->Remove(product) : QORResult::Fail;
}
