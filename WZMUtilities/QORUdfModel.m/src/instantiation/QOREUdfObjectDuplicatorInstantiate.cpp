/*
 * Instantiates a duplication request in the way of a copy template, with the request as the store
 * for inputs and roles. It prepares the agent by another route than the base class, completes the
 * list with what external views need, and offers no parameters. The base class still does the
 * copying, the insertion and the end.
 */
#include "instantiation/QOREUdfTemplateInstantiate.h"
#include "templates/QORMmrDuplicateObject.h"
#include "templates/QORUdfServicesReplace.h"

namespace {

/// Duplicates a selection onto new inputs.
class QOREUdfObjectDuplicatorInstantiate final : public QOREUdfTemplateInstantiate {
public:
    QORResult GetDisplayName(QORUnicodeString& name) override {
        name = QORAliasOf(Self());
        if (name.IsEmpty()) name = "Duplicate Selection";
        return QORResult::Ok;
    }

    QORResult GetListInputs(std::optional<QORListValQORISpecObject_var>& inputs, QOROptionalTexts& roles) override {
        if (!agent_) return QORResult::Fail;
        const auto request = Request();
        // The stored roles are reused while the inputs still match, so names given by the user
        // survive repeated calls. Otherwise both lists are taken from the agent together.
        if (!request->GetListInputsRole() || !HasInputsOfAgent()) {
            std::optional<QORListValQORISpecObject_var> found;
            QOROptionalTexts names;
            QOREUdfTemplateInstantiate::GetListInputs(found, names);
            request->SetListInputs(found);
            request->SetListInputsRole(names);
        }
        inputs = request->GetListInputs();
        roles = request->GetListInputsRole();
        return QORResult::Ok;
    }

    // As the base method is not called, no parameters are gathered, and DuplicateParameters has
    // nothing to do.
    QORResult GetParameters(QOROptionalObjects&, QOROptionalTexts&) override { return QORResult::Ok; }

    QORResult GetPreviewObject(QORBaseUnknown_var& object) override {
        const auto features = Components();
        // The part of the first component stands for the whole selection; an empty one has no
        // preview.
        object = features.IsEmpty() ? nullptr : QORPartOf(features[1]);
        return QORResult::Ok;
    }

    QORResult UseIdenticalName(const QORBaseUnknown_var& destination) override {
        if (!agent_) return QORResult::Fail;
        agent_->UseIdenticalName(destination, Request()->GetListInputs(), Request()->GetListInputsRole());
        return QORResult::Ok;
    }

private:
    QORMmrDuplicateObject_var Request() const { return Self(); }

    PlaceRules GetPlaceRules() const override { return PlaceRules::Duplication; }

    /// Inputs are set by their numbers, so a stored list serves only while it is the agent's, in the agent's order.
    bool HasInputsOfAgent() const {
        // Length and order both count: A, B against B, A is a mismatch, since input 1 would then
        // name another feature.
        return std::ranges::equal(QOROrEmpty(Request()->GetListInputs()), agent_->GetListInputs(),
                                  QORUdfServicesReplace::AreIdenticalFeature);
    }

    // Copies made for one place do not serve for another, so they are made again.
    bool KeepsCopiesFor(const QORIContainer_var&) const override { return false; }

    QORResult InitDuplicateAgent(const QORIContainer_var& container) override {
        // The copies are made for a place. Until one is chosen, that is the current feature.
        if (const QORIPrtContCCPManagement_var paste = container; paste && !paste->GetPasteDestination().target)
            paste->SetPasteDestination(QORMmiDestination::At(QORPartOf(container)->GetCurrentFeature()));
        PrepareAgent(container, Agent::Route::ConsecutiveContents);
        QORListValQORISpecObject_var features = Components();
        // Compared below to see whether the views added anything. With two features given and one
        // added, 3 > 2 and the longer list is stored, so that later calls to Components, as in
        // CopiedComponents, cover the added feature too.
        const int given = features.Size();
        for (const auto& view : QORThoseAnswering<QORIUdfExternalView>(features)) view->AddNecessaryFeatures(features);
        if (features.Size() > given) Request()->SetListToDuplicate(features);
        agent_->SetListToDuplicate(features);
        return agent_->ValidateListToDuplicate(Agent::Purpose::Instantiation);
    }
};

const auto registration = QORRegister<QOREUdfObjectDuplicatorInstantiate>("QOREUdfObjectDuplicatorInstantiate")
                              .On("UdfObjectDuplicator", kDuplicateObject)
                              .As<QORIUdfInstantiate, QORIUdfInstantiatePrivate, QORIUdfUIInstantiate>();

}  // namespace
