#pragma once

#include "WZMUtilities/Export.h"
#include "templates/QORIDocumentTemplate.h"
#include "templates/QORIMetaInputs.h"
#include "templates/QORIUdfFeatureInstance.h"
#include "templates/QORIUdfInstantiate.h"
#include "view/QORINavigateObject.h"

/// Shows the inputs of a wrapped object through its template's meta-inputs: first the meta-inputs, then the inputs
/// that none of them covers. One element picked for a meta-input replaces each of its sub-inputs by its counterpart in
/// that element, found as a publication of a product (method 1), a child of a parameter publisher of the same name
/// (method 2), or an attribute of a knowledge instance (method 3).
///
/// Presented positions count from 1: up to the number of meta-inputs they are meta-inputs, beyond it the remaining
/// inputs, which the wrapped object knows at positions of its own.
class ExportedByWZMUtilities QORMetaInputsHelper : public QORBaseUnknown, public QORIMetaInputsHelper {
public:
    QORBaseUnknown_var GetTrueObject() override { return trueObject_; }
    QORResult SetMetaInputsMode(int mode) override;
    int GetMetaInputsMode() override { return metaMode_; }

    /// Builds the presented list; with `all`, meta-inputs without sub-inputs are presented too.
    void Refresh(bool all);
    /// The meta-input that holds a sub-input, and its presented position. Outside meta mode, none and `Ok`.
    QORResult GetMetaInputContainingSub(int index, const QORBaseUnknown_var& subInput, QORBaseUnknown_var& metaInput,
                                        int& position);

protected:
    QORMetaInputsHelper(const QORLateType& type, QORBaseUnknown_var trueObject);

    // The wrapped object's own inputs, at its own positions.
    virtual QORBaseUnknown_var NormalGetNewInput(int position) = 0;
    virtual void NormalGetOldInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) = 0;
    virtual QORResult NormalFilterInput(int position, const QORPathElement& pick, QORPathElement& filtered) = 0;
    virtual QORResult NormalSetNewInput(int position, const QORPathElement& pick) = 0;

    /// Accepts the element nearest the leaf of the pick that can stand for the meta-input at `position`.
    QORResult FilterMeta(int position, const QORPathElement& pick, QORPathElement& filtered);
    /// Replaces the sub-inputs by the counterparts in the element that `FilterMeta` accepted.
    QORResult SetNewMeta(int position, const QORPathElement& pick);
    /// The wrapped position of a presented remaining input; 0 for a meta-input.
    int NewIndex(int position) const;
    /// Records that `element` stands for a sub-input from now on. An instantiation remembers what it replaced.
    virtual void RecordSubInput(const QORIMetaInput_var& metaInput, int position, const QORBaseUnknown_var& former,
                                const QORBaseUnknown_var& element);
    QORResult UseIdenticalNameMeta(const QORBaseUnknown_var&) { return QORResult::Fail; }
    bool IsMeta(int position) const { return metaMode_ != 0 && position >= 1 && position <= nbMeta_; }

    enum class Method { None = -1, Publications = 1, Children = 2, Attributes = 3 };
    struct SubInputs;
    /// Whether every sub-input has a counterpart in `element`. Checking finds the method; applying uses it.
    bool CheckAllSubsCanBeReplaced(const QORBaseUnknown_var& element, SubInputs& subs, Method& method, bool apply);
    bool Method1(const QORBaseUnknown_var& element, SubInputs& subs, bool apply);
    bool Method2(const QORBaseUnknown_var& element, SubInputs& subs, bool apply);
    bool Method3(const QORBaseUnknown_var& element, SubInputs& subs, bool apply);
    QORResult CheckElementForSubInput(const QORBaseUnknown_var& candidate, SubInputs& subs, int subPosition,
                                      const QORBaseUnknown_var& owner, bool apply);

    QORListValQORBaseUnknown_var presentedInputs_, newMetaValues_, normalInputs_, metaCandidates_;
    QORListValQORUnicodeString metaNames_;
    QORList<Method> metaMethods_;
    int nbMeta_ = 0, nbRemaining_ = 0, metaMode_ = 0;
    QORIMetaInputs_var metaInputs_;
    QORBaseUnknown_var trueObject_, destinationProduct_;
};

