/*
 * Builds the tree of an object's nodes depth first and keeps it in line with the objects' titles
 * and icons. The controller makes a node for each occurrence of an object, has the node's
 * QORINavigModify extension fill in its icon and text, and then descends into the children that
 * the object lists and their filters admit. Extensions registered here supply the default look of
 * a node, the title, icon and children of a feature, and the filter for groups. The tree is not
 * extended afterwards; a node's text follows its object only when refreshed.
 */
#include "view/QORNavigController.h"

#include <ostream>

#include "feature/QORIAlias.h"
#include "feature/QORIDescendants.h"

namespace {

constexpr std::string_view kNode = "QORNavigNode";

// Mirrors the object's chain of types, so that an extension for the nodes of a base type also
// serves those of derived types. If Hole derives from Feature, and Feature from nothing, the
// result is Hole_node, below Feature_node, below QORNavigNode.
const QORLateType& NodeTypeOf(const QORLateType* type) {
    if (!type) return QORLateType::Named(kNode);
    return QORLateType::Declare(type->GetName() + "_node", NodeTypeOf(type->GetParent()).GetName());
}

class GraphNode final : public QORBaseUnknown, public QORIGraphNode {
public:
    // The object must not be null, because its late type decides that of the node.
    GraphNode(const QORBaseUnknown_var& object, QORNavigController& controller)
        : QORBaseUnknown{NodeTypeOf(&object->GetLateType())}, instance_{object}, controller_{controller} {}

    using QORBaseUnknown::MarkDeleted;
    void AddChild(const QORIGraphNode_var& child) { children_.Append(child); }

    const QORNavigInstance& GetInstance() const override { return instance_; }
    QORNavigController& GetController() const override { return controller_; }
    const QORList<QORIGraphNode_var>& GetChildren() const override { return children_; }

    const QORUnicodeString& GetText() const override { return text_; }
    void Refresh() override {
        const QORINavigateObject_var object = instance_.GetReference();
        const auto texts = QOROrEmpty(object ? object->GetIdentificators() : std::nullopt);
        text_ = texts.IsEmpty() ? QORUnicodeString{} : texts[1];
    }

    const QORUnicodeString& GetImageName() const override { return imageName_; }
    QORPixelImage GetImage() const override { return image_ ? *image_ : QORPixelImage::ForIcon(imageName_); }
    // Setting a name drops a picture set directly, which would otherwise hide the new icon.
    void SetImage(const QORUnicodeString& iconName) override {
        imageName_ = iconName;
        image_.reset();
    }
    // The picture takes precedence over the icon, but the image name stays as it was.
    void SetImage(QORPixelImage image) override { image_ = std::move(image); }

    bool HasMask(Mask mask) const override { return masks_[static_cast<int>(mask)]; }
    void SetMask(Mask mask, bool on) override { masks_[static_cast<int>(mask)] = on; }

private:
    QORNavigInstance instance_;
    QORNavigController& controller_;
    QORList<QORIGraphNode_var> children_;
    QORUnicodeString text_;
    QORUnicodeString imageName_;
    std::optional<QORPixelImage> image_;
    // Indexed by the value of Mask, so a further mask needs a further entry.
    bool masks_[2] = {};
};

/// A feature shows its name, an icon named after its type, and its components.
class QOREFeatureInTree final : public QORExtension<QORINavigateObject, QORIIcon> {
public:
    QOROptionalTexts GetIdentificators() override { return QORListValQORUnicodeString{QORAliasOf(Self())}; }

    QOROptionalObjects GetChildren() override { return QORISpecObject_var(Self())->ListComponents(); }

