#pragma once

#include "scripting/QORCallRecording.h"

/// The operations that every scripting object answers. `Kind` only tells apart the interfaces that repeat them, so
/// that one object can answer each of those interfaces under journal numbers of its own.
template <class Kind>
class QORIABaseOperations : public QORInterface {
public:
    /// The session.
    virtual QORResult get_Application(QORBaseUnknown_var& application) = 0;
    virtual QORResult get_Parent(QORBaseUnknown_var& parent) = 0;
    virtual QORResult get_Name(QORScriptText& name) = 0;
    virtual QORResult put_Name(const QORScriptText& name) = 0;
    /// The object of that name among those that this one holds.
    virtual QORResult GetItem(const QORScriptText& name, QORBaseUnknown_var& item) = 0;
};

/// What every scripting object answers; a macro's test of whether it holds a scripting object at all.
class QORIABase : public QORIABaseOperations<QORIABase> {};
using QORIABase_var = QORHandle<QORIABase>;

/// Gives the scripting object that stands for a feature.
class QORIBaseAccess : public QORInterface {
public:
    virtual QORResult GetScriptingObject(QORBaseUnknown_var& object) = 0;
};
using QORIBaseAccess_var = QORHandle<QORIBaseAccess>;

/// The scripting object of `object`: what its `QORIBaseAccess` gives, which must be an object, or else the object
/// itself when it is a scripting object. Fails, with `scripting` null, when there is none.
QORResult QORGetScriptingObject(const QORBaseUnknown_var& object, QORBaseUnknown_var& scripting);
/// What a macro is handed for `object`: its scripting object, or else, when it answers neither `QORIBaseAccess` nor
/// `QORIABase`, the object itself. Fails, with `handed` null, when there is nothing to hand.
QORResult QORGetMacroObject(const QORBaseUnknown_var& object, QORBaseUnknown_var& handed);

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

/// A face or an edge of a feature's result, as a macro holds it.
class QORIABoundary : public QORInterface {
public:
    /// The face or edge itself, on which a pick of it is built.
    virtual QORResult GetDesignatedElement(QORBaseUnknown_var& element) = 0;
};
using QORIABoundary_var = QORHandle<QORIABoundary>;

/// Places templates in a part from a macro: open a reference, fix the destination, give inputs and parameters by
/// role, instantiate, and again for the next instance, then close the reference.
class QORIAInstanceFactory : public QORIABaseOperations<QORIAInstanceFactory> {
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

/// The inputs, published parameters and outputs of a placed template, by role or by position from 1. Out-arguments
/// come back null or 0 where nothing is found.
class QORIAInstanceContents : public QORInterface {
public:
    /// As `GetInputData`, but fails for an input that has no scripting object of its own.
    virtual QORResult GetInput(const QORScriptText& role, QORBaseUnknown_var& input) = 0;
    /// The input's scripting object, or else the input itself.
    virtual QORResult GetInputData(const QORScriptText& role, QORBaseUnknown_var& input) = 0;
    /// Gives the input a new value: a feature, or a face or edge.
    virtual QORResult PutInput(const QORScriptText& role, const QORBaseUnknown_var& object) = 0;
    virtual QORResult PutInputData(const QORScriptText& role, const QORBaseUnknown_var& object) = 0;
    virtual QORResult GetInputsNumber(int& count) = 0;
    virtual QORResult GetInputFromPosition(int position, QORBaseUnknown_var& input) = 0;
    virtual QORResult GetInputDataFromPosition(int position, QORBaseUnknown_var& input) = 0;
    virtual QORResult GetParameter(const QORScriptText& role, QORBaseUnknown_var& parameter) = 0;
    virtual QORResult GetParametersNumber(int& count) = 0;
    virtual QORResult GetParameterFromPosition(int position, QORBaseUnknown_var& parameter) = 0;
    virtual QORResult GetOutput(const QORScriptText& role, QORBaseUnknown_var& output) = 0;
    /// The outputs besides the main result.
    virtual QORResult GetOutputsNumber(int& count) = 0;
    virtual QORResult GetOutputFromPosition(int number, QORBaseUnknown_var& output) = 0;
};

/// A placed template that makes a shape.
class QORIAShapeInstance : public QORIABaseOperations<QORIAShapeInstance>, public QORIAInstanceContents {};
using QORIAShapeInstance_var = QORHandle<QORIAShapeInstance>;

/// A placed template that makes a shape and groups others.
class QORIAHybridShapeInstance : public QORIABaseOperations<QORIAHybridShapeInstance>, public QORIAInstanceContents {
public:
    /// Updates the instance; fails when the update does.
    virtual QORResult Compute() = 0;
    /// Files a feature among the instance's children.
    virtual QORResult AppendHybridShape(const QORBaseUnknown_var& shape) = 0;
    /// Refused always: what an instance groups belongs to its definition.
    virtual QORResult RemoveHybridShape(const QORBaseUnknown_var& shape) = 0;
};
using QORIAHybridShapeInstance_var = QORHandle<QORIAHybridShapeInstance>;