/// A placed template's inputs through its meta-inputs, so that one pick replaces several of them.
class ExportedByWZMUtilities QORMetaInputsInstanceHelper final : public QORMetaInputsHelper,
                                                                 public QORIUdfFeatureInstance {
public:
    /// A helper that wraps nothing.
    QORMetaInputsInstanceHelper();
    explicit QORMetaInputsInstanceHelper(const QORIUdfFeatureInstance_var& instance);

    QORResult Init() override;
    QORResult GetInputsNumber(int& count) override;
    QORResult GetInputRole(int position, QORUnicodeString& role) override;
    QORResult GetInput(int position, QORBaseUnknown_var& input) override;
    QORResult GetInput(const QORUnicodeString& role, QORBaseUnknown_var& input) override;
    QORResult GetSourceInput(const QORUnicodeString&, QORBaseUnknown_var&) override { return QORResult::Fail; }
    QORResult FilterInput(int position, const QORPathElement& pick, QORPathElement& filtered) override;
    QORResult FilterInput(const QORUnicodeString&, const QORPathElement&, QORPathElement&) override {
        return QORResult::Fail;
    }
    QORResult SetNewInput(const QORUnicodeString&, const QORPathElement&) override { return QORResult::Ok; }
    QORResult SetNewInput(int position, const QORPathElement& pick) override;
    QORResult GetParameter(const QORUnicodeString& role, QORBaseUnknown_var& parameter) override;
    QORResult GetParameters(QOROptionalObjects& parameters) override;
    QORResult GetParameterRole(const QORBaseUnknown_var& parameter, QORUnicodeString& role) override;
    QORResult GetOutputsNumber(int& count) override;
    QORResult GetOutput(int number, QORBaseUnknown_var& output) override;
    QORResult GetOutput(const QORUnicodeString& role, QORBaseUnknown_var& output) override;
    QORResult GetExternalLinks(QOROptionalObjects& links) override;
    QORResult Reset() override;

protected:
    QORBaseUnknown_var NormalGetNewInput(int position) override;
    void NormalGetOldInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) override;
    QORResult NormalFilterInput(int position, const QORPathElement& pick, QORPathElement& filtered) override;
    QORResult NormalSetNewInput(int position, const QORPathElement& pick) override;
    /// A placed instance has really changed its input: its meta-input keeps the new one.
    void RecordSubInput(const QORIMetaInput_var& metaInput, int position, const QORBaseUnknown_var& former,
                        const QORBaseUnknown_var& element) override;

private:
    QORIUdfFeatureInstance_var instance_;
};

