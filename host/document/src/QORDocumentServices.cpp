#include "document/QORDocumentServices.h"

#include <map>
#include <random>

#include "DocumentFormat.h"
#include "DocumentLink.h"
#include "FileSet.h"
#include "Files.h"
#include "Messages.h"
#include "document/QORDocumentLinks.h"
#include "document/QORIObjectRights.h"
#include "runtime/QORScopeExit.h"

namespace {

struct Session {
    ~Session() { QORDocumentServices::CloseAll(); }

    QORList<QORDocument_var> documents;
};

QORList<QORDocument_var>& OpenDocuments() {
    static Session session;
    return session.documents;
}

QORDocument_var OpenDocumentIn(const std::filesystem::path& file) {
    for (const auto& document : OpenDocuments()) {
        if (!file.empty() && document->GetStorageName() == file) return document;
    }
    return nullptr;
}

std::string NewIdentity() {
    std::random_device source;
    std::string identity;
    while (identity.size() < 32) identity += "0123456789abcdef"[source() % 16];
    return identity;
}

QORDocument_var EmptyDocument(std::string_view type, std::string identity) {
    const QORLateType* lateType = QORLateType::Find(type);
    auto document =
        lateType && lateType->IsAKindOf(kDocument) ? QORMake<QORDocument>(*lateType, std::move(identity)) : nullptr;
    if (!document.Answers<QORInit>()) throw QORError{kUnknownType(std::string{type})};
    return document;
}

/// Documents store the files of those that they link to, so they must be saved again when such a file changes.
void MarkLinkingDocumentsDirty(const QORDocument& document) {
    for (const auto& container : document.ListContainers()) {
        for (const auto& feature : container->ListMembers()) {
            for (const auto& holder : feature->ListPointing()) {
                const QORIContainerStorage_var storage = holder.GetOwner()->GetFeatContainer();
                storage->MarkModified();
            }
        }
    }
}

/// Makes the links from outside `documents` into them lead to their files instead.
void DetachFromOthers(const QORListPtrQORDocument& documents) {
    for (const auto& document : documents) {
        for (const auto& container : document->ListContainers()) {
            for (const auto& feature : container->ListMembers()) {
                for (const auto& link : feature->ListPointing()) {
                    if (documents.Contains(QORDocumentOf(link.GetOwner()))) continue;
                    QORDocumentServices::WithoutDirtying(link.GetOwner(), [&] {
                        link.SetFarLink(DocumentLink::To(feature), link.IsList() ? link.GetPosition(feature) : 0);
                    });
                }
            }
        }
    }
}

bool IsNew(const QORDocument_var& document) {
    return document->GetStorageName().empty() && !document->GetName().IsEmpty();
}

QORListPtrQORDocument SavedTogetherWith(const QORDocument_var& document) {
    QORListPtrQORDocument reached{document};
    for (int position = 1; position <= reached.Size(); ++position) {
        QORListPtrQORDocument neighbours = QORDocumentsPointingAt(reached[position]);
        neighbours.RemoveIf(std::not_fn(IsNew));
        neighbours.AppendAll(QORDocumentsPointedBy(reached[position]));
        for (const auto& neighbour : neighbours) {
            if (!reached.Contains(neighbour)) reached.Append(neighbour);
        }
    }
    return reached;
}

}  // namespace

QORBaseUnknown_var QORDocumentServices::GetSession() {
    struct Object final : QORBaseUnknown {
        Object() : QORBaseUnknown{QORLateType::Named(kSession)} {}
    };
    static const QORBaseUnknown_var session = QORMake<Object>();
    return session;
}

QORDocument_var QORDocumentServices::New(std::string_view type) {
    QORDocument_var document = EmptyDocument(type, NewIdentity());
    QORScopeExit undo{[&] { document->Free(); }};
    QORInit_var(document)->Init();
    undo.Dismiss();
    document->openedByCaller_ = true;
    return ListAsOpen(document);
}

QORDocument_var QORDocumentServices::Read(const std::filesystem::path& file) {
    QORDocument_var document;
    QORScopeExit undo{[&] {
        if (document) document->Free();
    }};
    FinishInterruptedSavesOnce(file.parent_path());
    ReadDocument(ReadFile(file), file, [&](std::string_view type, std::string identity) {
        return document = EmptyDocument(type, std::move(identity));
    });
    document->MarkStoredAs(file);
    undo.Dismiss();
    return document;
}

