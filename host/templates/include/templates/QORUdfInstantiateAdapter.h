#pragma once

#include "templates/QORIUdfInstantiate.h"

/// The base of every instantiate object: what a kind of template need not say for itself.
class QORUdfInstantiateAdapter : public QORExtension<QORIUdfInstantiate, QORIUdfUIInstantiate> {
public:
    /// The one format of a template that offers no choice.
    static inline const QORUnicodeString kSpecifications = "Specifications";

    QORResult SetDestinationPathOfInsertion(const QORPathElement&, const QORUnicodeString&) override {
        return QORResult::NotImplemented;
    }
    QORResult GetDefaultDestinationOfInsertion(const QORPathElement&, QORPathElement&, QORUnicodeString&) override {
        return QORResult::NotImplemented;
    }

    QORResult GetListAvalaibleFormat(QOROptionalTexts& formats) override;
    QORResult GetCurrentFormat(QORUnicodeString& format) override;
    QORResult GetOldInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) override;
    QORResult GetNewInputPathElement(int number, QORPathElement& path) override;
    QORResult GetFilterInputMessage(QORUnicodeString&) override { return QORResult::NotImplemented; }
    QORResult GetDisplayName(QORUnicodeString& name) override;

    /// The operations on an input, by its role. Several inputs may share a role: reading takes the first of them,
    /// testing and setting the one that `GetNextInputNumber` gives.
    QORBaseUnknown_var GetNewInputByRole(const QORUnicodeString& role);
    QORResult FilterInputByRole(const QORUnicodeString& role, const QORPathElement& pick, QORPathElement& filtered);
    QORResult SetNewInputByRole(const QORUnicodeString& role, const QORPathElement& pick);
    /// The number of the first input with that role; 0 when there is none.
    virtual int GetInputNumber(const QORUnicodeString& role);
    /// Of the inputs with that role, the number of the first that has no new input yet, or else of the first; 0 when
    /// there is none.
    int GetNextInputNumber(const QORUnicodeString& role);
    /// A role as the user reads it.
    virtual QORUnicodeString GetNlsRole(const QORUnicodeString& role) { return role; }

    QORResult GetPreviewText(QORUnicodeString&) override { return QORResult::Fail; }
    QORResult GetToHLObject(QORBaseUnknown_var&) override { return QORResult::NotImplemented; }
    QORResult OnBegin() override { return QORResult::Ok; }
    QORResult OnOk() override { return QORResult::Ok; }
    QORResult OnCancel() override { return Reset(); }
    QORResult OnPreview() override { return QORResult::Ok; }
    QORResult OnEnd() override { return QORResult::Ok; }
    QORResult SetInstantiateMode(QORUdfInputsBehavior) override { return QORResult::NotImplemented; }
    QORResult IsRepeatAllowed() override { return QORResult::Ok; }
    QORResult IsUseIdenticalNameAllowed() override { return QORResult::Ok; }
    QORResult IsPreviewAllowed() override { return QORResult::Ok; }
    QORResult IsNameModificationAllowed() override { return QORResult::Ok; }
    QORResult GetDefaultName(QORUnicodeString& name) override { return GetDisplayName(name); }
    QORResult OnSelectInput(int, int) override { return QORResult::Ok; }
    QORResult GetPreviewFrame(const QORBaseUnknown_var&, QORBaseUnknown_var&) override {
        return QORResult::NotImplemented;
    }
    QORResult SupportsRerouteProcess() override { return QORResult::Fail; }
};
