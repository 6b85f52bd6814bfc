#include "mechanical/QORMcoReplaceObject.h"

#include <limits>

#include "Messages.h"
#include "knowledge/QORIParmPublisher.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORIMechanicalImportInternal.h"
#include "mechanical/QORIPartReplaceInverse2.h"
#include "mechanical/QORInputServices.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMfGraphServices.h"
#include "mechanical/QORMmiDestination.h"
#include "runtime/QORFaultSwitch.h"

namespace {

bool IsWithin(const QORISpecObject_var& feature, const QORISpecObject_var& root) {
    return feature && (feature == root || feature->IsUnder(root));
}

bool IsWithinAny(const QORISpecObject_var& feature, const QORListValQORISpecObject_var& roots) {
    return std::ranges::any_of(roots, [&](const auto& root) { return IsWithin(feature, root); });
}

QORSpecAttributes PointingsAt(const QORISpecObject_var& feature) {
    const QORIPartReplaceInverse2_var inverse = feature;
    if (!inverse) return feature->ListPointing();
    QORListValQORUnicodeString names;
    QORListValQORISpecObject_var features;
    inverse->GetPointingFeatures(names, features);
    QORSpecAttributes pointings;
    for (int index = 1; index <= names.Size(); ++index) pointings.Append({features[index], names[index]});
    return pointings;
}

/// Where a list holds `old`, or else a ghost of it.
int PositionOf(const QORISpecObject_var& old, const QORSpecAttribute& list) {
    if (const int position = list.GetPosition(old)) return position;
    for (const auto& item : list.GetSpecObjects()) {
        if (QORMmrGhostFeatureServices::GetGhostFeaturePointedObject(item) == old) return list.GetPosition(item);
    }
    return 0;
}

QORSpecAttributes LinksTo(const QORISpecObject_var& feature) {
    QORSpecAttributes links = PointingsAt(feature);
    links.RemoveIf([](const QORSpecAttribute& link) {
        const QORISpecObject_var owner = link.GetOwner();
        // A body or a part only notes where the feature stands.
        const bool notesThePlace = owner.Answers<QORIBasicTool>() || owner.Answers<QORIPrtPart>();
        const bool leansOnIt =
            link.GetAttrKey().HoldsLinks() || (owner.Answers<QORIMechanicalImportInternal>() && !link.IsList());
        return notesThePlace || !leansOnIt;
    });
    return links;
}

void PlaceNextTo(const QORISpecObject_var& feature, const QORISpecObject_var& element) {
    if (!QORPartOf(element)) return QORIParmPublisher_var(element->GetFather())->Append(feature);
    // What was made on the fly lies under the feature that uses it.
    const bool isMember = QORMmrSetServices::GetDirectSet(element) != nullptr;
    if (isMember || feature.Answers<QORICkeParm>())
        QORMmrPlace(feature, {isMember ? element : nullptr, QORMmiPositioning::After});
}

/// `links` names an attribute once for each time that it holds `old`.
void Move(const QORSpecAttributes& links, const QORISpecObject_var& old, const QORBaseUnknown_var& replacing,
          std::optional<bool> reversed = std::nullopt) {
    if (const QORIOrientationFlag_var flag = replacing; !reversed && flag && flag->IsReversed()) reversed = true;
    for (const auto& link : links) {
        if (reversed) QORSetInputReversed(link, *reversed);
        QORSetInput(link, replacing, link.IsList() ? PositionOf(old, link) : 0);
    }
}

std::optional<QORMathPoint> CentreOf(const QORBody_var& body, const QORCellName& face) {
    const QORBody_var cells = body ? body->Extract({face}) : nullptr;
    return cells ? std::optional{cells->GetCentre()} : std::nullopt;
}

std::optional<QORCellName> CounterpartOf(const QORCellName& face, const QORISpecObject_var& old,
                                         const QORISpecObject_var& replacing) {
    const QORBody_var body = QORBodyOf(replacing);
    if (!body) return std::nullopt;
    const QORMathPoint place = CentreOf(QORBodyOf(old), face).value_or(QORMathPoint{});
    std::optional<QORCellName> nearest;
    double least = std::numeric_limits<double>::infinity();
    for (const auto& named : body->ListNames()) {
        const QORCellName& name = named.second;
        if (name.role != face.role || !IsWithin(replacing->GetFeatContainer()->FindByTag(name.maker), replacing))
            continue;
        const auto centre = CentreOf(body, name);
        if (!centre) continue;
        if (const double distance = (*centre - place).Norm(); distance < least) {
            least = distance;
            nearest = name;
        }
    }
    return nearest;
}

QORIBRepAccess_var CounterpartOf(const QORIBRepAccess& selection, const QORISpecObject_var& old,
                                 const QORISpecObject_var& replacing) {
    QORCellAddress address = selection.GetAddress();
    const QORISpecObject_var support = IsWithin(selection.GetSupport(), old) ? replacing : selection.GetSupport();
    if (address.empty() || !support || support->GetFeatContainer() != replacing->GetFeatContainer()) return nullptr;
    for (QORCellName& face : address) {
        if (IsWithin(old->GetFeatContainer()->FindByTag(face.maker), old)) {
            const auto counterpart = CounterpartOf(face, old, replacing);
            if (!counterpart) return nullptr;
            face = *counterpart;
        } else if (old->GetFeatContainer() != replacing->GetFeatContainer()) {
            return nullptr;
        }
    }
    return QORBRepDecode(support, std::move(address));
}

}  // namespace

