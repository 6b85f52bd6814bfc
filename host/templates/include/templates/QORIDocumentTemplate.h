#pragma once

#include "document/QORDocumentLinks.h"
#include "mechanical/QORIPrtPart.h"
#include "product/QORIProduct.h"
#include "templates/QORIDocExternalView.h"
#include "view/QORPathElement.h"

/// A template that stands for whole documents. Placing it turns the loaded documents themselves into new ones, so its
/// file is opened afresh for each placement.
class QORIDocumentTemplate : public QORInterface {
public:
    /// The part or the product that holds the template.
    virtual QORResult GetRootOfTemplate(QORBaseUnknown_var& root) = 0;
    /// Its own document, then those under that one in the product structure.
    virtual QORResult GetDocuments(QOROptionalDocuments& documents) = 0;
    /// The documents of which each instantiation makes new ones; the others are shared. Its own always comes first.
    virtual QORResult GetDocsToNewFrom(QOROptionalDocuments& documents) = 0;
    /// `ids` must be empty. With `purge`, the template forgets the documents that are gone.
    virtual QORResult GetDocIdsToNewFrom(QORList<QORDocId>& ids, bool purge) = 0;
    virtual QORResult SetDocsToNewFrom(const QOROptionalDocuments& documents) = 0;
    /// The documents outside the product structure that are made anew as well, such as drawings.
    virtual QORResult GetExternalDocuments(QORList<QORDocId>& ids) = 0;
    virtual QORResult SetExternalDocuments(const QORList<QORDocId>& ids) = 0;
    /// The parameters that hold the part numbers of the documents that are made anew.
    virtual QORResult GetPartNumbers(QOROptionalObjects& partNumbers) = 0;

    /// Declares the inputs, each with its role.
    virtual QORResult SetInputs(const QOROptionalObjects& inputs, const QOROptionalTexts& roles) = 0;
    /// As they are stored: empty for a parameter that goes by its own name.
    virtual QORResult GetParametersRole(QOROptionalTexts& roles) = 0;

    /// Whether every part number gets the suffix, or only one that the destination has already.
    virtual QORResult SetAutoRenamePartNumbers(bool rename) = 0;
    virtual QORResult GetAutoRenamePartNumbers(bool& rename) = 0;
    virtual QORResult SetAutoRenamePartNumbersSuffix(const QORUnicodeString& suffix) = 0;
    virtual QORResult GetAutoRenamePartNumbersSuffix(QORUnicodeString& suffix) = 0;
    /// A reference is not stored.
    virtual QORResult SetProductInstance(const QORIProduct_var& instance) = 0;

    /// The automatic inputs are what the documents take from outside the template.
    virtual QORResult GetListAutomaticInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) = 0;
    virtual QORResult SetListAutomaticInputs(const QOROptionalObjects& inputs, const QOROptionalTexts& roles) = 0;
    virtual QORResult FindAutomaticInputs(int& count) = 0;
    /// Drops the inputs that lie in documents which are not made anew.
    virtual QORResult RemoveForbiddenInputs() = 0;

    /// The entry of a catalog from which the template is being placed; it must not follow the new documents.
    virtual QORResult SetCatalogDescription(const QORBaseUnknown_var& description) = 0;
    /// The path of what stands for a new input in the new documents.
    virtual QORResult GetPathImportForInput(int number, QORPathElement& path) = 0;

    /// Not 0 when an input may be left as it is, cut from its source.
    virtual QORResult GetAcceptInstantiationWithNotAllInputs(int& accept) = 0;
    virtual QORResult SetAcceptInstantiationWithNotAllInputs(int accept) = 0;

    /// These three modes are only kept for the callers.
    virtual QORResult SetDefaultModeInstantiation(bool on) = 0;
    virtual QORResult GetDefaultModeInstantiation(bool& on) = 0;
    virtual QORResult SetBlackBoxModeInstantiation(bool on) = 0;
    virtual QORResult GetBlackBoxModeInstantiation(bool& on) = 0;
    virtual QORResult SetExternalViewModeInstantiation(bool on) = 0;
    virtual QORResult GetExternalViewModeInstantiation(bool& on) = 0;

    /// Whether the instantiation updates its destination, as it does at first, and whether it keeps quiet.
    virtual QORResult SetUpdateBehavior(bool update) = 0;
    virtual QORResult SetSilentMode(bool silent) = 0;
};
using QORIDocumentTemplate_var = QORHandle<QORIDocumentTemplate>;

/// The attribute through which the entry of a catalog links to what it describes.
inline const QORUnicodeString strExternalObject = "ExternalObject";

/// What a product data manager adds to a document template.
class QORIDtePDMIntegration : public QORInterface {
public:
    /// Called when documents that are no plain files have got their new identities.
    virtual QORResult OnDocumentsRenewed() = 0;
};
using QORIDtePDMIntegration_var = QORHandle<QORIDtePDMIntegration>;

/// Paths through a product structure, as the session answers them. Each operation is that of the same name in the
/// template library's `QORDocTemplateServices`.
class QORIPathElementServices : public QORInterface {
public:
    using Object = const QORBaseUnknown_var&;

    virtual bool FindProductListToPart(Object start, QORListValQORBaseUnknown_var& chain, Object part,
                                       Object context) = 0;
    virtual bool FindProductListToProduct(Object start, QORListValQORBaseUnknown_var& chain, Object target) = 0;
    virtual QORPathElement BuildPathFromProductToPart(Object start, Object part, bool withPart, Object context) = 0;
    virtual QORPathElement BuildPathFromProductToProduct(Object start, Object target) = 0;
    virtual QORPathElement BuildPathFromProductToObjectInPart(Object start, Object object, Object context) = 0;
};
using QORIPathElementServices_var = QORHandle<QORIPathElementServices>;
