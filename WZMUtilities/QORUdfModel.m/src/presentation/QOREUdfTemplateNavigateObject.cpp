/*
 * Builds the list of children that the tree shows under templates, user features and external
 * views. GetChildren adds one group after another to a single list: the content of a user feature,
 * the direct descendants, the parameters of an external view, and the extensions of a user feature
 * or its output. Each group is tied to what the object answers, so one class can serve all the
 * registered types. The order of the calls is the order in the list.
 */
#include "WZMUtilities/QOREUdfFeatureCommon.h"
#include "feature/QORIDescendants.h"
#include "feature/QORIExtendable.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORIShapeFeatureProperties.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMfGraphServices.h"
#include "presentation/Identificators.h"
#include "presentation/QORUdfFeatureVirtualNode.h"
#include "runtime/QORLevelFlags.h"
#include "templates/QORIDocumentTemplate.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"

namespace {

using Objects = QORListValQORBaseUnknown_var;

/// What the tree shows under a template of any kind.
class QOREUdfTemplateNavigateObject final : public QORExtension<QORINavigateObject> {
public:
    QOROptionalTexts GetIdentificators() override { return IdentificatorsOf(Self()); }

    QOROptionalObjects GetChildren() override {
        Objects children;
        // Both interfaces are required, as the content is read through QORIUdfFeatureUser.
        if (Self().Answers<QORIUdfFeatureUser>() && Self().Answers<QORIUdfFeature>()) AddContentOfUserFeature(children);
        AddDescendants(children);
        if (const QORIDocExternalView_var view = Self()) {
            if (QOROptionalObjects parameters; Succeeded(view->GetParameters(parameters)))
                children.AppendAll(QOROrEmpty(parameters));
        }
        if (QORMmiUdfServices::IsAUserFeature(Self()) || QORMmiUdfServices::IsAUserFeatureOutput(Self()))
            AddExtensions(children);
        // The groups can overlap, for instance when a sketch or parameter is also a direct
        // descendant.
        children.RemoveDuplicates();
        return children;
    }

private:
    void AddContentOfUserFeature(Objects& children) const {
        const QORIUdfFeatureUser_var user = Self();
        // Black box is assumed until the feature says otherwise, so its components are not exposed
        // by default.
        QORUdfBlackBox box = QORUdfBlackBox::BlackBox;
        user->GetBlackBox(box);
        if (box == QORUdfBlackBox::WhiteBox && QORUdfIsAInstance(user)) {
            QOROptionalObjects components;
            user->GetComponents(components);
            // The group node lives as long as this object, so it is emptied first. Otherwise a
            // second call would list the components twice.
            group_->RemoveAllChildren();
            for (const auto& component : QOROrEmpty(components)) group_->AddChild(component, 0);
            // The group is shown if a list was given at all, even an empty one.
            if (components) children.Append(group_);
        }
        AddSketches(children);
        for (const auto& parameter : QORPublished<QORICkeParm>(user, QORVisitDepth::DirectChildren)) {
            if (parameter->IsShown()) children.Append(parameter);
        }
        // Unlike the components above, the copied parameters need only the white box, not a placed
        // instance.
        if (box == QORUdfBlackBox::WhiteBox) children.AppendAll(QOREUdfFeatureCommon{user}.GetCopiedUdfParameters());
    }

    void AddSketches(Objects& children) const {
        if (!QORUdfLevelManager::USERFEATURE_GRAPH_WITH_FAVORITES.IsOn()) return;
        const QORIShapeFeatureProperties_var solid = Self();
        // Only a definite False lets the sketches in. If the services cannot tell whether the
        // father is a solid body, they are left out.
        if (solid && QORMmrSetServices::IsASolidBody(QORISpecObject_var(Self())->GetFather()) == QORResult::False)
            children.AppendAll(solid->GetSketches());
    }

    void AddDescendants(Objects& children) const {
        const QORIDescendants_var descendants = Self();
        if (!descendants) return;
        for (const auto& child : descendants->GetDirectChildren()) {
            // These are the two types that ListVisibleChildren drops too, so change both places
            // together to keep the tree in line with it.
            if (!child.IsAKindOfAny({"QORMmrRGE", kGeometricalSubElement})) children.Append(child);
        }
    }

    void AddExtensions(Objects& children) const {
        for (const auto& extension : QORIExtendable_var(Self())->ListExtensions()) {
            // An extension of this kind is never listed itself, only its materials are. Any other
            // needs a filter that agrees to show it here, and one without a filter stays out.
            if (extension.Answers<QORIExtension>()) {
                AddMaterials(extension, children);
            } else if (const QORINavigateFilter_var filter = extension; filter && filter->IsShownUnder(Self())) {
                children.Append(extension);
            }
        }
    }

    static void AddMaterials(const QORISpecObject_var& extension, Objects& children) {
        for (const auto& component : extension->ListComponents()) {
            const QORINavigateObject_var material = component;
            if (!material || !component.IsAKindOf("PositionedMaterial")) continue;
            // Lists start at 1, so this takes the first child of the material, not the material
            // itself. The emptiness test protects that access.
            if (const Objects shown = QOROrEmpty(material->GetChildren()); !shown.IsEmpty()) children.Append(shown[1]);
        }
    }

    /// Gathers the components of a white box.
    QORHandle<QORUdfFeatureVirtualNode> group_ = QORMake<QORUdfFeatureVirtualNode>("For Debug Only", "");
};

const auto registration =
    QORRegister<QOREUdfTemplateNavigateObject>("QOREUdfTemplateNavigateObject")
        .On(kUdfTemplate, kUdfFeature, kDocTemplate, kExternalView, kUdfTemplateInstance, kUdfGenericTemplate)
        .As<QORINavigateObject>();

}  // namespace
