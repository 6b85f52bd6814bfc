#include "mechanical/QORMmiMovableContent.h"

#include <algorithm>
#include <set>

#include "feature/QORIDescendants.h"
#include "feature/QORStartUp.h"
#include "mechanical/QORIBasicTool.h"
#include "mechanical/QORICutAndPastable.h"
#include "mechanical/QORIMechanicalFeature.h"
#include "mechanical/QORMechanicalTypes.h"
#include "mechanical/QORMfGraphServices.h"

namespace {

using Features = QORListValQORISpecObject_var;

/// Answers whether there were any. The other inputs are updated when asked for, whether or not that works.
bool CutLinksToWhatFollows(const QORISpecObject_var& feature, bool updatesInputs) {
    bool cut = false;
    for (const auto& attribute : QORISpecAttrAccess_var(feature)->ListAttributes()) {
        if (!attribute.GetAttrKey().HoldsLinks() || attribute.GetAttrKey().quality != QORAttrQuality::In ||
            attribute.GetDesignated())
            continue;
        for (const int position : attribute.Positions()) {
            const auto input = attribute.GetSpecObject(position);
            if (input && QORComesAfter(input, feature)) {
                attribute.SetSpecObject(nullptr, position);
                cut = true;
            } else if (input && updatesInputs) {
                QORTry([&] { input->Update(); });
            }
        }
    }
    return cut;
}

}  // namespace

QORResult QORMmiMovableContent::CheckConsecutivity(const Features& features) {
    QORIDescendants_var orderedSet;
    std::set<int> positions;
    for (const auto& feature : features) {
        const auto set = QORMmrSetServices::GetDirectSet(feature);
        if (QORMmrSetServices::IsAnOrderedSet(set) != QORResult::Ok) continue;
        if (orderedSet && orderedSet != set) return QORResult::Fail;
        orderedSet = set;
        positions.insert(orderedSet->GetPosition(feature));
    }
    return OkOrFail(positions.empty() || *positions.rbegin() - *positions.begin() + 1 == std::ssize(positions));
}

QORResult QORMmiMovableContentServices::CreateMovableContents(const Features& features,
                                                              const QORMmiDestination& destination,
                                                              QORMmiMovableContents& contents) {
    const QORIPrtPart_var part = QORPartOf(destination.target);
    Features travelling;
    Features homing;
    for (const auto& feature : features) {
        if (!feature || !part) return QORResult::Fail;
        (QORMmrHomeOf(feature, part) ? homing : travelling).Append(feature);
    }
    for (const Features& group : {travelling, homing}) {
        if (!group.IsEmpty()) contents.Append({group, destination});
    }
    return QORResult::Ok;
}

QORResult QORMmiMovableContentServices::ValidateMovableContents(const QORMmiMovableContents& contents) {
    return OkOrFail(std::ranges::all_of(contents, [](const QORMmiMovableContent& content) {
        return QORMmrInWorkObjectServices::CanBeInWorkObject(content.GetDestination().target);
    }));
}

QORResult QORMmrDestinationManager::CanBeAggregated(const QORMmiMovableContent& content) {
    return OkOrFail(std::ranges::all_of(content.features_, [&](const auto& feature) {
        return Succeeded(QORMfCCPServices::CanInclude(content.destination_, feature));
    }));
}

QORResult QORMmrDestinationManager::FindOrCreateDestination(QORMmiMovableContent& content) {
    const QORIPrtPart_var part = QORPartOf(content.destination_.target);
    QORISpecObject_var set = part ? part->GetMainBody() : nullptr;
    if (part && std::ranges::none_of(content.features_, QORIsASolid)) {
        set = QORCreateFeature(QORISpecObject_var(part)->GetFeatContainer(), kMechanicalCatalog, kWZMTool);
        if (QORMmrSetServices::IsAnOrderedSet(content.referenceParent_) == QORResult::Ok)
            QORIWZMTool_var(set)->SetType(QORSetType::Ordered);
        QORIDescendants_var(part)->Append(set);
    }
    if (set) content.destination_ = QORMmiDestination::At(set);
    return OkOrFail(set != nullptr);
}

QORResult QORMmrDestinationManager::Aggregate(const QORMmiMovableContent& content) {
    return OkOrFail(QORTry([&] {
        QORMmiDestination place = content.destination_;
        for (const auto& feature : content.features_) {
            if (!feature->GetFather()) place = QORMmrPlaceCopy(feature, place);
        }
    }));
}

QORISpecObject_var QORMmrDestinationManager::ComputeAutoNameFather(const QORISpecObject_var& feature) {
    const auto set = QORMmrSetServices::GetRootSet(feature);
    return set ? set : QORISpecObject_var{QORPartOf(feature)};
}

QORResult QORMmiInsertionOperation::SetFeatures(const Features& features) {
    features_ = QORThoseAnswering<QORISpecObject>(features);
    return OkOrFail(std::ranges::all_of(features_, [this](const auto& feature) {
        return QORPartOf(feature) && QORPartOf(feature) == QORPartOf(features_[1]);
    }));
}

QORResult QORMmiInsertionOperation::Run() const {
    if (features_.IsEmpty()) return QORResult::Ok;
    const QORMmiMovableContent content{features_, QORMmiDestination::At(QORPartOf(features_[1])->GetCurrentFeature())};
    if (Failed(QORMmrDestinationManager::Aggregate(content))) return QORResult::Fail;
    bool cut = false;
    for (const auto& feature : features_) {
        for (const auto& piece : feature->ListTree()) cut |= CutLinksToWhatFollows(piece, updatesInputs_);
    }
    return OkOrFalse(!cut);
}
