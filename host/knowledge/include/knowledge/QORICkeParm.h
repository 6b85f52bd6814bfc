#pragma once

#include <optional>
#include <variant>

#include "feature/QORISpecObject.h"
#include "runtime/QOREvents.h"

class QORICkeRelation;
using QORICkeRelation_var = QORHandle<QORICkeRelation>;
class QORIType;
using QORIType_var = QORHandle<QORIType>;

inline constexpr std::string_view kLiteralsCatalog = "Literals.feat";

using QORCkeValue = std::variant<double, int, bool, QORUnicodeString>;

/// The bounds of a number; one that is absent does not bind.
struct QORCkeRange {
    struct Bound {
        double value = 0;
        bool included = true;
        friend bool operator==(const Bound&, const Bound&) = default;
    };
    std::optional<Bound> lower;
    std::optional<Bound> upper;

    friend bool operator==(const QORCkeRange&, const QORCkeRange&) = default;
};

/// What the user may do with a parameter.
enum class QORCkeAccess { NotSeen = 0, ReadOnly = 1, ReadWrite = 2, User = 3, UserDeletable = 4 };

/// The late type of a parameter that stands for a choice made inside a feature.
inline constexpr std::string_view kEnumeratedParameter = "QORIEnumere";

/// Raised on a parameter after its value has changed.
inline constexpr QOREvent kValueChanged{"ValueChanged"};
/// Raised on a parameter after its user name, its range, its tolerances or its permitted values were set, changed or
/// not.
inline constexpr QOREvent kUserNameSet{"UserNameSet"};
inline constexpr QOREvent kRangeSet{"RangeSet"};
inline constexpr QOREvent kTolerancesSet{"TolerancesSet"};
inline constexpr QOREvent kPermittedValuesSet{"PermittedValuesSet"};

/// The attribute through which a parameter follows its equal.
inline const QORUnicodeString QORCKE_SPECATTR_Equals = "Equals";

/// A knowledge parameter: a named real, integer, Boolean or text. Every parameter is a feature.
class QORICkeParm : public QORInterface {
public:
    virtual QORUnicodeString Name() const = 0;
    /// Whether the user has given it a name, which then hides its own. Setting an empty one takes that away.
    virtual bool IsRenamed() const = 0;
    virtual void SetUserName(const QORUnicodeString& name) = 0;

    virtual bool IsShown() const = 0;
    virtual QORCkeAccess GetAccess() const = 0;
    virtual void SetAccess(QORCkeAccess access) = 0;

    /// A parameter that a formula drives has the value of its last update.
    virtual QORCkeValue Value() const = 0;
    /// Sets the value, also of the parameters that are tied to this one by equality. Fails, and changes nothing, for a
    /// value of another type (an integer serves as a real), one that is not allowed, or while it is read-only or a
    /// relation drives it.
    virtual QORResult Valuate(const QORCkeValue& value) = 0;
    /// The value of a real or an integer, of a Boolean, and any value as text.
    double AsReal() const;
    bool AsBoolean() const { return Value() == QORCkeValue{true}; }
    QORUnicodeString AsString() const;

    /// The relation that drives this parameter while it is active; null when there is none.
    virtual QORICkeRelation_var Relation() const = 0;
    /// Frees the parameter from its relation.
    virtual void ClearValuator() = 0;

    virtual QORCkeRange GetRange() const = 0;
    virtual void SetRange(const QORCkeRange& range) = 0;
    /// An empty list permits any value.
    virtual QORList<QORCkeValue> GetPermittedValues() const = 0;
    virtual void SetPermittedValues(const QORList<QORCkeValue>& values) = 0;
};
using QORICkeParm_var = QORHandle<QORICkeParm>;

class QORIParmEvents : public QORInterface {
public:
    /// Sets the value as `Valuate` does, but raises no event; `NotifyChange` does that later.
    virtual QORResult ValuateSilently(const QORCkeValue& value) = 0;
    virtual void NotifyChange() = 0;
};
using QORIParmEvents_var = QORHandle<QORIParmEvents>;

class QORIParmTolerance : public QORInterface {
public:
    struct Tolerances {
        double lower = 0;
        double upper = 0;
        friend bool operator==(const Tolerances&, const Tolerances&) = default;
    };
    virtual std::optional<Tolerances> GetTolerances() const = 0;
    virtual void SetTolerances(Tolerances tolerances) = 0;
};
using QORIParmTolerance_var = QORHandle<QORIParmTolerance>;

/// Makes parameters in a container. They have no father yet.
class QORICkeParmFactory : public QORInterface {
public:
    /// A parameter of the type of `value`.
    virtual QORICkeParm_var CreateLiteral(const QORUnicodeString& name, const QORCkeValue& value) = 0;
};
using QORICkeParmFactory_var = QORHandle<QORICkeParmFactory>;

/// The parameter that a feature holds in the attribute of that name; null when there is none.
inline QORICkeParm_var QORCke_GetParm(const QORBaseUnknown_var& feature, const QORUnicodeString& name) {
    return QORSpecAttribute{feature, name}.GetSpecObject();
}

/// Whether a parameter is one that a feature holds in an attribute of its own, such as a pad's height.
inline bool QORCke_IsNewLitt(const QORICkeParm_var& parameter) {
    const QORSpecAttribute holder =
        parameter ? QORISpecObject_var(parameter)->GetOwningAttribute() : QORSpecAttribute{};
    return holder && !holder.IsList();
}

/// The knowledge type of a parameter's values: "Real", "Integer", "Boolean" or "String".
QORIType_var QORCkeTypeOf(const QORICkeParm_var& parameter);

inline QORISpecObject_var QORCke_GetFather(const QORICkeParm_var& parameter) {
    return QORISpecObject_var(parameter)->GetFather();
}
