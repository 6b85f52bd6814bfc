#include <charconv>
#include <cmath>
#include <limits>

#include "Literals.h"
#include "feature/QORIAlias.h"
#include "feature/QORISpecUpdate.h"
#include "feature/QORStartUp.h"
#include "runtime/QORScopeExit.h"
#include "view/QORIVisProperties.h"

namespace {

const QORUnicodeString strAccess = "Access";
const QORUnicodeString strLowerBound = "LowerBound";
const QORUnicodeString strLowerIncluded = "LowerIncluded";
const QORUnicodeString strUpperBound = "UpperBound";
const QORUnicodeString strUpperIncluded = "UpperIncluded";
const QORUnicodeString strPermitted = "Permitted";
const QORUnicodeString strTolerances = "Tolerances";

/// By the index of the value's alternative.
constexpr std::string_view kParameterTypes[] = {"RealParameter", "IntegerParameter", "BooleanParameter",
                                                "TextParameter"};

QORCkeValue Read(const QORSpecAttribute& attribute, int position = 0) {
    switch (attribute.GetAttrKey().kind) {
        case QORAttrKind::Real:
            return attribute.GetReal(position);
        case QORAttrKind::Integer:
            return attribute.GetInteger(position);
        case QORAttrKind::Boolean:
            return attribute.GetBoolean(position);
        default:
            return attribute.GetString(position);
    }
}

QORAttrValue Stored(const QORCkeValue& value) {
    return std::visit([](const auto& held) { return QORAttrValue{held}; }, value);
}

std::optional<double> NumberIn(const QORCkeValue& value) {
    if (const int* integer = std::get_if<int>(&value)) return *integer;
    if (const double* real = std::get_if<double>(&value)) return *real;
    return std::nullopt;
}

QORUnicodeString TextOf(const QORCkeValue& value) {
    if (const auto* text = std::get_if<QORUnicodeString>(&value)) return *text;
    if (const bool* truth = std::get_if<bool>(&value)) return *truth ? "true" : "false";
    char digits[32];
    return std::string{digits, std::to_chars(std::begin(digits), std::end(digits), NumberIn(value).value_or(0.0)).ptr};
}

class QOREParameter final : public QORExtension<QORICkeParm, QORIParmEvents, QORIParmTolerance, QORIBuild> {
public:
    QORUnicodeString Name() const override { return QORISpecObject_var(Self())->GetDisplayName(); }
    bool IsRenamed() const override { return Attribute(strMMAlias).TestAttributeValue(); }
    void SetUserName(const QORUnicodeString& name) override {
        name.IsEmpty() ? Attribute(strMMAlias).Unset() : QORIAlias_var(Self())->SetAlias(name);
        QOREvents::Raise(Self(), kUserNameSet);
    }

    bool IsShown() const override { return QORIVisProperties_var(Self())->GetShowAttr() == QORShowAttr::Shown; }
    QORCkeAccess GetAccess() const override {
        const QORSpecAttribute access = Attribute(strAccess);
        return access.TestAttributeValue() ? static_cast<QORCkeAccess>(access.GetInteger()) : QORCkeAccess::ReadWrite;
    }
    void SetAccess(QORCkeAccess access) override {
        Add(QORISpecAttrKey::Single(strAccess, QORAttrKind::Integer)).SetInteger(static_cast<int>(access));
    }

    QORCkeValue Value() const override { return Read(Attribute(strValue)); }

    QORResult Valuate(const QORCkeValue& value) override { return Set(value, Events::Raised); }
    QORResult ValuateSilently(const QORCkeValue& value) override { return Set(value, Events::Withheld); }
    void NotifyChange() override {
        for (const auto& equal : Equals()) QOREvents::Raise(equal, kValueChanged);
    }

    QORICkeRelation_var Relation() const override { return Attribute(strValuator).GetSpecObject(); }
    void ClearValuator() override { Attribute(strValuator).Unset(); }

