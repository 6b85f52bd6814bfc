#pragma once

#include <list>

#include "WZMUtilities/QORDocTemplate.h"
#include "knowledge/QORCkeDelayedMessage.h"
#include "knowledge/QORIParmPublisher.h"

/// The documents of a template, and what makes them new ones.
class DocumentSet {
public:
    using Documents = QORListPtrQORDocument;

    /// What stands in the way of the renewal.
    enum class Status {
        Ready = 0,
        /// Further documents must be renewed with the listed ones.
        Grown = 1,
        /// A catalog that points into the set is open in an editor.
        TemplateOpen = 2,
        /// `Added` holds a document that is being edited, and is in the set or points at it.
        DocumentOpen = 3,
        Unavailable = 4,
    };

    explicit DocumentSet(QORDocTemplate& owner) : owner_{owner} {}

    /// The template's own document, then those under it.
    Documents OfStructure() const;
    QORList<QORDocId> IdsToNewFrom(bool purge) const;
    /// Loads them. Absent when one cannot be loaded, which `failedPath` then names.
    QOROptionalDocuments ToNewFrom(QORUnicodeString* failedPath = nullptr) const;
    /// Those, the external documents, and all others that point at any of them.
    Documents GetDocumentsToRegenerate() const;
    const Documents& Added() const { return added_; }
    const Documents& External() const { return external_; }
    /// Whether the document is a part that is designed in an assembly. `outside` tells whether that assembly is none of
    /// the template's documents (one that is not loaded is none of them), `contextIsLoaded` whether it is loaded.
    bool IsAContextualPart(const QORDocument_var& document, bool& outside, bool& contextIsLoaded) const;
    /// Whether the part has a design context that is none of the template's documents.
    bool HasOutsideContext(const QORBaseUnknown_var& part) const;
    bool WholeTemplateFileBased() const;

    /// Loads the documents to create new from, and the external ones, which then stay open until `Clean`.
    bool Load(QORUnicodeString& failedPath);
    /// The destination is being edited too, whether or not it has an editor.
    Status CheckRegeneratePossible(const Documents& destination);
    /// Reads every link of the documents, so that those among them follow the renewal.
    void ForceExternalDocumentLinksResolution() const;
    void RegenerateUUIDs();
    /// The documents that `Regenerate` made new ones, until `Clean`.
    Documents RenewedDocuments() const;
    /// Opens a window on each external document, and answers their names.
    QORUnicodeString OpenExternalDocuments() const;
    void Clean();

    /// Tells the user, once the command is over.
    void Post(QORCkeDelayedMessage::Kind kind, const QORUnicodeString& text) const;

private:
    /// The documents as they were when they were renewed; from then on, the template's own links tell nothing.
    struct Renewed {
        Documents structure, toNewFrom, all;
    };

    Status AddPointingDocuments(Documents& set);

    QORDocTemplate& owner_;
    std::optional<Renewed> renewed_;
    /// Documents of the template that are not listed, and documents outside it, that must be renewed too.
    Documents added_, outside_;
    Documents external_;
    std::list<QORDocumentLock> locks_;
    bool hasLoaded_ = false;
};

/// The paths of documents for the user, with commas between them.
QORUnicodeString DisplayPathsOf(const QORListPtrQORDocument& documents);
