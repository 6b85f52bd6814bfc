/*
 * Keeps a catalog as features in its document: chapters, and descriptions that belong to them. The
 * three extensions hold no data of their own; they read and write attributes of the feature or
 * container they extend, so any number of handles see the same state. Keywords are declared on the
 * chapter, and a description accepts a value only for a declared pair of name and type. A refresh
 * runs from the chapter to each description, which asks its object for values and stores them
 * through its ordinary setters. Writes to an existing chapter or description run under Guarded,
 * which turns framework errors into a failed result.
 */
#include <charconv>

#include "catalog/QORICatalogChapter.h"
#include "document/QORDocumentServices.h"
#include "feature/QORStartUp.h"
#include "runtime/QORDictionary.h"
#include "runtime/QORError.h"
#include "templates/QORIDocumentTemplate.h"

namespace {

constexpr std::string_view kCatalogFeatures = "Catalog.feat";
constexpr std::string_view kChapterType = "CatalogChapter";
constexpr std::string_view kDescriptionType = "CatalogDescription";

// These names are the keys under which the features store their data, so a renamed one no longer
// finds what saved catalogs hold.
const QORUnicodeString kChapterName = "ChapterName";
const QORUnicodeString kIconName = "IconName";
const QORUnicodeString kEndChapter = "EndChapter";
// KeywordNames and KeywordTypes run in parallel: entry n of one belongs to entry n of the other.
// ValueNames and Values of a description are paired in the same way.
const QORUnicodeString kKeywordNames = "KeywordNames";
const QORUnicodeString kKeywordTypes = "KeywordTypes";
const QORUnicodeString kDescriptions = "Descriptions";
const QORUnicodeString kDescriptionName = "DescriptionName";
const QORUnicodeString kObjectDocument = "ObjectDocument";
const QORUnicodeString kPreview = "Preview";
const QORUnicodeString kValueNames = "ValueNames";
const QORUnicodeString kValues = "Values";

// JPEG loses detail at any quality, so a preview that is read back can differ slightly from the
// image that was set.
constexpr int kPreviewQuality = 90;

QORSpecAttribute Attribute(const QORBaseUnknown_var& feature, const QORUnicodeString& name) { return {feature, name}; }

// Turns a QORError thrown by the change into Fail; any other exception passes on to the caller.
QORResult Guarded(const std::function<void()>& change) {
    try {
        change();
        return QORResult::Ok;
    } catch (const QORError&) {
        return QORResult::Fail;
    }
}

/// The chapter features of a container, in the order of their tags.
QORListValQORISpecObject_var ChapterFeatures(const QORIContainer_var& container) {
    auto members = container->ListMembers();
    // Descriptions live in the same container as their chapters, so they have to be filtered out
    // here.
    members.RemoveIf([](const QORISpecObject_var& member) { return !member.IsAKindOf(kChapterType); });
    return members;
}

class QORECatalogChapterFactory final : public QORExtension<QORICatalogChapterFactory> {
public:
    QORResult CreateChapter(const QORUnicodeString& name, bool endChapter, QORICatalogChapter_var& chapter) override {
        QORICatalogChapter_var taken;
        // The lookup serves as a test for a duplicate: finding a chapter of this name is the
        // failure.
        if (name.IsEmpty() || Succeeded(GetChapter(name, taken))) return QORResult::Fail;
        const auto feature = QORCreateFeature(Self(), kCatalogFeatures, kChapterType);
        Attribute(feature, kChapterName).SetString(name);
        Attribute(feature, kEndChapter).SetBoolean(endChapter);
        chapter = feature;
        // The handle is null when the new feature does not answer the chapter interface, which is
        // reported as a failure.
        return OkOrFail(chapter != nullptr);
    }

    QORResult GetRootChapter(QORICatalogChapter_var& chapter) override {
        const auto chapters = ListChapters();
        if (chapters.IsEmpty()) return QORResult::Fail;
        // Lists count from 1. The root is not marked in any way: it is the root because it has the
        // lowest tag, so the order of ChapterFeatures matters here.
        chapter = chapters[1];
        return QORResult::Ok;
    }

