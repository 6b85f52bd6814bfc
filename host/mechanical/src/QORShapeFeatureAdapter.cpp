#include "feature/QORAttributesBackup.h"
#include "feature/QORIDescendants.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORIMfBRep.h"
#include "mechanical/QORIPrtPart.h"
#include "mechanical/QORIShapeFeatureBody.h"
#include "mechanical/QORIShapeFeatureProperties.h"
#include "mechanical/QORMechanicalTypes.h"
#include "runtime/QORScopeExit.h"

namespace {

constexpr char kNoPosition[] = "Insertion postion can't be determined.";
constexpr char kBadPlugs[] = "Bad plugs.";
constexpr char kAttributeMismatch[] = "Destination is not valid : attribute mismatch";

/// A place in a body, with the solid features on either side of it.
struct Place {
    QORIDescendants_var body;
    int position = 0;
    QORIShapeFeatureBody_var previous = {};
    QORIShapeFeatureBody_var next = {};
};

QORISpecObject_var DefaultDestination(const QORISpecObject_var& feature) {
    const QORIPrtPart_var part = QORPartOf(feature);
    if (!part) return nullptr;
    const auto current = part->GetCurrentFeature();
    const bool inBody =
        current && (current.Answers<QORIMechanicalTool>() || current->GetFather().Answers<QORIMechanicalTool>());
    return inBody ? current : part->GetMainBody();
}

/// The first solid feature other than `feature` from `position` on, going by `step`.
QORIShapeFeatureBody_var NearestSolid(const QORIDescendants_var& body, int position, int step,
                                      const QORISpecObject_var& feature) {
    for (; const auto child = body->GetChildAtPosition(position); position += step) {
        if (child != feature && child.Answers<QORIShapeFeatureBody>()) return child;
    }
    return nullptr;
}

/// Whether a solid other than `feature` stands among the children from `first` to `last`.
bool HasSolidAmong(const QORIDescendants_var& body, int first, int last, const QORISpecObject_var& feature) {
    for (int position = first; position <= last; ++position) {
        const auto child = body->GetChildAtPosition(position);
        if (child != feature && child.Answers<QORIShapeFeatureBody>()) return true;
    }
    return false;
}

/// Finds the solids on either side of the place by going back along the body's chain of solids from its last one, so
/// that the search passes over no more than the features between the two solids. Answers false, having found
/// nothing, when the chain does not describe the body's solids there.
bool FindNeighboursAlongTheChain(Place& place, const QORISpecObject_var& feature) {
    const QORIMfTool_var tool = place.body;
    QORIShapeFeatureBody_var solid = tool ? tool->GetLastShapeFeature() : nullptr;
    if (!solid || place.body->GetPosition(solid) == 0) return false;
    QORIShapeFeatureBody_var next;
    QORISpecObject_var earliest;
    // A damaged chain may be a ring: it cannot hold more solids than the body has children.
    for (int steps = place.body->GetNumberOfChildren(); solid; solid = solid->GetPreviousShapeFeature()) {
        const int position = place.body->GetPosition(solid);
        if (position == 0 || --steps < 0) return false;
        earliest = solid;
        if (solid == feature) continue;
        if (position < place.position) break;
        next = solid;
    }
    // A chain that breaks off before the body's first solid cannot tell what lies before the place.
    if (!solid && earliest != tool->GetFirstShapeFeature()) return false;
    // Nor can one that a solid among the children between the two has fallen off: the children then decide.
    const int first = solid ? place.body->GetPosition(solid) + 1 : 1;
    const int last = next ? place.body->GetPosition(next) - 1 : place.body->GetNumberOfChildren();
    if (HasSolidAmong(place.body, first, last, feature)) return false;
    place.previous = solid;
    place.next = next;
    return true;
}

Place PlaceAt(const QORISpecObject_var& destination, const QORISpecObject_var& feature) {
    const bool atEnd = destination.Answers<QORIMechanicalTool>();
    const QORISpecObject_var body = atEnd || !destination ? destination : destination->GetFather();
    if (!body.Answers<QORIMechanicalTool>() || body->IsUnder(feature) ||
        body->GetFeatContainer() != feature->GetFeatContainer()) {
        throw QORMfErrInvalidDestination{kNoPosition};
    }
    Place place{body};
    place.position = 1 + (atEnd ? place.body->GetNumberOfChildren() : place.body->GetPosition(destination));
    if (!FindNeighboursAlongTheChain(place, feature)) {
        place.previous = NearestSolid(place.body, place.position - 1, -1, feature);
        place.next = NearestSolid(place.body, place.position, 1, feature);
    }
    return place;
}

void Plug(QORIShapeFeatureBody& feature, const QORIShapeFeatureBody_var& previous) {
    if (const QORSpecAttribute output = previous ? previous->GetOutputPlug() : QORSpecAttribute{}) {
        feature.ConnectInputPlug(output);
    } else {
        feature.SetInputFeature(previous);
    }
}

bool HasOneUsablePlug(const QORIShapeFeatureBody_var& feature) {
    const QORIShapeInOutPlugs_var several = feature;
    if (!several) return static_cast<bool>(feature->GetInputPlug());
    QORSpecAttributes plugs;
    several->AppendInputPlugs(plugs);
    return !plugs.IsEmpty() &&
           std::none_of(plugs.begin() + 1, plugs.end(), [](const auto& plug) { return plug.TestAttributeValue(); });
}

/// Follows the chain one way. A damaged chain may be a ring, so no feature is taken twice.
QORList<QORIShapeFeatureBody_var> Follow(QORIShapeFeatureBody& start,
                                         QORIShapeFeatureBody_var (QORIShapeFeatureBody::*step)()) {
    QORList<QORIShapeFeatureBody_var> features;
    std::unordered_set<QORIShapeFeatureBody_var> seen;
    for (auto feature = (start.*step)(); feature && seen.insert(feature).second; feature = ((*feature).*step)())
        features.Append(feature);
    return features;
}

/// What taking a solid out of its body's chain writes, kept so that a failure part-way can give it back: the input
/// plugs of the solid and of the one after it, and the ends of the body. For a move, also the plug of the solid
/// before which it goes, the ends of the body it goes into, and its place among the children of its father.
class ChainBackup {
public:
    explicit ChainBackup(const QORIShapeFeatureBody_var& solid, const Place& destination = {})
        : solid_{solid}, father_{solid_->GetFather()} {
        plugs_.emplace_back(std::vector{solid->GetInputPlug()});
        if (const QORIShapeFeatureBody_var next = solid->GetNextShapeFeature())
            plugs_.emplace_back(std::vector{next->GetInputPlug()});
        if (destination.next) plugs_.emplace_back(std::vector{destination.next->GetInputPlug()});
        for (const QORIMfTool_var body : {QORISpecObject_var{father_}, QORISpecObject_var{destination.body}}) {
            if (body && std::ranges::none_of(ends_, [&](const Ends& kept) { return kept.body == body; }))
                ends_.push_back({body, body->GetFirstShapeFeature(), body->GetLastShapeFeature()});
        }
        if (father_) position_ = father_->GetPosition(solid_);
    }

