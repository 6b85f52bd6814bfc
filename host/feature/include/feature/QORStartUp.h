#pragma once

#include <string>
#include <vector>

#include "feature/QORIContainer.h"

/// The prototype of a type of feature: its late type and its attributes.
///
/// Start-ups are declared in feature catalogs, which are resources with lines like these:
///
///     uses Other.feat
///     startup Type : Parent
///     AttributeName [list] boolean|integer|real|text|bytes|link|connection|external|component [in]
///
/// `uses` names a catalog that declares parents. A start-up has its parent's attributes, then its own.
class QORStartUp {
public:
    /// The start-ups of a catalog, which live as long as the process; null when there is no such catalog.
    static const std::vector<const QORStartUp*>* ReadCatalog(std::string_view name);

    const QORLateType& GetLateType() const { return *type_; }
    const std::string& GetCatalog() const { return catalog_; }
    const std::vector<const QORISpecAttrKey*>& GetKeys() const { return keys_; }

    /// A new feature without father. Given no name, it is named after its type, as in "Point.3".
    QORISpecObject_var Instanciate(const QORUnicodeString& name, const QORIContainer_var& container) const;

private:
    friend class CatalogReader;

    const QORLateType* type_ = nullptr;
    std::string catalog_;
    std::vector<const QORISpecAttrKey*> keys_;
};

/// The start-up of `type` in a container, where `catalog` is opened if need be; null when there is none.
const QORStartUp* FindStartUp(const QORIContainer_var& container, std::string_view catalog, std::string_view type);

/// A new feature of `type`. Throws when the catalog has no such start-up.
QORISpecObject_var QORCreateFeature(const QORIContainer_var& container, std::string_view catalog, std::string_view type,
                                    const QORUnicodeString& name = {});
