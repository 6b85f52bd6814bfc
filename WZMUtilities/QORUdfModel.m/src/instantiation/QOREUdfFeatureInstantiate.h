#pragma once

#include "instantiation/DestinationPart.h"
#include "instantiation/TemplateLock.h"
#include "mechanical/QORMmiDestination.h"
#include "mechanical/QORUpdateUI.h"
#include "templates/QORUdfInstantiateAdapter.h"

/// Places a user feature. The reference itself is copied, as one feature, as soon as there is a destination; the
/// inputs are replaced on that instance, and `Instantiate` gives it its place.
class QOREUdfFeatureInstantiate : public QORUdfInstantiateAdapter {
public:
    ~QOREUdfFeatureInstantiate() override { QOREUdfFeatureInstantiate::Reset(); }

    QORResult SetDestinationPath(const QORPathElement& pick, QORPathElement& destinationPath,
                                 QORBaseUnknown_var& destination) override;
    QORResult SetDestinationPathOfInsertion(const QORPathElement& path, const QORUnicodeString& mode) override;
    QORResult GetDefaultDestinationOfInsertion(const QORPathElement& pick, QORPathElement& path,
                                               QORUnicodeString& mode) override;
    QORResult SetCurrentFormat(const QORUnicodeString&) override { return QORResult::Ok; }

    QORResult GetListInputs(std::optional<QORListValQORISpecObject_var>& inputs, QOROptionalTexts& roles) override;
    QORBaseUnknown_var GetOldInput(int number) override;
    QORBaseUnknown_var GetNewInput(int number) override;
    QORResult FilterInput(int number, const QORPathElement& pick, QORPathElement& filtered) override;
    QORResult SetNewInput(int number, const QORPathElement& pick) override;
    QORResult UseIdenticalName(const QORBaseUnknown_var& destination) override;
    int GetInputNumber(const QORUnicodeString& role) override;
    QORUnicodeString GetNlsRole(const QORUnicodeString& role) override;

    /// Gives the instance's own parameters.
    QORResult GetParameters(QOROptionalObjects& parameters, QOROptionalTexts& roles) override;
    QORResult GetExternalLinks(QOROptionalObjects& links) override;
    QORResult UpdatePreview() override { return QORResult::Ok; }

    QORResult Instantiate(const QORBaseUnknown_var& destination) override;
    QORBaseUnknown_var GetInstantiated(const QORBaseUnknown_var& source) override {
        return source == Self() ? instance_ : nullptr;
    }
    QORResult SetDisplayName(const QORUnicodeString& name) override;
    QORResult EndInstantiate() override;
    QORResult Reset() override;

    QORResult GetPreviewInterfaces(QORString& interfaceName, QORUdfPreviewMode& mode) override;
    QORResult GetPreviewObject(QORBaseUnknown_var& object) override;
    QORResult GetToHLObject(QORBaseUnknown_var& object) override;
    QORResult OnOk() override { return UpdateAndReport(QORUpdateUI::Report::Final); }
    QORResult OnPreview() override { return UpdateAndReport(QORUpdateUI::Report::Preview); }
    QORResult GetInstantiatedElements(QOROptionalObjects& elements) override;
    QORResult SupportsRerouteProcess() override;

protected:
    QORISpecObject_var Reference() const { return Self(); }

    /// Whether what is placed may go to `place`; reports why not.
    virtual bool AcceptsPlace(const QORMmiDestination& place);
    /// Removes the earlier instance, and a part that was made for it unless that is still the destination.
    void MoveTo(const DestinationPart& destination);
    virtual void RemoveInstance();
    virtual QORResult CopyReference();
    /// Whether the instance that was made for the destination serves as it is for a place in `part`: it is the
    /// part's, and nothing has been changed in it or in the reference since it was made.
    bool KeepsInstanceFor(const QORIPrtPart_var& part) const;
    /// The latest change to the instance and to the reference.
    std::uint64_t LatestChangeOfInstance() const;
    /// Reports a refusal to copy the reference into the destination's document.
    bool CheckDocumentRights() const;
    /// Reports an output whose internal feature was deleted from the template: it cannot be placed until it is
    /// edited.
    bool HasAllItsOutputs() const;
    QORISpecObject_var MakeInstance(const QORIContainer_var& container) const;
    /// Gives the geometry that is copied with `placed` names that are free in the destination part.
    void NameComponentsInDestination(const QORISpecObject_var& placed) const;
    /// Gives `placed` the name, unless a feature of the document in the editor bears it already.
    QORResult GiveName(const QORISpecObject_var& placed, const QORUnicodeString& name) const;

    void RememberInsertionPoint();
    void RestoreInsertionPoint() const;
    void Insert() const;

    void DropDefinitionOnlyAttributes() const;
    void LinkToReference() const;
    /// Makes the instance's meta-inputs group the instance's own inputs, as the reference's group the reference's.
    void StandMetaInputsOnInstance() const;
    void CutLinksInto(const QORDocument_var& document) const;
    void ForgetInstance();
    QORResult UpdateAndReport(QORUpdateUI::Report mode) const;

    DestinationPart destination_;
    QORISpecObject_var instance_;
    /// The numbers of the inputs that the caller has set.
    QORRawCollint setInputs_;
    /// The place that the caller has chosen; without a target when the current feature decides.
    QORMmiDestination place_;
    /// What followed the point of insertion when it was chosen. The user may add features there while picking inputs.
    QORISpecObject_var successor_;
    QORISpecObject_var currentForReset_;
    /// From the choice of a destination to the end or reset.
    TemplateLock templateLock_;
    /// The last change in the instance and the reference when `CopyReference` had made the instance; none while
    /// there is no such instance.
    std::optional<std::uint64_t> instanceMadeAt_;
};
