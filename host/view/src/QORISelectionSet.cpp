/*
 * Keeps named selection sets as features in a container of the document, and finds them again by
 * listing that container's members. The factory extends the document and makes the sets, while the
 * extension of the set itself reads and fills its Elements attribute. Listing the sets does not
 * add the container; creating one does.
 */
#include "view/QORISelectionSet.h"

#include "document/QORDocument.h"
#include "feature/QORStartUp.h"
#include "runtime/QORDictionary.h"

namespace {

constexpr std::string_view kSelectionSet = "SelectionSet";
constexpr char kContainerName[] = "SelectionSets";

class QORESelectionSet final : public QORExtension<QORISelectionSet> {
public:
    QORListValQORBaseUnknown_var ListElements() const override { return Elements().GetSpecObjects(); }

    QORResult AddElement(const QORPathElement& path) override {
        const QORISpecObject_var feature = path.GetLeaf();
        // Positions count from 1, so 0 means that the feature is not in the set yet. Adding it a
        // second time changes nothing and still succeeds; an empty path or a leaf that is no
        // feature fails.
        if (feature && Elements().GetPosition(feature) == 0) Elements().SetSpecObject(feature);
        return OkOrFail(feature != nullptr);
    }

private:
    QORSpecAttribute Elements() const { return {Self(), "Elements"}; }
};

class QORESelectionSetsFactory final : public QORExtension<QORISelectionSetsFactory> {
public:
    QORList<QORISelectionSet_var> ListSelectionSets() const override {
        const auto container = QORDocument_var(Self())->FindContainer(kContainerName);
        if (!container) return {};
        return QORThoseAnswering<QORISelectionSet>(container->ListMembers());
    }

    QORISelectionSet_var CreateSelectionSet(const QORUnicodeString& name) override {
        const QORDocument_var document = Self();
        // Must come before the lookup below, since the first set of a document finds no container
        // yet.
        document->AddContainer(kFeatureContainer, kContainerName);
        const QORISpecObject_var made =
            QORCreateFeature(document->FindContainer(kContainerName), "View.feat", kSelectionSet, name);
        // A set that cannot be handed out is not kept either.
        try {
            return QORISelectionSet_var{made};
        } catch (...) {
            made->Remove();
            throw;
        }
    }
};

const auto sets = QORRegister<QORESelectionSet>("QORESelectionSet").On(kSelectionSet).As<QORISelectionSet>();
const auto factories =
    QORRegister<QORESelectionSetsFactory>("QORESelectionSetsFactory").On(kDocument).As<QORISelectionSetsFactory>();

}  // namespace
