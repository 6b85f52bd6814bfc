#pragma once

#include "document/QORIExternalLink.h"

using QORListPtrQORDocument = QORList<QORDocument_var>;
using QOROptionalDocuments = std::optional<QORListPtrQORDocument>;

/// Names a document, whether it is open or not.
class QORDocId {
public:
    explicit QORDocId(const QORDocument& document)
        : identity_{document.GetIdentity()}, file_{document.GetStorageName()} {}
    /// The document that a link leads into; absent when it holds nothing.
    static std::optional<QORDocId> OfLink(const QORSpecAttribute& attribute, int position);

    /// Empty for a document that had no file yet.
    const std::filesystem::path& GetFile() const { return file_; }
    QORBytes GetDocumentLinkableName() const { return {identity_.begin(), identity_.end()}; }

    /// A link into the document, as it would be saved, made without opening it: to its first root when it is open,
    /// else to the document alone, which reading the link opens.
    std::shared_ptr<const QORFarLink> LinkInto() const;

    /// Null unless it is open.
    QORDocument_var GetDocumentInSession() const;
    /// Null when it cannot be opened.
    QORDocument_var Open() const;

    friend bool operator==(const QORDocId&, const QORDocId&) = default;

private:
    QORDocId(std::string identity, std::filesystem::path file)
        : identity_{std::move(identity)}, file_{std::move(file)} {}

    std::string identity_;
    std::filesystem::path file_;
};

/// What a single link leads to, as it would be saved; null when it holds nothing.
std::shared_ptr<const QORFarLink> QORFarLinkOf(const QORSpecAttribute& link);

/// The other open documents that link into a document, and that it links into. A link counts once it has been read.
QORListPtrQORDocument QORDocumentsPointingAt(const QORDocument_var& document);
QORListPtrQORDocument QORDocumentsPointedBy(const QORDocument_var& document);

/// A document, or a feature that tells of its links itself.
class QORIExternalLinks : public QORInterface {
public:
    /// Appends objects that answer `QORIExternalLink`.
    virtual QORResult ListExternalLinks(QORListValQORBaseUnknown_var& links) = 0;
};
using QORIExternalLinks_var = QORHandle<QORIExternalLinks>;

enum class QORLinkType { Reference, DesignTable };

class QORIExternalLinkType : public QORInterface {
public:
    virtual QORLinkType GetLinkType() = 0;
};
using QORIExternalLinkType_var = QORHandle<QORIExternalLinkType>;

/// The names of the links through which a document takes geometry or a value from another. A contextual link holds
/// within the assembly in which its part is designed, a reference link anywhere.
namespace QORLinkNames {
inline const QORUnicodeString kReferenceImport = "CCP";
inline const QORUnicodeString kContextualImport = "Import";
inline const QORUnicodeString kReferenceValue = "LQE_REFERENCE";
inline const QORUnicodeString kContextualValue = "LQE_CONTEXTUAL";
/// From a part to that assembly.
inline const QORUnicodeString kContext = "Context";
}  // namespace QORLinkNames

/// The property that marks the holder of a contextual link.
inline const QORUnicodeString kContextualProperty = "Contextual";

/// Where a document stands in a product structure.
class QORIDocHierarchy : public QORInterface {
public:
    /// The documents under it, at any depth.
    virtual QORResult GetChildDocuments(QOROptionalDocuments& documents) = 0;
    /// The documents that it links to, directly or not, and that have it under them.
    virtual QORResult GetPointedFathers(QOROptionalDocuments& documents) = 0;
};
using QORIDocHierarchy_var = QORHandle<QORIDocHierarchy>;
