/*
 * Offers one interface for two kinds of value. A volatile value carries its own name with either a
 * literal or an object, as the factory made it, while a parameter's value keeps nothing and reads
 * the parameter at each call. AsInteger builds on AsLiteral and so works for both.
 */
#include "knowledge/QORIValue.h"

#include "Literals.h"
#include "runtime/QORDictionary.h"

namespace {

// Both the constructor and the registration below use this name, which ties the objects to their
// implementation; the two must stay the same.
constexpr std::string_view kVolatileValue = "QORCkeVolatileValue";

class VolatileValue final : public QORBaseUnknown, public QORIValue {
public:
    VolatileValue(QORUnicodeString name, std::optional<QORCkeValue> literal, QORBaseUnknown_var object)
        : QORBaseUnknown{QORLateType::Named(kVolatileValue)},
          name_{std::move(name)},
          literal_{std::move(literal)},
          object_{std::move(object)} {}

    QORUnicodeString Name() const override { return name_; }
    std::optional<QORCkeValue> AsLiteral() const override { return literal_; }
    QORBaseUnknown_var AsObject() const override { return object_; }

private:
    QORUnicodeString name_;
    std::optional<QORCkeValue> literal_;
    QORBaseUnknown_var object_;
};

class QOREParameterValue final : public QORExtension<QORIValue> {
public:
    QORUnicodeString Name() const override { return QORICkeParm_var(Self())->Name(); }
    // A parameter answers both as a literal and as an object, so callers that tell the two apart
    // must ask for the literal first.
    std::optional<QORCkeValue> AsLiteral() const override { return QORICkeParm_var(Self())->Value(); }
    QORBaseUnknown_var AsObject() const override { return Self(); }
};

const auto values = QORRegisterImplementation<VolatileValue>("QORCkeVolatileValue").On(kVolatileValue).As<QORIValue>();
const auto parameters = QORRegister<QOREParameterValue>("QOREParameterValue").On(kParameter).As<QORIValue>();

}  // namespace

std::optional<int> QORIValue::AsInteger() const {
    const auto literal = AsLiteral();
    if (!literal) return std::nullopt;
    // Only booleans and integers convert. True gives 1, but a real 2.0 gives nothing, as does a
    // text, since neither is rounded or parsed.
    if (const bool* truth = std::get_if<bool>(&*literal)) return *truth ? 1 : 0;
    if (const int* integer = std::get_if<int>(&*literal)) return *integer;
    return std::nullopt;
}

QORIValue_var QORCkeVolatileFactory::CreateLiteral(const QORUnicodeString& name, const QORCkeValue& value) const {
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it
    return QORMake<VolatileValue>(name, value, nullptr);
}

// A null object gives a null handle and not an empty value, so the result must be tested before
// use.
QORIValue_var QORCkeVolatileFactory::CreateObjectReference(const QORUnicodeString& name,
                                                           const QORBaseUnknown_var& object) const {
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it
    return object ? QORMake<VolatileValue>(name, std::nullopt, object) : nullptr;
}
