#include "Container.h"

#include "Messages.h"
#include "runtime/QORFaultSwitch.h"
#include "runtime/QORScopeExit.h"

namespace {

const auto registration = QORRegisterImplementation<Container>("QORFeatCont")
                              .On(kFeatureContainer)
                              .As<QORIContainer, QORICatalogManager, QORIContainerStorage>();

}  // namespace

QORIContainer_var QORCreateContainer(std::string_view lateType, const QORUnicodeString& name, QORBaseUnknown& owner) {
    const QORLateType* type = QORLateType::Find(lateType);
    if (!type || !type->IsAKindOf(kFeatureContainer)) return nullptr;
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it
    return QORMake<Container>(*type, name, owner);
}

Feature& Container::Create(const QORStartUp& startUp, const QORUnicodeString& name) {
    if (QORFaultAt(QORFaultSite::FeatureCreation)) QORThrowInjectedFault(QORFaultSite::FeatureCreation);
    return Add(startUp, lastTag_ + 1, name);
}

QORISpecObject_var Container::Restore(const QORStartUp& startUp, QORTag tag, const QORUnicodeString& name) {
    return Add(startUp, tag, name).Handle();
}

Feature& Container::Add(const QORStartUp& startUp, QORTag tag, const QORUnicodeString& name) {
    if (tag == 0 || (tag <= lastTag_ && features_.contains(tag)))
        throw QORError{kBadTag(QORUnicodeString::FromNumber(tag))};
    OpenCatalog(startUp.GetCatalog());
    const auto feature = QORMake<Feature>(*this, startUp, tag, name);
    // Indexed first, so that a failure on the way leaves neither a member that no name finds nor a name of nothing.
    Reindex(*feature);
    QORScopeExit unindex{[&] {
        Unindex(*feature);
        for (auto& [type, tags] : tagsByType_) tags.erase(tag);
    }};
    for (auto& [type, tags] : tagsByType_) {
        if (startUp.GetLateType().IsAKindOf(type)) tags.insert(tag);
    }
    features_.emplace_hint(features_.end(), tag, feature);
    unindex.Dismiss();
    SetMaxContainerSharpTag(tag);
    MarkModified();
    return *feature;
}

void Container::Forget(Feature& feature) {
    GiveBackNumberOf(feature);
    Unindex(feature);
    for (auto& [type, tags] : tagsByType_) tags.erase(feature.tag);
    features_.erase(feature.tag);
    MarkModified();
}

void Container::GiveBackNumberOf(const Feature& feature) noexcept {
    // A feature that is made and taken back at once does not use up a number. That is a nicety: a number that cannot
    // be given back for want of memory stays used, and the feature goes all the same.
    try {
        const int dot = feature.name.SearchLastSubString(".");
        const auto last = dot > 0 ? lastNumberByStem_.find(feature.name.SubString(0, dot)) : lastNumberByStem_.end();
        if (last != lastNumberByStem_.end() && last->second > 0 &&
            last->second == feature.name.SubString(dot + 1).LeadingNumber())
            --last->second;
    } catch (const std::bad_alloc&) {
    }
}

void Container::Reindex(Feature& feature) {
    // The new entry is made before the old one goes, so that a failure leaves the feature found under its old name.
    const auto entry = tagsByName_.try_emplace(feature.GetDisplayName()).first;
    if (feature.indexedName == &entry->first) return;
    QORScopeExit dropEmpty{[&] {
        if (entry->second.empty()) tagsByName_.erase(entry);
    }};
    entry->second.insert(entry->second.end(), feature.tag);
    dropEmpty.Dismiss();
    Unindex(feature);
    feature.indexedName = &entry->first;
}

bool Container::IsNameOfAnother(const Feature& feature) const {
    const auto found = tagsByName_.find(feature.name);
    const bool isOwnEntry = found != tagsByName_.end() && feature.indexedName == &found->first;
    return found != tagsByName_.end() && found->second.size() > (isOwnEntry ? 1 : 0);
}

