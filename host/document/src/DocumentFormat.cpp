/*
 * Turns an open document into JSON text and builds a document back from such text. WriteDocument
 * runs a Writer, which goes through the containers once, appends to one string, and on the way
 * gathers the other documents that links lead to, so that their list comes last. ReadDocument
 * parses the text into a Tree, checks its format and version, and has a Reader fill the empty
 * document that makeEmpty gives. The Reader makes the features of every container before it sets
 * values, since a value may link to a feature further on. What the Writer puts out the Reader must
 * accept, so the two change together.
 */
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

// Compares addresses, not names: a key object other than the start-up's own does not count as
// declared, even when it has the same name.
bool IsDeclared(const QORISpecAttrKey& key, const QORStartUp& startUp) {
    return std::ranges::find(startUp.GetKeys(), &key) != startUp.GetKeys().end();
}

/// Writes the text of a document as it goes, in the very bytes that the JSON library gives for the same values: keys
/// in their sorted order, and no spaces. Only single values pass through the library. It builds no arrays or objects,
/// since taking one apart needs memory, and a failure to get it there would end the process.
class Writer {
public:
    Writer(const QORDocument& document, const std::filesystem::path& file)
        : document_{document}, folder_{file.parent_path()} {}

    /// Features are written one by one, each on its own line, so that the document is never in memory twice over.
    std::string Write() {
        // The format must stay the first key, as ReadDocument knows a damaged document by its
        // opening characters.
        text_ += R"({"format":)";
        Value(kFormat);
        text_ += R"(,"identity":)";
        Value(document_.GetIdentity());
        text_ += R"(,"roots":[)";
        WriteEach(document_.GetRoots(), [this](const auto& root) { LinkWithinDocument(*DocumentLink::To(root)); });
        text_ += R"(],"type":)";
        Value(document_.GetType());
        text_ += R"(,"version":)";
        Value(kVersion);
        text_ += R"(,"containers":[)";
        WriteLines(document_.ListContainers(), [this](const auto& container) { WriteContainer(container); });
        // Only now is the list of linked documents complete, since WriteLink adds to it while the
        // containers are written.
        text_ += "],\n\"documents\":[" + linkedDocuments_ + "]}\n";
        return std::move(text_);
    }

private:
    /// A single value, as the library writes it.
    template <class Single>
    void Value(const Single& value) {
        // dump() quotes and escapes text, and throws when it is not valid UTF-8, so that a bad
        // name fails the whole write.
        text_ += Json(value).dump();
    }

    /// Writes `field` as the key of the next entry of an object; `first` tells whether it is the object's first.
    void Key(std::string_view field, bool first = false) {
        if (!first) text_ += ',';
        text_ += '"';
        text_ += field;
        text_ += "\":";
    }

    template <class Items, class WriteOne>
    void WriteEach(const Items& items, WriteOne writeOne) {
        bool first = true;
        for (const auto& item : items) {
            if (!std::exchange(first, false)) text_ += ',';
            writeOne(item);
        }
    }

    /// Each item on a line of its own.
    template <class Items, class WriteOne>
    void WriteLines(const Items& items, WriteOne writeOne) {
        const char* separator = "\n";
        for (const auto& item : items) {
            text_ += std::exchange(separator, ",\n");
            writeOne(item);
        }
    }

    void WriteContainer(const QORIContainer_var& container) {
        text_ += '{';
        Key("catalogs", true);
        text_ += '[';
        WriteEach(QORICatalogManager_var(container)->ListOpenCatalogs(), [this](const auto& name) { Value(name); });
        text_ += ']';
        Key("lastTag");
        Value(container->GetMaxContainerSharpTag());
        Key("name");
        Value(container->GetName().Utf8());
        Key("type");
        Value(QORBaseUnknown_var(container)->GetLateType().GetName());
        Key("features");
        text_ += '[';
        WriteLines(container->ListMembers(), [this](const auto& feature) { WriteFeature(feature); });
        text_ += "]}";
    }

