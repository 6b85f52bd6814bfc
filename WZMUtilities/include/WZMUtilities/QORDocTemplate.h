#pragma once

#include <memory>

#include "WZMUtilities/Export.h"
#include "document/QORIPDMPersistency.h"
#include "feature/QORIAlias.h"
#include "knowledge/QORICkeParm.h"
#include "templates/QORIDocumentTemplate.h"
#include "templates/QORITemplateOutputs.h"
#include "templates/QORIUdfFeature.h"
#include "templates/QORUdfInstantiateAdapter.h"
#include "view/QORINavigateObject.h"

class DocumentPlacement;
class DocumentSet;

/// A document template: its definition, and the one instantiation that this object can serve.
///
/// Nothing is copied feature by feature. Setting the destination gives the loaded documents of the template new
/// identities and puts their product into the destination; each new input is then replaced inside them at once.
class ExportedByWZMUtilities QORDocTemplate final : public QORUdfInstantiateAdapter,
                                                    public QORIUdfFeature,
                                                    public QORIDocumentTemplate,
                                                    public QORITemplateOutputs,
                                                    public QORIIcon,
                                                    public QORIAlias,
                                                    public QORIReplace,
                                                    public QORITarnisG7Driver1 {
public:
    QORDocTemplate();
    ~QORDocTemplate() override;

    // It has documents instead of components.
    QORResult AddComponents(const QORPathElement&, QORListValQORBaseUnknown_var&, QORUnicodeString&) override {
        return QORResult::Fail;
    }
    QORResult VerifyComponents(const QOROptionalObjects&, QORUnicodeString&) override { return QORResult::Fail; }
    QORResult SetComponents(const QOROptionalObjects&) override { return QORResult::Fail; }
    QOROptionalObjects GetReferenceComponents() override { return std::nullopt; }
    QORResult GetExternalLinks(QOROptionalObjects&) override { return QORResult::Fail; }

    // Where it stands, and its documents.
    QORResult GetRootOfTemplate(QORBaseUnknown_var& root) override;
    QORIContainer_var GetContainerOfRoot();
    /// The root, or the product of a root that is a part.
    QORIProduct_var GetTemplateProduct();
    QORResult SetProductInstance(const QORIProduct_var& instance) override;
    /// The stored instance, or else the root when that is a product.
    QORIProduct_var GetProductInstance();
    QORResult GetDocuments(QOROptionalDocuments& documents) override;
    QORResult GetDocsToNewFrom(QOROptionalDocuments& documents) override;
    QORResult GetDocIdsToNewFrom(QORList<QORDocId>& ids, bool purge) override;
    QORResult SetDocsToNewFrom(const QOROptionalDocuments& documents) override;
    QORResult GetExternalDocuments(QORList<QORDocId>& ids) override;
    QORResult SetExternalDocuments(const QORList<QORDocId>& ids) override;
    /// Loads all that is to be made anew. When it cannot, `failedPath` names the document.
    bool ForceGlobalLoadForAllDocs(QORUnicodeString& failedPath);

    // Inputs. The definition numbers the declared ones alone; an instantiation has the automatic ones before them.
    QORResult GetListInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) override;
    QORResult GetListInputs(std::optional<QORListValQORISpecObject_var>& inputs, QOROptionalTexts& roles) override;
    QORResult GetInputsNumber(int& count) override;
    QORResult GetInputRole(int number, QORUnicodeString& role) override;
    QORResult SetInputRole(int number, const QORUnicodeString& role) override;
    QORResult GetInput(int number, QORBaseUnknown_var& input) override;
    QORResult SetInputs(const QOROptionalObjects& inputs, const QOROptionalTexts& roles) override;
    QORResult GetListAutomaticInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) override;
    QORResult SetListAutomaticInputs(const QOROptionalObjects& inputs, const QOROptionalTexts& roles) override;
    QORResult FindAutomaticInputs(int& count) override;
    QORResult RemoveForbiddenInputs() override;

    // Parameters, part numbers and outputs.
    QORResult GetInternalParameters(QOROptionalObjects& parameters) override;
    /// Also drops the parameters that are gone, and publishes the suffix when part numbers are renamed.
    QORResult GetParameters(QOROptionalObjects& parameters) override;
    /// The same, followed by the part numbers that are left to the user.
    QORResult GetParameters(QOROptionalObjects& parameters, QOROptionalTexts& roles) override;
    QORResult AddParameter(const QORBaseUnknown_var& parameter) override;
    QORResult RemoveParameter(const QORBaseUnknown_var& parameter) override;
    QORResult GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) override;
    QORResult SetParameterRole(const QORBaseUnknown_var& parameter, const QORUnicodeString& role) override;
    QORResult GetParametersRole(QOROptionalTexts& roles) override;
    QORResult GetPartNumbers(QOROptionalObjects& partNumbers) override;
    QORResult SetAutoRenamePartNumbers(bool rename) override;
    QORResult GetAutoRenamePartNumbers(bool& rename) override;
    QORResult SetAutoRenamePartNumbersSuffix(const QORUnicodeString& suffix) override;
    QORResult GetAutoRenamePartNumbersSuffix(QORUnicodeString& suffix) override;
    QORICkeParm_var GetSuffixParm();
    QORResult GetListOutputs(QOROptionalObjects& outputs, QOROptionalTexts& names) override;

    // Switches and looks.
    QORResult GetAcceptInstantiationWithNotAllInputs(int& accept) override;
    QORResult SetAcceptInstantiationWithNotAllInputs(int accept) override;
    QORResult SetDefaultModeInstantiation(bool on) override;
    QORResult GetDefaultModeInstantiation(bool& on) override;
    QORResult SetBlackBoxModeInstantiation(bool on) override;
    QORResult GetBlackBoxModeInstantiation(bool& on) override;
    QORResult SetExternalViewModeInstantiation(bool on) override;
    QORResult GetExternalViewModeInstantiation(bool& on) override;
    QORResult SetPreview(const std::optional<QORPixelImage>& image) override;
    QORResult GetPreview(std::optional<QORPixelImage>& image) override;
    QORResult GetIconName(QORUnicodeString& name) override;
    QORResult SetIconName(const QORUnicodeString& name) override;
    void SetAlias(const QORUnicodeString& alias) override { Feature()->SetName(alias); }
    QORUnicodeString GetAlias() override { return Feature()->GetName(); }

    /// Any element may take the place of an input, since its lists keep naming the old ones.
    QORResult IsElementValidForReplace(const QORUnicodeString&, const QORBaseUnknown_var&, QORUnicodeString& message,
                                       bool& valid, const QORBaseUnknown_var&) override {
        message = {};
        valid = true;
        return QORResult::Ok;
    }
    /// How `VerifyReplace` goes about it.
    enum class Replacement {
        /// Asks only whether `replacing` may take the place; nothing changes.
        CheckOnly,
        /// Puts the leaf of the picked path in its place, the way round that its orientation says.
        ByPath,
        /// Puts `replacing` in its place, turned round when `reversed` and it has an orientation.
        ByElement,
    };
    /// The replacement of `replaced`, which stands for input `number` in the new documents, as the filter and the
    /// setter of new inputs make it; a replacement changes the new documents but not what the instantiation records
    /// of the input. Answers what takes the place, and `path` from the destination's root to it; null, with the reason
    /// in `message`, when it is refused, when nothing is to be replaced, and outside an instantiation.
    QORBaseUnknown_var VerifyReplace(int number, const QORPathElement& pick, const QORBaseUnknown_var& replaced,
                                     const QORBaseUnknown_var& replacing, Replacement how, QORPathElement& path,
                                     QORUnicodeString& message, bool reversed = false);
    /// Whether the document, or the document of the object, is a part that is designed in an assembly: `outside` tells
    /// whether that assembly is none of the template's documents (as one that is not loaded), `contextIsLoaded`
    /// whether it is loaded.
    bool IsAContextualPart(const QORBaseUnknown_var& documentOrObject, bool& outside, bool& contextIsLoaded);
    /// Whether any of `inputs` lies in the document of `part`. Those are handed out in `partInputs` and counted, and
    /// those of them whose link is of the reference kind counted apart. False when the part or an input is missing.
    bool PartContainsInput(const QORBaseUnknown_var& part, const QORListValQORBaseUnknown_var& inputs,
                           int& referenceCount, int& inputCount, QORListValQORBaseUnknown_var& partInputs);
    /// Breaks the links of the objects (mode 1, any value but 0), or every external link of their documents (mode 0).
    void Isolate(const QORListValQORBaseUnknown_var& objects, int mode);
    /// Its lists keep naming the old inputs, whatever replaces those.
    QORResult Replace(const QORUnicodeString&, const QORISpecObject_var&, const QORISpecObject_var&) override {
        return QORResult::Ok;
    }

    // For a product data manager.
    QORResult ListPrerequisites(QORListValQORBaseUnknown_var& objects) override;
    bool Dirty() override { return true; }
    void SaveSucceeded() override;
    bool CanBeImported() override { return false; }

    // The instantiation.
    QORResult SetCatalogDescription(const QORBaseUnknown_var& description) override;
    QORResult SetUpdateBehavior(bool update) override;
    QORResult SetSilentMode(bool silent) override;
    /// Once it has succeeded, a further call can only confirm the same destination.
    QORResult SetDestinationPath(const QORPathElement& pick, QORPathElement& destinationPath,
                                 QORBaseUnknown_var& destination) override;
    QORResult GetListAvalaibleFormat(QOROptionalTexts& formats) override;
    QORResult SetCurrentFormat(const QORUnicodeString& format) override;
    QORResult GetCurrentFormat(QORUnicodeString& format) override;
    QORBaseUnknown_var GetOldInput(int number) override;
    QORBaseUnknown_var GetNewInput(int number) override;
    QORResult GetNewInputPathElement(int number, QORPathElement& path) override;
    QORResult GetPathImportForInput(int number, QORPathElement& path) override;
    QORResult FilterInput(int number, const QORPathElement& pick, QORPathElement& filtered) override;
    QORResult SetNewInput(int number, const QORPathElement& pick) override;
    QORResult UseIdenticalName(const QORBaseUnknown_var& destination) override;
    QORResult UpdatePreview() override { return QORResult::Ok; }
    QORResult Instantiate(const QORBaseUnknown_var&) override;
    QORBaseUnknown_var GetInstantiated(const QORBaseUnknown_var&) override;
    QORResult SetDisplayName(const QORUnicodeString& name) override;
    /// Answers `False` when the destination could not be updated.
    QORResult EndInstantiate() override;
    /// After the end, it takes the template itself out of the new documents.
    QORResult Reset() override;

    QORResult GetPreviewInterfaces(QORString& interfaceName, QORUdfPreviewMode& mode) override;
    QORResult GetPreviewObject(QORBaseUnknown_var& object) override { return GetRootOfTemplate(object); }
    QORResult GetToHLObject(QORBaseUnknown_var&) override { return QORResult::Fail; }
    QORResult OnBegin() override { return QORResult::Fail; }
    QORResult OnOk() override { return QORResult::Fail; }
    QORResult OnCancel() override { return QORResult::Fail; }
    QORResult OnPreview() override;
    QORResult OnEnd() override { return QORResult::Fail; }
    QORResult GetInstantiatedElements(QOROptionalObjects& elements) override;
    QORResult IsRepeatAllowed() override;
    QORResult IsNameModificationAllowed() override { return QORResult::Fail; }
    QORResult GetDefaultName(QORUnicodeString& name) override;

private:
    friend class DocumentPlacement;
    friend class DocumentSet;

    QORISpecObject_var Feature() const { return Self(); }
    QORSpecAttribute Attribute(const QORUnicodeString& name) const { return {Self(), name}; }
    QORISpecObject_var Root() const;
    QORListValQORBaseUnknown_var PublishedParameters();

    std::unique_ptr<DocumentSet> documents_;
    std::unique_ptr<DocumentPlacement> placement_;
    /// The links to the outside that the last search found to be of no use as inputs.
    QORListValQORBaseUnknown_var unusedLinks_;
    QORUnicodeString format_;
};
