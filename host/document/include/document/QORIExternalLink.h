#pragma once

#include "document/QORDocument.h"
#include "runtime/QORDictionary.h"

/// Whether reading a link may open the document that it leads into.
enum class QORLinkAccess { Load, LoadedOnly };

/// What an attribute holds at a position; with `LoadedOnly`, null when that would take opening a document.
QORISpecObject_var QORReadLink(const QORSpecAttribute& attribute, QORLinkAccess access, int position = 0);

/// A link that leads, or may lead, into another document.
class QORIExternalLink : public QORInterface {
public:
    /// The object that depends on the linked one. Fails for a link that only records where its holder came from.
    virtual QORResult GetPointingObject(QORBaseUnknown_var& object) = 0;
    virtual QORResult GetLinkName(QORUnicodeString& name) = 0;
    virtual QORResult GetLinkedObject(QORBaseUnknown_var& object, QORLinkAccess access) = 0;
    /// The feature that holds the link.
    virtual QORResult GetHolder(QORBaseUnknown_var& holder) = 0;
    /// What identifies the linked object among all documents. No document is opened for this.
    virtual QORResult GetLinkedIdentifier(QORBytes& identifier) = 0;
    /// Whether the link is listed among those of its document.
    virtual QORResult IsListed(bool& listed) = 0;
    /// These two tell the link that the user begins and ends editing the document's links.
    virtual QORResult BeginEdit() { return QORResult::Ok; }
    virtual QORResult EndEdit() { return QORResult::Ok; }
};
using QORIExternalLink_var = QORHandle<QORIExternalLink>;

/// An external link that is one item of an attribute.
class QORAttributeExternalLink : public QORIExternalLink {
public:
    QORResult GetPointingObject(QORBaseUnknown_var& object) override { return GetHolder(object); }
    QORResult GetLinkName(QORUnicodeString& name) override;
    QORResult GetLinkedObject(QORBaseUnknown_var& object, QORLinkAccess access) override;
    QORResult GetHolder(QORBaseUnknown_var& holder) override;
    QORResult GetLinkedIdentifier(QORBytes& identifier) override;
    QORResult IsListed(bool& listed) override;

protected:
    virtual QORSpecAttribute LinkAttribute() const = 0;
    virtual int LinkPosition() const { return 0; }
};

/// An external link that only brings a value, and that its holder can do without.
class QORIExternalLinkValuate : public QORInterface {};

/// Finds the links that lead from a feature, or from any below it, into other documents.
class QORExternalLinksObject {
public:
    explicit QORExternalLinksObject(QORISpecObject_var feature) : feature_{std::move(feature)} {}

    /// Objects that answer `QORIExternalLink`: a feature that is itself such a link, or else one object for each link.
    /// No document is opened for this.
    QORListValQORBaseUnknown_var GetExternalLinks() const;
    /// Those of the feature alone.
    QORListValQORBaseUnknown_var GetOwnLinks() const;

private:
    QORISpecObject_var feature_;
};

enum class QORSynchronizationStatus { OutOfDate = 0, UpToDate = 1, NoLink = 2 };

/// An object that follows one in another document.
class QORISynchronize : public QORInterface {
public:
    virtual QORResult GetStatus(QORSynchronizationStatus& status) = 0;
    virtual QORResult Synchronize() = 0;
    /// When this object and the one that it follows last changed; see `QORGetTimeStamp`.
    virtual QORResult GetOwnTimeStamp(std::uint64_t& time) = 0;
    virtual QORResult GetLinkedTimeStamp(std::uint64_t& time) = 0;
};
using QORISynchronize_var = QORHandle<QORISynchronize>;

/// Whether an attribute holds, at a position, a feature of another document, loaded or not.
bool QORLeadsOutOfDocument(const QORSpecAttribute& attribute, int position = 0);

/// An object whose link to another can be taken away for good.
class QORIBreak : public QORInterface {
public:
    enum class Status { NeverLinked = 0, Linked = 1, Broken = 2 };
    virtual Status GetBreakStatus() = 0;
    virtual QORResult Break() = 0;
};
using QORIBreak_var = QORHandle<QORIBreak>;
