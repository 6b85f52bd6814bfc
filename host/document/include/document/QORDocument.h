#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "feature/QORIContainer.h"

/// The late type from which all documents inherit, and the kinds of document.
inline constexpr std::string_view kDocument = "QORDocument";
inline constexpr std::string_view kPartDocument = "QORPart";
inline constexpr std::string_view kProductDocument = "QORProduct";
inline constexpr std::string_view kCatalogDocument = "QORCatalog";
/// The late type of the main container of a catalog document, which holds its chapters.
inline constexpr std::string_view kCatalogContainer = "QORCatalogCont";

/// The features from which all else in a document is reached.
class QORIDocRoots : public QORInterface {
public:
    virtual QORListValQORISpecObject_var GetRoots() const = 0;
    virtual void AddRoot(const QORISpecObject_var& root) = 0;
};
using QORIDocRoots_var = QORHandle<QORIDocRoots>;

/// An open document. It stays open until `QORDocumentServices` closes it, and then its handles report null.
class QORDocument final : public QORBaseUnknown, public QORIDocRoots {
public:
    QORDocument(const QORLateType& type, std::string identity);

    const std::string& GetType() const { return GetLateType().GetName(); }
    /// What links know the document by; it stays the same whatever its file is called.
    const std::string& GetIdentity() const { return identity_; }
    /// The absolute path of its file; empty until it has one.
    const std::filesystem::path& GetStorageName() const { return storageName_; }
    /// The name of its file or, until it has one, the name that it has been given for that file.
    QORUnicodeString GetName() const { return storageName_.empty() ? name_ : storageName_.filename().string(); }
    void Rename(QORUnicodeString name) { name_ = std::move(name); }
    /// Whether it has changed since it was opened or saved.
    bool IsDirty() const;
    bool IsLocked() const { return locks_ > 0; }
    /// Why the oldest lock that gave a reason keeps the document open; empty when none did.
    QORUnicodeString GetLockReason() const { return lockReasons_.empty() ? QORUnicodeString{} : lockReasons_.front(); }
    /// Whether a caller made or opened it, as opposed to its being loaded only for a link or an identifier.
    bool IsOpenedByCaller() const { return openedByCaller_; }

    /// The first container is the main one.
    const QORList<QORIContainer_var>& ListContainers() const { return containers_; }
    QORIContainer_var GetMainContainer() const { return containers_.IsEmpty() ? nullptr : containers_[1]; }
    QORIContainer_var FindContainer(const QORUnicodeString& name) const;
    /// Null when the name is taken or the late type is not a container's.
    QORIContainer_var AddContainer(std::string_view lateType, const QORUnicodeString& name);

    QORListValQORISpecObject_var GetRoots() const override { return QORThoseAnswering<QORISpecObject>(roots_); }
    void AddRoot(const QORISpecObject_var& root) override { roots_.Append(root); }

private:
    friend class QORDocumentServices;
    friend class QORDocumentLock;

    void MarkStoredAs(std::filesystem::path file);
    void Free();

    std::string identity_;
    std::filesystem::path storageName_;
    QORUnicodeString name_;
    /// The files of the documents from which it and its fellows were made anew.
    std::vector<std::filesystem::path> originals_;
    QORList<QORIContainer_var> containers_;
    QORListValQORBaseUnknown_var roots_;
    int locks_ = 0;
    std::vector<QORUnicodeString> lockReasons_;
    bool openedByCaller_ = false;
};
using QORDocument_var = QORHandle<QORDocument>;

/// Keeps a document from being closed for as long as it lives. A `reason` is what the user is told when closing is
/// refused: what keeps the document open, and what to do about it.
class [[nodiscard]] QORDocumentLock {
public:
    explicit QORDocumentLock(QORDocument_var document, QORUnicodeString reason = {})
        : document_{std::move(document)}, reason_{std::move(reason)} {
        // The reason first: a lock that cannot be taken whole is not taken.
        if (!reason_.IsEmpty()) document_->lockReasons_.push_back(reason_);
        ++document_->locks_;
    }
    QORDocumentLock(const QORDocumentLock&) = delete;
    QORDocumentLock& operator=(const QORDocumentLock&) = delete;
    ~QORDocumentLock() {
        if (!document_) return;
        --document_->locks_;
        auto& reasons = document_->lockReasons_;
        if (const auto found = std::ranges::find(reasons, reason_); !reason_.IsEmpty() && found != reasons.end())
            reasons.erase(found);
    }

private:
    QORDocument_var document_;
    QORUnicodeString reason_;
};

/// What a kind of document consists of.
class QORInit : public QORInterface {
public:
    /// Fills a new document.
    virtual void Init() = 0;
    /// Whether a document that was read has what `Init` gave it.
    virtual bool IsComplete() = 0;
};
using QORInit_var = QORHandle<QORInit>;

/// An object that lies in a document.
class QORILinkableObject : public QORInterface {
public:
    virtual QORDocument_var GetDocument() const = 0;
};
using QORILinkableObject_var = QORHandle<QORILinkableObject>;

/// The document of any object; null when it lies in none.
QORDocument_var QORDocumentOf(const QORBaseUnknown_var& object);

/// Whether a feature lies in a catalog document.
bool QORSpecIsInCatalog(const QORBaseUnknown_var& feature);
