/*
 * Parses feature catalogs into start-ups, the descriptions from which features are created.
 * Creating a feature looks its type up in the container and opens the named catalog when the type
 * is not found; the start-up then makes the object. ReadCatalog fetches the lines, lets a
 * CatalogReader parse them and caches the result by catalog name. Start-ups from all catalogs
 * share one table, so a type can extend one from another catalog that was read before it.
 */
#include "feature/QORStartUp.h"

#include <iomanip>
#include <map>
#include <sstream>

#include "Container.h"
#include "Messages.h"
#include "runtime/QORResource.h"

/// Reads one catalog. Catalogs are part of the program, so a fault in one is a programming error.
class CatalogReader {
public:
    explicit CatalogReader(std::string_view catalog) : catalog_{catalog} {}

    // Attribute lines belong to the latest `startup` line, so the order of lines matters. `uses`
    // and `startup` are taken as keywords first, hence no attribute can bear those names.
    std::vector<const QORStartUp*> Read(const std::vector<std::string_view>& lines) {
        for (const std::string_view line : lines) {
            line_ = line;
            std::istringstream words{std::string{line}};
            const std::string first = Next(words);
            if (first == "uses") {
                Require(QORStartUp::ReadCatalog(Next(words)) != nullptr);
            } else if (first == "startup") {
                ReadStartUp(words);
            } else {
                ReadAttribute(first, words);
            }
            // Words left over after a complete statement make the line bad.
            Require(Next(words).empty());
        }
        return startUps_;
    }

private:
    static std::map<std::string, QORStartUp>& AllStartUps() {
        // Held by a reference to a heap object, the table is not destroyed at exit. Map nodes do
        // not move when others are added, so the pointers handed out stay valid.
        static auto& startUps = *new std::map<std::string, QORStartUp>;
        return startUps;
    }

    // Gives an empty string at the end of the line, which callers use to detect missing or surplus
    // words. Quotes let one word contain spaces.
    static std::string Next(std::istream& words) {
        std::string word;
        words >> std::quoted(word);
        return word;
    }

    [[noreturn]] void Refuse() const { throw std::logic_error{catalog_ + " has a bad line: " + std::string{line_}}; }
    void Require(bool holds) const {
        if (!holds) Refuse();
    }

    void ReadStartUp(std::istream& words) {
        const std::string type = Next(words);
        const auto [entry, isNew] = AllStartUps().try_emplace(type);
        // Type names are unique across all catalogs, not just within one.
        Require(isNew);
        current_ = &entry->second;
        current_->catalog_ = catalog_;
        current_->type_ = &QORLateType::Named(type);
        startUps_.push_back(current_);
        // The root type has no parent; any other must go on with `: parent`.
        if (type == kSpecObject) return;

        Require(Next(words) == ":");
        const auto parent = AllStartUps().find(Next(words));
        Require(parent != AllStartUps().end());
        QORLateType::Declare(type, parent->first);
        // Inherited keys are copied, not looked up later, and come before the type's own.
        current_->keys_ = parent->second.keys_;
    }

    void ReadAttribute(const std::string& name, std::istream& words) {
        // The form is `name [list] kind [in]`. For `parts list link in`, isList becomes true, the
        // kind Link and the quality In; for `width real` they are false, Real and Neutral.
        std::string word = Next(words);
        const bool isList = word == "list";
        const auto kind = QORAttrKindNamed(isList ? Next(words) : word);
        word = Next(words);
        if (!current_ || !kind || (!word.empty() && word != "in")) Refuse();
        const auto quality = word.empty() ? QORAttrQuality::Neutral : QORAttrQuality::In;
        current_->keys_.push_back(InternKey({name, *kind, isList, quality}));
    }

    std::string catalog_;
    std::string_view line_;
    QORStartUp* current_ = nullptr;
    std::vector<const QORStartUp*> startUps_;
};

namespace {

constexpr std::pair<QORAttrKind, std::string_view> kKindNames[] = {
    {QORAttrKind::Boolean, "boolean"},
    {QORAttrKind::Integer, "integer"},
    {QORAttrKind::Real, "real"},
    {QORAttrKind::Text, "text"},
    {QORAttrKind::Bytes, "bytes"},
    {QORAttrKind::Link, "link"},
    {QORAttrKind::Connection, "connection"},
    {QORAttrKind::External, "external"},
    {QORAttrKind::Component, "component"},
};

}  // namespace

std::string_view QORNameOf(QORAttrKind kind) {
    for (const auto& [known, name] : kKindNames) {
        if (known == kind) return name;
    }
    return {};
}

std::optional<QORAttrKind> QORAttrKindNamed(std::string_view name) {
    for (const auto& [kind, known] : kKindNames) {
        if (known == name) return kind;
    }
    return std::nullopt;
}

// Null means that the name lacks the `.feat` ending or has no lines to read; this outcome is not
// cached, so a later call tries again.
const std::vector<const QORStartUp*>* QORStartUp::ReadCatalog(std::string_view name) {
    static auto& catalogs = *new std::map<std::string, std::vector<const QORStartUp*>, std::less<>>;
    if (const auto found = catalogs.find(name); found != catalogs.end()) return &found->second;
    const auto lines = name.ends_with(".feat") ? QORResource::ReadLines(name) : std::nullopt;
    if (!lines) return nullptr;
    return &catalogs.emplace(name, CatalogReader{name}.Read(*lines)).first->second;
}

QORISpecObject_var QORStartUp::Instanciate(const QORUnicodeString& name, const QORIContainer_var& container) const {
    return Container::Of(container)
        .Create(*this, name.IsEmpty() ? container->MakeUniqueName(type_->GetName()) : name)
        .Handle();
}

const QORStartUp* FindStartUp(const QORIContainer_var& container, std::string_view catalog, std::string_view type) {
    const QORICatalogManager_var catalogs = container;
    // The catalog is not opened when the container already knows the type.
    if (!catalogs->FindStartUp(type)) catalogs->OpenCatalog(catalog);
    return catalogs->FindStartUp(type);
}

QORISpecObject_var QORCreateFeature(const QORIContainer_var& container, std::string_view catalog, std::string_view type,
                                    const QORUnicodeString& name) {
    const QORStartUp* startUp = FindStartUp(container, catalog, type);
    if (!startUp) throw QORError{kNoStartUp(std::string{catalog}, std::string{type})};
    return startUp->Instanciate(name, container);
}
