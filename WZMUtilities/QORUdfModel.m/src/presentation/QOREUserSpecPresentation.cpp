/*
 * Covers how a user feature reference looks in the tree: its icon, its name, its children and
 * their visibility. The icon is kept in an attribute of the reference, while the children are
 * gathered anew on each request. Outputs are not listed directly but through virtual nodes made
 * for the occasion. Four separate registrations at the end attach the classes to the same type.
 */
#include "WZMUtilities/QOREUserSpec.h"
#include "WZMUtilities/QORUdfAttributeKeys.h"
#include "feature/QORIAlias.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORIVisuChildren.h"
#include "presentation/Icons.h"
#include "presentation/QORUserSpecOutputVirtualNode.h"
#include "templates/QORIUdfFeatureUser.h"
#include "templates/QORUdfTypes.h"
#include "templates/QORUserServices.h"
#include "view/QORIParentChildDescriptor.h"

QORResult QOREUserSpecIcon::GetIconName(QORUnicodeString& name) {
    name = QORSpecAttribute{Self(), strUdfIcon}.GetString();
    // The default is given on reading and not stored, so an empty attribute keeps following
    // kUserFeatureIcon.
    if (name.IsEmpty()) name = kUserFeatureIcon;
    return QORResult::Ok;
}

QORResult QOREUserSpecIcon::SetIconName(const QORUnicodeString& name) {
    const QORSpecAttribute icon{Self(), strUdfIcon};
    // A write that does not succeed is reported as Fail instead of leaving the method as an
    // exception.
    return OkOrFail(QORTry([&] { icon.SetString(name); }));
}

namespace {

/// A reference shows its parameters, then one node for each output but the main one. A hidden spec instance shows
/// nothing.
class QOREUserSpecNavigateObject final : public QORExtension<QORINavigateObject> {
public:
    QOROptionalTexts GetIdentificators() override {
        const QORIAlias_var alias = Self();
        // The tree gets a text even from an object without an alias.
        return QORListValQORUnicodeString{alias ? alias->GetAlias() : QORUnicodeString{"no name"}};
    }

    QOROptionalObjects GetChildren() override {
        // Only a definite False goes on, so an error code also leaves the reference without
        // children.
        if (QORUserServices::IsHiddenSpecInstance(Self()) != QORResult::False) return std::nullopt;
        QORListValQORBaseUnknown_var children;
        for (const auto& parameter : QORPublished<QORICkeParm>(Self(), QORVisitDepth::DirectChildren)) {
            if (parameter->IsShown()) children.Append(parameter);
        }
        AddOutputNodes(children);
        return children;
    }

private:
    void AddOutputNodes(QORListValQORBaseUnknown_var& children) const {
        QOROptionalObjects outputs;
        // The emptiness test must come before the removal below, which needs a first element.
        // Parameters already gathered are kept when there are no outputs.
        if (Failed(QORIUdfFeatureUser_var(Self())->GetOutputs(outputs)) || !outputs || outputs->IsEmpty()) return;
        // The main output is the first in the list. With three outputs, nodes are made for the
        // second and third.
        outputs->RemovePosition(1);
        for (const QORISpecObject_var output : *outputs) {
            if (!output) continue;
            const QORBaseUnknown_var node = QORMake<QORUserSpecOutputVirtualNode>(output, Self());
            // The node is a new object, so it gets the properties of its output before it is
            // handed to the tree.
            QORUserServices::TransferProperties(output, node);
            children.Append(node);
        }
    }
};

/// The parameters that a reference publishes are shown apart from it.
class QOREUserSpecVisibleChild final : public QORExtension<QORISpecVisibleChild> {
public:
    QORChildStatus VisibilityChildStatus(const QORBaseUnknown_var& child) override {
        // Ok means yes for this query. A null child or any other result stays with the father.
        return child && QORUserServices::IsUserSpecParameters(Self(), child) == QORResult::Ok
                   ? QORChildStatus::Apart
                   : QORChildStatus::WithFather;
    }
};

/// The components of a reference are shown among its children.
class QOREUserSpecParentChildDesc final : public QORMmrParentChildDescriptorAdapter {
public:
    QORResult ShowsComponentsAsChildren(bool& shows) override {
        // The answer is the same for every reference, since it depends on no attribute or mode.
        shows = true;
        return QORResult::Ok;
    }
};

const auto icon = QORRegister<QOREUserSpecIcon>("QOREUserSpecIcon").On(kUserFeatureSpec).As<QORIIcon>();
const auto tree =
    QORRegister<QOREUserSpecNavigateObject>("QOREUserSpecNavigateObject").On(kUserFeatureSpec).As<QORINavigateObject>();
const auto visible =
    QORRegister<QOREUserSpecVisibleChild>("QOREUserSpecVisibleChild").On(kUserFeatureSpec).As<QORISpecVisibleChild>();
const auto parentChild = QORRegister<QOREUserSpecParentChildDesc>("QOREUserSpecParentChildDesc")
                             .On(kUserFeatureSpec)
                             .As<QORIMmrParentChildDescriptor>();

}  // namespace
