/*
 * Gives a cell of a solid the same form whether it was just picked or is stored as a feature: a
 * support and an address made of makers and roles. Picking updates the solid, finds the address at
 * a point and wraps both in a PickedCell. Featurize writes them to a selection feature, which
 * later rebuilds the address from its attributes and extracts the cells from its support. Makers
 * and roles are parallel lists, so both must keep the order of the address.
 */
#include "GeometryBuild.h"
#include "Messages.h"
#include "document/QORDocument.h"
#include "feature/QORStartUp.h"
#include "mechanical/QORIMfBRep.h"
#include "runtime/QORScopeExit.h"
#include "view/QORPathElement.h"

namespace {

using namespace QORMechanicalKeys;

// The role at one position belongs to the maker at the same position in strMakers.
const QORUnicodeString strRoles = "Roles";

// Indexed by dimension: 0 is a vertex, 1 an edge, 2 a face. Featurize uses GetDimension as the
// index, so the order here must match it.
constexpr std::string_view kTypesByDimension[] = {kVertex, kEdge, kFace};

/// What picked cells and selection features share: both are a support and an address.
class CellAccess : public QORIBRepAccess {
public:
    QORListValQORISpecObject_var GetDependencies() const override {
        QORListValQORISpecObject_var features = Makers();
        // Puts the support in front of the makers. With support S and makers A, null, A the result
        // is S and A: deleted makers and repeats are dropped below.
        features.InsertAt(1, GetSupport());
        features.RemoveIf([](const auto& feature) { return !feature; });
        features.RemoveDuplicates();
        return features;
    }

    QORISpecObject_var Featurize(const QORIContainer_var& container) const override {
        auto selection = QORCreateFeature(container, kMechanicalCatalog, kTypesByDimension[GetDimension()]);
        // A selection that cannot be given its whole address is none.
        QORScopeExit unmake{[&] { LifeCycleObject_var(selection)->remove(); }};
        QORSpecAttribute{selection, strSupport}.SetSpecObject(GetSupport());
        // This loop and the next follow the names of the address in the same order, which lets
        // GetAddress pair them again by position.
        for (const auto& maker : Makers()) QORSpecAttribute{selection, strMakers}.SetSpecObject(maker);
        for (const auto& name : GetAddress()) QORSpecAttribute{selection, strRoles}.SetString(name.role);
        unmake.Dismiss();
        return selection;
    }

private:
    /// One for each name of the address; null where it has been deleted.
    virtual QORListValQORISpecObject_var Makers() const = 0;
};

class PickedCell final : public QORBaseUnknown,
                         public CellAccess,
                         public QORIPathAccess,
                         public QORIBuildPath,
                         public QORILinkableObject {
public:
    // The late type name ties the object to the interfaces registered for kPickedCell.
    PickedCell(QORISpecObject_var support, QORCellAddress address)
        : QORBaseUnknown{QORLateType::Named(kPickedCell)}, support_{std::move(support)}, address_{std::move(address)} {}

    QORISpecObject_var GetSupport() const override { return support_; }
    int GetDimension() const override { return QORDimensionOf(address_); }
    QORCellAddress GetAddress() const override { return address_; }

    QORDocument_var GetDocument() const override { return QORDocumentOf(support_); }
    QORPathElement GetPathElement() override { return ExtractPathElement({}); }

    QORPathElement ExtractPathElement(const QORPathElement& context) override {
        QORPathElement path = QORIBuildPath_var(support_)->ExtractPathElement(context);
        // The cell comes last in the path, below whatever path the support builds for itself in
        // this context.
        path.AddChildElement(Self());
        return path;
    }

private:
    QORListValQORISpecObject_var Makers() const override {
        QORListValQORISpecObject_var makers;
        // Appends an entry even for a maker that is not found, so that positions still match the
        // names of the address. Tags are looked up in the support's own container.
        for (const auto& name : address_)
            makers.Append(support_ ? support_->GetFeatContainer()->FindByTag(name.maker) : nullptr);
        return makers;
    }

    QORISpecObject_var support_;
    QORCellAddress address_;
};

class QORESelection final : public GeometryBuild, public CellAccess, public QORIMfBRep {
public:
    QORISpecObject_var GetSupport() const override { return Attribute(strSupport).GetSpecObject(); }
    // A type that is neither face nor vertex counts as an edge.
    int GetDimension() const override { return IsAKindOf(kFace) ? 2 : IsAKindOf(kVertex) ? 0 : 1; }