bool QORMcoReplaceObject::IsConcerned(const QORISpecObject_var& feature) const {
    return !IsWithin(feature, element_) && (!kept_ || IsWithinAny(feature, *kept_)) && !IsWithinAny(feature, spared_);
}

QORSpecAttributes QORMcoReplaceObject::Pointings() const {
    QORSpecAttributes links = element_ ? LinksTo(element_) : QORSpecAttributes{};
    links.RemoveIf([this](const QORSpecAttribute& link) {
        const QORISpecObject_var owner = link.GetOwner();
        return owner.Answers<QORIMfBRep>() || !IsConcerned(owner) || sparedLinks_.Contains(link);
    });
    return links;
}

QORListValQORISpecObject_var QORMcoReplaceObject::GetPointingObjects() const {
    QORListValQORISpecObject_var owners;
    for (const auto& link : Pointings()) owners.Append(link.GetOwner());
    for (const Child& child : children_) owners.Append(child.selection);
    owners.RemoveDuplicates();
    return owners;
}

void QORMcoReplaceObject::NameChildren() {
    QORListValQORISpecObject_var selections;
    for (const auto& feature : element_->ListTree()) {
        for (const auto& link : LinksTo(feature)) {
            if (const auto owner = link.GetOwner(); owner.Answers<QORIMfBRep>() && IsConcerned(owner))
                selections.Append(owner);
        }
    }
    selections.RemoveDuplicates();
    children_.clear();
    for (const auto& selection : selections) children_.push_back({selection});
}

void QORMcoReplaceObject::RemoveChild(const QORBaseUnknown_var& selection) {
    const QORIBRepAccess_var cell = selection;
    if (!cell) return;
    std::erase_if(children_, [&](const Child& child) {
        return child.selection && QORIBRepAccess_var(child.selection)->IsSameCell(*cell);
    });
}

int QORMcoReplaceObject::NumberNotReplacedChildren() const {
    return static_cast<int>(
        std::ranges::count_if(children_, [](const Child& child) { return child.selection && !child.counterpart; }));
}

void QORMcoReplaceObject::SetForReplacePath(QORPathElement path) {
    if (path == path_) return;
    path_ = std::move(path);
    for (Child& child : children_) child.counterpart = nullptr;
}

bool QORMcoReplaceObject::CanBeReplacedBy(const QORBaseUnknown_var& candidate) {
    std::optional<QORUnicodeString> refusal;
    if (!candidate) refusal = kNothingPicked();
    for (const auto& link : Pointings()) {
        if (!refusal) refusal = QORRefusalOfInput(link, candidate);
    }
    message_ = refusal.value_or(QORUnicodeString{});
    return !refusal;
}

QORResult QORMcoReplaceObject::DoReplace() {
    if (QORFaultAt(QORFaultSite::Replacement)) return QORResult::Fail;
    if (!CanBeReplacedBy(GetReplacingElement())) return QORResult::Fail;
    for (const auto& [selection, counterpart] : children_) {
        if (selection && counterpart) Move(LinksTo(selection), selection, counterpart);
    }
    Move(Pointings(), element_, GetReplacingElement(), reversed_);
    return QORResult::Ok;
}

QORResult QORMcoReplaceObject::ReplaceBy(const QORBaseUnknown_var& replacing) {
    SetForReplacePath(QORPathElement{replacing});
    return DoReplace();
}

QORISpecObject_var QORMcoReplaceObject::Replace(const QORMmuPartInfrastructureSettings& settings) {
    const QORBaseUnknown_var picked = GetReplacingElement();
    if (picked.Answers<QORICkeParm>() != element_.Answers<QORICkeParm>() || !CanBeReplacedBy(picked)) return nullptr;
    QORISpecObject_var import;
    if (QORDocumentOf(picked) != QORDocumentOf(element_)) {
        import = QORMfImportServices::Import(path_, element_->GetFeatContainer(), settings);
        PlaceNextTo(import, element_);
        SetForReplacePath(QORPathOf(import));
    }
    if (NumberNotReplacedChildren() > 0) QORMcoReplaceValuator::Run(*this);
    if (Succeeded(DoReplace())) return GetReplacingElement();
    if (import) LifeCycleObject_var(import)->remove();
    return nullptr;
}

void QORMcoReplaceValuator::Run(QORMcoReplaceObject& object) {
    const QORISpecObject_var replacing = object.GetReplacingElement();
    if (!replacing || !QORTry([&] { replacing->Update(); })) return;
    for (auto& [selection, counterpart] : object.children_) {
        if (selection && !counterpart)
            counterpart = CounterpartOf(*QORIBRepAccess_var{selection}, object.element_, replacing);
    }
}