    QORCkeRange GetRange() const override {
        return {GetBound(strLowerBound, strLowerIncluded), GetBound(strUpperBound, strUpperIncluded)};
    }

    void SetRange(const QORCkeRange& range) override {
        SetBound(strLowerBound, strLowerIncluded, range.lower);
        SetBound(strUpperBound, strUpperIncluded, range.upper);
        QOREvents::Raise(Self(), kRangeSet);
    }

    QORList<QORCkeValue> GetPermittedValues() const override {
        const QORSpecAttribute permitted = Attribute(strPermitted);
        QORList<QORCkeValue> values;
        for (const int position : permitted.Positions()) values.Append(Read(permitted, position));
        return values;
    }

    void SetPermittedValues(const QORList<QORCkeValue>& values) override {
        Attribute(strPermitted).Unset();
        const auto key = QORISpecAttrKey::ListOf(strPermitted, Attribute(strValue).GetAttrKey().kind);
        for (const QORCkeValue& value : values) Add(key).SetValue(Stored(InOwnType(value)));
        QOREvents::Raise(Self(), kPermittedValuesSet);
    }

    std::optional<Tolerances> GetTolerances() const override {
        const QORSpecAttribute tolerances = Attribute(strTolerances);
        if (!tolerances.TestAttributeValue()) return std::nullopt;
        return Tolerances{tolerances.GetReal(1), tolerances.GetReal(2)};
    }

    void SetTolerances(Tolerances tolerances) override {
        const QORSpecAttribute stored = Add(QORISpecAttrKey::ListOf(strTolerances, QORAttrKind::Real));
        stored.Unset();
        stored.SetReal(tolerances.lower);
        stored.SetReal(tolerances.upper);
        QOREvents::Raise(Self(), kTolerancesSet);
    }

    QORResult Build() override {
        std::optional<QORCkeValue> value;
        if (IsDriven()) {
            value = FromNumber(EvaluateFormula(Relation()));
        } else if (const QORICkeParm_var leader = Attribute(QORCKE_SPECATTR_Equals).GetSpecObject()) {
            value = InOwnType(leader->Value());
        }
        if (!value || *value == Value()) return QORResult::Ok;
        if (!Allows(*value)) throw QORError{kValueRefused(TextOf(*value))};
        auto equals = Equals();
        equals.RemoveIf([&](const auto& equal) { return !equal->Allows(*value); });
        Store(equals, *value, Events::Raised);
        return QORResult::Ok;
    }

private:
    using Parameters = QORList<QORHandle<QOREParameter>>;

    enum class Events { Raised, Withheld };

    QORResult Set(const QORCkeValue& given, Events events) {
        if (GetAccess() == QORCkeAccess::ReadOnly) return QORResult::Fail;
        const QORCkeValue value = InOwnType(given);
        const auto equals = Equals();
        if (std::ranges::any_of(equals,
                                [&](const auto& equal) { return equal->IsDriven() || !equal->Allows(value); })) {
            return QORResult::Fail;
        }
        Store(equals, value, events);
        return QORResult::Ok;
    }

    QORSpecAttribute Attribute(const QORUnicodeString& name) const { return {Self(), name}; }
    QORSpecAttribute Add(const QORISpecAttrKey& key) const { return QORISpecAttrAccess_var(Self())->AddAttribute(key); }

    bool IsDriven() const {
        const QORICkeRelation_var relation = QOROwnRelationOf(Self());
        return relation && relation->IsActive();
    }

    QORCkeValue InOwnType(const QORCkeValue& value) const {
        return std::holds_alternative<int>(value) && std::holds_alternative<double>(Value())
                   ? QORCkeValue{static_cast<double>(std::get<int>(value))}
                   : value;
    }

    QORCkeValue FromNumber(double number) const {
        const bool fitsInteger = std::abs(number) < std::numeric_limits<int>::max();
        if (std::holds_alternative<int>(Value()) && fitsInteger) return static_cast<int>(std::lround(number));
        return number;
    }

