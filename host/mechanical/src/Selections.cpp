#include "GeometryBuild.h"
#include "Messages.h"
#include "feature/QORIContainer.h"
#include "feature/QORStartUp.h"
#include "mechanical/QORIMfBRep.h"
#include "view/QORPathElement.h"

namespace {

using namespace QORMechanicalKeys;

constexpr std::string_view kPickedCell = "QORBRepAccess";

const QORUnicodeString strMakers = "Makers";
const QORUnicodeString strRoles = "Roles";

/// What picked cells and selection features share: both are a support and an address.
class CellAccess : public QORIBRepAccess {
public:
    QORListValQORISpecObject_var GetDependencies() const override {
        QORListValQORISpecObject_var features = Makers();
        features.InsertAt(1, GetSupport());
        features.RemoveIf([](const auto& feature) { return !feature; });
        features.RemoveDuplicates();
        return features;
    }

    QORISpecObject_var Featurize() const override {
        const auto selection =
            QORCreateFeature(GetSupport()->GetFeatContainer(), kMechanicalCatalog, GetDimension() == 2 ? kFace : kEdge);
        QORSpecAttribute{selection, strSupport}.SetSpecObject(GetSupport());
        for (const auto& maker : Makers()) QORSpecAttribute{selection, strMakers}.SetSpecObject(maker);
        for (const auto& name : GetAddress()) QORSpecAttribute{selection, strRoles}.SetString(name.role);
        return selection;
    }

private:
    QORListValQORISpecObject_var Makers() const {
        QORListValQORISpecObject_var makers;
        if (const auto support = GetSupport()) {
            for (const auto& name : GetAddress()) makers.Append(support->GetFeatContainer()->FindByTag(name.maker));
        }
        return makers;
    }
};

class PickedCell final : public QORBaseUnknown, public CellAccess, public QORIPathAccess, public QORIBuildPath {
public:
    PickedCell(QORISpecObject_var support, QORCellAddress address)
        : QORBaseUnknown{QORLateType::Named(kPickedCell)}, support_{std::move(support)}, address_{std::move(address)} {}

    QORISpecObject_var GetSupport() const override { return support_; }
    int GetDimension() const override { return address_.size() == 1 ? 2 : 1; }
    QORCellAddress GetAddress() const override { return address_; }

    QORPathElement GetPathElement() override { return ExtractPathElement({}); }

    QORPathElement ExtractPathElement(const QORPathElement& context) override {
        QORPathElement path = QORIBuildPath_var { support_ } -> ExtractPathElement(context);
        path.AddChildElement(Self());
        return path;
    }

private:
    QORISpecObject_var support_;
    QORCellAddress address_;
};

class QORESelection final : public GeometryBuild, public CellAccess, public QORIMfBRep {
public:
    QORISpecObject_var GetSupport() const override { return Attribute(strSupport).GetSpecObject(); }
    int GetDimension() const override { return Self().IsAKindOf(kFace) ? 2 : 1; }

    QORCellAddress GetAddress() const override {
        const QORSpecAttribute makers = Attribute(strMakers), roles = Attribute(strRoles);
        const auto support = GetSupport();
        if (!support || makers.GetListSize() != roles.GetListSize()) return {};
        QORCellAddress address;
        for (const int position : makers.Positions()) {
            // A tag means nothing outside its container: there it could name quite another face.
            const auto maker = makers.GetSpecObject(position);
            if (!maker || maker->GetFeatContainer() != support->GetFeatContainer()) return {};
            address.push_back({maker->GetTag(), roles.GetString(position).Utf8()});
        }
        return address;
    }

private:
    QORBody_var Compute() const override {
        auto cells = Input(strSupport)->Extract(GetAddress());
        if (!cells) throw QORError{kSelectionGone(GetSupport()->GetDisplayName())};
        return cells;
    }
};

QORIBRepAccess_var Pick(const QORISpecObject_var& solid, QORMathPoint point,
                        std::optional<QORCellAddress> (QORBody::*find)(QORMathPoint) const) {
    solid->Update();
    const QORBody_var body = QORBodyOf(solid);
    auto address = body ? ((*body).*find)(point) : std::nullopt;
    if (!address) throw QORError{kNothingThere(solid->GetDisplayName())};
    return QORMake<PickedCell>(solid, std::move(*address));
}

bool IsHeldByAnInput(const QORISpecObject_var& selection) {
    return std::ranges::any_of(selection->ListPointing(),
                               [](const auto& holder) { return holder.GetName() != strSelections; });
}

const auto picks = QORRegisterImplementation<PickedCell>("QORBRepAccess")
                       .On(kPickedCell)
                       .As<QORIBRepAccess, QORIPathAccess, QORIBuildPath>();
const auto selections =
    QORRegister<QORESelection>("QORESelection").On(kGeometricalSubElement).As<QORIBRepAccess, QORIMfBRep, QORIBuild>();

}  // namespace

QORIBRepAccess_var QORPickFace(const QORISpecObject_var& solid, QORMathPoint point) {
    return Pick(solid, point, &QORBody::FindFaceAt);
}

QORIBRepAccess_var QORPickEdge(const QORISpecObject_var& solid, QORMathPoint point) {
    return Pick(solid, point, &QORBody::FindEdgeAt);
}

QORISpecObject_var QORSetInput(const QORSpecAttribute& attribute, const QORBaseUnknown_var& input, int position) {
    const QORISpecObject_var owner = attribute.GetOwner();
    const QORISpecObject_var former = attribute.IsList() && position == 0 ? nullptr : attribute.GetSpecObject(position);
    QORISpecObject_var feature = input;
    if (const QORIBRepAccess_var cell = input; cell && !feature) feature = cell->Featurize();

    attribute.SetSpecObject(feature, position);
    if (const QORSpecAttribute own{owner, strSelections}; own && feature.Answers<QORIMfBRep>() &&
                                                          !feature->GetFather() &&
                                                          feature->GetFeatContainer() == owner->GetFeatContainer()) {
        own.SetSpecObject(feature);
    }
    if (former.Answers<QORIMfBRep>() && former->GetFeatContainer() == owner->GetFeatContainer() &&
        !IsHeldByAnInput(former))
        former->Remove();
    return feature;
}
