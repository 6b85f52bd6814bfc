/*
 * Places a template's components at a destination by driving one duplication agent from the choice
 * of the place to the end. Setting the destination makes or resets that agent and gives it the
 * components; the calls on inputs, parameters, links and preview then work through it. Instantiate
 * copies first, then restores activity, values the parameters and revives the copied relations,
 * each step needing the copies of the first. EndInstantiate keeps the result and drops the agent,
 * while Reset empties the agent but leaves it alive, so that a further Instantiate can prepare it
 * again.
 */
#include "instantiation/QOREUdfGenericInstantiate.h"

#include "Messages.h"
#include "definition/InputTables.h"
#include "definition/QOREUdfTemplate.h"
#include "document/QORIExternalLink.h"
#include "feature/QORIAlias.h"
#include "knowledge/QORLqeServices.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORUdfInstantiationError.h"
#include "templates/QORUdfTypes.h"

namespace {

/// For relations that the update of the part does not run.
void RunRelation(const QORICkeRelation_var& relation) {
    const QORISpecObject_var feature = relation;
    // The calls share one QORTry, so a relation whose update throws is not evaluated either.
    QORTry([&] {
        if (QORUdfLevelManager::CLONSET_FORCE_SET_UPTODATE.IsOn()) feature->SetUpToDate(true);
        feature->Update();
        relation->Evaluate();
    });
}

const auto registration = QORRegister<QOREUdfGenericInstantiate>("QOREUdfGenericInstantiate")
                              .On(kUdfGenericTemplate)
                              .As<QORIUdfInstantiate, QORIUdfUIInstantiate>();

}  // namespace

QORResult QOREUdfGenericInstantiate::SetDestinationPath(const QORPathElement& pick, QORPathElement&,
                                                        QORBaseUnknown_var& destination) {
    // The pick may lead to something deeper than a feature; what counts is the feature found on
    // its path, and without one nothing is prepared. The destination is filled in before the agent
    // validates its list, so it can be set even when the result is a failure.
    const auto feature = pick.FindElement<QORISpecObject>();
    if (!feature) return QORResult::Fail;
    destination = feature;
    return InitDuplicateAgent(feature->GetFeatContainer());
}

void QOREUdfGenericInstantiate::PrepareAgent(const QORIContainer_var& container, Agent::Route route) {
    templateLock_.Take(Self());
    if (agent_) {
        agent_->Reset();
    } else {
        agent_ = std::make_unique<Agent>();
        // Handed over only when an agent is made: a behavior set later through SetInstantiateMode
        // reaches the next agent, after KeepPlacement has dropped this one.
        agent_->SetInputsBehavior(instantiateMode_);
    }
    // Parameters are bound to the container they were gathered for. Choosing another container
    // drops them, and GetParameters gathers them anew; preparing the agent again for the same one
    // keeps them.
    if (parameters_ && parameters_->Container() != container) parameters_.reset();
    agent_->SetDestinationContainer(container);
    agent_->SetUseInstantiateForDuplication(route);
    // The format follows the actual type of the container, not the interface it is held by. A null
    // container leaves the format as it is.
    if (const QORBaseUnknown_var object = container)
        agent_->SetCurrentFormat(QORFormat::GetRegisteredFormat(object->GetLateType().GetName()));
}

QORResult QOREUdfGenericInstantiate::InitDuplicateAgent(const QORIContainer_var& container) {
    PrepareAgent(container, Agent::Route::CopyProtocol);
    // The list has to follow PrepareAgent, since resetting a reused agent empties it. Instantiate
    // relies on that, reading a missing list as the sign of a reset.
    agent_->SetListToDuplicate(QORListValQORISpecObject_var{Components()});
    return agent_->ValidateListToDuplicate(Agent::Purpose::Instantiation);
}

QORListValQORBaseUnknown_var QOREUdfGenericInstantiate::Components() const {
    const QORIUdfFeature_var reference = Self();
    // A missing interface and a missing list both come out as an empty list, so callers can loop
    // without a test.
    return QOROrEmpty(reference ? reference->GetReferenceComponents() : std::nullopt);
}

QORResult QOREUdfGenericInstantiate::GetListInputs(std::optional<QORListValQORISpecObject_var>& inputs,
                                                   QOROptionalTexts& roles) {
    if (!agent_) return QORResult::Fail;
    // With no inputs, a list that the caller left absent stays absent, while one that was passed
    // in is replaced by an empty one.
    if (inputs || !agent_->GetListInputs().IsEmpty()) inputs = agent_->GetListInputs();
    // Roles are appended, not replaced. They match the inputs by position only if the caller
    // starts with no roles: three inputs then give three roles, the second being that of input 2.
    for (const auto& input : agent_->GetListInputs())
        QOREnsure(roles).Append(QOREUdfTemplate::RoleOf(Self(), WithoutSlave(input)));
    return QORResult::Ok;
}

QORResult QOREUdfGenericInstantiate::FilterInput(int number, const QORPathElement& pick, QORPathElement& filtered) {
    return agent_ ? agent_->FilterInput(number, pick, filtered) : QORResult::Fail;
}