/// An instantiation that presents its template's meta-inputs first. All that does not concern inputs goes to the
/// wrapped instantiation unchanged. Its end gives the new instance the template's meta-inputs; its end or its reset
/// gives the template back its own sub-inputs.
class ExportedByWZMUtilities QORMetaInputsInstantiateHelper final : public QORMetaInputsHelper,
                                                                    public QORIUdfInstantiate,
                                                                    public QORIUdfUIInstantiate,
                                                                    public QORIDocumentTemplate,
                                                                    public QORIIcon {
public:
    explicit QORMetaInputsInstantiateHelper(const QORIUdfInstantiate_var& instantiate);
    ~QORMetaInputsInstantiateHelper() override;

    // Instantiation.
    QORResult SetDestinationPath(const QORPathElement& pick, QORPathElement& destinationPath,
                                 QORBaseUnknown_var& destination) override;
    QORResult SetDestinationPathOfInsertion(const QORPathElement& place, const QORUnicodeString& mode) override;
    QORResult GetDefaultDestinationOfInsertion(const QORPathElement& pick, QORPathElement& place,
                                               QORUnicodeString& mode) override {
        return instantiate_->GetDefaultDestinationOfInsertion(pick, place, mode);
    }
    QORResult GetListAvalaibleFormat(QOROptionalTexts& formats) override {
        return instantiate_->GetListAvalaibleFormat(formats);
    }
    QORResult SetCurrentFormat(const QORUnicodeString& format) override {
        return instantiate_->SetCurrentFormat(format);
    }
    QORResult GetCurrentFormat(QORUnicodeString& format) override { return instantiate_->GetCurrentFormat(format); }
    QORResult GetListInputs(std::optional<QORListValQORISpecObject_var>& inputs, QOROptionalTexts& roles) override;
    QORResult GetOldInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) override;
    QORBaseUnknown_var GetOldInput(int number) override;
    QORBaseUnknown_var GetNewInput(int number) override;
    QORResult GetNewInputPathElement(int number, QORPathElement& path) override {
        return instantiate_->GetNewInputPathElement(metaMode_ != 0 ? NewIndex(number) : number, path);
    }
    QORResult FilterInput(int number, const QORPathElement& pick, QORPathElement& filtered) override;
    QORResult GetFilterInputMessage(QORUnicodeString& message) override {
        return instantiate_->GetFilterInputMessage(message);
    }
    QORResult SetNewInput(int number, const QORPathElement& pick) override;
    QORResult UseIdenticalName(const QORBaseUnknown_var& destination) override;
    QORResult GetParameters(QOROptionalObjects& parameters, QOROptionalTexts& roles) override {
        return instantiate_->GetParameters(parameters, roles);
    }
    QORResult GetExternalLinks(QOROptionalObjects& links) override { return instantiate_->GetExternalLinks(links); }
    QORResult UpdatePreview() override { return instantiate_->UpdatePreview(); }
    QORResult Instantiate(const QORBaseUnknown_var& destination) override {
        return instantiate_->Instantiate(destination);
    }
    QORBaseUnknown_var GetInstantiated(const QORBaseUnknown_var& source) override {
        return instantiate_->GetInstantiated(source);
    }
    QORResult SetDisplayName(const QORUnicodeString& name) override { return instantiate_->SetDisplayName(name); }
    QORResult EndInstantiate() override;
    QORResult Reset() override;
    QORResult GetDisplayName(QORUnicodeString& name) override { return instantiate_->GetDisplayName(name); }

    // Its dialog.
    QORResult GetPreviewInterfaces(QORString& name, QORUdfPreviewMode& mode) override {
        return UI([&](QORIUdfUIInstantiate& ui) { return ui.GetPreviewInterfaces(name, mode); });
    }
    QORResult GetPreviewObject(QORBaseUnknown_var& object) override {
        return UI([&](QORIUdfUIInstantiate& ui) { return ui.GetPreviewObject(object); });
    }
    QORResult GetPreviewText(QORUnicodeString& text) override {
        return UI([&](QORIUdfUIInstantiate& ui) { return ui.GetPreviewText(text); });
    }
    QORResult GetToHLObject(QORBaseUnknown_var& object) override {
        return UI([&](QORIUdfUIInstantiate& ui) { return ui.GetToHLObject(object); });
    }
    QORResult OnBegin() override {
        return UI([](QORIUdfUIInstantiate& ui) { return ui.OnBegin(); });
    }
    QORResult OnOk() override {
        return UI([](QORIUdfUIInstantiate& ui) { return ui.OnOk(); });
    }
    QORResult OnCancel() override;
    QORResult OnPreview() override {
        return UI([](QORIUdfUIInstantiate& ui) { return ui.OnPreview(); });
    }
    QORResult OnEnd() override {
        return UI([](QORIUdfUIInstantiate& ui) { return ui.OnEnd(); });
    }
    QORResult GetInstantiatedElements(QOROptionalObjects& elements) override {
        return UI([&](QORIUdfUIInstantiate& ui) { return ui.GetInstantiatedElements(elements); });
    }
    QORResult SetInstantiateMode(QORUdfInputsBehavior mode) override {
        return UI([&](QORIUdfUIInstantiate& ui) { return ui.SetInstantiateMode(mode); });
    }
    QORResult IsRepeatAllowed() override {
        return UI([](QORIUdfUIInstantiate& ui) { return ui.IsRepeatAllowed(); });
    }
    QORResult IsUseIdenticalNameAllowed() override {
        return UI([](QORIUdfUIInstantiate& ui) { return ui.IsUseIdenticalNameAllowed(); });
    }
    QORResult IsPreviewAllowed() override {
        return UI([](QORIUdfUIInstantiate& ui) { return ui.IsPreviewAllowed(); });
    }
    QORResult IsNameModificationAllowed() override {
        return UI([](QORIUdfUIInstantiate& ui) { return ui.IsNameModificationAllowed(); });
    }
    QORResult GetDefaultName(QORUnicodeString& name) override {
        return UI([&](QORIUdfUIInstantiate& ui) { return ui.GetDefaultName(name); });
    }
    QORResult OnSelectInput(int number, int formerNumber) override;
    QORResult GetPreviewFrame(const QORBaseUnknown_var& dialog, QORBaseUnknown_var& frame) override {
        return UI([&](QORIUdfUIInstantiate& ui) { return ui.GetPreviewFrame(dialog, frame); });
    }
    QORResult SupportsRerouteProcess() override {
        return UI([](QORIUdfUIInstantiate& ui) { return ui.SupportsRerouteProcess(); });
    }
    QORResult GetNlsRole(const QORUnicodeString&, QORUnicodeString&) { return QORResult::Fail; }

    // The wrapped document template, when it is one.
    QORResult GetRootOfTemplate(QORBaseUnknown_var& root) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.GetRootOfTemplate(root); });
    }
    QORResult GetDocuments(QOROptionalDocuments& documents) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.GetDocuments(documents); });
    }
    QORResult GetDocsToNewFrom(QOROptionalDocuments& documents) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.GetDocsToNewFrom(documents); });
    }
    QORResult GetDocIdsToNewFrom(QORList<QORDocId>& ids, bool purge) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.GetDocIdsToNewFrom(ids, purge); });
    }
    QORResult SetDocsToNewFrom(const QOROptionalDocuments& documents) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.SetDocsToNewFrom(documents); });
    }
    QORResult GetExternalDocuments(QORList<QORDocId>& ids) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.GetExternalDocuments(ids); });
    }
    QORResult SetExternalDocuments(const QORList<QORDocId>& ids) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.SetExternalDocuments(ids); });
    }
    QORResult GetPartNumbers(QOROptionalObjects& partNumbers) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.GetPartNumbers(partNumbers); });
    }
    QORResult SetInputs(const QOROptionalObjects& inputs, const QOROptionalTexts& roles) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.SetInputs(inputs, roles); });
    }
    QORResult GetParametersRole(QOROptionalTexts& roles) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.GetParametersRole(roles); });
    }
    QORResult SetAutoRenamePartNumbers(bool rename) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.SetAutoRenamePartNumbers(rename); });
    }
    QORResult GetAutoRenamePartNumbers(bool& rename) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.GetAutoRenamePartNumbers(rename); });
    }
    QORResult SetAutoRenamePartNumbersSuffix(const QORUnicodeString& suffix) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.SetAutoRenamePartNumbersSuffix(suffix); });
    }
    QORResult GetAutoRenamePartNumbersSuffix(QORUnicodeString& suffix) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.GetAutoRenamePartNumbersSuffix(suffix); });
    }
    QORResult SetProductInstance(const QORIProduct_var& instance) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.SetProductInstance(instance); });
    }
    QORResult GetListAutomaticInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.GetListAutomaticInputs(inputs, roles); });
    }
    QORResult SetListAutomaticInputs(const QOROptionalObjects& inputs, const QOROptionalTexts& roles) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.SetListAutomaticInputs(inputs, roles); });
    }
    QORResult FindAutomaticInputs(int& count) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.FindAutomaticInputs(count); });
    }
    QORResult RemoveForbiddenInputs() override {
        return Doc([](QORIDocumentTemplate& t) { return t.RemoveForbiddenInputs(); });
    }
    QORResult SetCatalogDescription(const QORBaseUnknown_var& description) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.SetCatalogDescription(description); });
    }
    QORResult GetPathImportForInput(int number, QORPathElement& path) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.GetPathImportForInput(number, path); });
    }
    QORResult GetAcceptInstantiationWithNotAllInputs(int& accept) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.GetAcceptInstantiationWithNotAllInputs(accept); });
    }
    QORResult SetAcceptInstantiationWithNotAllInputs(int accept) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.SetAcceptInstantiationWithNotAllInputs(accept); });
    }
    QORResult SetDefaultModeInstantiation(bool on) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.SetDefaultModeInstantiation(on); });
    }
    QORResult GetDefaultModeInstantiation(bool& on) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.GetDefaultModeInstantiation(on); });
    }
    QORResult SetBlackBoxModeInstantiation(bool on) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.SetBlackBoxModeInstantiation(on); });
    }
    QORResult GetBlackBoxModeInstantiation(bool& on) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.GetBlackBoxModeInstantiation(on); });
    }
    QORResult SetExternalViewModeInstantiation(bool on) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.SetExternalViewModeInstantiation(on); });
    }
    QORResult GetExternalViewModeInstantiation(bool& on) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.GetExternalViewModeInstantiation(on); });
    }
    QORResult SetUpdateBehavior(bool update) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.SetUpdateBehavior(update); });
    }
    QORResult SetSilentMode(bool silent) override {
        return Doc([&](QORIDocumentTemplate& t) { return t.SetSilentMode(silent); });
    }

    // The wrapped object's icon.
    QORResult GetIconName(QORUnicodeString& name) override {
        const QORIIcon_var icon = trueObject_;
        return icon ? icon->GetIconName(name) : QORResult::Fail;
    }
    QORResult SetIconName(const QORUnicodeString& name) override {
        const QORIIcon_var icon = trueObject_;
        return icon ? icon->SetIconName(name) : QORResult::Fail;
    }

