#include "runtime/QORDictionary.h"

#include <cstdint>
#include <map>
#include <ranges>
#include <string>
#include <utility>

#include "Attachments.h"

namespace {

/// Counts the changes to registrations and to the inheritance of late types, which make answers found before stale.
std::uint64_t registrationsChanged = 0;

}  // namespace

/// By interface id, the entries of one late type in the order of their registration.
struct QORLateType::Entries {
    /// The entries that may answer for an object of the type, its own and those of the types that it inherits from,
    /// in the order in which they are tried.
    struct Candidates {
        bool known = false;
        std::vector<const QORDictionary::Entry*> entries;
    };

    std::vector<std::vector<QORDictionary::Entry>> byInterface;
    std::vector<Candidates> candidates;
    std::uint64_t candidatesAsOf = 0;

    const std::vector<const QORDictionary::Entry*>& CandidatesFor(const QORLateType& type, std::size_t index) {
        if (candidatesAsOf == registrationsChanged && index < candidates.size() && candidates[index].known)
            return candidates[index].entries;
        if (candidatesAsOf != registrationsChanged) {
            candidates.clear();
            candidatesAsOf = registrationsChanged;
        }
        if (candidates.size() <= index) candidates.resize(index + 1);
        Candidates& found = candidates[index];
        if (!found.known) {
            for (const QORLateType* kind = &type; kind; kind = kind->parent_) {
                const auto& own = kind->entries_->byInterface;
                if (own.size() <= index) continue;
                for (const auto& entry : std::views::reverse(own[index])) found.entries.push_back(&entry);
            }
            found.known = true;
        }
        return found.entries;
    }
};

namespace {

/// Hands the extended object to the constructor of the extension that is being made.
QORBaseUnknown* objectBeingExtended = nullptr;

std::map<std::string, QORLateType, std::less<>>& LateTypes() {
    static auto& types = *new std::map<std::string, QORLateType, std::less<>>;
    return types;
}

}  // namespace

// The tables below are never destroyed, so objects can still be asked and released while the process ends.

QORInterfaceId QORInternInterface(const std::type_info& type) {
    static auto& ids = *new std::map<std::string, QORInterfaceId, std::less<>>;
    return ids.try_emplace(type.name(), static_cast<QORInterfaceId>(ids.size())).first->second;
}

QORLateType::QORLateType(std::string_view name) : name_{name}, entries_{new Entries} {}

const QORLateType& QORLateType::Named(std::string_view name) {
    auto found = LateTypes().find(name);
    if (found == LateTypes().end()) found = LateTypes().emplace(name, QORLateType{name}).first;
    return found->second;
}

const QORLateType* QORLateType::Find(std::string_view name) {
    const auto found = LateTypes().find(name);
    return found == LateTypes().end() ? nullptr : &found->second;
}

const QORLateType& QORLateType::Declare(std::string_view name, std::string_view parent) {
    const QORLateType& type = Named(name);
    if (Named(parent).IsAKindOf(name)) throw std::logic_error{"late type " + type.name_ + " inherits from itself"};
    type.parent_ = &Named(parent);
    ++registrationsChanged;
    return type;
}

bool QORLateType::IsAKindOf(std::string_view name) const {
    for (const QORLateType* type = this; type; type = type->parent_) {
        if (type->name_ == name) return true;
    }
    return false;
}

void QORDictionary::Add(std::string_view lateType, QORInterfaceId interface, const Entry& entry) {
    auto& byInterface = QORLateType::Named(lateType).entries_->byInterface;
    const auto index = static_cast<std::size_t>(interface);
    if (byInterface.size() <= index) byInterface.resize(index + 1);
    byInterface[index].push_back(entry);
    ++registrationsChanged;
}

std::vector<QORDictionary::Registration> QORDictionary::List() {
    std::vector<Registration> list;
    for (const auto& [name, type] : LateTypes()) {
        const auto& byInterface = type.entries_->byInterface;
        for (std::size_t index = 0; index < byInterface.size(); ++index) {
            for (const Entry& entry : byInterface[index])
                list.push_back({name, static_cast<QORInterfaceId>(index), &entry});
        }
    }
    return list;
}

const QORDictionary::Entry* QORDictionary::Find(QORBaseUnknown& impl, QORInterfaceId interface) {
    if (impl.deleted_) return nullptr;
    const auto index = static_cast<std::size_t>(interface);
    // The list is asked for again after each condition, which may have asked for other interfaces in the meantime.
    for (std::size_t tried = 0;; ++tried) {
        const auto& candidates = impl.type_->entries_->CandidatesFor(*impl.type_, index);
        if (tried == candidates.size()) return nullptr;
        const Entry* entry = candidates[tried];
        if (!entry->condition || entry->condition(impl.Self())) return entry;
    }
}

QORBaseUnknown& QORDictionary::ExtensionOf(QORBaseUnknown& impl, const Class& extension) {
    for (QORBaseUnknown* living = impl.nextExtension_; living; living = living->nextExtension_) {
        if (living->extensionClass_ == &extension) return *living;
    }
    objectBeingExtended = &impl;
    QORBaseUnknown* made = extension.createExtension();
    made->extensionClass_ = &extension;
    made->nextExtension_ = std::exchange(impl.nextExtension_, made);
    return *made;
}

QORBaseUnknown::QORBaseUnknown(const QORLateType& type) : impl_{this}, type_{&type} {}

QORBaseUnknown::QORBaseUnknown(AsExtension) : impl_{std::exchange(objectBeingExtended, nullptr)} {
    if (!impl_) throw std::logic_error{"only the dictionary makes extensions"};
    impl_->AddRef();
}

QORBaseUnknown::~QORBaseUnknown() {
    if (impl_ != this) impl_->Release();
}

void QORBaseUnknown::Destroy() {
    // An extension leaves the chain first, so that its destructor cannot be handed the dying object.
    for (QORBaseUnknown** link = &impl_->nextExtension_; *link; link = &(*link)->nextExtension_) {
        if (*link != this) continue;
        *link = nextExtension_;
        break;
    }
    // Handles that the destructor makes on this object must not destroy it a second time.
    references_ = 1;
    delete this;
}

bool QORBaseUnknown::Answers(QORInterfaceId interface) const {
    return QORDictionary::Find(*impl_, interface) != nullptr;
}

QORBaseUnknown::Answer QORBaseUnknown::QueryInterface(QORInterfaceId interface) const {
    const QORDictionary::Entry* entry = QORDictionary::Find(*impl_, interface);
    if (!entry) return {};
    const QORDictionary::Class& implementation = *entry->implementation;
    QORBaseUnknown& object =
        implementation.createExtension ? QORDictionary::ExtensionOf(*impl_, implementation) : *impl_;
    return {&object, entry->cast(object)};
}

QORBaseUnknown::Attachments& QORBaseUnknown::Attached() {
    if (!impl_->attachments_) impl_->attachments_ = std::make_unique<Attachments>();
    return *impl_->attachments_;
}

void QORBaseUnknown::KeepWithImpl() {
    if (impl_ == this || IsDeleted()) return;
    auto& kept = Attached().keptExtensions;
    if (std::ranges::none_of(kept, [this](const auto& extension) { return &*extension == this; }))
        kept.emplace_back(*this);
}

void QORBaseUnknown::MarkDeleted() {
    deleted_ = true;
    attachments_.reset();
}
