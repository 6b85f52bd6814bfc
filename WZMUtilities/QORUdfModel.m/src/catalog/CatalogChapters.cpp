/*
 * Files a container's templates in a catalog as a tree: the root chapter, one chapter per kind of
 * template, one per number of inputs, then a description per template. QORUdfFillCatalogChapters
 * lists the templates, looks up the chapters that are there, makes the missing ones and hands each
 * kind to QORUdfFillTemplateDescription. A second run on the same catalog builds on the first:
 * kind chapters are known by their icon, input-count chapters by the description that records
 * them, templates by object identity.
 */
#include "catalog/CatalogChapters.h"

#include "feature/QORIAlias.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORIUdfInstantiate.h"
#include "templates/QORUdfTypes.h"
#include "view/QORGraphNode.h"
#include "view/QORINavigateObject.h"

namespace {

const QORUnicodeString kDefaultRootName = "Clonset Catalog";
const QORUnicodeString kRootIcon = "I_Part";
const QORUnicodeString kShapeDesign = "ShapeDesign";
const QORUnicodeString kPartDesign = "PartDesign";

/// A kind of template and its chapter.
struct TypeChapter {
    // Held by reference, so the string must outlive the entry, as the inline constants of the
    // header do.
    const QORUnicodeString& selector;
    QORUnicodeString name;
    QORUnicodeString icon;
    bool countsInputs;
    QOROptionalFeatures templates;
    // Null until FindTypeChapters finds it or CreateTypeChapter makes it.
    QORICatalogChapter_var chapter;
};

bool IsADesignChapter(const QORUnicodeString& name) { return name == kShapeDesign || name == kPartDesign; }

/// "2 inputs", "1 input", then as many blanks as set the user-feature chapters apart.
QORUnicodeString InputCountChapterName(int count, const QORUnicodeString& typeChapterName) {
    auto name = QORUnicodeString::FromNumber(count) + (count == 1 ? " input" : " inputs");
    // For two inputs the Clonset chapter is "2 inputs"; the ShapeDesign name gets one trailing
    // blank and the PartDesign name two, since InputCountChapter does not take a name that the
    // catalog already has.
    if (typeChapterName == kShapeDesign) return name + " ";
    if (typeChapterName == kPartDesign) return name + "  ";
    return name;
}

/// A document template lists its inputs through its instantiation, any other template through its definition.
int InputsCountOf(const QORISpecObject_var& reference) {
    if (reference.IsAKindOf(kDocTemplate)) {
        const QORIUdfInstantiate_var instantiate = reference;
        std::optional<QORListValQORISpecObject_var> inputs;
        QOROptionalTexts roles;
        // A listing that fails counts as no inputs, which files the template under "0 inputs"
        // instead of ending the fill.
        if (!instantiate || Failed(instantiate->GetListInputs(inputs, roles))) return 0;
        return QOROrEmpty(inputs).Size();
    }
    int count = 0;
    // Dereferenced without a test because QORUdfFillTemplateDescription skips a reference that
    // does not answer QORIUdfFeature before it asks for the count.
    return Succeeded(QORIUdfFeature_var { reference } -> GetInputsNumber(count)) ? count : 0;
}

QORListValQORUnicodeString RolesOf(const QORISpecObject_var& reference) {
    QOROptionalTexts roles;
    if (reference.IsAKindOf(kDocTemplate)) {
        std::optional<QORListValQORISpecObject_var> inputs;
        if (const QORIUdfInstantiate_var instantiate = reference) instantiate->GetListInputs(inputs, roles);
    } else {
        QOROptionalObjects inputs;
        QORIUdfFeature_var { reference } -> GetListInputs(inputs, roles);
    }
    return QOROrEmpty(roles);
}

/// The stored preview, else the image of the template's icon.
std::optional<QORPixelImage> PreviewOf(const QORISpecObject_var& reference) {
    std::optional<QORPixelImage> image;
    QORIUdfFeature_var { reference } -> GetPreview(image);
    if (image) return image;
    QORUnicodeString icon;
    const QORIIcon_var icons = reference;
    // Without a valid icon name there is no preview, and WriteValues then leaves the description's
    // preview alone.
    if (!icons || Failed(icons->GetIconName(icon)) || !QORGraphNode::isPixmapNameValid(icon)) return std::nullopt;
    return QORGraphNode::GetPixelImageFromFile(icon, 1);
}

void DeclareTypeKeywords(const TypeChapter& kind) {
    kind.chapter->AddKeyword(kNameKeyword, kStringKeyword);
    // InputCountChapter reads this keyword back to decide whether an entry below the chapter
    // records its count.
    if (kind.countsInputs) kind.chapter->AddKeyword(kInputsNumberKeyword, kIntegerKeyword);
}

void DeclareInputCountKeywords(const QORICatalogChapter_var& chapter, int count, const QORUnicodeString& typeName) {
    chapter->AddKeyword(kNameKeyword, kStringKeyword);
    // A count of 3 declares "Input 1" to "Input 3", the same names that WriteValues fills in; a
    // count of 0 declares none.
    for (int number = 1; number <= count; ++number)
        chapter->AddKeyword(QORUdfBuildDefaultInputName(number), kStringKeyword);
    if (!IsADesignChapter(typeName)) return;
    chapter->AddKeyword(kOutputsNumberKeyword, kIntegerKeyword);
    if (QORUdfLevelManager::USERFEATURE_ADVANCED.IsOn()) chapter->AddKeyword(kAllowExplodeKeyword, kStringKeyword);
}

/// A description in `chapter` that stands for `object`, named `name`.
QORICatalogDescription_var AddDescription(const QORICatalogChapter_var& chapter, const QORILinkableObject_var& object,
                                          const QORUnicodeString& name) {
    QORICatalogDescription_var description;
    if (Failed(chapter->AddDescription(description))) return nullptr;
    if (Failed(description->SetObject(object)) || Failed(description->SetName(name))) {
        // Takes the half-made entry out again, so that a failure leaves no description without its
        // object or name.
        QORISpecObject_var { description } -> Remove();
        return nullptr;
    }
    return description;
}

/// The input-count chapter that an earlier save made for `name` below `typeChapter`: its description there bears the
/// name, lengthened with the blanks that were needed to set it apart, and records the chapter itself.
QORICatalogChapter_var RecordedInputCountChapter(const QORICatalogChapter_var& typeChapter,
                                                 const QORUnicodeString& name) {
    const auto& wanted = name.Utf8();
    for (const auto& entry : typeChapter->ListDescriptions()) {
        const std::string written = entry->GetName().Utf8();
        // With "2 inputs" wanted, "2 inputs" plus two blanks passes, because only blanks follow
        // its 8 characters; "1 input" does not take "1 inputs", because an "s" follows.
        if (!written.starts_with(wanted) || written.find_first_not_of(' ', wanted.size()) != std::string::npos)
            continue;
        QORBaseUnknown_var object;
        if (Failed(entry->GetObject(object))) continue;
        if (QORICatalogChapter_var chapter = object) return chapter;
    }
    return nullptr;
}

/// The chapter for templates of `count` inputs below `typeChapter`, found or made.
QORICatalogChapter_var InputCountChapter(const QORICatalogChapter_var& typeChapter,
                                         const QORICatalogChapterFactory_var& factory, int count) {
    const auto typeName = typeChapter->GetChapterName();
    auto name = InputCountChapterName(count, typeName);
    if (auto chapter = RecordedInputCountChapter(typeChapter, name)) return chapter;

    QORICatalogChapter_var chapter;
    // The name must be free in the whole catalog, not only below this chapter:
    // QORUdfFindCatalogChapter gives 0 for a taken name, and each pass then adds a blank. If "3
    // inputs" is taken, "3 inputs" with one blank is tried next.
    const QORIContainer_var catalog = factory;
    while (QORUdfFindCatalogChapter(name, catalog) == 0) name += " ";
    if (Failed(factory->CreateChapter(name, /*endChapter=*/true, chapter)) || !chapter) return nullptr;
    // Document templates are not sorted by their inputs, and their chapter has no keyword for the count.
    const auto keywords = typeChapter->ListKeywords();
    // Asked of the chapter's keywords because QORUdfFillTemplateDescription passes on only the
    // chapter, not its TypeChapter.
    const bool countsInputs =
        std::ranges::any_of(keywords, [](const auto& keyword) { return keyword.name == kInputsNumberKeyword; });
    const auto entry = AddDescription(typeChapter, chapter, name);
    if (!entry || Failed(entry->SetStringValue(kNameKeyword, name)) ||
        (countsInputs && Failed(entry->SetIntegerValue(kInputsNumberKeyword, count))))
        return nullptr;
    // Only a new chapter is given keywords; a recorded one was returned above with those it has.
    DeclareInputCountKeywords(chapter, count, typeName);
    return chapter;
}

/// The description of a template in its chapter: the one that stands for this very template, or a new one.
QORICatalogDescription_var TemplateDescription(const QORICatalogChapter_var& chapter,
                                               const QORISpecObject_var& reference, const QORUnicodeString& name) {
    for (const auto& description : chapter->ListDescriptions()) {
        QORBaseUnknown_var object;
        // Comparing the objects and not the names lets a renamed template keep its description,
        // which takes the new name. If that renaming fails, the result is null and not a second
        // description.
        if (Succeeded(description->GetObject(object)) && object == QORBaseUnknown_var{reference}) {
            return Succeeded(description->SetName(name)) ? description : nullptr;
        }
    }
    return AddDescription(chapter, reference, name);
}

// The results of the setters are not looked at, so a value that cannot be written does not fail
// the fill.
void WriteValues(const QORICatalogDescription_var& description, const QORISpecObject_var& reference) {
    if (reference.Answers<QORIAlias>()) description->SetStringValue(kNameKeyword, QORAliasOf(reference));
    if (const auto preview = PreviewOf(reference)) description->SetPreview(*preview);
    const auto roles = RolesOf(reference);
    for (int number = 1; number <= roles.Size(); ++number)
        description->SetStringValue(QORUdfBuildDefaultInputName(number), roles[number]);

    const QORIUdfFeatureUser_var user = reference;
    // A template that is no user feature ends here, without a number of outputs or an explode
    // value.
    if (!user) return;
    QOROptionalObjects outputs;
    user->GetOutputs(outputs);
    description->SetIntegerValue(kOutputsNumberKeyword, QOROrEmpty(outputs).Size());
    // The same flag guards the declaration in DeclareInputCountKeywords. The two must stay in
    // step, or a value is written for a keyword that the chapter lacks.
    if (bool allowed = false; QORUdfLevelManager::USERFEATURE_ADVANCED.IsOn()) {
        user->GetAllowExplode(allowed);
        description->SetStringValue(kAllowExplodeKeyword, allowed ? "Yes" : "No");
    }
}

/// The chapter of each kind, recognised by its icon; the last one wins.
void FindTypeChapters(const QORICatalogChapterFactory_var& factory, std::vector<TypeChapter>& kinds) {
    for (const auto& chapter : factory->ListChapters()) {
        QORUnicodeString icon;
        chapter->GetIconName(icon);
        for (auto& kind : kinds) {
            // The name plays no part, so a chapter that was renamed but keeps its icon is still
            // found and not made twice.
            if (kind.icon == icon) kind.chapter = chapter;
        }
    }
}

QORICatalogChapter_var RootChapter(const QORICatalogChapterFactory_var& factory, const QORUnicodeString& rootName) {
    QORICatalogChapter_var root;
    // A root that is there is returned untouched: `rootName`, the keyword and the icon apply only
    // to a new one.
    if (Succeeded(factory->GetRootChapter(root)) && root) return root;
    factory->CreateChapter(rootName.IsEmpty() ? kDefaultRootName : rootName, /*endChapter=*/false, root);
    if (!root) return nullptr;
    root->AddKeyword(kNameKeyword, kStringKeyword);
    root->SetIconName(kRootIcon);
    return root;
}

bool CreateTypeChapter(const QORICatalogChapterFactory_var& factory, const QORICatalogChapter_var& root,
                       TypeChapter& kind) {
    factory->CreateChapter(kind.name, /*endChapter=*/false, kind.chapter);
    if (!kind.chapter) return false;
    const auto entry = AddDescription(root, kind.chapter, kind.name);
    if (!entry || Failed(entry->SetStringValue(kNameKeyword, kind.name)) ||
        Failed(kind.chapter->SetIconName(kind.icon)))
        return false;
    DeclareTypeKeywords(kind);
    return true;
}

}  // namespace

