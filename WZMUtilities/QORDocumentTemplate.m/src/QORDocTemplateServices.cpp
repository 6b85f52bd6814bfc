#include "WZMUtilities/QORDocTemplateServices.h"

#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORICutAndPastable.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORMfGraphServices.h"
#include "product/QORIPrdObjectPublisher.h"
#include "templates/QORIUdfInstantiate.h"
#include "templates/QORUdfServices.h"
#include "view/QORFrmEditor.h"

namespace {

using Services = QORDocTemplateServices;
using Objects = QORListValQORBaseUnknown_var;

bool IsOrStandsFor(const QORIProduct_var& product, const QORIProduct_var& wanted) {
    return product == wanted || (product && wanted->IsReference() && product->GetReferenceProduct() == wanted);
}

/// Searches depth first below the last product of the chain, and leaves the chain as it was when it finds nothing.
template <class IsGoal>
bool ExtendChain(const QORIProduct_var& product, Objects& chain, const IsGoal& isGoal) {
    if (isGoal(product)) return true;
    for (const auto& child : product->GetChildren()) {
        // Only a damaged file can make a product contain itself.
        if (chain.Contains(child)) continue;
        chain.Append(child);
        if (ExtendChain(child, chain, isGoal)) return true;
        chain.RemovePosition(chain.Size());
    }
    return false;
}

/// The same from `product`, which an empty chain begins with; the chain is as it was when nothing is found.
template <class IsGoal>
bool SearchChain(const QORIProduct_var& product, Objects& chain, const IsGoal& isGoal) {
    const bool begins = chain.IsEmpty();
    if (begins) chain.Append(product);
    if (ExtendChain(product, chain, isGoal)) return true;
    if (begins) chain.RemoveAll();
    return false;
}

QORPathElement PathThrough(const Objects& chain, const QORPathElement& tail = {}) {
    QORPathElement path;
    for (const Objects* objects : {&chain, &tail.FromRoot()}) {
        for (const auto& object : *objects) path.AddChildElement(object);
    }
    return path;
}

/// The product of a part, given the one or the other.
QORIProduct_var ProductOfPart(const QORBaseUnknown_var& object) {
    const QORIPrtPart_var part =
        object.Answers<QORIPrtPart>() ? QORIPrtPart_var{object} : Services::GetProductPart(object);
    return PrdGiveDocRootProduct(QORDocumentOf(part));
}

Objects ContentsOfInputs(const QORIUdfInstantiate_var& instantiation) {
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    if (instantiation) instantiation->GetOldInputs(inputs, roles);
    Objects contents;
    for (const auto& input : QORThoseAnswering<QORISpecObject>(QOROrEmpty(inputs)))
        contents.AppendAll(input->ListTree());
    return contents;
}

}  // namespace

bool Services::FindProductListToProduct(Product start, Chain& chain, Product target) {
    return start && target &&
           SearchChain(start, chain, [&](const QORIProduct_var& product) { return IsOrStandsFor(product, target); });
}

bool Services::FindProductListToPart(Product start, Chain& chain, const QORIPrtPart_var& part, Product context) {
    const auto isContext = [&](const QORIProduct_var& link) { return IsOrStandsFor(link, context); };
    return start && part && SearchChain(start, chain, [&](const QORIProduct_var& product) {
               return GetProductPart(product) == part && (!context || std::ranges::any_of(chain, isContext));
           });
}

QORPathElement Services::BuildPathFromProductToProduct(Product start, Product target) {
    Chain chain;
    return FindProductListToProduct(start, chain, target) ? PathThrough(chain) : QORPathElement{};
}

QORPathElement Services::BuildPathFromProductToPart(Product start, const QORIPrtPart_var& part, End end,
                                                    Product context) {
    Chain chain;
    if (!FindProductListToPart(start, chain, part, context)) return {};
    if (end == End::Part) chain.Append(part);
    return PathThrough(chain);
}

QORPathElement Services::BuildPathFromProductToObjectInPart(Product start, const QORBaseUnknown_var& object,
                                                            Product context) {
    QORPathElement own = QORPathOf(object);
    if (!start || own.IsEmpty()) return own;
    Chain chain;
    const bool found = FindProductListToPart(start, chain, GetPart(QORDocumentOf(object)), context);
    return found ? PathThrough(chain, own) : QORPathElement{};
}

QORPathElement Services::BuildPathFromProductToObjectInProduct(Product start, const QORBaseUnknown_var& object) {
    QORPathElement own = QORPathOf(object);
    if (!start || own.IsEmpty()) return own;
    Chain chain;
    if (!FindProductListToProduct(start, chain, PrdGiveDocRootProduct(QORDocumentOf(object)))) return {};
    chain.RemovePosition(1);
    return PathThrough(chain, own);
}

QORPathElement Services::BuildPathFromProductToObject(Product start, const QORBaseUnknown_var& object,
                                                      Product context) {
    const QORDocument_var document = QORDocumentOf(object);
    if (document.IsAKindOf(kPartDocument)) return BuildPathFromProductToObjectInPart(start, object, context);
    if (document.IsAKindOf(kProductDocument)) return BuildPathFromProductToObjectInProduct(start, object);
    return {};
}

QOROptionalObjects Services::GetChildren(Product product) {
    return product && !GetProductPart(product) ? QOROptionalObjects{product->GetChildren()} : std::nullopt;
}