    // Describes a feature by how it differs from its start-up: the declared attributes that it
    // lacks, those that it has beyond them, and the values that are set. A list with nothing in it
    // is left out, which CreateFeature takes as none.
    void WriteFeature(const QORISpecObject_var& feature) {
        const QORStartUp& startUp = feature->GetStartUp();
        std::vector<std::string> removed;
        std::vector<QORSpecAttribute> added;
        std::vector<std::pair<std::string, QORSpecAttribute>> valued;
        for (const QORISpecAttrKey* key : startUp.GetKeys()) {
            const QORSpecAttribute attribute{feature, key->name};
            // An attribute with a declared name but another key object goes into both lists, here
            // as removed and below as added. CreateFeature therefore has to remove before it adds.
            if (!attribute || &attribute.GetAttrKey() != key) removed.push_back(key->name.Utf8());
        }
        for (const auto& attribute : QORISpecAttrAccess_var(feature)->ListAttributes()) {
            if (!IsDeclared(attribute.GetAttrKey(), startUp)) added.push_back(attribute);
            if (attribute.TestAttributeValue()) valued.emplace_back(attribute.GetName().Utf8(), attribute);
        }
        // The library keeps the members of an object sorted by name, so the same bytes need the
        // names in that order.
        std::ranges::stable_sort(valued, {}, &std::pair<std::string, QORSpecAttribute>::first);

        text_ += '{';
        if (!added.empty()) {
            Key("added", true);
            text_ += '[';
            WriteEach(added, [this](const QORSpecAttribute& attribute) { WriteDeclaration(attribute); });
            text_ += ']';
        }
        Key("name", added.empty());
        Value(feature->GetName().Utf8());
        if (!removed.empty()) {
            Key("removed");
            text_ += '[';
            WriteEach(removed, [this](const std::string& name) { Value(name); });
            text_ += ']';
        }
        Key("tag");
        Value(feature->GetTag());
        Key("type");
        Value(feature->GetType());
        if (!valued.empty()) {
            Key("values");
            text_ += '{';
            WriteEach(valued, [this](const auto& entry) {
                Value(entry.first);
                text_ += ':';
                WriteValue(entry.second);
            });
            text_ += '}';
        }
        text_ += '}';
    }

    void WriteDeclaration(const QORSpecAttribute& attribute) {
        const QORISpecAttrKey& key = attribute.GetAttrKey();
        text_ += '{';
        Key("in", true);
        Value(key.quality == QORAttrQuality::In);
        Key("kind");
        Value(QORNameOf(key.kind));
        Key("list");
        Value(key.isList);
        Key("name");
        Value(key.name.Utf8());
        text_ += '}';
    }

    // The shape tells ReadAttribute what it has: an object designates another attribute, and an
    // array holds one entry for each position. A single integer 5 is written as [5].
    void WriteValue(const QORSpecAttribute& attribute) {
        if (const auto designated = attribute.GetDesignated()) {
            text_ += '{';
            Key("attribute", true);
            Value(designated.GetName().Utf8());
            Key("tag");
            Value(designated.GetOwner()->GetTag());
            text_ += '}';
            return;
        }
        text_ += '[';
        WriteEach(attribute.Positions(), [&](const int position) {
            if (const auto value = attribute.GetValue(position)) {
                std::visit([this](const auto& held) { Plain(held); }, *value);
            } else {
                WriteLink(attribute, position);
            }
        });
        text_ += ']';
    }

    template <class Number>
    void Plain(Number number) {
        Value(number);
    }
    void Plain(const QORUnicodeString& text) { Value(text.Utf8()); }
    void Plain(const QORBytes& bytes) {
        std::string hex;
        // The high half of a byte comes first: 175 gives 10 and 15, thus af, which Bytes turns
        // back with 10 * 16 + 15.
        for (const std::uint8_t byte : bytes) hex += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
        Value(hex);
    }

    // Picks the shortest form that still finds the target: null for none, a bare tag within the
    // same container, container and tag within the same document, and for another document its
    // index as well. ReadLink tells them apart by their shape.
    void WriteLink(const QORSpecAttribute& attribute, int position) {
        // The cast is not checked at run time, so the far links of attributes have to be
        // DocumentLink objects, as the Reader makes them. Such a link is written from its own
        // fields, with no call to Resolve here.
        auto link = std::static_pointer_cast<const DocumentLink>(attribute.GetFarLink(position));
        if (!link) {
            const QORISpecObject_var target = attribute.GetSpecObject(position);
            if (!target) return Value(nullptr);
            if (target->GetFeatContainer() == attribute.GetOwner()->GetFeatContainer()) return Value(target->GetTag());
            link = DocumentLink::To(target);
            if (&*QORDocumentOf(target) == &document_) return LinkWithinDocument(*link);
        }
        const std::size_t document = IndexOfDocument(*link);
        text_ += '{';
        Key("container", true);
        Value(link->container.Utf8());
        Key("document");
        Value(document);
        Key("tag");
        Value(link->tag);
        text_ += '}';
    }

    void LinkWithinDocument(const DocumentLink& link) {
        text_ += '{';
        Key("container", true);
        Value(link.container.Utf8());
        Key("tag");
        Value(link.tag);
        text_ += '}';
    }