// Declaring, writing and refreshing input values all build the keyword here; a changed format
// would no longer match the keywords of catalogs already saved.
QORUnicodeString QORUdfBuildDefaultInputName(int number) { return "Input " + QORUnicodeString::FromNumber(number); }

int QORUdfFindCatalogChapter(const QORUnicodeString& name, const QORIContainer_var& catalog) {
    const QORICatalogChapterFactory_var factory = catalog;
    if (!factory) return 1;
    const auto chapters = factory->ListChapters();
    return std::ranges::any_of(chapters, [&](const auto& chapter) { return chapter->GetChapterName() == name; }) ? 0
                                                                                                                 : 1;
}

QOROptionalFeatures QORUdfListTemplatesByChapter(const QORUnicodeString& selector, const QORIContainer_var& container) {
    const QORIUdfFactory_var factory = container;
    if (!factory) return std::nullopt;
    // Handed on as the factory gives it: a set that is there but empty stays present, so the kind
    // still gets its chapter.
    if (selector == kTemplateChapter) return factory->ListCopyTemplates();

    QOROptionalFeatures candidates;
    std::function<bool(const QORISpecObject_var&)> qualifies = [](const QORISpecObject_var&) { return true; };
    if (selector == kSdgUdfChapter || selector == kPdgUdfChapter) {
        candidates = factory->ListUserFeatures();
        const bool procedural = selector == kPdgUdfChapter;
        qualifies = [procedural](const QORISpecObject_var& feature) {
            // The two selectors split the user features without overlap: a feature that answers
            // QORIPrtProceduralView goes to kPdgUdfChapter, any other to kSdgUdfChapter.
            return feature.Answers<QORIPrtProceduralView>() == procedural;
        };
    } else if (selector == kDocTemplateChapter) {
        candidates = factory->ListDocumentTemplates();
    } else {
        return std::nullopt;
    }
    QOROptionalFeatures templates;
    for (const auto& candidate : QOROrEmpty(candidates)) {
        // The list comes into being with the first match, so no match leaves the result absent and
        // not empty.
        if (qualifies(candidate)) QOREnsure(templates).Append(candidate);
    }
    return templates;
}