QORResult QOREUdfGenericInstantiate::SetNewInput(int number, const QORPathElement& pick) {
    return agent_ ? agent_->SetNewInput(number, pick) : QORResult::Fail;
}

QORResult QOREUdfGenericInstantiate::UseIdenticalName(const QORBaseUnknown_var& destination) {
    if (!agent_) return QORResult::Fail;
    QOROptionalObjects inputs;
    QOROptionalTexts roles;
    // The agent is given the template's own inputs and roles to match against the destination.
    // Both stay absent when this object is not a QORIUdfFeature.
    if (const QORIUdfFeature_var reference = Self()) reference->GetListInputs(inputs, roles);
    agent_->UseIdenticalName(destination, inputs, roles);
    return QORResult::Ok;
}

QORResult QOREUdfGenericInstantiate::GetParameters(QOROptionalObjects& parameters, QOROptionalTexts& roles) {
    if (!agent_ || !agent_->GetDestinationContainer()) return QORResult::Fail;
    // Gathered at the first request and then kept, so that repeated calls work on the same set
    // until Reset or another container drops it.
    if (!parameters_) parameters_.emplace(Self(), agent_->GetDestinationContainer());
    parameters_->AppendTo(parameters, roles);
    return QORResult::Ok;
}

QORResult QOREUdfGenericInstantiate::DuplicateParameters() {
    // If GetParameters was never called there are no values to carry over, which counts as
    // success. Otherwise the agent is dereferenced, so callers test it first.
    return parameters_ ? parameters_->DuplicateParameters(Self(), *agent_) : QORResult::Ok;
}

QORResult QOREUdfGenericInstantiate::GetExternalLinks(QOROptionalObjects& links) {
    if (!agent_) return QORResult::Fail;
    // Here the links stay as the caller passed them. A feature whose copies have no links gets an
    // empty list instead.
    if (!Self().Answers<QORIUdfFeature>()) return QORResult::Ok;
    auto copies = QOROrEmpty(agent_->GetListSelectedDuplicated());
    // A copy listed twice would have its links reported twice.
    copies.RemoveDuplicates();
    links.emplace();
    for (const auto& copy : copies) links->AppendAll(QORExternalLinksObject{copy}.GetExternalLinks());
    return QORResult::Ok;
}

QORResult QOREUdfGenericInstantiate::UpdatePreview() {
    // Before the agent has finished an instantiation there is nothing to refresh, and that is no
    // failure.
    if (!agent_ || !agent_->EndInstantiateDone()) return QORResult::Ok;
    agent_->ValidateReplace();
    const QORResult result = DuplicateParameters();
    // The error object may not exist, hence the pointer test. Showing and clearing it does not
    // hide the failure, which is still returned.
    if (QORUdfInstantiationError* error = QORUdfInstantiationError::GetInstance(); error && Failed(result)) {
        error->DisplayError();
        error->Clean();
    }
    return result;
}

QORResult QOREUdfGenericInstantiate::Instantiate(const QORBaseUnknown_var& destination) {
    if (!agent_) return QORResult::Fail;
    // After a Reset the agent has lost its list but can still name its container, and the copies
    // are prepared again from that. The container is put in a handle of its own first, because
    // InitDuplicateAgent resets the agent it is read from.
    const bool wasReset = !agent_->GetListToDuplicate();
    if (wasReset && Failed(InitDuplicateAgent(QORIContainer_var{agent_->GetDestinationContainer()})))
        return QORResult::Fail;

    if (Failed(agent_->Duplicate(QORPathOf(destination)))) return QORResult::Fail;
    RestoreCopiedActivity();
    const QORResult valued = DuplicateParameters();
    // A failed valuation stops here only when an error object exists. Otherwise the relations are
    // still revived and the current feature set, and the failure is returned at the end.
    if (Failed(valued) && QORUdfInstantiationError::GetInstance()) return valued;
    ReviveCopiedKnowledge();
    SetCurrentAfterInstantiation();
    return valued;
}

void QOREUdfGenericInstantiate::ReviveCopiedKnowledge() const {
    // Lives until the method returns, so the relations run at the bottom are evaluated in this
    // phase too.
    const KnowledgePhase phase{KnowledgePhase::Valuating};
    QORList<QORICkeRelation_var> onDemand;
    for (const auto& source : QOROrEmpty(agent_->GetListToDuplicate())) {
        const QORBaseUnknown_var copy = agent_->GetDuplicated(source);
        // A source without a copy falls through both tests. A relation that is inactive in the
        // template is not activated in the copy, but is still restored below.
        if (const QORICkeRelation_var relation = copy; relation && QORICkeRelation_var(source)->IsActive()) {
            // Leaves out the restore as well as the activation.
            if (!ShouldActivate(source, relation)) continue;
            relation->Activate();
            // Collected here and run after the loop, when the other copies have been activated and
            // restored, so that no relation reads a value that is still to be restored.
            if (relation->HasFeaturesInside() && !relation->IsIntegratedToUpdate()) onDemand.Append(relation);
        }
        if (const QORIParmRestore_var restorable = copy) restorable->Restore();
    }

    QORUnicodeString mode;
    if (const QORIUdfInstantiatePrivate_var modes = Self()) modes->GetInstantiationMode(mode);
    // In the part comparison mode the relations are activated all the same, but not run here.
    if (mode != kPartComparisonMode) std::ranges::for_each(onDemand, RunRelation);
}

