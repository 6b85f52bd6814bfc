#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "runtime/QORHandle.h"

/// The base of a class that answers interfaces for objects of other classes.
///
/// The dictionary makes one object of the class per extended object, on demand; it serves all the interfaces that the
/// class is registered for and dies with the last handle on it. `Self()` gives the extended object. A constructor may
/// use it, but must not ask it for an interface that its own class serves.
template <class... Interfaces>
class QORExtension : public QORBaseUnknown, public Interfaces... {
protected:
    QORExtension() : QORBaseUnknown{AsExtension{}} {}
};

/// Answers interfaces that have no operations and only tell what an object is.
template <class... Interfaces>
class QORMarker final : public QORExtension<Interfaces...> {};

/// Knows, for each late type, which class answers which interface. The entry of the most derived late type wins.
class QORDictionary {
public:
    /// Asked at each query; while it says no, the entry is passed over.
    using Condition = bool (*)(const QORBaseUnknown_var& object);

    struct Class {
        std::string_view name;
        /// Null for a class whose own objects answer.
        QORBaseUnknown* (*createExtension)();
    };
    struct Entry {
        const Class* implementation;
        void* (*cast)(QORBaseUnknown&);
        Condition condition;
    };

    static void Add(std::string_view lateType, QORInterfaceId interface, const Entry& entry);

    /// An entry with what it was added for.
    struct Registration {
        std::string_view lateType;
        QORInterfaceId interface;
        const Entry* entry;
    };
    /// Every entry, late type by late type in the order of their names, and within one in the order of addition.
    static std::vector<Registration> List();

private:
    friend class QORBaseUnknown;

    static const Entry* Find(QORBaseUnknown& impl, QORInterfaceId interface);
    static QORBaseUnknown& ExtensionOf(QORBaseUnknown& impl, const Class& extension);
};

/// Enters a class in the dictionary; see `QORRegister`.
template <class Class>
class QORRegistration {
public:
    explicit QORRegistration(const QORDictionary::Class& implementation) : implementation_{&implementation} {}

    /// Adds late types to those that the following interfaces are answered for.
    template <class... Names>
    QORRegistration& On(const Names&... lateTypes) {
        (lateTypes_.emplace_back(lateTypes), ...);
        return *this;
    }

    template <class... Interfaces>
    QORRegistration& As() {
        return AsWhen<Interfaces...>(nullptr);
    }

    template <class... Interfaces>
    QORRegistration& AsWhen(QORDictionary::Condition condition) {
        for (const std::string_view lateType : lateTypes_) {
            (QORDictionary::Add(lateType, QORIdOf<Interfaces>(), {implementation_, &Cast<Interfaces>, condition}), ...);
        }
        return *this;
    }

private:
    template <class Interface>
    static void* Cast(QORBaseUnknown& object) {
        return static_cast<Interface*>(&static_cast<Class&>(object));
    }

    const QORDictionary::Class* implementation_;
    std::vector<std::string_view> lateTypes_;
};

/// Registers an extension class: `QORRegister<Class>("Class").On(lateType).As<Interface>()`.
template <std::derived_from<QORBaseUnknown> Extension>
QORRegistration<Extension> QORRegister(std::string_view name) {
    static const QORDictionary::Class extension{name, []() -> QORBaseUnknown* { return new Extension; }};
    return QORRegistration<Extension>{extension};
}

/// Registers the interfaces that the objects of a late type answer themselves. All of them must be of that class.
template <std::derived_from<QORBaseUnknown> Implementation>
QORRegistration<Implementation> QORRegisterImplementation(std::string_view name) {
    static const QORDictionary::Class implementation{name, nullptr};
    return QORRegistration<Implementation>{implementation};
}
