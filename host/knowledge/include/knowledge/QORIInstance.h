#pragma once

#include "knowledge/QORIType.h"
#include "knowledge/QORIValue.h"

/// Raised on an instance after one of its attributes was set. The subject is a value that is named as the attribute.
inline constexpr QOREvent kAttributeChanged{"AttributeChanged"};
/// Raised on a model after an instance of it was made, which is the subject.
inline constexpr QOREvent kInstanciated{"Instanciated"};

/// The named attributes of an object.
class QORIInstanceAttributes : public QORInterface {
public:
    virtual QORResult SetValue(const QORUnicodeString& name, const QORIValue_var& value) = 0;
    /// Null when there is no such attribute, or it has no value.
    virtual QORIValue_var GetValue(const QORUnicodeString& name) = 0;
    /// The object that this one lies under.
    virtual QORBaseUnknown_var GetOwner() = 0;
};
using QORIInstanceAttributes_var = QORHandle<QORIInstanceAttributes>;

/// An object as formulas and rules see it: it has a type, and attributes. Its listeners subscribe to its events.
class QORIInstance : public QORIInstanceAttributes {
public:
    virtual QORIType_var Type() const = 0;
    virtual bool IsSupporting(const QORIType_var& type) = 0;
    /// Appends all the types that it can stand for.
    virtual QORResult ListSupportedTypes(QORList<QORIType_var>& types) = 0;
    virtual void AdviseAttributeChanged(const QORUnicodeString& name, const QORIValue_var& value) = 0;
};
using QORIInstance_var = QORHandle<QORIInstance>;

/// Attributes and types that the user gives one instance. Each operation fails for a name that is taken, or unknown.
class QORIDynamicAttributes : public QORInterface {
public:
    virtual QORResult Add(const QORUnicodeString& name, const QORCkeValue& value) = 0;
    virtual QORResult Remove(const QORUnicodeString& name) = 0;
    virtual QORResult Rename(const QORUnicodeString& name, const QORUnicodeString& newName) = 0;
    virtual QORResult AddTypeSupport(const QORIType_var& type) = 0;
};
using QORIDynamicAttributes_var = QORHandle<QORIDynamicAttributes>;

/// What the user notes on an object: named addresses of further reading.
class QORIAllowUserInfo : public QORInterface {
public:
    /// These two lists are parallel.
    virtual QORListValQORUnicodeString GetURLs() const = 0;
    virtual QORListValQORUnicodeString GetNameOfURLs() const = 0;
    /// Replaces the address of that name.
    virtual void SetURL(const QORUnicodeString& name, const QORUnicodeString& url) = 0;
};
using QORIAllowUserInfo_var = QORHandle<QORIAllowUserInfo>;

/// A model of which the knowledge language can make instances.
class QORIInstanciation : public QORInterface {
public:
    virtual QORResult InstanciateObject(const QORBaseUnknown_var& father, const QORUnicodeString& name,
                                        QORIInstance_var& instance) = 0;
    virtual void AdviseInstanciated(const QORIInstance_var& instance) = 0;
};
using QORIInstanciation_var = QORHandle<QORIInstanciation>;

/// A feature whose subscriptions must not hear of the values that an undo puts back.
class QORICkeManageUndo : public QORInterface {
public:
    virtual void BeforeUndo() = 0;
    virtual void AfterUndo() = 0;
};
using QORICkeManageUndo_var = QORHandle<QORICkeManageUndo>;