    // Compares the names one by one and leaves the caller's handle as it was when none matches.
    QORResult GetChapter(const QORUnicodeString& name, QORICatalogChapter_var& chapter) override {
        for (const auto& candidate : ListChapters()) {
            if (candidate->GetChapterName() != name) continue;
            chapter = candidate;
            return QORResult::Ok;
        }
        return QORResult::Fail;
    }

    QORListValQORICatalogChapter_var ListChapters() override { return ChapterFeatures(QORIContainer_var{Self()}); }
};

class QORECatalogChapter final : public QORExtension<QORICatalogChapter> {
public:
    QORUnicodeString GetChapterName() override { return Attribute(Self(), kChapterName).GetString(); }
    bool IsEndChapter() override { return Attribute(Self(), kEndChapter).GetBoolean(); }

    QORResult SetIconName(const QORUnicodeString& name) override {
        return Guarded([&] { Attribute(Self(), kIconName).SetString(name); });
    }
    QORResult GetIconName(QORUnicodeString& name) override {
        name = Attribute(Self(), kIconName).GetString();
        return QORResult::Ok;
    }

    QORResult AddKeyword(const QORUnicodeString& name, const QORUnicodeString& type) override {
        const QORList<QORUnicodeString> types{kStringKeyword, kIntegerKeyword, kRealKeyword, kBooleanKeyword};
        const auto keywords = ListKeywords();
        // Only the name is compared, so a keyword declared as String cannot be added a second time
        // as Integer.
        const bool declared = std::ranges::any_of(keywords, [&](const auto& keyword) { return keyword.name == name; });
        if (name.IsEmpty() || declared || !types.Contains(type)) return QORResult::Fail;
        return Guarded([&] {
            // Position 0 appends. Name and type are appended together so that they end up at the
            // same position in their lists.
            Attribute(Self(), kKeywordNames).SetString(name, 0);
            Attribute(Self(), kKeywordTypes).SetString(type, 0);
        });
    }

    QORList<QORCatalogKeyword> ListKeywords() override {
        const auto names = Attribute(Self(), kKeywordNames).GetStrings();
        const auto types = Attribute(Self(), kKeywordTypes).GetStrings();
        QORList<QORCatalogKeyword> keywords;
        // Stops at the end of the shorter list, so a name without a type, or a type without a
        // name, is left out.
        for (int position = 1; position <= std::min(names.Size(), types.Size()); ++position)
            keywords.Append({names[position], types[position]});
        return keywords;
    }

    QORListValQORICatalogDescription_var ListDescriptions() override {
        return QORThoseAnswering<QORICatalogDescription>(Attribute(Self(), kDescriptions).GetSpecObjects());
    }

    QORResult AddDescription(QORICatalogDescription_var& description) override {
        const QORISpecObject_var chapter = Self();
        return Guarded([&] {
            // The feature goes into the chapter's own container and is then appended to
            // Descriptions, the list from which ListDescriptions finds it.
            const auto feature = QORCreateFeature(chapter->GetFeatContainer(), kCatalogFeatures, kDescriptionType);
            Attribute(chapter, kDescriptions).SetSpecObject(feature, 0);
            description = feature;
        });
    }

    QORResult Synchronize() override {
        QORResult result = QORResult::Ok;
        // Carries on after a failure, so one lost object does not hold back the rest: if the
        // second of three is gone, the first and third are still refreshed and the answer is Fail.
        for (const auto& description : ListDescriptions()) {
            if (Failed(description->Synchronize())) result = QORResult::Fail;
        }
        return result;
    }
};

class QORECatalogDescription final : public QORExtension<QORICatalogDescription> {
public:
    QORICatalogChapter_var GetChapter() override {
        // No separate link to the chapter is stored; it is the father of the description's
        // feature. Keywords allows for a null handle here.
        return QORISpecObject_var { Self() } -> GetFather();
    }

    QORUnicodeString GetName() override { return Attribute(Self(), kDescriptionName).GetString(); }
    QORResult SetName(const QORUnicodeString& name) override {
        return Guarded([&] { Attribute(Self(), kDescriptionName).SetString(name); });
    }

