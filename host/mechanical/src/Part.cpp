/*
 * Fills a new part document and gives access to what its part holds. Init creates the container,
 * the part, its origin planes, the main body and the sets for parameters and relations, and notes
 * the body and sets in attributes of the part. QOREPart reads these attributes back under the same
 * names. QORPartOf leads from a feature or container to the part, which it finds as the first root
 * of the document, so it depends on Init having added that root.
 */
#include "document/QORDocument.h"
#include "feature/QORIDescendants.h"
#include "feature/QORStartUp.h"
#include "knowledge/QORICkeRelation.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORIPrtPart.h"
#include "mechanical/QORMechanicalTypes.h"
#include "product/QORIProduct.h"

namespace {

const QORUnicodeString strParameters = "Parameters";
const QORUnicodeString strRelations = "Relations";
const QORUnicodeString strMainBody = "MainBody";
const QORUnicodeString strCurrentFeature = "CurrentFeature";

class QOREPart final : public QORExtension<QORIPrtPart, QORIPrtManagement> {
public:
    QORISpecObject_var GetCurrentFeature() const override {
        const auto current = Held(strCurrentFeature);
        // With no current feature set, new work goes to the main body.
        return current ? current : GetMainBody();
    }
    QORISpecObject_var GetMainBody() const override { return Held(strMainBody); }
    // A plane is known by its normal: xy has (0, 0, 1), so its third coordinate is tested, yz has
    // (1, 0, 0) and zx has (0, 1, 0). These must match the normals that Init gives.
    QORISpecObject_var GetOriginPlane(QOROriginPlane plane) const override {
        // Its position among the children tells nothing: a set can go before it, and another plane can be deleted.
        const int axis = plane == QOROriginPlane::XY ? 3 : plane == QOROriginPlane::YZ ? 1 : 2;
        // Positions count from 1, and the first one without a child ends the loop.
        for (int position = 1; auto child = Held(strFtrList, position); ++position) {
            const QORSpecAttribute normal{child, QORMechanicalKeys::strNormal};
            // The test for non-zero is enough, because an origin plane gets just one coordinate
            // that is not zero.
            if (child.IsAKindOf(kOriginPlane) && normal.GetReal(axis) != 0) return child;
        }
        // Reached when the plane has been deleted, so callers must be ready for null.
        return nullptr;
    }
    QORISpecObject_var GetParameterSet() const override { return Held(strParameters); }
    QORISpecObject_var GetRelationSet() const override { return Held(strRelations); }

