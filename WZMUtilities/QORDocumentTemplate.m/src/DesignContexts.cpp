/*
 * Decides, for the parts of a placed template, between moving them to a design context in the
 * destination and breaking the links of their inputs. The constructor sorts the parts into lists
 * while nothing has been changed; ChangeContext then works through those lists and fills the one
 * that ChangeContextForOptimalContext narrows later. The calls therefore have to come in that
 * order. Isolate does the breaking, and the user's settings choose which way is taken.
 */
#include "DesignContexts.h"

#include "WZMUtilities/QORDocTemplateServices.h"
#include "document/QORIExternalLink.h"

namespace {

using Services = QORDocTemplateServices;

/// The outermost product of a path that is kept as one whole document.
QORIProduct_var ComputeNewRootContext(const QORPathElement& destination) {
    // Walks down from the root and stops at the first product whose reference document ranks below
    // Structure. Products without a document are passed over, and null means that no product on
    // the path qualifies.
    for (const auto& product : QORThoseAnswering<QORIProduct>(destination.FromRoot())) {
        const QORIPDMPersistency_var document = QORDocumentOf(product->GetReferenceProduct());
        if (document && document->GetPersistency() < QORPersistency::Structure) return product->GetReferenceProduct();
    }
    return nullptr;
}

QORIProduct_var GetOptimalContext(const QORIProduct_var& root, const QORIPrtPart_var& part,
                                  const DocumentInputs& inputs) {
    // Starts with the chain of products from the root to the part and strikes out those that some
    // input's pick does not pass through. With the chain root, A, B and a pick under root, A, C,
    // only B goes and A is the result.
    Services::Chain common;
    Services::FindProductListToPart(root, common, part);
    bool hasSource = false;
    for (const DocumentInput& input : inputs) {
        const QORDocument_var source = QORDocumentOf(input.pick.GetLeaf());
        // An input counts only when its old object lies in the part's document and its pick leads
        // to another document.
        if (QORDocumentOf(input.old) != QORDocumentOf(part) || !source || source == QORDocumentOf(part)) continue;
        hasSource = true;
        common.RemoveIf([&](const auto& product) { return product != root && !input.pick.Contains(product); });
    }
    // When only the root is left there is nothing narrower to offer, so null tells the caller to
    // keep the present context.
    return hasSource && common.Size() >= 2 ? common.Last() : nullptr;
}

}  // namespace

bool IsRefRef(const QORBaseUnknown_var& input) {
    QORUnicodeString name;
    if (const QORIExternalLink_var link = input) link->GetLinkName(name);
    return name == QORLinkNames::kReferenceImport || name == QORLinkNames::kReferenceValue;
}

InputsOfPart FindInputsOfPart(const QORBaseUnknown_var& part, const DocumentInputs& inputs) {
    InputsOfPart found;
    const QORDocument_var document = QORDocumentOf(part);
    for (const DocumentInput& input : inputs) {
        // Without the test for null, a part that has no document would match each input that has
        // none either.
        if (!document || QORDocumentOf(input.old) != document) continue;
        found.inputs.Append(input.old);
        if (input.isReference) ++found.references;
    }
    return found;
}

void Isolate(const QORListValQORBaseUnknown_var& objects, IsolationMode mode) {
    if (mode == IsolationMode::Objects) {
        for (const auto& link : QORThoseAnswering<QORIBreak>(objects)) link->Break();
        return;
    }
    // Each document is collected once, however many of the objects lie in it, and its links then
    // go through the other mode.
    QORListPtrQORDocument documents;
    for (const auto& object : objects) {
        if (const QORDocument_var document = QORDocumentOf(object); document && !documents.Contains(document))
            documents.Append(document);
    }
    for (const QORIExternalLinks_var document : documents) {
        QORListValQORBaseUnknown_var links;
        if (document && Succeeded(document->ListExternalLinks(links))) Isolate(links, IsolationMode::Objects);
    }
}

DesignContexts::DesignContexts(const QORPathElement& destination, const QORIProduct_var& templateProduct,
                               const DocumentInputs& inputs, const DocumentSet& documents)
    : context_{ComputeNewRootContext(destination)} {
    // A template that is itself a part can still use the root product of the path, which is number
    // 1 because these lists count from one.
    if (!context_ && Services::GetProductPart(templateProduct))
        context_ = QORThoseAnswering<QORIProduct>(destination.FromRoot())[1];
    lacksContext_ = !context_ && settings_.keepsLinks && !inputs.IsEmpty();

    for (const auto& part : QOROrEmpty(Services::GetAllParts(templateProduct))) {
        // With three inputs, two of them references, a part goes to the first list and all three
        // links are noted. A part with no inputs, or with references only, has equal counts and
        // goes on to the second test.
        if (auto own = FindInputsOfPart(part, inputs); own.references != own.inputs.Size()) {
            partsWithInputs_.Append(part);
            linksToIsolate_.AppendAll(own.inputs);
        } else if (documents.HasOutsideContext(part)) {
            contextualParts_.Append(part);
        }
    }
}

void DesignContexts::ChangeContext(const QORIProduct_var& newInstance,
                                   const QORListValQORBaseUnknown_var& unusedLinks) {
    // SetDestination refuses when LacksContext() holds, so context_ is set whenever this branch
    // has a part to move.
    if (settings_.keepsLinks && !settings_.prefersReferenceLinks) {
        for (const auto& part : partsWithInputs_) Services::ChangeContext(part, context_);
        if (!settings_.usesRootContext) partsForOptimalContext_ = partsWithInputs_;
    } else {
        Isolate(unusedLinks);
        // The exchange empties the list, so a second call breaks none of these links again.
        Isolate(std::exchange(linksToIsolate_, {}));
    }
    // Contextual parts follow the new instance whatever the settings say.
    if (!newInstance) return;
    for (const auto& part : contextualParts_) Services::ChangeContext(part, newInstance->GetReferenceProduct());
}

void DesignContexts::ChangeContextForOptimalContext(const QORIProduct_var& root, const DocumentInputs& inputs) const {
    for (const auto& part : partsForOptimalContext_) {
        if (const auto context = GetOptimalContext(root, part, inputs)) Services::ChangeContext(part, context);
    }
}