QORDocument_var QORDocumentServices::ListAsOpen(const QORDocument_var& document) {
    QORScopeExit free{[&] { document->Free(); }};
    OpenDocuments().Append(document);
    free.Dismiss();
    return document;
}

QORDocument_var QORDocumentServices::Open(const std::filesystem::path& file) {
    const auto path = Resolved(file);
    QORDocument_var document = OpenDocumentIn(path);
    if (!document) document = ListAsOpen(Read(path));
    document->openedByCaller_ = true;
    return document;
}

QORDocument_var QORDocumentServices::FindOrOpen(const std::string& identity, const std::filesystem::path& file) {
    // Copies of a file share its identity, so the document in the named file comes first.
    const auto path = Resolved(file);
    QORDocument_var inFile = OpenDocumentIn(path);
    if (inFile && inFile->GetIdentity() == identity) return inFile;

    QORDocument_var read;
    if (!inFile && !path.empty() && QORTry([&] { read = Read(path); })) {
        if (read->GetIdentity() == identity) return ListAsOpen(read);
        read->Free();
    }
    for (const auto& document : OpenDocuments()) {
        if (document->GetIdentity() == identity) return document;
    }
    return nullptr;
}

void QORDocumentServices::Save(const QORDocument_var& document) {
    if (document->GetStorageName().empty()) throw QORError{kNoFileName()};
    SaveAs(document, document->GetStorageName());
}

void QORDocumentServices::SaveAs(const QORDocument_var& document, const std::filesystem::path& file) {
    const auto path = Resolved(file);
    CheckSavable(document, path);
    // As one of a set, so that a dead save leaves nothing that the next open cannot end.
    ReplaceFiles({{path, WriteDocument(*document, path)}});
    if (path != document->GetStorageName()) MarkLinkingDocumentsDirty(*document);
    document->MarkStoredAs(path);
}

void QORDocumentServices::SaveAll(const QORDocument_var& document, const std::filesystem::path& folder) {
    const QORListPtrQORDocument documents = SavedTogetherWith(document);
    // A save that a dead process left is ended first, so that the files that it was to put in place count as there.
    FinishInterruptedSaves(Resolved(folder));
    for (const auto& each : documents) {
        if (!each->GetStorageName().empty()) FinishInterruptedSaves(each->GetStorageName().parent_path());
    }
    std::map<std::filesystem::path, QORDocument_var> unsaved;
    for (const auto& each : documents) {
        if (!each->GetStorageName().empty()) continue;
        if (!CheckFileName(each->GetName())) throw QORError{kNoFileName()};
        const auto file = Resolved(folder / each->GetName().Utf8());
        if (std::error_code unreadable; exists(file, unreadable) || !unsaved.emplace(file, each).second)
            throw QORError{kFileExists(file.string())};
    }

    QORListPtrQORDocument fresh;
    for (const auto& [file, each] : unsaved) fresh.Append(each);
    // Documents may link to one another in a ring, so each must know its file before the first is written. Until all
    // are written, none keeps it.
    QORScopeExit forgetUnwritten{[&] {
        for (const auto& [file, each] : unsaved) each->storageName_.clear();
    }};
    for (const auto& [file, each] : unsaved) each->storageName_ = file;

    std::vector<FileContent> files;
    QORListPtrQORDocument written;
    for (const auto& each : documents) {
        const auto linksToNew = [&](const auto& other) { return fresh.Contains(other); };
        if (!fresh.Contains(each) && !each->IsDirty() && std::ranges::none_of(QORDocumentsPointedBy(each), linksToNew))
            continue;
        CheckSavable(each, each->GetStorageName());
        files.push_back({each->GetStorageName(), WriteDocument(*each, each->GetStorageName())});
        written.Append(each);
    }
    // Everything that can fail is done before the files are replaced, so that the documents say what is on disk.
    std::vector<QORIContainerStorage_var> saved;
    for (const auto& each : written) {
        for (const auto& container : each->ListContainers()) saved.emplace_back(container);
    }
    std::vector<QORIContainerStorage_var> linking;
    for (const auto& each : fresh) {
        for (const auto& container : each->ListContainers()) {
            for (const auto& feature : container->ListMembers()) {
                for (const auto& holder : feature->ListPointing()) {
                    if (!written.Contains(QORDocumentOf(holder.GetOwner())))
                        linking.emplace_back(holder.GetOwner()->GetFeatContainer());
                }
            }
        }
    }

    ReplaceFiles(files);
    forgetUnwritten.Dismiss();
    for (const auto& storage : linking) storage->MarkModified();
    for (const auto& storage : saved) storage->SetUnmodified();
}