    void SetCurrentFeature(const QORISpecObject_var& feature) override {
        // There is no "after" in an unordered set, so its members stand for the set.
        const QORIBasicTool_var set = feature && !feature.Answers<QORIBasicTool>() ? feature->GetFather() : nullptr;
        // A feature in an ordered set is stored itself, and so is a set. Null is stored as it is,
        // which makes GetCurrentFeature fall back to the main body.
        QORSpecAttribute{Self(), strCurrentFeature}.SetSpecObject(set && !set->IsOrdered() ? QORISpecObject_var{set}
                                                                                           : feature);
    }

private:
    // Position 0 is for attributes that hold a single object. Members of a list are read from
    // position 1.
    QORISpecObject_var Held(const QORUnicodeString& attribute, int position = 0) const {
        return QORSpecAttribute{Self(), attribute}.GetSpecObject(position);
    }
};

/// A search finds the part's parameters and relations behind its children.
class QOREPartDescendants final : public QORDescendantsAdapter {
public:
    QORListValQORISpecObject_var GetDirectChildren(QORInterfaceId answering) override {
        const QORIPrtPart_var part = Self();
        auto children = QORDescendantsAdapter::GetDirectChildren(answering);
        // The two sets pass the same interface filter as the children, so a search for something
        // else does not get them.
        children.AppendAll(QORThoseAnswering(
            answering, QORListValQORISpecObject_var{part->GetParameterSet(), part->GetRelationSet()}));
        return children;
    }
};

class QOREPartContainer final : public QORExtension<QORIPrtContainer> {
public:
    QORIPrtPart_var GetPart() const override {
        const auto roots = QORDocumentOf(Self())->GetRoots();
        // Lists count from 1, so this is the first root.
        return roots.IsEmpty() ? nullptr : roots[1];
    }
};

class QOREPartDocumentInit final : public QORExtension<QORInit> {
public:
    // The container comes first, as the features are created in it. The part becomes a root only
    // once it is filled, so whoever finds it through the document finds it whole.
    void Init() override {
        const QORDocument_var document = Self();
        const QORIContainer_var container = document->AddContainer(kPartContainer, "Part");
        const auto part = QORCreateFeature(container, kMechanicalCatalog, kMechanicalPart);
        AddOriginPlane(part, "xy plane", {0, 0, 1});
        AddOriginPlane(part, "yz plane", {1, 0, 0});
        AddOriginPlane(part, "zx plane", {0, 1, 0});

        const auto body = QORCreateFeature(container, kMechanicalCatalog, kHybridBody, "PartBody");
        // Appended after the planes, so the body follows them among the children.
        QORIDescendants_var(part)->Append(body);
        QORSpecAttribute{part, strMainBody}.SetSpecObject(body);
        QORSpecAttribute{part, strCurrentFeature}.SetSpecObject(body);
        // The sets are held by attributes alone and are not appended as children, which is why
        // QOREPartDescendants has to add them to a search.
        QORSpecAttribute{part, strParameters}.SetSpecObject(
            QORCreateFeature(container, kLiteralsCatalog, kParameterSet, strParameters));
        QORSpecAttribute{part, strRelations}.SetSpecObject(
            QORCreateFeature(container, kLiteralsCatalog, kRelationSet, strRelations));

        document->AddRoot(part);
        // IsComplete asks for this product, so a part document without it counts as incomplete.
        QORPrdCreateRootProduct(document, part);
    }

    bool IsComplete() override {
        const QORDocument_var document = Self();
        const QORIPrtPart_var part = QORPartOf(document->GetMainContainer());
        // A missing part ends the test before its sets are asked for. Planes and main body are not
        // checked, so a part whose origin planes were deleted can still be complete.
        return part && part->GetParameterSet().IsAKindOf(kParameterSet) &&
               part->GetRelationSet().IsAKindOf(kRelationSet) && PrdGiveDocRootProduct(document);
    }

private:
    static void AddOriginPlane(const QORISpecObject_var& part, const QORUnicodeString& name,
                               std::initializer_list<double> normal) {
        // The coordinates are set in the order x, y, z and must end up at positions 1, 2 and 3,
        // where GetOriginPlane reads them.
        const auto plane = QORCreateFeature(part->GetFeatContainer(), kMechanicalCatalog, kOriginPlane, name);
        for (const double coordinate : normal)
            QORSpecAttribute{plane, QORMechanicalKeys::strNormal}.SetReal(coordinate);
        QORIDescendants_var(part)->Append(plane);
    }
};

// The reference itself is not used. Its initialization declares the container type, derived from
// the feature container.
[[maybe_unused]] const QORLateType& containerType = QORLateType::Declare(kPartContainer, kFeatureContainer);

const auto parts = QORRegister<QOREPart>("QOREPart").On(kMechanicalPart).As<QORIPrtPart, QORIPrtManagement>();
const auto containers = QORRegister<QOREPartContainer>("QOREPartContainer").On(kPartContainer).As<QORIPrtContainer>();
const auto documents = QORRegister<QOREPartDocumentInit>("QOREPartDocumentInit").On(kPartDocument).As<QORInit>();
const auto partChildren =
    QORRegister<QOREPartDescendants>("QOREPartDescendants").On(kMechanicalPart).As<QORIDescendants>();
const auto children =
    QORRegister<QORDescendantsAdapter>("QORDescendantsAdapter").On(kMechanicalSet).As<QORIDescendants>();

}  // namespace

QORIPrtPart_var QORPartOf(const QORBaseUnknown_var& object) {
    const QORISpecObject_var feature = object;
    // Anything that is not a feature is tried as a container itself, so both can be passed. What
    // is neither gives null.
    const QORIPrtContainer_var container = feature ? QORBaseUnknown_var{feature->GetFeatContainer()} : object;
    return container ? container->GetPart() : nullptr;
}