    std::size_t IndexOfDocument(const DocumentLink& link) {
        // The size is taken before the entry goes in, so the first document gets 0 and the next 1,
        // in step with the order in linkedDocuments_. A document met again keeps its number and is
        // not described twice.
        const auto [entry, isNew] = documentIndices_.try_emplace({link.identity, link.file}, documentIndices_.size());
        if (isNew) {
            // For a document in /a/b, a linked /a/c/x is written as ../c/x, so that both can be
            // moved together. This works on the names alone and does not look at the disk.
            const QORUnicodeString path = link.file.lexically_relative(folder_).generic_string();
            std::string described =
                R"({"file":)" + Json(path.Utf8()).dump() + R"(,"identity":)" + Json(link.identity).dump() + '}';
            if (!linkedDocuments_.empty()) described.insert(0, ",");
            linkedDocuments_ += described;
        }
        return entry->second;
    }

    const QORDocument& document_;
    std::filesystem::path folder_;
    std::string text_;
    /// The entries of the linked documents, written out.
    std::string linkedDocuments_;
    std::map<std::pair<std::string, std::filesystem::path>, std::size_t> documentIndices_;
};

/// Trusts nothing that it reads. Whatever is wrong is thrown, as a framework error or one of the JSON library.
class Reader {
public:
    Reader(const Json& json, QORDocument_var document, const std::filesystem::path& file)
        : json_{json}, document_{std::move(document)}, folder_{file.parent_path()} {}

    // The order matters. All features are made first, so that links in any direction find their
    // targets, then come values and roots. Completeness is checked once the roots are in, and
    // Restore is called last, when the values of all features are set. Features without stored
    // values are not in values_ and get no such call.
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

    // get_ref throws when the entry is of another kind, so these two check as well as read.
    // ReadDocument turns that error into one that names the file.
    static const Json::array_t& Array(const Json& json) { return json.get_ref<const Json::array_t&>(); }
    static const std::string& Text(const Json& json) { return json.get_ref<const std::string&>(); }

    template <class Integer>
    static Integer Whole(const Json& json) {
        // Unsigned numbers are asked for first, because the library counts them as integers too,
        // and one beyond the signed range would come out wrong as int64. For an int, 3000000000 is
        // refused, and so is 3.0, which is held as a real.
        const bool fits = json.is_number_unsigned()
                              ? std::in_range<Integer>(json.get<std::uint64_t>())
                              : json.is_number_integer() && std::in_range<Integer>(json.get<std::int64_t>());
        Require(fits, "a number is out of range");
        return json.get<Integer>();
    }

    static QORBytes Bytes(const std::string& hex) {
        // Takes only pairs of lower-case digits, as Plain writes them. The loop relies on this:
        // for any other character, find would give npos and not a digit's value.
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
        // Catalogs are opened before the features are made, as CreateFeature looks up each type
        // through the same container.
        for (const Json& catalog : Array(json.at("catalogs"))) {
            if (Failed(QORICatalogManager_var(container)->OpenCatalog(Text(catalog)))) {
                throw QORError{"it needs the feature catalog " + Text(catalog)};
            }
        }
        for (const Json& feature : Array(json.at("features"))) CreateFeature(container, feature);
        // Comes after the features, so that the stored number is the one that stands, whatever
        // restoring them did to it.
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
        // A single attribute needs exactly one entry, so an empty array is refused for it too,
        // while a list may have none.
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
        // Asked before the other object form, since a far link has a container and a tag too and
        // would otherwise be sought in this document. For a bare number contains is false, and the
        // number is then looked up as a tag.
        if (json.contains("document")) return attribute.SetFarLink(FarLink(json));
        const auto target =
            json.is_object() ? FeatureWithinDocument(json) : Feature(attribute.GetOwner()->GetFeatContainer(), json);
        // The target of a component must have no father yet, so a feature that is claimed a second
        // time is refused before the link is set.
        Require(attribute.GetAttrKey().kind != QORAttrKind::Component || !target->GetFather(),
                "a feature has two fathers");
        attribute.SetSpecObject(target);
    }

    // Opens nothing: the link only says where to look, and Resolve finds the document when asked.
    // An index past the end of the documents makes at() throw.
    std::shared_ptr<const DocumentLink> FarLink(const Json& json) const {
        const Json& document = json_.at("documents").at(Whole<std::size_t>(json.at("document")));
        const std::string& file = Text(document.at("file"));
        // An empty path stays empty, as joining it would name the folder itself. Otherwise ../c/x
        // read from a file in /a/b becomes /a/c/x.
        return std::make_shared<DocumentLink>(
            Text(document.at("identity")), file.empty() ? std::filesystem::path{} : (folder_ / file).lexically_normal(),
            Text(json.at("container")), Whole<QORTag>(json.at("tag")));
    }

