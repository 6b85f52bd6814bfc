/*
 * Lets a single object be placed through the same steps as a template, by overriding what differs:
 * the names, the paste formats, the previews and the set-up of the agent. Restart in the base
 * class calls InitDuplicateAgent here, which makes the agent and gives it the object with the
 * features it needs. The format methods fail until that agent exists.
 */
#include "definition/AnnotationTypes.h"
#include "feature/QORIAlias.h"
#include "instantiation/QOREUdfTemplateInstantiate.h"
#include "mechanical/QORMechanicalTypes.h"
#include "runtime/QORMsgCatalog.h"
#include "templates/QORUdfServices.h"
#include "view/QORINavigateObject.h"

namespace {

// The same text is used to list formats and to find one by name, so a name taken from the list
// matches exactly.
QORUnicodeString DisplayNameOf(const QORFormat* format) {
    return QORMsgCatalog::BuildMessage("QORPrtContCCP", format->GetName(), {}, format->GetName());
}

/// Places a body, a set, a sketch, a relation or an annotation as if it were a copy template of itself.
class QOREUdfToolInstantiate final : public QOREUdfTemplateInstantiate {
public:
    QORResult GetDisplayName(QORUnicodeString& name) override {
        const QORICkeNaming_var naming = Self();
        if (!naming) return QOREUdfTemplateInstantiate::GetDisplayName(name);
        const QORINavigateObject_var node = Self();
        const auto titles = QOROrEmpty(node ? node->GetIdentificators() : std::nullopt);
        // The first title shown in the tree is preferred. Without titles, the knowledge name is
        // appended to whatever the caller passed in.
        name = titles.IsEmpty() ? name + naming->GetKnowledgeName() : titles[1];
        return QORResult::Ok;
    }

    QORResult GetListAvalaibleFormat(QOROptionalTexts& formats) override {
        if (!agent_) return QORResult::Fail;
        // Without any format, what the caller had stays.
        for (const QORFormat* format : AvailableFormats()) QOREnsure(formats).Append(DisplayNameOf(format));
        return QORResult::Ok;
    }

    QORResult SetCurrentFormat(const QORUnicodeString& name) override {
        if (!agent_) return QORResult::Fail;
        const auto formats = AvailableFormats();
        const auto chosen = std::ranges::find_if(formats, [&](const QORFormat* format) {
            return DisplayNameOf(format).Compare(name) == QORUnicodeString::Likeness::Identical;
        });
        // A name that matches no format restarts with a null format. The container is read from
        // the agent before Restart resets it, so the destination stays the same while the copies
        // are made anew.
        return Restart(QORIContainer_var{agent_->GetDestinationContainer()},
                       chosen == formats.end() ? nullptr : *chosen);
    }

    QORResult GetCurrentFormat(QORUnicodeString& name) override {
        if (!agent_) return QORResult::Fail;
        name = DisplayNameOf(agent_->GetCurrentFormat());
        return QORResult::Ok;
    }

    QORResult GetListInputs(std::optional<QORListValQORISpecObject_var>& inputs, QOROptionalTexts& roles) override {
        QOROptionalTexts templateRoles;
        if (Failed(QOREUdfTemplateInstantiate::GetListInputs(inputs, templateRoles))) return QORResult::Fail;
        // The roles of the base class are dropped, and each input is named by its own display
        // name. Without inputs the caller's roles stay as they were.
        for (const auto& input : agent_->GetListInputs()) QOREnsure(roles).Append(GetUdfSpecDisplayName(input));
        return QORResult::Ok;
    }

    // Succeeds without touching either list, so a tool offers no parameters.
    QORResult GetParameters(QOROptionalObjects&, QOROptionalTexts&) override { return QORResult::Ok; }

    QORResult SetDisplayName(const QORUnicodeString& name) override {
        // Until a copy exists there is nothing to name, and the call still succeeds.
        if (const QORIAlias_var copy = GetInstantiated(Self())) copy->SetAlias(name);
        return QORResult::Ok;
    }

    QORResult GetPreviewInterfaces(QORString& interfaceName, QORUdfPreviewMode& mode) override {
        // A relation has no shape to show, so it asks for a text preview, whose content
        // GetPreviewText takes from its expression.
        if (!Self().Answers<QORICkeRelationExp>())
            return QOREUdfTemplateInstantiate::GetPreviewInterfaces(interfaceName, mode);
        interfaceName = k3DVisu;
        mode = QORUdfPreviewMode::Text;
        return QORResult::Ok;
    }

    QORResult GetPreviewObject(QORBaseUnknown_var& object) override {
        // The preview of a mechanical feature is the part that holds it; other objects have none
        // and fail.
        object = IsAKindOf(kMechanicalFeature) ? QORPartOf(Self()) : nullptr;
        return OkOrFail(object != nullptr);
    }

    QORResult GetPreviewText(QORUnicodeString& text) override {
        const QORICkeRelationExp_var relation = Self();
        if (relation) text = relation->GetExpression();
        return OkOrFail(relation != nullptr);
    }

    QORResult GetInstantiationModes(QOROptionalTexts&, QOROptionalTexts&) override { return QORResult::Fail; }

private:
    // Needs an agent; both callers check for one first.
    QORListPtrQORFormat AvailableFormats() const {
        QORListPtrQORFormat formats;
        agent_->GetAvailableFormats(formats);
        return formats;
    }

    /// Unlike a template's, a tool's agent keeps the format that the user has chosen.
    bool KeepsCopiesFor(const QORIContainer_var&) const override { return false; }

    // The agent is created once and reused. The reset comes first so that neither the container
    // nor the list of an earlier destination remains, and validation comes last because it judges
    // the list just set.
    QORResult InitDuplicateAgent(const QORIContainer_var& container) override {
        if (!agent_) agent_ = std::make_unique<Agent>();
        agent_->Reset();
        agent_->SetDestinationContainer(container);
        QORListValQORISpecObject_var features{Self()};
        // The object alone may not be enough to copy, so the features it depends on are added to
        // the list before the agent receives it.
        QORIUdfExternalView_var(Self())->AddNecessaryFeatures(features);
        agent_->SetListToDuplicate(features);
        return agent_->ValidateListToDuplicate(Agent::Purpose::Instantiation);
    }
};

// Built in a function because the annotation types come from a list and are added one at a time
// before the interfaces are declared.
const auto registration = [] {
    auto tools = QORRegister<QOREUdfToolInstantiate>("QOREUdfToolInstantiate")
                     .On(kWZMTool, kMechanicalTool, kHybridBody, kRelation, kPRTSketch);
    for (const std::string_view annotation : kAnnotationTypes) tools.On(annotation);
    return tools.As<QORIUdfInstantiate, QORIUdfInstantiatePrivate, QORIUdfUIInstantiate>();
}();

}  // namespace