    QORResult SetObject(const QORILinkableObject_var& object) override {
        if (!object) return QORResult::InvalidArgument;
        const auto document = object->GetDocument();
        const bool inThisCatalog = document == QORDocumentOf(Self());
        // A document that was never saved has no storage name, and nothing could find its object
        // again later. An object of this same catalog is exempt, as it is stored along with the
        // description.
        if (!document || (!inThisCatalog && document->GetStorageName().empty())) return QORResult::Fail;
        return Guarded([&] {
            Attribute(Self(), strExternalObject).SetSpecObject(object);
            // Writing the empty text for an object of this catalog also clears the path left by an
            // earlier object from elsewhere.
            Attribute(Self(), kObjectDocument).SetString(inThisCatalog ? "" : document->GetStorageName().string());
        });
    }

    QORResult GetObject(QORBaseUnknown_var& object) override {
        object = Attribute(Self(), strExternalObject).GetSpecObject();
        return OkOrFail(object != nullptr);
    }

    QORUnicodeString GetDocumentName() override { return Attribute(Self(), kObjectDocument).GetString(); }

    QORResult SetPreview(const QORPixelImage& image) override {
        // Converts a copy, so the caller's image keeps its format. JPEG has no transparency, hence
        // the change to RGB before encoding.
        QORPixelImage opaque = image;
        if (opaque.GetFormat() != QORPixelFormat::RGB && Failed(opaque.ChangeFormat(QORPixelFormat::RGB)))
            return QORResult::Fail;
        auto bytes = opaque.WriteToMemoryJPEGPixelImage(kPreviewQuality);
        // Empty bytes stand for "no preview" in GetPreview, so storing them after a failed
        // encoding would wipe out the preview already there.
        if (bytes.empty()) return QORResult::Fail;
        return Guarded([&] { Attribute(Self(), kPreview).SetBytes(std::move(bytes)); });
    }

    QORResult GetPreview(std::optional<QORPixelImage>& image) override {
        const auto bytes = Attribute(Self(), kPreview).GetBytes();
        // The answer is Ok with or without a preview, so callers have to test the optional itself.
        image = bytes.empty() ? std::nullopt : QORPixelImage::ReadMemoryJPEGPixelImage(bytes);
        return QORResult::Ok;
    }

    QORResult SetStringValue(const QORUnicodeString& keyword, const QORUnicodeString& value) override {
        return SetValue(keyword, kStringKeyword, value);
    }
    QORResult SetIntegerValue(const QORUnicodeString& keyword, int value) override {
        // Values of all types are kept as text in the one list Values; the keyword's type tells
        // how to read them.
        return SetValue(keyword, kIntegerKeyword, QORUnicodeString::FromNumber(value));
    }
    QORResult SetRealValue(const QORUnicodeString& keyword, double value) override {
        // The text has six decimals: 12 is stored as "12.000000" and 0.1234567 as "0.123457".
        return SetValue(keyword, kRealKeyword, std::to_string(value));
    }
    QORResult SetBooleanValue(const QORUnicodeString& keyword, bool value) override {
        return SetValue(keyword, kBooleanKeyword, value ? "true" : "false");
    }

    QORResult GetStringValue(const QORUnicodeString& keyword, QORUnicodeString& value) override {
        // The type of the keyword is not looked at, which lets GetIntegerValue fetch its digits
        // through this method.
        const int position = PositionOf(keyword);
        if (position == 0) return QORResult::Fail;
        value = Attribute(Self(), kValues).GetString(position);
        return QORResult::Ok;
    }

    QORResult GetIntegerValue(const QORUnicodeString& keyword, int& value) override {
        QORUnicodeString text;
        if (Failed(GetStringValue(keyword, text))) return QORResult::Fail;
        const auto& digits = text.Utf8();
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The whole text must be a number: "42" succeeds, while "12.000000" stops at the point and
        // fails, as does an empty text or one too large for an int.
        return OkOrFail(error == std::errc{} && end == digits.data() + digits.size());
    }

