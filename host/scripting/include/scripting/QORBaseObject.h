#pragma once

#include "scripting/QORIABase.h"

/// The base of a scripting object, an extension of what it stands for. It records every call between the hooks and
/// does what all scripting objects do alike; a derived object says what its father and its name are.
///
/// An object answers the base operations of each of its interfaces through `QORBaseOperations`, each under its own
/// journal numbers.
class QORBaseObject : public QORBaseUnknown {
protected:
    QORBaseObject() : QORBaseUnknown{AsExtension{}} {}

    /// The scripting object of the father, as a macro sees it.
    virtual QORResult GetParentObject(QORBaseUnknown_var& parent) = 0;
    virtual QORResult GetObjectName(QORScriptText& name) = 0;
    /// Refused, unless a derived object can give names.
    virtual QORResult SetObjectName(const QORScriptText& name);

    /// Runs one operation between the recording hooks.
    template <class Operation>
    QORResult Recorded(int journalNumber, std::vector<QORCallArgument> arguments, Operation operation) {
        return QORRecordedCall({QORBaseUnknown_var{*this}, journalNumber, std::move(arguments)}, operation);
    }

private:
    template <class, class, int>
    friend class QORBaseOperations;

    static QORResult GetApplication(QORBaseUnknown_var& application);
    /// A scripting object holds no objects by name.
    static QORResult GetNamedItem(const QORScriptText& name, QORBaseUnknown_var& item);
};

/// Answers the five base operations of `Interface` for `Object`, under the journal numbers `first` to `first + 4`.
template <class Object, class Interface, int first>
class QORBaseOperations : public Interface {
public:
    QORResult get_Application(QORBaseUnknown_var& application) final {
        return Owner().Recorded(first, {}, [&] { return QORBaseObject::GetApplication(application); });
    }
    QORResult get_Parent(QORBaseUnknown_var& parent) final {
        return Owner().Recorded(first + 1, {}, [&] {
            parent = nullptr;
            return Owner().GetParentObject(parent);
        });
    }
    QORResult get_Name(QORScriptText& name) final {
        return Owner().Recorded(first + 2, {}, [&] { return Owner().GetObjectName(name); });
    }
    QORResult put_Name(const QORScriptText& name) final {
        return Owner().Recorded(first + 3, {name}, [&] { return Owner().SetObjectName(name); });
    }
    QORResult GetItem(const QORScriptText& name, QORBaseUnknown_var& item) final {
        return Owner().Recorded(first + 4, {name}, [&] { return QORBaseObject::GetNamedItem(name, item); });
    }

private:
    QORBaseObject& Owner() { return static_cast<Object&>(*this); }
};
