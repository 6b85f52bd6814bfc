#include "DocumentFormat.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "DocumentLink.h"
#include "Messages.h"
#include "feature/QORStartUp.h"

namespace {

using Json = nlohmann::json;

constexpr std::string_view kFormat = "QORDocument";
constexpr int kVersion = 1;
constexpr std::string_view kHexDigits = "0123456789abcdef";

bool IsDeclared(const QORISpecAttrKey& key, const QORStartUp& startUp) {
    return std::ranges::find(startUp.GetKeys(), &key) != startUp.GetKeys().end();
}

class Writer {
public:
    Writer(const QORDocument& document, const std::filesystem::path& file)
        : document_{document}, folder_{file.parent_path()} {}

    /// Features are written one by one, each on its own line, so that the document is never in memory twice over.
    std::string Write() {
        Json roots = Json::array();
        for (const auto& root : document_.GetRoots()) roots.push_back(LinkWithinDocument(*DocumentLink::To(root)));
        OpenObject({{"format", kFormat},
                    {"version", kVersion},
                    {"type", document_.GetType()},
                    {"identity", document_.GetIdentity()},
                    {"roots", roots}},
                   "containers");
        WriteEach(document_.ListContainers(), [this](const auto& container) { WriteContainer(container); });
        text_ += "],\n\"documents\":" + linkedDocuments_.dump() + "}\n";
        return std::move(text_);
    }

private:
    /// Writes `fields` and leaves the object open inside a further field, an array.
    void OpenObject(const Json& fields, const std::string& array) {
        text_ += fields.dump();
        text_.back() = ',';
        text_ += '"' + array + "\":[";
    }

    template <class Items, class WriteOne>
    void WriteEach(const Items& items, WriteOne writeOne) {
        const char* separator = "\n";
        for (const auto& item : items) {
            text_ += std::exchange(separator, ",\n");
            writeOne(item);
        }
    }

    void WriteContainer(const QORIContainer_var& container) {
        OpenObject({{"name", container->GetName().Utf8()},
                    {"type", QORBaseUnknown_var(container)->GetLateType().GetName()},
                    {"catalogs", QORICatalogManager_var(container)->ListOpenCatalogs()},
                    {"lastTag", container->GetMaxContainerSharpTag()}},
                   "features");
        WriteEach(container->ListMembers(), [this](const auto& feature) { text_ += Describe(feature).dump(); });
        text_ += "]}";
    }

    Json Describe(const QORISpecObject_var& feature) {
        Json json;
        json["tag"] = feature->GetTag();
        json["type"] = feature->GetType();
        json["name"] = feature->GetName().Utf8();
        for (const QORISpecAttrKey* key : feature->GetStartUp().GetKeys()) {
            const QORSpecAttribute attribute{feature, key->name};
            if (!attribute || &attribute.GetAttrKey() != key) json["removed"].push_back(key->name.Utf8());
        }
        for (const auto& attribute : QORISpecAttrAccess_var(feature)->ListAttributes()) {
            const QORISpecAttrKey& key = attribute.GetAttrKey();
            if (!IsDeclared(key, feature->GetStartUp())) {
                json["added"].push_back({{"name", key.name.Utf8()},
                                         {"kind", QORNameOf(key.kind)},
                                         {"list", key.isList},
                                         {"in", key.quality == QORAttrQuality::In}});
            }
            if (attribute.TestAttributeValue()) json["values"][key.name.Utf8()] = Describe(attribute);
        }
        return json;
    }

    Json Describe(const QORSpecAttribute& attribute) {
        if (const auto designated = attribute.GetDesignated()) {
            return {{"tag", designated.GetOwner()->GetTag()}, {"attribute", designated.GetName().Utf8()}};
        }
        Json items = Json::array();
        for (const int position : attribute.Positions()) {
            const auto value = attribute.GetValue(position);
            items.push_back(value ? std::visit([](const auto& held) { return Plain(held); }, *value)
                                  : DescribeLink(attribute, position));
        }
        return items;
    }

    template <class Number>
    static Json Plain(Number number) {
        return number;
    }
    static Json Plain(const QORUnicodeString& text) { return text.Utf8(); }
    static Json Plain(const QORBytes& bytes) {
        std::string hex;
        for (const std::uint8_t byte : bytes) hex += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
        return hex;
    }

