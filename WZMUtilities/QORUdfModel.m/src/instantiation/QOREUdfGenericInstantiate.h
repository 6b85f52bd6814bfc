#pragma once

#include "WZMUtilities/QORUdfDuplicateAgentFormat.h"
#include "instantiation/DialogParameters.h"
#include "instantiation/TemplateLock.h"
#include "knowledge/QORICkeRelation.h"
#include "templates/QORUdfInstantiateAdapter.h"

/// Places a template by copying its components with a duplication agent. The agent lives from the choice of the
/// destination to the end; without it, every operation that needs it fails.
class QOREUdfGenericInstantiate : public QORUdfInstantiateAdapter {
public:
    /// The copies go before the dialog's parameters, as in `Reset`.
    ~QOREUdfGenericInstantiate() override { agent_.reset(); }

    QORResult SetDestinationPath(const QORPathElement& pick, QORPathElement& destinationPath,
                                 QORBaseUnknown_var& destination) override;
    QORResult SetCurrentFormat(const QORUnicodeString&) override { return QORResult::Fail; }

    QORResult GetListInputs(std::optional<QORListValQORISpecObject_var>& inputs, QOROptionalTexts& roles) override;
    QORBaseUnknown_var GetOldInput(int number) override { return agent_ ? agent_->GetOldInput(number) : nullptr; }
    QORBaseUnknown_var GetNewInput(int number) override { return agent_ ? agent_->GetNewInput(number) : nullptr; }
    QORResult FilterInput(int number, const QORPathElement& pick, QORPathElement& filtered) override;
    QORResult SetNewInput(int number, const QORPathElement& pick) override;
    QORResult UseIdenticalName(const QORBaseUnknown_var& destination) override;

    QORResult GetParameters(QOROptionalObjects& parameters, QOROptionalTexts& roles) override;
    QORResult GetExternalLinks(QOROptionalObjects& links) override;
    QORResult UpdatePreview() override;

    QORResult Instantiate(const QORBaseUnknown_var& destination) override;
    QORBaseUnknown_var GetInstantiated(const QORBaseUnknown_var& source) override {
        return agent_ ? agent_->GetDuplicated(source) : nullptr;
    }
    QORResult SetDisplayName(const QORUnicodeString& name) override;
    QORResult EndInstantiate() override;
    QORResult Reset() override;

    QORResult GetPreviewInterfaces(QORString& interfaceName, QORUdfPreviewMode& mode) override;
    QORResult GetPreviewObject(QORBaseUnknown_var& object) override;
    QORResult GetInstantiatedElements(QOROptionalObjects& elements) override;
    QORResult SetInstantiateMode(QORUdfInputsBehavior mode) override;

protected:
    using Agent = QORUdfDuplicateAgentFormat;

    /// Sets the agent up for a container, undoing what it had prepared, and has it make the copies.
    virtual QORResult InitDuplicateAgent(const QORIContainer_var& container);
    /// Run right after the copy, and at the end of `Instantiate`.
    virtual void RestoreCopiedActivity() {}
    virtual void SetCurrentAfterInstantiation() {}

    /// Makes or resets the agent, and gives it the container, the route and the container's own format. From then
    /// until the end or a reset, the template's document stays open, as the agent finds the copies through the
    /// template's features.
    void PrepareAgent(const QORIContainer_var& container, Agent::Route route);
    /// Lets the template's document be closed again, once nothing is left to undo.
    void ReleaseTemplate() { templateLock_.Release(); }
    /// None for what is placed without being a template.
    QORListValQORBaseUnknown_var Components() const;
    /// Whether there is an agent, and it has no copies that `Instantiate` has yet to place.
    bool CanEnd() const;
    QORListValQORISpecObject_var CopiedComponents() const;
    /// The last step of an end, which cannot fail: keeps the copies and lets the agent and the template go. Until
    /// then, an end that fails part-way leaves the whole placement for `Reset` to take back.
    void KeepPlacement();
    /// Updates each feature. One that fails keeps its error for the user to find, and stops nothing.
    static void TryToUpdate(const QORListValQORISpecObject_var& features);

    std::unique_ptr<Agent> agent_;

private:
    QORResult DuplicateParameters();
    void ReviveCopiedKnowledge() const;
    bool ShouldActivate(const QORICkeRelation_var& source, const QORICkeRelation_var& copy) const;

    std::optional<DialogParameters> parameters_;
    TemplateLock templateLock_;
    QORUdfInputsBehavior instantiateMode_ = QORUdfInputsBehavior::FacesAreInputs;
};