protected:
    QORBaseUnknown_var NormalGetNewInput(int position) override { return instantiate_->GetNewInput(position); }
    void NormalGetOldInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) override {
        instantiate_->GetOldInputs(inputs, roles);
    }
    QORResult NormalFilterInput(int position, const QORPathElement& pick, QORPathElement& filtered) override {
        return instantiate_->FilterInput(position, pick, filtered);
    }
    QORResult NormalSetNewInput(int position, const QORPathElement& pick) override {
        return instantiate_->SetNewInput(position, pick);
    }

private:
    template <class Call>
    QORResult UI(Call call) const {
        return uiInstantiate_ ? call(*uiInstantiate_) : QORResult::Fail;
    }
    template <class Call>
    QORResult Doc(Call call) const {
        const QORIDocumentTemplate_var documentTemplate = trueObject_;
        return documentTemplate ? call(*documentTemplate) : QORResult::Fail;
    }
    /// Gives the template's meta-inputs back their own sub-inputs, once the instantiation is over.
    void RestoreTemplate();

    QORIUdfInstantiate_var instantiate_;
    QORIUdfUIInstantiate_var uiInstantiate_;
    QORListValQORBaseUnknown_var aliasCache_;
};

/// Whether the helper shows a document template, and so answers for it.
ExportedByWZMUtilities bool AdhesionDocTemplate(const QORBaseUnknown_var& helper);
