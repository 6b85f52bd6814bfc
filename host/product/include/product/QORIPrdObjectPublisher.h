#pragma once

#include "product/QORIProduct.h"

/// How an assembly holds an element of one of its components.
class QORIConnector : public QORInterface {
public:
    /// Null when it is gone.
    virtual QORISpecObject_var GetPointedElement() const = 0;
    virtual void SetPointedElement(const QORISpecObject_var& element) = 0;
};
using QORIConnector_var = QORHandle<QORIConnector>;

/// A name under which a product offers an object to others. Its father is that product.
class QORIPrdPublication : public QORInterface {
public:
    virtual QORUnicodeString GetName() const = 0;
    /// A feature of the product's own document, a connector, or the publication of a component that is handed on.
    virtual QORISpecObject_var GetObject() const = 0;
};
using QORIPrdPublication_var = QORHandle<QORIPrdPublication>;

/// The publications of a product. An instance has those of its reference.
class QORIPrdObjectPublisher : public QORInterface {
public:
    /// Replaces the object of a publication of that name. Geometry of another document is published through a
    /// connector.
    virtual QORIPrdPublication_var Publish(const QORUnicodeString& name, const QORISpecObject_var& object) = 0;
    virtual QORList<QORIPrdPublication_var> ListPublications() const = 0;
    /// Null when there is none.
    virtual QORIPrdPublication_var FindPublication(const QORUnicodeString& name) const = 0;
};
using QORIPrdObjectPublisher_var = QORHandle<QORIPrdObjectPublisher>;

/// The publication of an element by the product of its own document; null when there is none.
QORIPrdPublication_var QORPrdPublicationOf(const QORISpecObject_var& element);

/// A constraint between the components of an assembly. The host has no solver, so it only records them.
class QORIAssemblyConstraint : public QORInterface {
public:
    virtual QORList<QORIConnector_var> ListConnectors() const = 0;
};
using QORIAssemblyConstraint_var = QORHandle<QORIAssemblyConstraint>;

/// The constraints of a product. An instance has those of its reference.
class QORIBloc : public QORInterface {
public:
    virtual QORIAssemblyConstraint_var AddConstraint(const QORListValQORISpecObject_var& elements) = 0;
    virtual QORList<QORIAssemblyConstraint_var> ListConstraints() const = 0;
};
using QORIBloc_var = QORHandle<QORIBloc>;
