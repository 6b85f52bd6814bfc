/*
 * Works out which documents of a template must become new ones, loads them and gives them new
 * UUIDs. Load opens the listed and the external documents; CheckRegeneratePossible then widens the
 * set by what points into it, or reports what stands in the way; RegenerateUUIDs records the lists
 * and renews the documents. Until that record exists the lists are computed from stored links at
 * each call, and afterwards they are read from it. Clean drops the record, the locks and the
 * documents found, so that the next Load starts over.
 */
#include "DocumentSet.h"

#include "Messages.h"
#include "WZMUtilities/QORDocTemplateKeys.h"
#include "WZMUtilities/QORDocTemplateServices.h"
#include "document/QORDocumentServices.h"
#include "view/QORFrmEditor.h"

namespace {

using Services = QORDocTemplateServices;
using Documents = DocumentSet::Documents;

bool IsCatalog(const QORDocument_var& document) { return document.IsAKindOf(kCatalogDocument); }

/// The first document that is being edited among `documents` and all that point at them, directly or not.
QORDocument_var CheckNoPointingWithEditor(Documents documents, const Documents& edited) {
    // The list grows while it is walked, so the loop goes by position and reads the size anew each
    // time. The Contains test below keeps documents that point at each other from being added
    // without end.
    for (int position = 1; position <= documents.Size(); ++position) {
        QORDocument_var document = documents[position];
        if (edited.Contains(document) || QORFrmEditor::IsOpen(document)) return document;
        for (const auto& pointing : QORDocumentsPointingAt(document)) {
            if (!IsCatalog(pointing) && !documents.Contains(pointing)) documents.Append(pointing);
        }
    }
    return nullptr;
}

bool HasFile(const QORDocId& id) {
    // With the error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code unreadable;
    return std::filesystem::exists(id.GetFile(), unreadable);
}

}  // namespace

QORUnicodeString DisplayPathsOf(const Documents& documents) {
    QORUnicodeString paths;
    for (const auto& document : documents)
        paths += (paths.IsEmpty() ? "" : ", ") + Services::GetPathToDisplay(document);
    return paths;
}

Documents DocumentSet::OfStructure() const {
    if (renewed_) return renewed_->structure;
    Documents documents{QORDocumentOf(owner_.Feature())};
    QOROptionalDocuments children;
    if (const QORIDocHierarchy_var hierarchy = documents[1]) hierarchy->GetChildDocuments(children);
    documents.AppendAll(QOROrEmpty(std::move(children)));
    return documents;
}

// The template's own document comes first, whether or not it is listed. With `purge`, entries that
// lead to no document are removed from the stored list, so the call changes the template.
QORList<QORDocId> DocumentSet::IdsToNewFrom(bool purge) const {
    QORList<QORDocId> ids{QORDocId{*QORDocumentOf(owner_.Feature())}};
    const QORSpecAttribute stored = owner_.Attribute(dteDocsToNewFrom);
    for (int position = 1; position <= stored.GetListSize(); ++position) {
        if (purge) stored.GetSpecObject(position);
        QORList<QORDocId> found;
        if (const auto id = QORDocId::OfLink(stored, position); id && (id->GetDocumentInSession() || HasFile(*id))) {
            found.Append(*id);
        } else if (id) {
            // The structure may have been relinked to files of the same name elsewhere.
            const auto name = id->GetFile().filename();
            // If a link leads to old/Bolt and that file is gone, a document new/Bolt in the
            // structure is taken instead. An empty name is ruled out, as it would match any
            // document without a file name.
            for (const auto& document : OfStructure()) {
                if (!name.empty() && document->GetStorageName().filename() == name) found.Append(QORDocId{*document});
            }
        }
        for (const QORDocId& id : found) {
            if (!ids.Contains(id)) ids.Append(id);
        }
        // Removal moves the next entry into this place: after removing position 3 the counter is
        // 2, and the loop's increment brings it back to 3.
        if (found.IsEmpty() && purge) stored.RemovePosition(position--);
    }
    return ids;
}

// The first document that cannot be opened makes the whole list absent. What
// CheckRegeneratePossible put in `added_` is part of the answer.
QOROptionalDocuments DocumentSet::ToNewFrom(QORUnicodeString* failedPath) const {
    if (renewed_) return renewed_->toNewFrom;
    Documents documents;
    for (const QORDocId& id : IdsToNewFrom(/*purge=*/true)) {
        // One that a caller opened may be open for another use, and is taken only when it can be made anew; one that
        // was loaded only for its links, by this template or anything else, is the template's to renew.
        const QORDocument_var document = id.Open();
        if (!document) {
            if (failedPath) *failedPath = Services::GetPathToDisplay(id);
            return std::nullopt;
        }
        if (!document->IsOpenedByCaller() || Succeeded(Services::IsAModifyableDocument(document->GetType())))
            documents.Append(document);
    }
    documents.AppendAll(added_);
    documents.RemoveDuplicates();
    return documents;
}

Documents DocumentSet::GetDocumentsToRegenerate() const {
    // A failed load counts as an empty list here, so a caller that must tell the two apart asks
    // ToNewFrom first, as CheckRegeneratePossible does.
    Documents documents = QOROrEmpty(ToNewFrom());
    documents.AppendAll(external_);
    documents.AppendAll(outside_);
    documents.RemoveDuplicates();
    return documents;
}

bool DocumentSet::IsAContextualPart(const QORDocument_var& document, bool& outside, bool& contextIsLoaded) const {
    outside = false;
    contextIsLoaded = false;
    if (!document.IsAKindOf(kPartDocument)) return false;
    QORIPrdContext::Context context;
    // There are three outcomes: failure means that no design context was found, Ok that it is
    // loaded, and any other success that it is not.
    const QORResult found = Services::GetContext(PrdGiveDocRootProduct(document), context, QORLinkAccess::Load);
    if (Failed(found)) return false;
    contextIsLoaded = found == QORResult::Ok;
    outside = !OfStructure().Contains(QORDocumentOf(context.root));
    return true;
}

