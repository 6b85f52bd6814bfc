#pragma once

#include "feature/QORIAlias.h"
#include "templates/QORUdfTypes.h"

/// The user's request to duplicate a selection onto new inputs. It is placed like a template, but is not saved.
class QORMmrDuplicateObject final : public QORBaseUnknown, public QORIAlias {
public:
    explicit QORMmrDuplicateObject(QOROptionalObjects features = {});

    const QOROptionalObjects& GetListToDuplicate() const { return features_; }
    void SetListToDuplicate(QOROptionalObjects features) { features_ = std::move(features); }

    /// The inputs and their roles, once they have been worked out.
    const QOROptionalObjects& GetListInputs() const { return inputs_; }
    void SetListInputs(QOROptionalObjects inputs) { inputs_ = std::move(inputs); }
    const QOROptionalTexts& GetListInputsRole() const { return roles_; }
    void SetListInputsRole(QOROptionalTexts roles) { roles_ = std::move(roles); }

    /// Empty, and without effect, for an input that has no role.
    QORUnicodeString GetInputRole(int number) const;
    void SetInputRole(int number, const QORUnicodeString& role);

    void SetAlias(const QORUnicodeString& alias) override { alias_ = alias; }
    QORUnicodeString GetAlias() override { return alias_; }

private:
    QOROptionalObjects features_;
    QOROptionalObjects inputs_;
    QOROptionalTexts roles_;
    QORUnicodeString alias_;
};
using QORMmrDuplicateObject_var = QORHandle<QORMmrDuplicateObject>;
