#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORIPrtPart.h"
#include "mechanical/QORMfGraphServices.h"
#include "product/QORIPrdObjectPublisher.h"
#include "templates/QORUdfServices.h"
#include "templates/QORUdfServicesReplace.h"
#include "view/QORFrmEditor.h"

namespace {

bool AreOfOneSort(const QORBaseUnknown_var& input, const QORISpecObject_var& candidate) {
    return candidate && input.Answers<QORICkeParm>() == candidate.Answers<QORICkeParm>();
}

QORListValQORISpecObject_var FeaturesNamed(const QORISpecObject_var& part, const QORUnicodeString& name) {
    const QORUnicodeString plain = QORCkeValueServices::SuppressBackQuote(name);
    auto found = part->GetFeatContainer()->FindByName(plain.SubString(plain.SearchLastSubString("\\") + 1));
    found.RemoveIf([&](const QORISpecObject_var& feature) {
        const QORICkeParm_var parameter = feature;
        const bool byPath = parameter && QORCkeValueServices::SuppressBackQuote(
                                             QORCkeParmServices::GetRelativeName(parameter, part)) == plain;
        return !feature->IsUnder(part) || QORIsPrivate(feature) || !(byPath || feature->GetDisplayName() == name);
    });
    return found;
}

void Search(const QORPathElement& path, const QORBaseUnknown_var& input, const QORUnicodeString& name,
            QORList<QORPathElement>& found) {
    const QORIProduct_var product = path.GetLeaf();
    if (const auto part = QORIProductInSession_var(product)->GetShapeRep()) {
        for (const auto& feature : FeaturesNamed(part, name)) {
            if (AreOfOneSort(input, feature)) found.Append(QORUdfPathAnalyse::FromElemToPath(feature, path));
        }
    }
    for (const auto& instance : product->GetChildren()) {
        if (!path.Contains(instance)) Search(QORUdfPathAnalyse::FromElemToPath(instance, path), input, name, found);
    }
}

}  // namespace

QORList<QORPathElement> FindListOfPossibleReplacingElementFor(const QORBaseUnknown_var& input,
                                                              const QORUnicodeString& name) {
    const QORFrmEditor* editor = QORFrmEditor::GetCurrentEditor();
    QORList<QORPathElement> found;
    if (const auto root = editor ? PrdGiveDocRootProduct(editor->GetDocument()) : nullptr)
        Search(QORPathOf(root), input, name, found);
    return found;
}

QORISpecObject_var FindPossibleReplacingPublicationsFor(const QORBaseUnknown_var& input, const QORUnicodeString& name,
                                                        const QORISpecObject_var& root) {
    const QORIPrdObjectPublisher_var publisher = PrdGiveDocRootProduct(QORDocumentOf(QORPartOf(root)));
    const auto publication = publisher ? publisher->FindPublication(name) : nullptr;
    const auto published = publication ? publication->GetObject() : nullptr;
    return AreOfOneSort(input, published) ? published : nullptr;
}