bool DocumentSet::HasOutsideContext(const QORBaseUnknown_var& part) const {
    bool outside = false;
    bool contextIsLoaded = false;
    return IsAContextualPart(QORDocumentOf(part), outside, contextIsLoaded) && outside;
}

bool DocumentSet::WholeTemplateFileBased() const {
    return std::ranges::all_of(QOROrEmpty(ToNewFrom()), [](const QORIPDMPersistency_var& document) {
        return document->GetPersistency() == QORPersistency::File;
    });
}

bool DocumentSet::Load(QORUnicodeString& failedPath) {
    if (hasLoaded_) return true;
    QORPrdWorkModeServices::SwitchToEditMode(owner_.GetTemplateProduct());
    // `hasLoaded_` stays false on this way out, so a later call tries again.
    if (!ToNewFrom(&failedPath)) return false;

    const QORSpecAttribute stored = owner_.Attribute(dteExternalDocs);
    for (const int position : stored.Positions()) {
        const auto id = QORDocId::OfLink(stored, position);
        const QORDocument_var document = id ? id->Open() : nullptr;
        if (document && !external_.Contains(document)) {
            external_.Append(document);
            locks_.emplace_back(document);
        } else if (id && !document) {
            // An external document that cannot be opened is reported but does not make Load fail.
            Post(QORCkeDelayedMessage::Kind::Warning, msg::kExternalFailed(Services::GetPathToDisplay(*id)));
        }
    }
    return hasLoaded_ = true;
}

DocumentSet::Status DocumentSet::CheckRegeneratePossible(const Documents& destination) {
    // The findings of an earlier check must go first, since ToNewFrom and GetDocumentsToRegenerate
    // would count them in.
    added_.RemoveAll();
    outside_.RemoveAll();
    if (!ToNewFrom()) return Status::Unavailable;
    // A part that is designed in a context outside the template gets a new one, and so cannot stay shared.
    Documents set = GetDocumentsToRegenerate();
    for (const auto& part : QOROrEmpty(Services::GetAllParts(owner_.GetTemplateProduct()))) {
        if (!set.Contains(QORDocumentOf(part)) && HasOutsideContext(part)) added_.Append(QORDocumentOf(part));
    }
    set.AppendAll(added_);

    if (const QORDocument_var edited = CheckNoPointingWithEditor(set, destination)) {
        added_ = {edited};
        return Status::DocumentOpen;
    }
    return AddPointingDocuments(set);
}

DocumentSet::Status DocumentSet::AddPointingDocuments(Documents& set) {
    const Documents inside = OfStructure();
    // The set grows during the walk, so indirect pointing is found too: from {A}, with B pointing
    // at A and C at B, it becomes {A, B, C}.
    for (int position = 1; position <= set.Size(); ++position) {
        for (const auto& pointing : QORDocumentsPointingAt(set[position])) {
            if (IsCatalog(pointing) && QORFrmEditor::IsOpen(pointing)) return Status::TemplateOpen;
            if (IsCatalog(pointing) || set.Contains(pointing)) continue;
            (inside.Contains(pointing) ? added_ : outside_).Append(pointing);
            set.Append(pointing);
        }
    }
    // `added_` may already hold parts with an outside context, so the answer can be Grown although
    // nothing new points into the set.
    return added_.IsEmpty() && outside_.IsEmpty() ? Status::Ready : Status::Grown;
}

void DocumentSet::ForceExternalDocumentLinksResolution() const {
    // A shared document of the template must be renewed too when it turns out to point at one that is.
    Documents documents = OfStructure();
    documents.AppendAll(external_);
    for (const QORIExternalLinks_var document : documents) {
        QORListValQORBaseUnknown_var links;
        document->ListExternalLinks(links);
        for (const QORIExternalLink_var link : links) {
            QORBaseUnknown_var pointed;
            // The object is not used; the call is made so that the link is resolved, with loading
            // where needed.
            link->GetLinkedObject(pointed, QORLinkAccess::Load);
        }
    }
}

void DocumentSet::RegenerateUUIDs() {
    const Documents all = GetDocumentsToRegenerate();
    // The lists must be taken before the UUIDs change, as they are read through the links that the
    // renewal affects.
    renewed_ = Renewed{OfStructure(), QOROrEmpty(ToNewFrom()), all};
    QORDocumentServices::RegenerateUuids(all);
}

Documents DocumentSet::RenewedDocuments() const { return renewed_ ? renewed_->all : Documents{}; }

QORUnicodeString DocumentSet::OpenExternalDocuments() const {
    // The current window is kept and put back, as opening others may change it. Without an editor
    // no window opens, but the names are still answered.
    const QORBaseUnknown_var front = QORFrmLayout::GetCurrentWindow();
    if (QORFrmEditor* editor = QORFrmEditor::GetCurrentEditor()) {
        for (const auto& document : external_) editor->OpenWindow(document);
    }
    QORFrmLayout::SetCurrentWindow(front);
    return DisplayPathsOf(external_);
}

void DocumentSet::Clean() {
    renewed_.reset();
    added_ = outside_ = external_ = {};
    locks_.clear();
    hasLoaded_ = false;
}

void DocumentSet::Post(QORCkeDelayedMessage::Kind kind, const QORUnicodeString& text) const {
    const QORMessage& title = kind == QORCkeDelayedMessage::Kind::Warning ? msg::kDteWarning : msg::kDteInformation;
    QORCkeDelayedMessage{kind, owner_.GetAlias(), title(), text}.Post();
}
