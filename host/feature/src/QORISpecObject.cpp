#include "Container.h"
#include "feature/QORIAlias.h"

namespace {

Feature& Data(QORBaseUnknown& carrier) { return static_cast<Feature&>(carrier); }

QORListValQORISpecObject_var Handles(const std::vector<Feature*>& features) {
    QORListValQORISpecObject_var handles;
    for (const Feature* feature : features) handles.Append(feature->Handle());
    return handles;
}

QORSpecAttributes Holders(const Chain<Link>& links) {
    QORSpecAttributes holders;
    for (const Link& link : links) holders.Append(AttributeAccess::Make(*link.owner, link.key));
    return holders;
}

void CutLinksTo(Feature& feature) {
    for (Link* link : feature.pointingLinks.Snapshot()) {
        link->Aim(nullptr);
        link->owner->Changed(link->key);
    }
    for (const auto& designating : Holders(feature.designations)) designating.SetSpecObject(nullptr);
}

}  // namespace

QORTag QORISpecObject::GetTag() const { return Data(Carrier()).tag; }

QORIContainer_var QORISpecObject::GetFeatContainer() const { return QORIContainer_var{*Data(Carrier()).container}; }

const QORStartUp& QORISpecObject::GetStartUp() const { return *Data(Carrier()).startUp; }

const std::string& QORISpecObject::GetType() const { return Carrier().GetLateType().GetName(); }

QORUnicodeString QORISpecObject::GetName() const { return Data(Carrier()).name; }

void QORISpecObject::SetName(const QORUnicodeString& name) {
    Feature& feature = Data(Carrier());
    feature.name = name;
    feature.container->MarkModified();
    feature.container->Reindex(feature);
}

QORUnicodeString QORISpecObject::GetDisplayName() const {
    const QORSpecAttribute alias{Data(Carrier()).Handle(), strMMAlias};
    return alias.TestAttributeValue() ? alias.GetString() : GetName();
}

QORISpecObject_var QORISpecObject::GetFather() const {
    const Feature* father = Data(Carrier()).Father();
    return father ? father->Handle() : nullptr;
}

QORSpecAttribute QORISpecObject::GetOwningAttribute() const {
    const Link* link = Data(Carrier()).fatherLink;
    return link ? AttributeAccess::Make(*link->owner, link->key) : QORSpecAttribute{};
}

bool QORISpecObject::IsUnder(const QORBaseUnknown_var& ancestor) const {
    const Feature *father = Data(Carrier()).Father(), *above = Feature::Find(ancestor);
    return father && above && father->IsAtOrUnder(*above);
}

QORListValQORISpecObject_var QORISpecObject::ListComponents() const { return Handles(Data(Carrier()).Components()); }

QORListValQORISpecObject_var QORISpecObject::ListTree() const { return Handles(Data(Carrier()).Tree()); }

QORSpecAttributes QORISpecObject::ListPointing() const { return Holders(Data(Carrier()).pointingLinks); }

QORSpecAttributes QORISpecObject::ListDesignating() const { return Holders(Data(Carrier()).designations); }

bool QORISpecObject::IsUpToDate() const { return Data(Carrier()).upToDate; }

void QORISpecObject::SetUpToDate(bool upToDate) {
    if (upToDate) {
        Data(Carrier()).upToDate = true;
    } else {
        Data(Carrier()).MarkOutOfDate();
    }
}

const QORListValQORBaseUnknown_var& QORISpecObject::GetImplementationValue() const { return Data(Carrier()).results; }

void QORISpecObject::SetImplementationValue(QORListValQORBaseUnknown_var results) {
    Data(Carrier()).results = std::move(results);
}

void QORISpecObject::Remove() {
    Feature& root = Data(Carrier());
    const std::vector<Feature*> tree = root.Tree();
    QORListValQORBaseUnknown_var keptUntilTheEnd;
    for (const Feature* feature : tree) keptUntilTheEnd.Append(feature->Handle());

    root.LeaveFather();
    // Fathers come before their components, so none is left with a null among them.
    for (Feature* feature : tree) {
        for (Attribute& attribute : feature->attributes) {
            attribute.items.clear();
            attribute.designation.reset();
        }
    }
    for (Feature* feature : tree) CutLinksTo(*feature);
    for (Feature* feature : tree) feature->container->Forget(*feature);
    for (Feature* feature : tree) feature->Dispose();
}

QORTag QORMfGetDiezele(const QORBaseUnknown_var& object) {
    const Feature* feature = Feature::Find(object);
    return feature ? feature->tag : 0;
}
