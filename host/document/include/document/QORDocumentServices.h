#pragma once

#include "document/QORDocument.h"

/// The late type of the object that stands for the session.
inline constexpr std::string_view kSession = "QORSession";

/// The documents of the session. Each operation that fails throws a framework error that says why.
class QORDocumentServices {
public:
    static QORBaseUnknown_var GetSession();

    static QORDocument_var New(std::string_view type);
    /// Answers the open document when the file is open already. A refused file leaves nothing loaded. The document
    /// counts as opened by a caller from then on, as a new one does.
    static QORDocument_var Open(const std::filesystem::path& file);

    /// The file is replaced as a whole or not at all.
    static void Save(const QORDocument_var& document);
    static void SaveAs(const QORDocument_var& document, const std::filesystem::path& file);
    /// Saves what has changed among a document, all that it links to, and the new documents that link to any of those.
    /// One that has a name and no file yet goes into `folder`. When a file of that name exists, nothing is saved.
    /// They are saved all or none: after a failure every file holds what it held before and every document keeps its
    /// file, or none at all; should the process die meanwhile, opening any of the files finishes or undoes the save.
    static void SaveAll(const QORDocument_var& document, const std::filesystem::path& folder);
    /// Makes a change that is undone later, and so is no reason to save the feature's document.
    static void WithoutDirtying(const QORISpecObject_var& feature, const std::function<void()>& change);

    /// Turns open documents into new ones, without file or name, which can never be saved over the files that they
    /// came from. The links among them stay; those from other documents keep leading to the files.
    static void RegenerateUuids(const QORList<QORDocument_var>& documents);
    /// Whether a text can be the name of a file, and of nothing outside its folder.
    static bool CheckFileName(const QORUnicodeString& name);
    /// A name for a document of that type that no open document has.
    static QORUnicodeString GetDefaultDocName(std::string_view type);
    /// The open document of that name; null when there is none.
    static QORDocument_var Locate(const QORUnicodeString& name);

    /// Frees the document, saved or not; refuses a locked one. Links into it open it again when they are next read.
    static void Close(const QORDocument_var& document);
    /// Frees every document, locked or not.
    static void CloseAll();

    static QORList<QORDocument_var> ListDocuments();

    /// The document of that identity: the open one, or else the one in `file`. Null when neither is to be had.
    static QORDocument_var FindOrOpen(const std::string& identity, const std::filesystem::path& file);

private:
    /// Refuses a save of the document into `file` that would not be allowed.
    static void CheckSavable(const QORDocument_var& document, const std::filesystem::path& file);
    /// Reads a file into a document that is not yet part of the session.
    static QORDocument_var Read(const std::filesystem::path& file);
    /// Makes a document part of the session. One that cannot be made so is freed, as a document must be before it goes:
    /// dropped without that, it would take its features apart in no order, links into those gone already among them.
    static QORDocument_var ListAsOpen(const QORDocument_var& document);
};