    void Restore() const {
        if (father_ && position_ != 0) {
            if (solid_->GetFather() != father_) {
                father_->AddChild(solid_, position_);
            } else if (const int now = father_->GetPosition(solid_); now != position_) {
                // A child goes before the one at the position asked for, as it stands before the child leaves it.
                father_->MoveChild(solid_, now < position_ ? position_ + 1 : position_);
            }
        }
        for (const auto& plug : plugs_) plug.Restore();
        for (const auto& [body, first, last] : ends_) {
            body->SetFirstShapeFeature(first);
            body->SetLastShapeFeature(last);
        }
    }

private:
    struct Ends {
        QORIMfTool_var body;
        QORISpecObject_var first, last;
    };

    QORISpecObject_var solid_;
    QORIDescendants_var father_;
    std::vector<QORAttributesBackup> plugs_;
    std::vector<Ends> ends_;
    int position_ = 0;
};

/// What the host's own solid features do to their body.
class QOREShapeFeatureProperties final : public QORExtension<QORIShapeFeatureProperties> {
public:
    QORUnicodeString GetBooleanKind() override { return IsAKindOf(kPocket) ? "Remove" : "Add"; }
    QORListValQORISpecObject_var GetSketches() override {
        return QORSpecAttribute{Self(), QORMechanicalKeys::strProfile}.GetSpecObjects();
    }
    QORListValQORISpecObject_var GetBRepFeatures() override {
        return QORThoseAnswering<QORIMfBRep>(QORISpecScan_var(Self())->Scan());
    }
    bool IsPatternable() override { return Self().IsAKindOfAny({kPad, kPocket, kAssemble}); }
};

/// A deleted solid feature must not leave a gap in its body.
class QOREShapeFeatureLifeCycle final : public QORExtension<LifeCycleObject> {
public:
    /// All or nothing: a solid that cannot be deleted is left in its place in the chain.
    void remove(QORRemovalNotice) override {
        const ChainBackup backup{Self()};
        QORThenOnFailure(
            [&] {
                QORIPrtProceduralView_var(Self())->RemoveFromBody();
                QORISpecObject_var(Self())->Remove();
            },
            [&] { backup.Restore(); });
    }
};

bool IsInChain(const QORBaseUnknown_var& feature) { return feature.Answers<QORIPrtProceduralView>(); }

const auto solids = QORRegister<QORShapeFeatureAdapter>("QORShapeFeatureAdapter")
                        .On(kShapeFeature)
                        .As<QORIShapeFeatureBody, QORIPrtProceduralView>();
const auto properties = QORRegister<QOREShapeFeatureProperties>("QOREShapeFeatureProperties")
                            .On(kShapeFeature)
                            .As<QORIShapeFeatureProperties>();
const auto removal = QORRegister<QOREShapeFeatureLifeCycle>("QOREShapeFeatureLifeCycle")
                         .On(kGeometricalElement3D)
                         .AsWhen<LifeCycleObject>(IsInChain);

}  // namespace

