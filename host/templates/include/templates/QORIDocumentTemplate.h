#pragma once

#include "document/QORDocument.h"

/// A template that stands for whole documents.
class QORIDocumentTemplate : public QORInterface {
public:
    /// Its own document, then those that this one links to.
    virtual QORResult GetDocuments(std::optional<QORList<QORDocument_var>>& documents) = 0;
    /// The documents of which each instantiation makes new ones.
    virtual QORResult SetDocsToNewFrom(const std::optional<QORList<QORDocument_var>>& documents) = 0;
    virtual QORResult SetAutoRenamePartNumbers(bool rename) = 0;
};
using QORIDocumentTemplate_var = QORHandle<QORIDocumentTemplate>;

/// A chosen face that a document shows to the outside.
class QORIDocExternalView : public QORInterface {
public:
    virtual QORResult GetParameters(QOROptionalObjects& parameters) = 0;
};
using QORIDocExternalView_var = QORHandle<QORIDocExternalView>;
