#pragma once

#include <functional>

#include "feature/QORISpecObject.h"

/// The late type from which all containers of features inherit.
inline constexpr std::string_view kFeatureContainer = "QORFeatCont";

/// Owns features.
class QORIContainer : public QORInterface {
public:
    virtual const QORUnicodeString& GetName() const = 0;
    /// The document that the container belongs to.
    virtual QORBaseUnknown_var GetOwner() const = 0;

    /// All features, in the order of their tags.
    virtual QORListValQORISpecObject_var ListMembers() const = 0;
    virtual QORISpecObject_var FindByTag(QORTag tag) const = 0;
    /// The features of that display name, in the order of their tags.
    virtual QORListValQORISpecObject_var FindByName(const QORUnicodeString& name) const = 0;
    /// The features whose late type is or derives from `lateType`, in the order of their tags. It looks at no other.
    virtual QORListValQORISpecObject_var FindByType(std::string_view lateType) const = 0;
    /// A display name that no feature has: `stem`, a full stop and a number.
    virtual QORUnicodeString MakeUniqueName(const QORUnicodeString& stem) = 0;

    /// The highest tag ever given. Setting it never lowers it.
    virtual QORTag GetMaxContainerSharpTag() const = 0;
    virtual void SetMaxContainerSharpTag(QORTag tag) = 0;
};

/// The feature catalogs that are open in a container.
class QORICatalogManager : public QORInterface {
public:
    /// Fails when there is no such catalog.
    virtual QORResult OpenCatalog(std::string_view name) = 0;
    virtual bool IsCatalogOpen(std::string_view name) const = 0;
    virtual const std::vector<std::string>& ListOpenCatalogs() const = 0;
    /// The start-up of that late type in an open catalog, or null.
    virtual const QORStartUp* FindStartUp(std::string_view type) const = 0;
};
using QORICatalogManager_var = QORHandle<QORICatalogManager>;

/// What a document needs in order to keep a container.
class QORIContainerStorage : public QORInterface {
public:
    using FarLinkMaker = std::function<std::shared_ptr<const QORFarLink>(const QORISpecObject_var&)>;

    virtual bool IsModified() const = 0;
    virtual void MarkModified() = 0;
    virtual void SetUnmodified() = 0;
    /// Makes a stored feature again under its own tag. Throws when the tag is 0 or taken.
    virtual QORISpecObject_var Restore(const QORStartUp& startUp, QORTag tag, const QORUnicodeString& name) = 0;
    /// Frees all features and deletes the container. Links that lead here from elsewhere become far links.
    virtual void Close(const FarLinkMaker& makeFarLink) = 0;
};
using QORIContainerStorage_var = QORHandle<QORIContainerStorage>;

/// A new container for `owner`, which must close it before it goes. Null when `lateType` is not a container's.
QORIContainer_var QORCreateContainer(std::string_view lateType, const QORUnicodeString& name, QORBaseUnknown& owner);