void Container::Unindex(Feature& feature) {
    if (!feature.indexedName) return;
    const auto entry = tagsByName_.find(*std::exchange(feature.indexedName, nullptr));
    entry->second.erase(feature.tag);
    if (entry->second.empty()) tagsByName_.erase(entry);
}

QORListValQORISpecObject_var Container::ListMembers() const {
    QORListValQORISpecObject_var members;
    for (const auto& [tag, feature] : features_) members.Append(feature);
    return members;
}

QORISpecObject_var Container::FindByTag(QORTag tag) const {
    const auto found = features_.find(tag);
    return found == features_.end() ? nullptr : found->second;
}

QORListValQORISpecObject_var Container::FindByName(const QORUnicodeString& name) const {
    QORListValQORISpecObject_var named;
    if (const auto found = tagsByName_.find(name); found != tagsByName_.end()) {
        for (const QORTag tag : found->second) named.Append(FindByTag(tag));
    }
    return named;
}

QORListValQORISpecObject_var Container::FindByType(std::string_view lateType) const {
    auto ofType = tagsByType_.find(lateType);
    if (ofType == tagsByType_.end()) {
        // The first time a type is looked for, its features are found once; from then on they are kept. They are
        // kept only once all are found, so that a failure on the way leaves no list that lacks some.
        std::set<QORTag> tags;
        for (const auto& [tag, feature] : features_) {
            if (feature.IsAKindOf(lateType)) tags.insert(tags.end(), tag);
        }
        ofType = tagsByType_.emplace(std::string{lateType}, std::move(tags)).first;
    }
    QORListValQORISpecObject_var found;
    for (const QORTag tag : ofType->second) found.Append(FindByTag(tag));
    return found;
}

QORUnicodeString Container::MakeUniqueName(const QORUnicodeString& stem) {
    std::int64_t& number = lastNumberByStem_[stem];
    while (true) {
        QORUnicodeString name = stem + "." + QORUnicodeString::FromNumber(++number);
        if (!tagsByName_.contains(name)) return name;
    }
}

void Container::SetMaxContainerSharpTag(QORTag tag) {
    if (tag <= lastTag_) return;
    lastTag_ = tag;
    MarkModified();
}

QORResult Container::OpenCatalog(std::string_view name) {
    if (IsCatalogOpen(name)) return QORResult::Ok;
    const auto* startUps = QORStartUp::ReadCatalog(name);
    if (!startUps) return QORResult::Fail;
    catalogs_.emplace_back(name);
    for (const QORStartUp* startUp : *startUps) startUps_[startUp->GetLateType().GetName()] = startUp;
    return QORResult::Ok;
}

bool Container::IsCatalogOpen(std::string_view name) const {
    return std::ranges::find(catalogs_, name) != catalogs_.end();
}

const QORStartUp* Container::FindStartUp(std::string_view type) const {
    const auto found = startUps_.find(type);
    return found == startUps_.end() ? nullptr : found->second;
}

Container::~Container() {
    // Nothing here may allocate: a destructor cannot report that it could not.
    for (const auto& [tag, handle] : features_) {
        if (Feature* feature = Feature::Find(handle)) feature->attributes.clear();
    }
    for (const auto& [tag, handle] : features_) {
        Feature* feature = Feature::Find(handle);
        if (!feature) continue;
        for (Chain<Link>* chain : {&feature->pointingLinks, &feature->designations}) {
            while (!chain->IsEmpty()) (*chain->begin()).Aim(nullptr);
        }
    }
}

void Container::Close(const FarLinkMaker& makeFarLink) {
    std::vector<Feature*> features;
    features.reserve(features_.size());
    for (const auto& [tag, feature] : features_) features.push_back(&Feature::Of(feature));

    for (Feature* feature : features) feature->attributes.clear();
    for (Feature* feature : features) {
        if (feature->pointingLinks.IsEmpty()) continue;
        const auto far = makeFarLink(feature->Handle());
        for (Link* link : feature->pointingLinks.Snapshot()) link->MakeFar(far);
    }
    for (Feature* feature : features) feature->Dispose();
    features_.clear();
    tagsByName_.clear();
    tagsByType_.clear();
    MarkDeleted();
}
