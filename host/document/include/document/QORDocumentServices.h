#pragma once

#include "document/QORDocument.h"

/// The documents of the session. Each operation that fails throws a framework error that says why.
class QORDocumentServices {
public:
    static QORDocument_var New(std::string_view type);
    /// Answers the open document when the file is open already. A refused file leaves nothing loaded.
    static QORDocument_var Open(const std::filesystem::path& file);

    /// The file is replaced as a whole or not at all.
    static void Save(const QORDocument_var& document);
    static void SaveAs(const QORDocument_var& document, const std::filesystem::path& file);

    /// Frees the document, saved or not; refuses a locked one. Links into it open it again when they are next read.
    static void Close(const QORDocument_var& document);
    /// Frees every document, locked or not.
    static void CloseAll();

    static QORList<QORDocument_var> ListDocuments();

    /// The document of that identity: the open one, or else the one in `file`. Null when neither is to be had.
    static QORDocument_var FindOrOpen(const std::string& identity, const std::filesystem::path& file);

private:
    /// Reads a file into a document that is not yet part of the session.
    static QORDocument_var Read(const std::filesystem::path& file);
};
