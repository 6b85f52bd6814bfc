#pragma once

#include "document/QORIExternalLink.h"
#include "knowledge/QORICkeParm.h"

class QORIProduct;
using QORIProduct_var = QORHandle<QORIProduct>;

/// A reference, which is the product of a part or product document, or an instance of one inside another reference.
/// An instance shows the part number and the components of its reference.
class QORIProduct : public QORInterface {
public:
    virtual bool IsReference() const = 0;
    /// A reference answers itself. Null when the document of an instance's reference is gone.
    virtual QORIProduct_var GetReferenceProduct() const = 0;
    /// The reference that holds this instance; null for a reference.
    virtual QORIProduct_var GetFatherProduct() const = 0;
    virtual QORList<QORIProduct_var> GetChildren() const = 0;
    /// The components at any depth, each once and before its own.
    virtual QORList<QORIProduct_var> GetAllChildren() const = 0;

    virtual QORUnicodeString GetPartNumber() const = 0;
    /// The text parameter that holds it.
    virtual QORICkeParm_var GetPartNumberAsLiteral() const = 0;
    virtual void SetPartNumber(const QORUnicodeString& partNumber) = 0;
    /// The name of an instance, unique among its father's components when it is made.
    virtual QORUnicodeString GetName() const = 0;
    virtual void SetName(const QORUnicodeString& name) = 0;
};

class QORIProductInSession : public QORInterface {
public:
    /// The part that the product stands for, loaded if need be; null for an assembly.
    virtual QORISpecObject_var GetShapeRep() const = 0;
};
using QORIProductInSession_var = QORHandle<QORIProductInSession>;

/// The components of a product.
class QORIAProducts : public QORInterface {
public:
    /// A new instance of a reference. Throws when the product would then contain itself.
    virtual QORIProduct_var AddComponent(const QORIProduct_var& reference) = 0;
    /// An instance of a new document of type "Part" or "Product"; null for any other type. Without a part number,
    /// it gets one that no open document has.
    virtual QORIProduct_var AddNewComponent(std::string_view type, const QORUnicodeString& partNumber) = 0;
    /// Deletes that very instance, which must be one of this product's components. A document that was made for it
    /// goes with it, unless that has been saved or is in use.
    virtual QORResult Remove(const QORIProduct_var& instance) = 0;
    /// Puts a new instance of a reference in the place of one of this product's components, which is then deleted as
    /// `Remove` deletes it. Null, with nothing changed, when `instance` is not a component; throws as `AddComponent`.
    virtual QORIProduct_var ReplaceComponent(const QORIProduct_var& instance, const QORIProduct_var& reference) = 0;
};
using QORIAProducts_var = QORHandle<QORIAProducts>;

/// The reference product of a part or product document; null for any other.
QORIProduct_var PrdGiveDocRootProduct(const QORDocument_var& document);

/// A reference product has been brought up to date; the subject is that product.
inline constexpr QOREvent kProductUpdated{"ProductUpdated"};

/// What raises the product structure's events about any product of the session.
QORBaseUnknown_var QORPrdGetRootEventDispatcher();

bool QORPrdIsAProductFromQORPart(const QORIProduct_var& product);

/// Gives a new document its reference product, as its last root. `shape` is the part that it stands for, if any.
void QORPrdCreateRootProduct(const QORDocument_var& document, const QORISpecObject_var& shape);
