/*
 * Keeps the place of a feature as plain data: its document's identity and file, its container's
 * name and its tag. To takes these from a feature that is loaded, and Resolve goes the other way,
 * through the document services.
 */
#pragma once

#include "document/QORDocumentServices.h"

/// Where a feature of another document is to be found.
struct DocumentLink final : QORFarLink {
    DocumentLink(std::string documentIdentity, std::filesystem::path documentFile, QORUnicodeString containerName,
                 QORTag featureTag)
        : identity{std::move(documentIdentity)},
          file{std::move(documentFile)},
          container{std::move(containerName)},
          tag{featureTag} {}

    static std::shared_ptr<const DocumentLink> To(const QORISpecObject_var& feature) {
        const QORDocument_var document = QORDocumentOf(feature);
        return std::make_shared<DocumentLink>(document->GetIdentity(), document->GetStorageName(),
                                              feature->GetFeatContainer()->GetName(), feature->GetTag());
    }

    QORISpecObject_var Resolve() const override {
        // A document, container or tag that is not found gives null, so callers must expect a link
        // that leads nowhere.
        const QORDocument_var document = QORDocumentServices::FindOrOpen(identity, file);
        const QORIContainer_var features = document ? document->FindContainer(container) : nullptr;
        return features ? features->FindByTag(tag) : nullptr;
    }

    std::string identity;
    std::filesystem::path file;
    QORUnicodeString container;
    QORTag tag;
};