QORSpecAttribute QORShapeFeatureAdapter::GetInputPlug() { return {Self(), QORMechanicalKeys::strResultIN}; }

void QORShapeFeatureAdapter::SetInputFeature(const QORISpecObject_var& feature) {
    feature ? GetInputPlug().SetSpecObject(feature) : GetInputPlug().Unset();
}

void QORShapeFeatureAdapter::ConnectInputPlug(const QORSpecAttribute& plug) {
    plug ? GetInputPlug().Designate(plug) : GetInputPlug().Unset();
}

QORIShapeFeatureBody_var QORShapeFeatureAdapter::GetPreviousShapeFeature() {
    const QORSpecAttribute plug = GetInputPlug();
    const QORSpecAttribute designated = plug.GetDesignated();
    // The first solid inside a feature designates that feature's own input plug, and so has none before it there.
    if (designated && QORISpecObject_var(Self())->IsUnder(designated.GetOwner())) return nullptr;
    return designated ? designated.GetOwner() : plug.GetSpecObject();
}

QORIShapeFeatureBody_var QORShapeFeatureAdapter::GetNextShapeFeature() {
    const QORISpecObject_var self = Self();
    QORSpecAttributes plugs = self->ListPointing();
    plugs.AppendAll(self->ListDesignating());
    for (const auto& plug : plugs) {
        // A copy that is not yet in a body still has the plug of its source, but another father or none.
        const QORISpecObject_var owner = plug.GetOwner();
        QORIShapeFeatureBody_var next = owner->GetFather() == self->GetFather() ? owner : nullptr;
        if (next && next->GetInputPlug() == plug) return next;
    }
    return nullptr;
}

void QORShapeFeatureAdapter::MoveInBody(const QORISpecObject_var& destination) {
    const QORISpecObject_var target = destination ? destination : DefaultDestination(Self());
    // A destination that is no place at all must be refused while the body is still whole.
    const Place place = PlaceAt(target, Self());
    // All or nothing: a solid that cannot be moved stays where it was.
    const ChainBackup backup{QORIShapeFeatureBody_var{Self()}, place};
    QORThenOnFailure(
        [&] {
            RemoveFromBody();
            InsertInBody(target);
        },
        [&] { backup.Restore(); });
}

void QORShapeFeatureAdapter::RemoveFromBody() {
    const QORISpecObject_var father = QORISpecObject_var(Self())->GetFather();
    const QORIShapeFeatureBody_var previous = GetPreviousShapeFeature();
    const QORIShapeFeatureBody_var next = GetNextShapeFeature();
    const ChainBackup backup{QORIShapeFeatureBody_var{Self()}};
    QORThenOnFailure(
        [&] {
            if (next && father) Plug(*next, previous);
            if (const QORIMfTool_var body = father) {
                if (body->GetLastShapeFeature() == Self()) body->SetLastShapeFeature(previous);
                if (body->GetFirstShapeFeature() == Self()) body->SetFirstShapeFeature(next);
            }
            SetInputFeature(nullptr);
        },
        [&] { backup.Restore(); });
}

void QORShapeFeatureAdapter::InsertInBody(const QORISpecObject_var& destination) {
    const auto [body, position, previous, next] =
        PlaceAt(destination ? destination : DefaultDestination(Self()), Self());
    if (previous && next && (next->GetPreviousShapeFeature() != previous || previous->GetNextShapeFeature() != next)) {
        throw QORMfErrInvalidDestination{kBadPlugs};
    }
    if (next && !HasOneUsablePlug(next)) throw QORMfErrInvalidDestination{kAttributeMismatch};

    body->AddChild(Self(), position);
    Plug(*this, previous);
    if (next) Plug(*next, Self());
    if (!previous) QORIMfTool_var(body)->SetFirstShapeFeature(Self());
    if (!next) QORIMfTool_var(body)->SetLastShapeFeature(Self());
    if (const QORIShapeInOutPlugs_var plugs = Self()) plugs->ResetBRepFeatures();
}

void QORShapeFeatureAdapter::ListBRepSupports(QORListValQORISpecObject_var& features) {
    for (const QORIBRepAccess_var selection : QORThoseAnswering<QORIMfBRep>(QORISpecScan_var(Self())->Scan())) {
        const auto dependencies = selection->GetDependencies();
        if (QORThoseAnswering<QORIPrtProceduralView>(dependencies).IsEmpty()) continue;
        QORISpecObject_var follower = Self();
        for (const auto& earlier : ListPreviousShapeFeatures()) {
            if (features.Contains(follower)) break;
            if (dependencies.Contains(earlier)) {
                features.Append(follower);
                break;
            }
            follower = earlier;
        }
    }
}

QORList<QORIShapeFeatureBody_var> QORIShapeFeatureBody::ListPreviousShapeFeatures() {
    return Follow(*this, &QORIShapeFeatureBody::GetPreviousShapeFeature);
}

QORList<QORIShapeFeatureBody_var> QORIShapeFeatureBody::ListNextShapeFeatures() {
    return Follow(*this, &QORIShapeFeatureBody::GetNextShapeFeature);
}
