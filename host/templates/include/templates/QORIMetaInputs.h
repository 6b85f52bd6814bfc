#pragma once

#include "runtime/QORHandle.h"

/// Several inputs of a template under one name, so that one pick can stand for all of them: its sub-inputs. Each
/// sub-input has an inversion flag, which the element that replaces it gets as its orientation. Positions count from 1.
class QORIMetaInput : public QORInterface {
public:
    virtual QORResult GetSubInputsNumber(int& count) = 0;
    virtual QORResult AddSubInput(const QORBaseUnknown_var& input) = 0;
    virtual QORResult RemoveSubInput(const QORBaseUnknown_var& input) = 0;
    /// The sub-inputs that are still inputs of the template, as they were before the present instantiation replaced
    /// them, with their roles and flags. The others are dropped. The lists must be absent on entry.
    virtual QORResult RefreshSubInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles,
                                       std::optional<QORList<int>>& inversions) = 0;
    /// The role is the meta-input's name.
    virtual QORResult GetRole(QORUnicodeString& role) = 0;
    virtual QORResult SetRole(const QORUnicodeString& role) = 0;
    /// The knowledge type that an element must have to stand for it; empty for any.
    virtual QORResult GetType(QORUnicodeString& type) = 0;
    virtual QORResult SetType(const QORUnicodeString& type) = 0;
    virtual QORResult InvertSubInput(int position) = 0;
    /// Records what replaces a sub-input during an instantiation.
    virtual QORResult ReplaceSubInput(int position, const QORBaseUnknown_var& element) = 0;
    /// Null until the sub-input has been replaced.
    virtual QORResult GetNewSubInput(int position, QORBaseUnknown_var& element) = 0;
    /// Forgets what the present instantiation replaced, and gives the sub-inputs back their own values.
    virtual QORResult RestoreSubInputs() = 0;
};
using QORIMetaInput_var = QORHandle<QORIMetaInput>;

/// The meta-inputs of a template or of a placed one.
class QORIMetaInputs : public QORInterface {
public:
    /// In order, with their roles; without `all`, only those that have sub-inputs. Both lists must be absent on entry,
    /// and stay so when the template has never had a meta-input.
    virtual QORResult GetMetaInputs(QOROptionalObjects& metaInputs, QOROptionalTexts& roles, bool all) = 0;
    /// The inputs that no meta-input covers, with their roles.
    virtual QORResult GetRemainingInputs(QOROptionalObjects& inputs, QOROptionalTexts& roles) = 0;
    /// An empty name gives one of its own.
    virtual QORResult AddMetaInput(const QORUnicodeString& name, QORBaseUnknown_var& metaInput) = 0;
    virtual QORResult DeleteMetaInput(const QORBaseUnknown_var& metaInput) = 0;
    /// Not 0 when the template is only to be placed through its meta-inputs.
    virtual QORResult GetForceInstanciation(int& force) = 0;
    virtual QORResult SetForceInstanciation(int force) = 0;
};
using QORIMetaInputs_var = QORHandle<QORIMetaInputs>;

/// Shows the inputs of an instantiation or of a placed template through its meta-inputs.
class QORIMetaInputsHelper : public QORInterface {
public:
    /// The instantiation or the instance that it shows.
    virtual QORBaseUnknown_var GetTrueObject() = 0;
    /// 1 shows the meta-inputs, 0 the object's own inputs. Fails while the template forces its meta-inputs.
    virtual QORResult SetMetaInputsMode(int mode) = 0;
    virtual int GetMetaInputsMode() = 0;
};
using QORIMetaInputsHelper_var = QORHandle<QORIMetaInputsHelper>;

enum class QORMetaInputsHelperKind { Instance = 0, Instantiation = 1 };

/// The session's maker of helpers.
class QORIMetaInputsFactory : public QORInterface {
public:
    /// A helper over a placed template's `QORIUdfFeatureInstance`, or over an instantiation.
    virtual QORResult CreateHelper(const QORBaseUnknown_var& object, QORMetaInputsHelperKind kind,
                                   QORIMetaInputsHelper_var& helper) = 0;
};
using QORIMetaInputsFactory_var = QORHandle<QORIMetaInputsFactory>;

class QORTemplateServices {
public:
    /// Gives a new instance the meta-inputs of its template in place of those that it has, with their types and flags.
    /// Each sub-input is the instance's input of the same role or, failing that, what replaced the template's in the
    /// instantiation that made the instance. Fails when either has no meta-inputs.
    static QORResult CopyMetaInputsOnInstance(const QORBaseUnknown_var& reference, const QORBaseUnknown_var& instance);
};