    QORCellAddress GetAddress() const override {
        const QORSpecAttribute makers = Attribute(strMakers);
        const QORSpecAttribute roles = Attribute(strRoles);
        const auto support = GetSupport();
        // Lists of different lengths cannot be paired, so no name can be relied on and the address
        // is empty.
        if (!support || makers.GetListSize() != roles.GetListSize()) return {};
        QORCellAddress address;
        for (const int position : makers.Positions()) {
            // A tag means nothing outside its container: there it could name quite another face.
            const auto maker = makers.GetSpecObject(position);
            // One lost maker empties the whole address: the remaining names alone could describe a
            // different cell.
            if (!maker || maker->GetFeatContainer() != support->GetFeatContainer()) return {};
            address.push_back({maker->GetTag(), roles.GetString(position).Utf8()});
        }
        return address;
    }

private:
    QORListValQORISpecObject_var Makers() const override {
        QORListValQORISpecObject_var makers;
        for (const int position : Attribute(strMakers).Positions())
            makers.Append(Attribute(strMakers).GetSpecObject(position));
        return makers;
    }

    QORBody_var Compute() const override {
        // The cells are looked up again by address at each build, so the selection follows changes
        // in its support and fails with an error when nothing is extracted.
        auto cells = Input(strSupport)->Extract(GetAddress());
        if (!cells) throw QORError{kSelectionGone(GetSupport()->GetDisplayName())};
        return cells;
    }
};

// The member pointer decides what kind of cell is sought; the rest is the same for faces and
// edges.
QORIBRepAccess_var Pick(const QORISpecObject_var& solid, QORMathPoint point,
                        std::optional<QORCellAddress> (QORBody::*find)(QORMathPoint) const) {
    // The search must run on the current shape, or the address could describe a cell that the next
    // update changes.
    solid->Update();
    const QORBody_var body = QORBodyOf(solid);
    // A solid without a body and a point that meets no cell end in the same error.
    auto address = body ? ((*body).*find)(point) : std::nullopt;
    if (!address) throw QORError{kNothingThere(solid->GetDisplayName())};
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it
    return QORMake<PickedCell>(solid, std::move(*address));
}

const auto picks = QORRegisterImplementation<PickedCell>("QORBRepAccess")
                       .On(kPickedCell)
                       .As<QORIBRepAccess, QORIPathAccess, QORIBuildPath, QORILinkableObject>();
// Unlike a picked cell, which implements its interfaces itself, this extends stored features and
// also supplies their build.
const auto selections =
    QORRegister<QORESelection>("QORESelection").On(kGeometricalSubElement).As<QORIBRepAccess, QORIMfBRep, QORIBuild>();

}  // namespace

// Throws when no face is found at the point, so callers get no null to test for.
QORIBRepAccess_var QORPickFace(const QORISpecObject_var& solid, QORMathPoint point) {
    return Pick(solid, point, &QORBody::FindFaceAt);
}

QORIBRepAccess_var QORPickEdge(const QORISpecObject_var& solid, QORMathPoint point) {
    return Pick(solid, point, &QORBody::FindEdgeAt);
}

// Takes the address as given: unlike picking, it neither updates the support nor looks for the
// cell in its body.
QORIBRepAccess_var QORBRepDecode(const QORISpecObject_var& support, QORCellAddress address) {
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it
    return QORMake<PickedCell>(support, std::move(address));
}
