/*
 * Collects the features whose attributes point to a feature, followed by its components if its
 * descriptor asks for them.
 */
#include "view/QORIParentChildDescriptor.h"

QORListValQORISpecObject_var QORParentChildServices::ListChildren(const QORISpecObject_var& feature) {
    QORListValQORISpecObject_var children;
    if (!feature) return children;
    const QORISpecObject_var father = feature->GetFather();
    for (const auto& pointing : feature->ListPointing()) {
        if (const QORISpecObject_var user = pointing.GetOwner(); user && user != father && user != feature)
            children.Append(user);
    }
    bool shows = false;
    if (const QORIMmrParentChildDescriptor_var descriptor = feature;
        descriptor && descriptor->ShowsComponentsAsChildren(shows) == QORResult::Ok && shows)
        children.AppendAll(feature->ListComponents());
    // A user may point here through several attributes, and a component may be a user too, so
    // either can occur twice.
    children.RemoveDuplicates();
    return children;
}