    bool Allows(const QORCkeValue& given) const {
        const QORCkeValue value = InOwnType(given);
        if (value.index() != Value().index()) return false;
        if (const auto permitted = GetPermittedValues(); !permitted.IsEmpty() && !permitted.Contains(value))
            return false;
        const auto number = NumberIn(value);
        if (!number) return true;
        const auto [lower, upper] = GetRange();
        const bool tooLow = lower && (lower->included ? *number < lower->value : *number <= lower->value);
        const bool tooHigh = upper && (upper->included ? *number > upper->value : *number >= upper->value);
        return std::isfinite(*number) && !tooLow && !tooHigh;
    }

    /// This parameter and all that are tied to it by equality, in either direction.
    Parameters Equals() const {
        Parameters equals{QORICkeParm_var{Self()}};
        const auto add = [&equals](const QORICkeParm_var& parameter) {
            if (const QORHandle<QOREParameter> equal = parameter; equal && !equals.Contains(equal))
                equals.Append(equal);
        };
        for (int position = 1; position <= equals.Size(); ++position) {
            const QORISpecObject_var equal = equals[position];
            add(QORSpecAttribute{equal, QORCKE_SPECATTR_Equals}.GetSpecObject());
            for (const auto& pointing : equal->ListPointing()) {
                if (pointing.GetName() == QORCKE_SPECATTR_Equals) add(pointing.GetOwner());
            }
        }
        return equals;
    }

    /// All get the value before any subscriber hears of it.
    static void Store(Parameters parameters, const QORCkeValue& value, Events events) {
        parameters.RemoveIf([&](const auto& parameter) { return parameter->Value() == parameter->InOwnType(value); });
        for (const auto& parameter : parameters)
            parameter->Attribute(strValue).SetValue(Stored(parameter->InOwnType(value)));
        if (events == Events::Withheld) return;
        for (const auto& parameter : parameters) QOREvents::Raise(parameter, kValueChanged);
    }

    std::optional<QORCkeRange::Bound> GetBound(const QORUnicodeString& value, const QORUnicodeString& included) const {
        if (!Attribute(value).TestAttributeValue()) return std::nullopt;
        return QORCkeRange::Bound{Attribute(value).GetReal(), Attribute(included).GetBoolean()};
    }

    void SetBound(const QORUnicodeString& value, const QORUnicodeString& included,
                  const std::optional<QORCkeRange::Bound>& bound) {
        if (!bound) return Attribute(value).Unset();
        Add(QORISpecAttrKey::Single(value, QORAttrKind::Real)).SetReal(bound->value);
        Add(QORISpecAttrKey::Single(included, QORAttrKind::Boolean)).SetBoolean(bound->included);
    }
};

class QOREParameterFactory final : public QORExtension<QORICkeParmFactory> {
public:
    QORICkeParm_var CreateLiteral(const QORUnicodeString& name, const QORCkeValue& value) override {
        if (!std::isfinite(NumberIn(value).value_or(0))) throw QORError{kNotNumeric(name)};
        const auto parameter = QORCreateFeature(Self(), kLiteralsCatalog, kParameterTypes[value.index()], name);
        QORScopeExit unmake{[&] { parameter->Remove(); }};
        QORSpecAttribute{parameter, strValue}.SetValue(Stored(value));
        QORICkeParm_var made = parameter;
        unmake.Dismiss();
        return made;
    }
};

const auto parameters = QORRegister<QOREParameter>("QOREParameter")
                            .On(kParameter)
                            .As<QORICkeParm, QORIParmEvents, QORIParmTolerance, QORIBuild>();
const auto factory =
    QORRegister<QOREParameterFactory>("QOREParameterFactory").On(kFeatureContainer).As<QORICkeParmFactory>();

}  // namespace

double QORICkeParm::AsReal() const {
    const auto number = NumberIn(Value());
    if (!number) throw QORError{kNotNumeric(Name())};
    return *number;
}

QORUnicodeString QORICkeParm::AsString() const { return TextOf(Value()); }