QOROptionalObjects Services::GetAllChildren(Product product) {
    return product && !GetProductPart(product) ? QOROptionalObjects{product->GetAllChildren()} : std::nullopt;
}

QOROptionalObjects Services::GetAllParts(Product product) {
    if (!product) return std::nullopt;
    Objects parts;
    for (const auto& component : GetAllChildren(product).value_or(Objects{product})) {
        if (const auto part = GetProductPart(component)) parts.Append(part);
    }
    parts.RemoveDuplicates();
    return parts;
}

QORIPrtPart_var Services::GetProductPart(Product product) {
    return product ? QORIProductInSession_var(product)->GetShapeRep() : nullptr;
}

QORIPrtPart_var Services::GetPart(const QORDocument_var& document) {
    return GetProductPart(PrdGiveDocRootProduct(document));
}

QORICkeParm_var Services::GetPartNumber(Product product) {
    return product ? product->GetPartNumberAsLiteral() : nullptr;
}

QORUnicodeString Services::GetMainPartNumber(const QORDocument_var& document) {
    const QORIProduct_var product = PrdGiveDocRootProduct(document);
    return product ? product->GetPartNumber() : QORUnicodeString{};
}

QORUnicodeString Services::GetPathToDisplay(const QORDocument_var& document) {
    if (!document) return {};
    return document->GetStorageName().empty() ? document->GetName() : GetPathToDisplay(QORDocId{*document});
}

QORUnicodeString Services::GetPathToDisplay(const QORDocId& id) { return id.GetFile().string(); }

QOROptionalObjects Services::FindPublications(Product product, Depth depth) {
    if (!product) return std::nullopt;
    Objects products{product};
    Objects publications;
    if (depth == Depth::WithDescendants) products.AppendAll(product->GetAllChildren());
    for (const QORIPrdObjectPublisher_var publisher : products) publications.AppendAll(publisher->ListPublications());
    publications.RemoveDuplicates();
    return publications;
}

QORResult Services::GetContext(const QORBaseUnknown_var& object, QORIPrdContext::Context& context,
                               QORLinkAccess access) {
    const QORIPrdContext_var product = ProductOfPart(object);
    const auto found = product ? product->GetContext(access) : std::nullopt;
    if (!found) return QORResult::Fail;
    context = *found;
    return OkOrFalse(context.root != nullptr);
}

QORResult Services::ChangeContext(const QORBaseUnknown_var& object, Product root) {
    const QORIProduct_var product = ProductOfPart(object);
    Chain chain;
    if (!FindProductListToProduct(root, chain, product) || chain.Size() < 2) return QORResult::Fail;
    QORIPrdContext_var(product)->SetContext({{chain.Last(), root->GetReferenceProduct()}});
    return QORResult::Ok;
}

QOROptionalObjects Services::FindPartsWithBadContext(Product product) {
    const QORFrmEditor* editor = QORFrmEditor::GetCurrentEditor();
    const QORIDocHierarchy_var edited = editor ? editor->GetDocument() : nullptr;
    QOROptionalDocuments inside;
    if (!product || !edited || Failed(edited->GetChildDocuments(inside))) return std::nullopt;
    QORListPtrQORDocument& within = QOREnsure(inside);
    within.Append(edited);

    Objects parts;
    for (const auto& component : product->GetAllChildren()) {
        QORIPrdContext::Context context;
        if (GetContext(component, context, QORLinkAccess::LoadedOnly) == QORResult::Ok &&
            !within.Contains(QORDocumentOf(context.root)))
            parts.Append(GetProductPart(component));
    }
    return parts;
}

QORResult Services::DeleteObject(const QORBaseUnknown_var& object) {
    const QORISpecObject_var feature = object;
    if (!feature) return QORResult::Fail;
    const QORICCPable_var rules = feature->GetFather() ? object : nullptr;
    if (QORUnicodeString reason; rules && !rules->CanBeDeleted({object}, reason)) return QORResult::Fail;
    RemoveUdfFeature(feature);
    return OkOrFail(!feature);
}

QORResult Services::IsAModifyableDocument(std::string_view kind) {
    return OkOrFail(kind == kProductDocument || kind == kPartDocument || kind == "QORShape" || kind == "QORAnalysis");
}

QORResult Services::IsRerouteNeeded(const QORIDocumentTemplate_var& documentTemplate, bool& needed,
                                    const QOROptionalObjects& objects, Objects* parents) {
    QORBaseUnknown_var root;
    if (!documentTemplate || Failed(documentTemplate->GetRootOfTemplate(root))) return QORResult::Fail;
    const Objects inputs = ContentsOfInputs(documentTemplate);
    Objects features;
    for (const auto& object : QORThoseAnswering<QORISpecObject>(objects.value_or(Objects{root})))
        features.AppendAll(object->ListTree());
    features.RemoveDuplicates();

    const std::unordered_set<QORBaseUnknown_var> within{features.begin(), features.end()};
    const auto willChange = [&](const QORBaseUnknown_var& maker) {
        return !within.contains(maker) || inputs.Contains(maker);
    };
    needed = false;
    for (const QORIBRepAccess_var selection : QORThoseAnswering<QORIMfBRep>(features)) {
        if (!within.contains(selection->GetSupport()) || std::ranges::none_of(selection->GetDependencies(), willChange))
            continue;
        needed = true;
        if (!parents) break;
        if (const auto owner = QORMfGraphServices::GetPublicOwner(selection))
            parents->Append(QORMecModServices::GetVisibleFeature(owner));
    }
    return QORResult::Ok;
}
