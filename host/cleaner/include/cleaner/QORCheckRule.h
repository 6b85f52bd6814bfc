#pragma once

#include <cstdint>
#include <string>

#include "runtime/QORHandle.h"

/// One kind of damage that the cleaner looks for. After a check that failed, the rule describes what it found.
class QORCheckRule {
public:
    enum class Priority : std::uint16_t { None = 0, High = 1, Medium = 2, Low = 3 };
    struct Status {
        /// Whether the model is faulty, rather than just unusual.
        bool isError = false;
        Priority priority = Priority::None;
        friend bool operator==(const Status&, const Status&) = default;
    };

    virtual ~QORCheckRule() = default;
    /// Fails when it finds damage, and changes nothing.
    virtual QORResult CheckObject(const QORBaseUnknown_var& object) = 0;
    /// What the codes of a family of rules begin with, as "UDF" in "UDF_0".
    virtual std::string GetRuleDomain() const { return code_.Utf8().substr(0, code_.Utf8().find('_')); }

    const QORUnicodeString& GetCode() const { return code_; }
    std::uint32_t GetNumber() const { return number_; }
    Status GetStatus() const { return status_; }
    const QORUnicodeString& GetMessage() const { return message_; }
    const QORUnicodeString& GetDetail() const { return detail_; }

protected:
    QORCheckRule(QORUnicodeString code, std::uint32_t number) : code_{std::move(code)}, number_{number} {}

    void SetStatus(Status status) { status_ = status; }
    void SetTexts(QORUnicodeString message, QORUnicodeString detail) {
        message_ = std::move(message);
        detail_ = std::move(detail);
    }

private:
    QORUnicodeString code_;
    std::uint32_t number_;
    Status status_;
    QORUnicodeString message_;
    QORUnicodeString detail_;
};