    Json DescribeLink(const QORSpecAttribute& attribute, int position) {
        auto link = std::static_pointer_cast<const DocumentLink>(attribute.GetFarLink(position));
        if (!link) {
            const QORISpecObject_var target = attribute.GetSpecObject(position);
            if (!target) return nullptr;
            if (target->GetFeatContainer() == attribute.GetOwner()->GetFeatContainer()) return target->GetTag();
            link = DocumentLink::To(target);
            if (&*QORDocumentOf(target) == &document_) return LinkWithinDocument(*link);
        }
        Json json = LinkWithinDocument(*link);
        json["document"] = IndexOfDocument(*link);
        return json;
    }

    static Json LinkWithinDocument(const DocumentLink& link) {
        return {{"container", link.container.Utf8()}, {"tag", link.tag}};
    }

    std::size_t IndexOfDocument(const DocumentLink& link) {
        const auto [entry, isNew] = documentIndices_.try_emplace({link.identity, link.file}, documentIndices_.size());
        if (isNew) {
            const QORUnicodeString path = link.file.lexically_relative(folder_).generic_string();
            linkedDocuments_.push_back({{"identity", link.identity}, {"file", path.Utf8()}});
        }
        return entry->second;
    }

    const QORDocument& document_;
    std::filesystem::path folder_;
    std::string text_;
    Json linkedDocuments_ = Json::array();
    std::map<std::pair<std::string, std::filesystem::path>, std::size_t> documentIndices_;
};

/// Trusts nothing that it reads. Whatever is wrong is thrown, as a framework error or one of the JSON library.
class Reader {
public:
    Reader(const Json& json, QORDocument_var document, const std::filesystem::path& file)
        : json_{json}, document_{std::move(document)}, folder_{file.parent_path()} {}

    void Read() {
        for (const Json& container : Array(json_.at("containers"))) CreateContainer(container);
        for (const auto& [feature, values] : values_) {
            for (const auto& [name, value] : values->get_ref<const Json::object_t&>())
                ReadAttribute({feature, name}, value);
        }
        for (const Json& root : Array(json_.at("roots"))) document_->AddRoot(FeatureWithinDocument(root));
        Require(QORInit_var(document_)->IsComplete(), "its main features are missing");
        for (const auto& entry : values_) {
            if (const QORIParmRestore_var feature = entry.first) feature->Restore();
        }
    }

private:
    [[noreturn]] static void Refuse(const char* problem) { throw QORError{problem}; }
    static void Require(bool holds, const char* problem) {
        if (!holds) Refuse(problem);
    }

    static const Json::array_t& Array(const Json& json) { return json.get_ref<const Json::array_t&>(); }
    static const std::string& Text(const Json& json) { return json.get_ref<const std::string&>(); }

    template <class Integer>
    static Integer Whole(const Json& json) {
        const bool fits = json.is_number_unsigned()
                              ? std::in_range<Integer>(json.get<std::uint64_t>())
                              : json.is_number_integer() && std::in_range<Integer>(json.get<std::int64_t>());
        Require(fits, "a number is out of range");
        return json.get<Integer>();
    }

    static QORBytes Bytes(const std::string& hex) {
        Require(hex.size() % 2 == 0 && hex.find_first_not_of(kHexDigits) == std::string::npos, "bytes are garbled");
        QORBytes bytes;
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            bytes.push_back(static_cast<std::uint8_t>(kHexDigits.find(hex[i]) * 16 + kHexDigits.find(hex[i + 1])));
        }
        return bytes;
    }

    void CreateContainer(const Json& json) {
        const QORIContainer_var container = document_->AddContainer(Text(json.at("type")), Text(json.at("name")));
        Require(container != nullptr, "a container is unknown or there twice");
        for (const Json& catalog : Array(json.at("catalogs"))) {
            if (Failed(QORICatalogManager_var(container)->OpenCatalog(Text(catalog)))) {
                throw QORError{"it needs the feature catalog " + Text(catalog)};
            }
        }
        for (const Json& feature : Array(json.at("features"))) CreateFeature(container, feature);
        container->SetMaxContainerSharpTag(Whole<QORTag>(json.at("lastTag")));
    }

    void CreateFeature(const QORIContainer_var& container, const Json& json) {
        const QORStartUp* startUp = QORICatalogManager_var(container)->FindStartUp(Text(json.at("type")));
        Require(startUp != nullptr, "a feature is of an unknown type");
        const QORISpecAttrAccess_var feature = QORIContainerStorage_var(container)->Restore(
            *startUp, Whole<QORTag>(json.at("tag")), Text(json.at("name")));
        if (json.contains("removed")) {
            for (const Json& name : Array(json.at("removed"))) feature->RemoveAttribute(Text(name));
        }
        if (json.contains("added")) {
            for (const Json& key : Array(json.at("added"))) feature->AddAttribute(Key(key));
        }
        if (json.contains("values")) values_.emplace_back(feature, &json.at("values"));
    }

