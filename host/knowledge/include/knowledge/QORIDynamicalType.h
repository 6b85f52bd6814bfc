#pragma once

#include "runtime/QORHandle.h"

/// Which inputs become the attributes of a template's type: each input, or each meta-input and then the inputs that
/// no meta-input covers.
enum class QORDynamicalTypeInputs { Inputs = 0, MetaInputs = 1 };

/// A template as a knowledge type of its own, whose attributes are its inputs, published parameters and outputs.
class QORIDynamicalType : public QORInterface {
public:
    /// The names that the template keeps for its type and for the type that it derives from. Setting fails only when
    /// the template cannot keep the name; getting leaves `name` as it is when it keeps none.
    virtual QORResult SetTypeName(const QORUnicodeString& name) = 0;
    virtual QORResult GetTypeName(QORUnicodeString& name) = 0;
    virtual QORResult SetSuperTypeName(const QORUnicodeString& name) = 0;
    virtual QORResult GetSuperTypeName(QORUnicodeString& name) = 0;

    /// Makes the type `name`, derived from `superName`, in the package of the types that users define, or gives the
    /// one there of that name the template's attributes anew. Neither name is read from, or kept on, the template.
    /// A refusal fails, with the reason in `message`.
    virtual QORResult CreateDynamicalType(const QORUnicodeString& name, const QORUnicodeString& superName,
                                          QORDynamicalTypeInputs inputs, QORUnicodeString& message) = 0;
};
using QORIDynamicalType_var = QORHandle<QORIDynamicalType>;
