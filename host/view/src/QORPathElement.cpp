/*
 * Builds the path that leads from a root down to an object: through QORIPathAccess where the
 * object offers it, else from the object alone. A feature's path keeps as much of the given
 * context as leads to it, and the feature's own fathers supply the rest.
 */
#include "view/QORPathElement.h"

#include "feature/QORISpecObject.h"
#include "runtime/QORDictionary.h"

QORPathElement QORPathOf(const QORBaseUnknown_var& object) {
    const QORIPathAccess_var access = object;
    return access ? access->GetPathElement() : QORPathElement{object};
}

namespace {

// The recursion adds the topmost father first, so the path reads from root to feature. It stops at
// the path's leaf, which would otherwise appear twice.
void AppendWithFathers(QORPathElement& path, const QORISpecObject_var& feature) {
    if (const auto father = feature->GetFather(); father && father != path.GetLeaf()) AppendWithFathers(path, father);
    path.AddChildElement(feature);
}

QORPathElement Head(const QORPathElement& path, int length) {
    QORPathElement head;
    for (int position = 1; position <= length; ++position) head.AddChildElement(path.FromRoot()[position]);
    return head;
}

class QOREFeaturePath final : public QORExtension<QORIPathAccess, QORIBuildPath> {
public:
    QORPathElement GetPathElement() override { return ExtractPathElement({}); }

    QORPathElement ExtractPathElement(const QORPathElement& context) override {
        if (const int position = context.FromRoot().Locate(Self())) return Head(context, position);

        int length = context.FromRoot().Size();
        // The deepest occurrence that shows the feature wins; with none, length falls to 0 and
        // only fathers are used.
        for (; length > 0; --length) {
            const QORHandle<QORIDocumentOccurrence> occurrence = context.FromRoot()[length];
            if (occurrence && occurrence->Shows(Self())) break;
        }
        QORPathElement path = Head(context, length);
        AppendWithFathers(path, Self());
        return path;
    }
};

const auto registration =
    QORRegister<QOREFeaturePath>("QOREFeaturePath").On(kSpecObject).As<QORIPathAccess, QORIBuildPath>();

}  // namespace