/// An inactive copy stays so when another relation has taken its output, or the user has valued that output.
bool QOREUdfGenericInstantiate::ShouldActivate(const QORICkeRelation_var& source,
                                               const QORICkeRelation_var& copy) const {
    const QORICkeParm_var output = copy->GetOutput();
    if (!output || copy->IsActive()) return true;
    const bool isTaken = output->Relation() && output->Relation() != copy;
    // The source's output is looked up, not the copy's, because the published parameters are those
    // of the template. For example, an inactive copy whose output no other relation drives is
    // activated if the source's output is unpublished, and left inactive if it is published.
    return !isTaken && !PublishedParametersOf(Self()).Contains(source->GetOutput());
}

QORResult QOREUdfGenericInstantiate::SetDisplayName(const QORUnicodeString& name) {
    const QOROptionalObjects copies = agent_ ? agent_->GetListSelectedDuplicated() : std::nullopt;
    if (!copies) return QORResult::Fail;
    // One name cannot serve several copies, so none of them is renamed.
    if (copies->Size() != 1) {
        QORUdfInstantiationError::Report(msg::kWarningMultiNaming(name), QORUdfSeverity::Warning);
        return QORResult::Fail;
    }
    // Lists count from 1. The alias has to be set before the check, which is given only the
    // feature.
    QORIAlias_var((*copies)[1])->SetAlias(name);
    const QORResult result = QORMmrRenamingServices::CheckAndChangeFeatureName((*copies)[1]);
    if (result == QORResult::False)
        QORUdfInstantiationError::Report(msg::kWarningNamingQX(name), QORUdfSeverity::Warning);
    return result;
}

bool QOREUdfGenericInstantiate::CanEnd() const {
    return agent_ && (agent_->EndInstantiateDone() || !agent_->GetListDuplicated());
}

void QOREUdfGenericInstantiate::TryToUpdate(const QORListValQORISpecObject_var& features) {
    for (const auto& feature : features) QORTry([&] { feature->Update(); });
}

QORListValQORISpecObject_var QOREUdfGenericInstantiate::CopiedComponents() const {
    QORListValQORISpecObject_var copies;
    for (const auto& component : Components()) copies.Append(agent_->GetDuplicated(component));
    return copies;
}

QORResult QOREUdfGenericInstantiate::EndInstantiate() {
    if (!CanEnd()) return QORResult::Fail;
    // Gathered while the agent still maps sources to copies, and updated once EndDuplicate has
    // freed them.
    const auto relations = QORThoseAnswering<QORICkeRelation>(CopiedComponents());
    agent_->EndDuplicate(Agent::Purpose::Instantiation);
    TryToUpdate(relations);
    KeepPlacement();
    return QORResult::Ok;
}

void QOREUdfGenericInstantiate::KeepPlacement() {
    agent_->ValidateDuplicate();
    // The agent goes before the lock, as it finds the copies through the features of the
    // template's document.
    agent_.reset();
    ReleaseTemplate();
}

QORResult QOREUdfGenericInstantiate::Reset() {
    if (agent_) agent_->Reset();
    // The parameters go after the agent has taken the copies back.
    parameters_.reset();
    ReleaseTemplate();
    return QORResult::Ok;
}

QORResult QOREUdfGenericInstantiate::GetPreviewInterfaces(QORString& interfaceName, QORUdfPreviewMode& mode) {
    // The graph mode is tested first and so wins even for a QORSystem document.
    if (QORClonsetGraphMode.IsOn()) {
        interfaceName = "QORINavigateObject";
        mode = QORUdfPreviewMode::Tree;
    } else if (QORDocumentOf(Self()).IsAKindOf("QORSystem")) {
        interfaceName = "QORI2DGeoVisu";
        mode = QORUdfPreviewMode::Geometry2D;
    } else {
        interfaceName = k3DVisu;
        mode = QORUdfPreviewMode::Geometry3D;
    }
    return QORResult::Ok;
}

QORResult QOREUdfGenericInstantiate::GetPreviewObject(QORBaseUnknown_var& object) {
    const QORIDocRoots_var document = QORDocumentOf(Self());
    // The first root of the document is shown, or this object itself when the document has no
    // roots or does not offer them.
    object = document && !document->GetRoots().IsEmpty() ? QORBaseUnknown_var{document->GetRoots()[1]} : Self();
    return QORResult::Ok;
}

QORResult QOREUdfGenericInstantiate::GetInstantiatedElements(QOROptionalObjects& elements) {
    if (!agent_) return QORResult::Fail;
    elements = agent_->GetListSelectedDuplicated();
    return QORResult::Ok;
}

QORResult QOREUdfGenericInstantiate::SetInstantiateMode(QORUdfInputsBehavior mode) {
    instantiateMode_ = mode;
    return QORResult::Ok;
}