void QORDocumentServices::CheckSavable(const QORDocument_var& document, const std::filesystem::path& file) {
    if (!QORIObjectRightsInSession_var(document)->HasRight(kLockSaveRight)) throw QORError{kSaveForbidden()};
    if (const auto other = OpenDocumentIn(file); other && other != document) throw QORError{kFileInUse(file.string())};
    if (std::ranges::count(document->originals_, file) > 0) throw QORError{kOriginalFile(file.string())};
}

void QORDocumentServices::WithoutDirtying(const QORISpecObject_var& feature, const std::function<void()>& change) {
    const QORIContainerStorage_var storage = feature->GetFeatContainer();
    const bool wasModified = storage->IsModified();
    change();
    if (!wasModified) storage->SetUnmodified();
}

void QORDocumentServices::RegenerateUuids(const QORListPtrQORDocument& documents) {
    DetachFromOthers(documents);
    // All that can fail comes first, so that the documents are renewed all together or not at all.
    std::vector<std::filesystem::path> files;
    for (const auto& document : documents) files.push_back(document->GetStorageName());
    struct Renewal {
        std::string identity;
        std::vector<std::filesystem::path> originals;
        QORIContainerStorage_var storage;
    };
    std::vector<Renewal> renewals;
    for (const auto& document : documents)
        renewals.push_back({NewIdentity(), files, QORIContainerStorage_var(document->GetMainContainer())});
    for (int position = 1; position <= documents.Size(); ++position) {
        QORDocument& document = *documents[position];
        Renewal& renewal = renewals[static_cast<std::size_t>(position - 1)];
        document.identity_.swap(renewal.identity);
        document.storageName_.clear();
        document.name_ = {};
        document.originals_.swap(renewal.originals);
        renewal.storage->MarkModified();
    }
}

bool QORDocumentServices::CheckFileName(const QORUnicodeString& name) {
    constexpr std::size_t kLongest = 200;
    const auto isForbidden = [](unsigned char byte) {
        return byte < ' ' || byte == 0x7f || byte == '/' || byte == '\\';
    };
    return !name.IsEmpty() && name != "." && !name.Contains("..") && name.Utf8().size() <= kLongest &&
           std::ranges::none_of(name.Utf8(), isForbidden);
}

QORUnicodeString QORDocumentServices::GetDefaultDocName(std::string_view type) {
    const std::string stem{type.starts_with("QOR") ? type.substr(3) : type};
    for (int number = 1;; ++number) {
        if (QORUnicodeString name = stem + std::to_string(number) + "." + std::string{type}; !Locate(name)) return name;
    }
}

QORDocument_var QORDocumentServices::Locate(const QORUnicodeString& name) {
    for (const auto& document : OpenDocuments()) {
        if (document->GetName() == name) return document;
    }
    return nullptr;
}

void QORDocumentServices::Close(const QORDocument_var& document) {
    if (document->IsLocked()) {
        const QORUnicodeString name = document->GetName();
        const QORUnicodeString reason = document->GetLockReason();
        throw QORError{reason.IsEmpty() ? kLocked(name) : kLockedFor(name, reason)};
    }
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): keeps the document alive once the list lets it go
    const QORDocument_var closing = document;
    OpenDocuments().RemoveValue(closing);
    closing->Free();
}

void QORDocumentServices::CloseAll() {
    while (!OpenDocuments().IsEmpty()) {
        for (const auto& document : std::exchange(OpenDocuments(), {})) document->Free();
    }
}

QORList<QORDocument_var> QORDocumentServices::ListDocuments() { return OpenDocuments(); }
