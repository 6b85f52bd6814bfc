#pragma once

#include "feature/QORIContainer.h"

/// A feature that holds an application's data about another feature, its base.
class QORIOsmExtension : public QORInterface {
public:
    virtual QORISpecObject_var GetBase() const = 0;
};

/// An extension that is of no interest itself, but holds features that are.
class QORIExtension : public QORInterface {};

/// The extensions of a feature.
class QORIExtendable : public QORInterface {
public:
    virtual QORListValQORISpecObject_var ListExtensions() const = 0;
    /// Null when the feature has no extension of that type.
    virtual QORISpecObject_var FindExtension(std::string_view type) const = 0;
    /// Makes the extension of that type in `container`, unless there is one. Fails for a type that is no extension's.
    virtual QORResult AddExtension(std::string_view type, std::string_view catalog,
                                   const QORIContainer_var& container) = 0;
};
using QORIExtendable_var = QORHandle<QORIExtendable>;
