/*
 * Presents the list attribute that `Children()` answers as the ordered children of a feature, with
 * positions from 1 and 0 for no child.
 */
#include "feature/QORIDescendants.h"

void QORDescendantsAdapter::AddChild(const QORISpecObject_var& child, int position) {
    if (const auto children = Children(); children && child) children.InsertSpecObject(child, position);
}

void QORDescendantsAdapter::RemoveChild(const QORISpecObject_var& child) { Children().RemoveValue(child); }

int QORDescendantsAdapter::GetPosition(const QORISpecObject_var& child) { return Children().GetPosition(child); }

// Inserting a child that the list already holds moves it; the test keeps a feature that is no
// child from being added.
void QORDescendantsAdapter::MoveChild(const QORISpecObject_var& child, int position) {
    if (GetPosition(child) != 0) AddChild(child, position);
}

QORISpecObject_var QORDescendantsAdapter::GetChildAtPosition(int position) {
    // The attribute reads position 0 as its first item, so without the test 0 would answer the
    // first child.
    return position >= 1 ? Children().GetSpecObject(position) : nullptr;
}

int QORDescendantsAdapter::GetNumberOfChildren() { return Children().GetListSize(); }

QORListValQORISpecObject_var QORDescendantsAdapter::GetDirectChildren(QORInterfaceId answering) {
    return QORThoseAnswering(answering, Children().GetSpecObjects());
}

QORListValQORISpecObject_var QORDescendantsAdapter::GetAllChildren(QORInterfaceId answering) {
    QORListValQORISpecObject_var found;
    // All children are walked, not just those that answer, since a child that does not may have
    // some below it that do. A child comes before its own descendants.
    for (const auto& child : GetDirectChildren(QORIdOf<QORISpecObject>())) {
        if (QORBaseUnknown_var(child)->Answers(answering)) found.Append(child);
        if (const QORIDescendants_var below = child) found.AppendAll(below->GetAllChildren(answering));
    }
    return found;
}

namespace {

const auto registration =
    QORRegister<QORDescendantsAdapter>("QORDescendantsAdapter").On(kFeatureGroup).As<QORIDescendants>();

}  // namespace
