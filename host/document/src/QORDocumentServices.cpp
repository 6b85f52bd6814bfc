#include "document/QORDocumentServices.h"

#include <random>

#include "DocumentFormat.h"
#include "Files.h"
#include "Messages.h"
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
    const QORLateType& lateType = QORLateType::Named(type);
    auto document = lateType.IsAKindOf(kDocument) ? QORMake<QORDocument>(lateType, std::move(identity)) : nullptr;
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

}  // namespace

QORDocument_var QORDocumentServices::New(std::string_view type) {
    const QORDocument_var document = EmptyDocument(type, NewIdentity());
    QORScopeExit undo{[&] { document->Free(); }};
    QORInit_var(document)->Init();
    undo.Dismiss();
    OpenDocuments().Append(document);
    return document;
}

QORDocument_var QORDocumentServices::Read(const std::filesystem::path& file) {
    QORDocument_var document;
    QORScopeExit undo{[&] {
        if (document) document->Free();
    }};
    ReadDocument(ReadFile(file), file, [&](std::string_view type, std::string identity) {
        return document = EmptyDocument(type, std::move(identity));
    });
    document->MarkStoredAs(file);
    undo.Dismiss();
    return document;
}

QORDocument_var QORDocumentServices::Open(const std::filesystem::path& file) {
    const auto path = Resolved(file);
    if (auto open = OpenDocumentIn(path)) return open;
    OpenDocuments().Append(Read(path));
    return OpenDocuments().Last();
}

QORDocument_var QORDocumentServices::FindOrOpen(const std::string& identity, const std::filesystem::path& file) {
    // Copies of a file share its identity, so the document in the named file comes first.
    const auto path = Resolved(file);
    const QORDocument_var inFile = OpenDocumentIn(path);
    if (inFile && inFile->GetIdentity() == identity) return inFile;

    QORDocument_var read;
    if (!inFile && !path.empty() && QORTry([&] { read = Read(path); })) {
        if (read->GetIdentity() == identity) {
            OpenDocuments().Append(read);
            return read;
        }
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
    if (!QORIObjectRightsInSession_var(document)->HasRight(kLockSaveRight)) throw QORError{kSaveForbidden()};
    const auto path = Resolved(file);
    if (const auto other = OpenDocumentIn(path); other && other != document) throw QORError{kFileInUse(path.string())};
    ReplaceFile(path, WriteDocument(*document, path));
    if (path != document->GetStorageName()) MarkLinkingDocumentsDirty(*document);
    document->MarkStoredAs(path);
}

void QORDocumentServices::Close(const QORDocument_var& document) {
    if (document->IsLocked()) throw QORError{kLocked(document->GetStorageName().string())};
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
