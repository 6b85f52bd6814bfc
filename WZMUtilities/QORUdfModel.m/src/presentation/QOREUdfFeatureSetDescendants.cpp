/*
 * Presents the elements of a set through the general interface for descendants, for reading only.
 * Both list queries take the elements from QORIUdfFeatureSet and keep those that answer the
 * requested interface.
 */
#include "feature/QORIDescendants.h"
#include "templates/QORIUdfFactory.h"
#include "templates/QORUdfTypes.h"

namespace {

/// A search finds the elements of a set, but not what is inside them. Only `QORIUdfFeatureSet` changes a set.
class QOREUdfFeatureSetDescendants final : public QORExtension<QORIDescendants> {
public:
    // Edits are dropped silently, and the positional queries answer 0 or null even for a filled
    // set. With three elements, GetNumberOfChildren still gives 0, so use GetDirectChildren to
    // count them.
    void Append(const QORISpecObject_var&) override {}
    void Prepend(const QORISpecObject_var&) override {}
    void AddChild(const QORISpecObject_var&, int) override {}
    void RemoveChild(const QORISpecObject_var&) override {}
    int GetPosition(const QORISpecObject_var&) override { return 0; }
    void MoveChild(const QORISpecObject_var&, int) override {}
    QORISpecObject_var GetChildAtPosition(int) override { return nullptr; }
    int GetNumberOfChildren() override { return 0; }

    QORListValQORISpecObject_var GetDirectChildren(QORInterfaceId answering) override {
        return QORThoseAnswering(answering, QOROrEmpty(QORIUdfFeatureSet_var(Self())->GetSetElements()));
    }
    QORListValQORISpecObject_var GetAllChildren(QORInterfaceId answering) override {
        // There is no recursion, which keeps the inside of the elements out of the result.
        return GetDirectChildren(answering);
    }
};

const auto registration =
    QORRegister<QOREUdfFeatureSetDescendants>("QOREUdfFeatureSetDescendants").On(kUdfFeatureSet).As<QORIDescendants>();

}  // namespace