    static QORISpecAttrKey Key(const Json& json) {
        const auto kind = QORAttrKindNamed(Text(json.at("kind")));
        if (!kind) Refuse("an attribute is of an unknown kind");
        return {Text(json.at("name")), *kind, json.at("list").get<bool>(),
                json.at("in").get<bool>() ? QORAttrQuality::In : QORAttrQuality::Neutral};
    }

    void ReadAttribute(const QORSpecAttribute& attribute, const Json& json) const {
        Require(static_cast<bool>(attribute), "a feature has an unknown attribute");
        if (json.is_object()) {
            const auto owner = Feature(attribute.GetOwner()->GetFeatContainer(), json.at("tag"));
            return attribute.Designate({owner, Text(json.at("attribute"))});
        }
        Require(attribute.IsList() || Array(json).size() == 1, "a single attribute has several values");
        for (const Json& item : Array(json)) {
            switch (attribute.GetAttrKey().kind) {
                case QORAttrKind::Boolean:
                    attribute.SetBoolean(item.get<bool>());
                    break;
                case QORAttrKind::Integer:
                    attribute.SetInteger(Whole<int>(item));
                    break;
                case QORAttrKind::Real:
                    attribute.SetReal(item.get<double>());
                    break;
                case QORAttrKind::Text:
                    attribute.SetString(Text(item));
                    break;
                case QORAttrKind::Bytes:
                    attribute.SetBytes(Bytes(Text(item)));
                    break;
                default:
                    ReadLink(attribute, item);
            }
        }
    }

    void ReadLink(const QORSpecAttribute& attribute, const Json& json) const {
        if (json.is_null()) return attribute.SetSpecObject(nullptr);
        if (json.contains("document")) return attribute.SetFarLink(FarLink(json));
        const auto target =
            json.is_object() ? FeatureWithinDocument(json) : Feature(attribute.GetOwner()->GetFeatContainer(), json);
        Require(attribute.GetAttrKey().kind != QORAttrKind::Component || !target->GetFather(),
                "a feature has two fathers");
        attribute.SetSpecObject(target);
    }

    std::shared_ptr<const DocumentLink> FarLink(const Json& json) const {
        const Json& document = json_.at("documents").at(Whole<std::size_t>(json.at("document")));
        const std::string& file = Text(document.at("file"));
        return std::make_shared<DocumentLink>(
            Text(document.at("identity")), file.empty() ? std::filesystem::path{} : (folder_ / file).lexically_normal(),
            Text(json.at("container")), Whole<QORTag>(json.at("tag")));
    }

    QORISpecObject_var FeatureWithinDocument(const Json& json) const {
        return Feature(document_->FindContainer(Text(json.at("container"))), json.at("tag"));
    }

    static QORISpecObject_var Feature(const QORIContainer_var& container, const Json& tag) {
        auto feature = container ? container->FindByTag(Whole<QORTag>(tag)) : nullptr;
        Require(feature != nullptr, "a link leads nowhere");
        return feature;
    }

    const Json& json_;
    QORDocument_var document_;
    std::filesystem::path folder_;
    std::vector<std::pair<QORBaseUnknown_var, const Json*>> values_;
};

}  // namespace

std::string WriteDocument(const QORDocument& document, const std::filesystem::path& file) {
    return Writer{document, file}.Write();
}

void ReadDocument(const std::string& text, const std::filesystem::path& file,
                  const std::function<QORDocument_var(std::string_view type, std::string identity)>& makeEmpty) {
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    const bool ours = json.is_discarded() ? text.starts_with(R"({"format":")" + std::string{kFormat})
                                          : json.contains("format") && json["format"] == kFormat;
    if (!ours) throw QORError{kForeignFile(file.string())};
    if (json.is_discarded()) throw QORError{kDamagedFile(file.string(), "it is cut short or garbled")};
    const bool hasVersion = json.contains("version") && json["version"].is_number_unsigned();
    if (hasVersion && json["version"].get<std::uint64_t>() > kVersion) throw QORError{kNewerFile(file.string())};

    try {
        if (!hasVersion || json["version"] != kVersion) throw QORError{"it has no version"};
        Reader{json, makeEmpty(json.at("type").get<std::string>(), json.at("identity").get<std::string>()), file}
            .Read();
    } catch (const Json::exception&) {
        throw QORError{kDamagedFile(file.string(), "an entry is missing or of the wrong kind")};
    } catch (const QORError& error) {
        throw QORError{kDamagedFile(file.string(), error.GetNLSMessage())};
    }
}