    QORISpecObject_var FeatureWithinDocument(const Json& json) const {
        return Feature(document_->FindContainer(Text(json.at("container"))), json.at("tag"));
    }

    // A container that was not found and a tag that is not in it end in the same error, so callers
    // can use the result without a test for null.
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

/// The tree of values of a document's text. The JSON library allocates as it takes a tree apart, in a destructor
/// that may not fail, so that an allocation failing there would end the process. This tree is first emptied from its
/// leaves, which allocates nothing: reading a document when memory runs out then fails as any failed read does.
class Tree {
public:
    /// Files nest their values a few levels deep; one nested deeper than this is damaged, and is not read at all, so
    /// that emptying the tree stays within the stack.
    static constexpr int kDeepest = 64;

    /// Discarded when the text is not JSON, or nests deeper than `kDeepest`.
    explicit Tree(const std::string& text) {
        // Counted before parsing, so that a tree too deep to be emptied is never built. A link
        // with its container reaches level 8: the text, containers, container, features, feature,
        // values, attribute and link.
        if (Nesting(text) > kDeepest) {
            json_ = Json::value_t::discarded;
            tooDeep_ = true;
        } else {
            // Not braces: a JSON value in braces is an array that holds it.
            json_ = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        }
    }
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;
    ~Tree() { Empty(json_); }

    const Json& Root() const { return json_; }
    bool IsTooDeep() const { return tooDeep_; }

private:
    /// How deep the arrays and objects of a JSON text nest, read from its brackets outside strings.
    static int Nesting(std::string_view text) noexcept {
        int depth = 0;
        int deepest = 0;
        bool inString = false;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const char c = text[at];
            if (inString) {
                // An escape takes the next character with it, so that an escaped quote does not
                // end the string and brackets after it are not counted.
                if (c == '\\') {
                    ++at;
                } else if (c == '"') {
                    inString = false;
                }
            } else if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                deepest = std::max(deepest, ++depth);
            } else if (c == ']' || c == '}') {
                --depth;
            }
        }
        return deepest;
    }

    static void Empty(Json& json) noexcept {
        if (json.is_array()) {
            auto& items = json.get_ref<Json::array_t&>();
            // Children go first: when clear() destroys the items they hold nothing more, so the
            // library finds no tree to take apart. The recursion goes as deep as the text nests,
            // which kDeepest bounds.
            for (Json& item : items) Empty(item);
            items.clear();
        } else if (json.is_object()) {
            auto& members = json.get_ref<Json::object_t&>();
            for (auto& member : members) Empty(member.second);
            members.clear();
        }
    }

    Json json_;
    bool tooDeep_ = false;
};

}  // namespace

std::string WriteDocument(const QORDocument& document, const std::filesystem::path& file) {
    return Writer{document, file}.Write();
}

void ReadDocument(const std::string& text, const std::filesystem::path& file,
                  const std::function<QORDocument_var(std::string_view type, std::string identity)>& makeEmpty) {
    // Has to outlive the Reader, which keeps a reference and pointers into this tree.
    const Tree tree{text};
    const Json& json = tree.Root();
    // A text that did not parse has no keys to ask, so its opening characters tell a damaged
    // document from a foreign file. In a parsed one contains goes first, since operator[] on a
    // constant value needs the key to be there.
    const bool ours = json.is_discarded() ? text.starts_with(R"({"format":")" + std::string{kFormat})
                                          : json.contains("format") && json["format"] == kFormat;
    if (!ours) throw QORError{kForeignFile(file.string())};
    if (json.is_discarded()) {
        throw QORError{kDamagedFile(file.string(), tree.IsTooDeep() ? "its entries nest deeper than any document's"
                                                                    : "it is cut short or garbled")};
    }
    const bool hasVersion = json.contains("version") && json["version"].is_number_unsigned();
    // Stands before the try, so that a newer file is not reported as damaged. Version 2 ends here,
    // while 0 is refused below like a missing version.
    if (hasVersion && json["version"].get<std::uint64_t>() > kVersion) throw QORError{kNewerFile(file.string())};

    try {
        if (!hasVersion || json["version"] != kVersion) throw QORError{"it has no version"};
        Reader{json, makeEmpty(json.at("type").get<std::string>(), json.at("identity").get<std::string>()), file}
            .Read();
    } catch (const Json::exception&) {
        throw QORError{kDamagedFile(file.string(), "an entry is missing or of the wrong kind")};
    } catch (const QORError& error) {
        // Adds the file's name to the reason that the Reader or makeEmpty gave. Other failures,
        // such as memory running out, pass through unchanged.
        throw QORError{kDamagedFile(file.string(), error.GetNLSMessage())};
    }
}