    QORResult GetIconName(QORUnicodeString& name) override {
        // For a feature of type Hole this gives I_Hole.
        name = "I_" + GetLateType().GetName();
        return QORResult::Ok;
    }
    QORResult SetIconName(const QORUnicodeString&) override { return QORResult::NotImplemented; }
};

class QOREGroupFilter final : public QORExtension<QORINavigateFilter> {
public:
    // The father plays no part: a group without children is left out wherever it occurs.
    bool IsShownUnder(const QORINavigateObject_var&) override {
        return QORIDescendants_var(Self())->GetNumberOfChildren() > 0;
    }
};

void Print(std::ostream& stream, const QORIGraphNode_var& node, std::size_t level) {
    stream << std::string(2 * level, ' ') << node->GetText()
           << (node->HasMask(QORIGraphNode::Mask::Inactive) ? " (inactive)\n" : "\n");
    for (const auto& child : node->GetChildren()) Print(stream, child, level + 1);
}

const auto nodes = QORRegisterImplementation<GraphNode>("QORNavigNode").On(kNode).As<QORIGraphNode>();
const auto looks =
    QORRegister<QORNodeExtensionWithShortHelp>("QORNodeExtensionWithShortHelp").On(kNode).As<QORINavigModify>();
const auto features =
    QORRegister<QOREFeatureInTree>("QOREFeatureInTree").On(kSpecObject).As<QORINavigateObject, QORIIcon>();
const auto groups = QORRegister<QOREGroupFilter>("QOREGroupFilter").On(kFeatureGroup).As<QORINavigateFilter>();

}  // namespace

QORUnicodeString QORIconNameOf(const QORBaseUnknown_var& object) {
    QORUnicodeString name;
    // The result is not checked; an object without the interface gives an empty name.
    if (const QORIIcon_var icon = object) icon->GetIconName(name);
    return name;
}

void QORNodeExtensionWithShortHelp::UpdateElem(const QORNavigInstance* instance) {
    // Without an instance the node keeps its icon and only its text is taken again.
    if (instance) Node()->SetImage(QORIconNameOf(instance->GetReference()));
    Node()->Refresh();
}

QORNavigController::QORNavigController(const QORBaseUnknown_var& root) {
    QORListValQORBaseUnknown_var ancestors;
    AddNode(root, ancestors);
}

QORNavigController::~QORNavigController() {
    // Handles held elsewhere can outlast the controller, to which the nodes keep a reference, so
    // each node is marked deleted here.
    for (const QORHandle<GraphNode> node : nodes_) node->MarkDeleted();
}

QORIGraphNode_var QORNavigController::AddNode(const QORBaseUnknown_var& object,
                                              QORListValQORBaseUnknown_var& ancestors) {
    const auto node = QORMake<GraphNode>(object, *this);
    // Appended before its children, so the root is entry 1, as GetRoot expects. If A holds B and
    // C, and both hold D, the order is A, B, D, C, D.
    nodes_.Append(node);
    QORINavigModify_var(node)->UpdateElem(&node->GetInstance());

    const QORINavigateObject_var father = object;
    ancestors.Append(object);
    for (const auto& child : QOROrEmpty(father ? father->GetChildren() : std::nullopt)) {
        const QORINavigateFilter_var filter = child;
        // Only the objects on the way down from the root are excluded, which stops endless descent
        // through a cycle. An object may still appear in several branches.
        if (child && !ancestors.Contains(child) && (!filter || filter->IsShownUnder(father)))
            node->AddChild(AddNode(child, ancestors));
    }
    // Nested calls have removed their own entries, so the last one is this object. Left in, it
    // would be barred from the branches still to come.
    ancestors.RemovePosition(ancestors.Size());
    return node;
}

QORIGraphNode_var QORNavigController::FindNode(const QORBaseUnknown_var& object) const {
    // For an object that occurs more than once, this finds the occurrence met first in depth-first
    // order.
    for (const auto& node : nodes_) {
        if (node->GetInstance().GetReference() == object) return node;
    }
    return nullptr;
}

std::ostream& operator<<(std::ostream& stream, const QORNavigController& tree) {
    Print(stream, tree.GetRoot(), 0);
    return stream;
}