QORResult QORUdfFillCatalogChapters(const QORIContainer_var& container, const QORIContainer_var& catalog,
                                    const QORUnicodeString& rootName) {
    const QORICatalogChapterFactory_var factory = catalog;
    if (!factory) return QORResult::Fail;
    std::vector<TypeChapter> kinds{
        {kTemplateChapter, "Clonset", "I_Template", true, {}, nullptr},
        {kSdgUdfChapter, kShapeDesign, "I_InstantiateUDF", true, {}, nullptr},
        {kPdgUdfChapter, kPartDesign, "I_Body", true, {}, nullptr},
        {kDocTemplateChapter, "DocumentTemplate", "I_DocumentTemplate", false, {}, nullptr},
    };
    for (auto& kind : kinds) kind.templates = QORUdfListTemplatesByChapter(kind.selector, container);
    // Must run before the loop that makes chapters, which would otherwise double a chapter that
    // the catalog has.
    FindTypeChapters(factory, kinds);

    const auto root = RootChapter(factory, rootName);
    if (!root) return QORResult::Fail;
    for (auto& kind : kinds) {
        if (kind.templates && !kind.chapter && !CreateTypeChapter(factory, root, kind)) return QORResult::Fail;
    }
    for (const auto& kind : kinds) {
        // A kind with templates has a chapter by now, found by its icon or made by the loop above.
        if (kind.templates && Failed(QORUdfFillTemplateDescription(kind.chapter, catalog, kind.templates)))
            return QORResult::Fail;
    }
    return QORResult::Ok;
}

QORResult QORUdfFillTemplateDescription(const QORICatalogChapter_var& typeChapter, const QORIContainer_var& catalog,
                                        const QOROptionalFeatures& templates) {
    const QORICatalogChapterFactory_var factory = catalog;
    // Tested before the chapter, so a kind without templates succeeds even when its chapter is
    // null.
    if (!templates) return QORResult::Ok;
    if (!typeChapter || !factory) return QORResult::Fail;
    for (const auto& reference : *templates) {
        if (!reference.Answers<QORIUdfFeature>()) continue;
        const auto chapter = InputCountChapter(typeChapter, factory, InputsCountOf(reference));
        const auto description = chapter ? TemplateDescription(chapter, reference, QORAliasOf(reference)) : nullptr;
        if (!description) return QORResult::Fail;
        WriteValues(description, reference);
    }
    return QORResult::Ok;
}
