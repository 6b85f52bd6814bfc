#pragma once

#include "knowledge/QORICkeParm.h"

/// What an attribute of a knowledge instance is worth: a literal or an object. Every parameter is such a value.
class QORIValue : public QORInterface {
public:
    virtual QORUnicodeString Name() const = 0;
    /// Absent for a reference to an object.
    virtual std::optional<QORCkeValue> AsLiteral() const = 0;
    /// The object that it refers to; a parameter stands for itself, and any other literal for none.
    virtual QORBaseUnknown_var AsObject() const = 0;

    /// Absent unless it is an integer or a Boolean.
    std::optional<int> AsInteger() const;
};
using QORIValue_var = QORHandle<QORIValue>;

/// Makes values that lie in no document.
class QORCkeVolatileFactory {
public:
    QORIValue_var CreateLiteral(const QORUnicodeString& name, const QORCkeValue& value) const;
    /// Null for a null object.
    QORIValue_var CreateObjectReference(const QORUnicodeString& name, const QORBaseUnknown_var& object) const;
};

class QORParmDictionary {
public:
    static QORCkeVolatileFactory GetVolatileFactory() { return {}; }
};