    QORResult Synchronize() override {
        QORBaseUnknown_var object;
        // The result can be ignored, because a missing object leaves a null handle and the test of
        // the source below catches it together with an object that does not answer the interface.
        GetObject(object);
        const QORICatalogSynchronize_var source = object;
        if (!source) return QORResult::Fail;
        // A value that cannot be written makes the description out of step, which the caller must hear of.
        bool written = true;
        // The setter runs as the argument, before the lambda is entered, so an earlier failure
        // does not stop later writes. Once false, the flag stays false.
        const auto write = [&](QORResult result) { written = Succeeded(result) && written; };
        if (QORUnicodeString name; Succeeded(source->GetDescriptionName(name))) write(SetName(name));
        if (std::optional<QORPixelImage> image; Succeeded(source->GetDescriptionPreview(image)) && image)
            write(SetPreview(*image));
        // Goes by the keywords that the chapter declares now, so one added after the last refresh
        // gets its value here.
        for (const auto& [keyword, type] : Keywords()) write(SynchronizeValue(*source, keyword, type));
        return OkOrFail(written);
    }

private:
    QORList<QORCatalogKeyword> Keywords() {
        const auto chapter = GetChapter();
        // Without a chapter there are no keywords, and SetValue then refuses every value.
        return chapter ? chapter->ListKeywords() : QORList<QORCatalogKeyword>{};
    }

    /// Writes the source's value of a keyword, when it has one.
    QORResult SynchronizeValue(QORICatalogSynchronize& source, const QORUnicodeString& keyword,
                               const QORUnicodeString& type) {
        if (type == kStringKeyword) {
            if (QORUnicodeString value; Succeeded(source.GetKeywordStringValue(keyword, value)))
                return SetStringValue(keyword, value);
        } else if (type == kIntegerKeyword) {
            if (int value = 0; Succeeded(source.GetKeywordIntegerValue(keyword, value)))
                return SetIntegerValue(keyword, value);
        } else if (type == kRealKeyword) {
            if (double value = 0; Succeeded(source.GetKeywordRealValue(keyword, value)))
                return SetRealValue(keyword, value);
        } else if (type == kBooleanKeyword) {
            if (bool value = false; Succeeded(source.GetKeywordBooleanValue(keyword, value)))
                return SetBooleanValue(keyword, value);
        }
        // Reached when the source gives no value. That counts as success and keeps the stored
        // value, so Synchronize hears only of failed writes.
        return QORResult::Ok;
    }

    // Answers the position counted from 1, or 0 when the description has no value for the keyword
    // yet.
    int PositionOf(const QORUnicodeString& keyword) {
        return Attribute(Self(), kValueNames).GetStrings().Locate(keyword);
    }

    QORResult SetValue(const QORUnicodeString& keyword, const QORUnicodeString& type, const QORUnicodeString& text) {
        const auto keywords = Keywords();
        // Name and type must match as a pair, so an integer is refused for a keyword declared as
        // Real.
        if (!keywords.Contains({keyword, type})) return QORResult::Fail;
        const int position = PositionOf(keyword);
        return Guarded([&] {
            // A known keyword is overwritten in place, a new one is appended to both lists. With
            // ValueNames holding Support and Height, a new Height goes to position 2 of Values,
            // while Depth becomes the third entry of each list.
            if (position != 0) {
                Attribute(Self(), kValues).SetString(text, position);
            } else {
                Attribute(Self(), kValueNames).SetString(keyword, 0);
                Attribute(Self(), kValues).SetString(text, 0);
            }
        });
    }
};

// Initialising these constants attaches the extensions to their types: the factory to the main
// container of a catalog, the other two to the features that the factory and AddDescription
// create.
const auto factories = QORRegister<QORECatalogChapterFactory>("QORECatalogChapterFactory")
                           .On(kCatalogContainer)
                           .As<QORICatalogChapterFactory>();
const auto chapters = QORRegister<QORECatalogChapter>("QORECatalogChapter").On(kChapterType).As<QORICatalogChapter>();
const auto descriptions =
    QORRegister<QORECatalogDescription>("QORECatalogDescription").On(kDescriptionType).As<QORICatalogDescription>();

}  // namespace
