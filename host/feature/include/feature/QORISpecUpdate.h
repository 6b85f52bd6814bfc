#pragma once

#include <optional>

#include "feature/QORISpecObject.h"
#include "runtime/QORDictionary.h"
#include "runtime/QOREvents.h"

/// An update stopped at a feature. The message names the feature and gives the diagnostic.
class QORUpdateError : public QORError {
public:
    QORUpdateError(const QORISpecObject_var& feature, QORUnicodeString diagnostic);

    const QORISpecObject_var& GetAssociatedFeature() const { return feature_; }
    const QORUnicodeString& GetDiagnostic() const { return diagnostic_; }

private:
    QORISpecObject_var feature_;
    QORUnicodeString diagnostic_;
};

/// The feature could not be built.
class QORMfErrUpdate : public QORUpdateError {
public:
    using QORUpdateError::QORUpdateError;
};

/// The feature depends on itself.
class QORSpecCycleError : public QORUpdateError {
public:
    explicit QORSpecCycleError(const QORISpecObject_var& feature);
};

/// Computes a feature's result from its inputs, which are up to date. A failure is thrown as a framework error.
class QORIBuild : public QORInterface {
public:
    virtual QORResult Build() = 0;
};
using QORIBuild_var = QORHandle<QORIBuild>;

/// Updates one feature. When the update engine calls it, all that the feature and its components take from outside
/// is up to date, and once it returns the feature counts as up to date.
class QORISpecUpdate : public QORInterface {
public:
    virtual QORResult Update() = 0;
    /// Marks the feature up to date, or out of date together with all that depends on it. A type may mark more.
    virtual QORResult SetUpToDate(bool upToDate) = 0;
};
using QORISpecUpdate_var = QORHandle<QORISpecUpdate>;

/// The usual update, for a type that wraps it in its own: updates the feature's inputs and components, then builds it.
class QORSpecUpdateAdapter : public QORExtension<QORISpecUpdate> {
public:
    QORResult Update() override;
    QORResult SetUpToDate(bool upToDate) override;
};

/// Why the last update of a feature failed.
class QORIUpdateError : public QORInterface {
public:
    virtual std::optional<QORUnicodeString> GetUpdateError() const = 0;
    virtual void SetUpdateError(const QORUpdateError& error) = 0;
    virtual void UnsetUpdateError() = 0;
};
using QORIUpdateError_var = QORHandle<QORIUpdateError>;

struct QORSpecNewEvents {
    /// Raised on a feature when its update begins.
    static constexpr QOREvent UpdateEvent{"Update"};
    /// Raised on a feature as it is deleted or closed. Its callbacks may do no more than let go of it.
    static constexpr QOREvent DisposeEvent{"Dispose"};
};

/// Subscriptions that last as long as a feature does.
class QORISpecEvents : public QORInterface {
public:
    /// Replaces the feature's earlier subscription for the same `purpose`. The callback is given this feature.
    virtual void Subscribe(std::string_view purpose, const QORBaseUnknown_var& publisher, QOREvent event,
                           QORCallback callback) = 0;
};
using QORISpecEvents_var = QORHandle<QORISpecEvents>;
