#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "runtime/QORLateType.h"

template <class Interface>
class QORHandle;
class QORBaseUnknown;
using QORBaseUnknown_var = QORHandle<QORBaseUnknown>;

/// The base of every interface. An interface holds no reference count: a handle on it keeps its object alive.
class QORInterface {
public:
    virtual ~QORInterface() = default;
};

/// Stands for an interface at run time; the same in every shared object.
enum class QORInterfaceId : std::uint32_t {};

QORInterfaceId QORInternInterface(const std::type_info& type);

template <class Interface>
QORInterfaceId QORIdOf() {
    static const QORInterfaceId id = QORInternInterface(typeid(Interface));
    return id;
}

/// The base of all that a handle can hold: an implementation object, which has a late type, or an extension, which
/// answers interfaces for an implementation object. Made with `QORMake`, and destroyed with its last handle.
class QORBaseUnknown {
public:
    QORBaseUnknown(const QORBaseUnknown&) = delete;
    QORBaseUnknown& operator=(const QORBaseUnknown&) = delete;
    virtual ~QORBaseUnknown();

    /// The implementation object: this one, or the one behind this extension.
    QORBaseUnknown& GetImpl() const { return *impl_; }
    const QORLateType& GetLateType() const { return *impl_->type_; }
    bool IsAKindOf(std::string_view lateType) const { return GetLateType().IsAKindOf(lateType); }
    bool IsDeleted() const { return impl_->deleted_; }

    /// Whether the dictionary has a standing entry for the interface. Makes no extension.
    bool Answers(QORInterfaceId interface) const;

    /// Keeps this extension, and so its state, for as long as its implementation object is not deleted.
    void KeepWithImpl();

protected:
    explicit QORBaseUnknown(const QORLateType& type);

    struct AsExtension {};
    /// Extends the object that the dictionary is being asked about.
    explicit QORBaseUnknown(AsExtension);

    /// A handle on the implementation object, from which any of its interfaces can be had.
    QORBaseUnknown_var Self() const;

    /// Makes every handle on this object report null, and drops its kept extensions and its subscribers.
    void MarkDeleted();

private:
    template <class>
    friend class QORHandle;
    friend class QORDictionary;
    friend class QOREvents;
    struct Attachments;

    void AddRef() { ++references_; }
    void Release() {
        if (--references_ == 0) Destroy();
    }
    void Destroy();
    Attachments& Attached();

    struct Answer {
        QORBaseUnknown* object = nullptr;
        void* interface = nullptr;
    };
    Answer QueryInterface(QORInterfaceId interface) const;

    QORBaseUnknown* impl_;
    const QORLateType* type_ = nullptr;
    /// The living extensions of an implementation object form a chain that starts at it.
    QORBaseUnknown* nextExtension_ = nullptr;
    const void* extensionClass_ = nullptr;
    std::unique_ptr<Attachments> attachments_;
    std::uint32_t references_ = 0;
    bool deleted_ = false;
};
