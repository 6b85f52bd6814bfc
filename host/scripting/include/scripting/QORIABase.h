#pragma once

#include "scripting/QORCallRecording.h"

/// What every scripting object answers. `get_Application` gives the session.
class QORIABase : public QORInterface {
public:
    virtual QORResult get_Application(QORBaseUnknown_var& application) = 0;
    virtual QORResult get_Parent(QORBaseUnknown_var& parent) = 0;
    virtual QORResult get_Name(QORScriptText& name) = 0;
    virtual QORResult put_Name(const QORScriptText& name) = 0;
    /// The object of that name among those that this one holds.
    virtual QORResult GetItem(const QORScriptText& name, QORBaseUnknown_var& item) = 0;
};
using QORIABase_var = QORHandle<QORIABase>;

/// Gives the scripting object that stands for a feature.
class QORIBaseAccess : public QORInterface {
public:
    virtual QORResult GetScriptingObject(QORBaseUnknown_var& object) = 0;
};
using QORIBaseAccess_var = QORHandle<QORIBaseAccess>;

/// A knowledge parameter as a macro sees it.
class QORIAParameter : public QORInterface {
public:
    /// Fails for a parameter that is not a number.
    virtual QORResult get_Value(double& value) = 0;
    /// Fails, and changes nothing, where the parameter refuses the value.
    virtual QORResult put_Value(double value) = 0;
};
using QORIAParameter_var = QORHandle<QORIAParameter>;

/// A part as a macro sees it.
class QORIAPart : public QORInterface {
public:
    /// The part's name.
    virtual QORResult get_Name(QORScriptText& name) = 0;
};
using QORIAPart_var = QORHandle<QORIAPart>;

/// Places templates in a part from a macro: open a reference, fix the destination, give inputs and parameters by
/// role, instantiate, and again for the next instance, then close the reference.
class QORIAInstanceFactory : public QORIABase {
public:
    /// Places `reference` in one call, on the inputs that the instantiation proposes.
    virtual QORResult AddInstance(const QORBaseUnknown_var& reference, QORBaseUnknown_var& instance) = 0;
    /// Opens the part document at `path` and, in it, the copy template or else the user feature of that name.
    virtual QORResult OpenReference(const QORScriptText& name, const QORScriptText& path) = 0;
    /// "Inside" or "After".
    virtual QORResult SetInsertionMode(const QORScriptText& mode) = 0;
    virtual QORResult SetDestination() = 0;
    virtual QORResult PutInputData(const QORScriptText& role, const QORBaseUnknown_var& object) = 0;
    virtual QORResult GetParameter(const QORScriptText& name, QORBaseUnknown_var& parameter) = 0;
    virtual QORResult Instantiate(QORBaseUnknown_var& instance) = 0;
    /// Ends the present instantiation and keeps the reference open for the next.
    virtual QORResult EndInstantiation() = 0;
    virtual QORResult CloseReference() = 0;
};
using QORIAInstanceFactory_var = QORHandle<QORIAInstanceFactory>;
