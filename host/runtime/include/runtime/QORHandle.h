#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "runtime/QORBaseUnknown.h"
#include "runtime/QORError.h"
#include "runtime/QORList.h"
#include "runtime/QORResult.h"

/// Holds an object through one of its interfaces, or through its C++ class.
///
/// Making a handle from another asks the object for the interface, and gives null when it has none. A handle whose
/// object has been deleted reports null. Handles are equal when the same implementation object is behind them.
template <class Interface>
class QORHandle {
public:
    QORHandle() = default;
    QORHandle(std::nullptr_t) {}
    explicit QORHandle(QORBaseUnknown& object) { Ask(object); }
    template <class Other>
    QORHandle(const QORHandle<Other>& other) {
        // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker): a true handle has its object
        if (other) Ask(*other.object_);
    }
    QORHandle(const QORHandle& other) { Hold(other.object_, other.interface_); }
    QORHandle(QORHandle&& other) noexcept
        : object_{std::exchange(other.object_, nullptr)}, interface_{std::exchange(other.interface_, nullptr)} {}
    QORHandle& operator=(QORHandle other) noexcept {
        std::swap(object_, other.object_);
        std::swap(interface_, other.interface_);
        return *this;
    }
    ~QORHandle() {
        if (object_) object_->Release();
    }  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the last handle frees it

    explicit operator bool() const { return object_ && !object_->IsDeleted(); }

    /// Throws `QORNullHandleError` when the handle is null.
    Interface* operator->() const {
        if (!*this) QORThrowNullHandle();
        return interface_;
    }
    Interface& operator*() const { return *operator->(); }

    /// Whether the object answers `Other`; false for a null handle.
    template <class Other>
    bool Answers() const {
        return *this && object_->Answers(QORIdOf<Other>());
    }
    /// Whether the object is of that late type or of one derived from it; false for a null handle.
    bool IsAKindOf(std::string_view lateType) const { return *this && object_->IsAKindOf(lateType); }

    bool IsAKindOfAny(std::initializer_list<std::string_view> lateTypes) const {
        return std::ranges::any_of(lateTypes, [this](std::string_view lateType) { return IsAKindOf(lateType); });
    }

    /// What handles are compared and hashed by. It does not change when the object is deleted.
    const QORBaseUnknown* Identity() const { return object_ ? &object_->GetImpl() : nullptr; }

    template <class Other>
    bool operator==(const QORHandle<Other>& other) const {
        return Identity() == other.Identity();
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class>
    friend class QORHandle;

    void Hold(QORBaseUnknown* object, Interface* interface) {
        if (!interface) return;
        object->AddRef();
        object_ = object;
        interface_ = interface;
    }

    void Ask(QORBaseUnknown& object) {
        if constexpr (std::is_same_v<Interface, QORBaseUnknown>) {
            Hold(&object, &object);
        } else if constexpr (std::derived_from<Interface, QORBaseUnknown>) {
            Hold(&object, dynamic_cast<Interface*>(&object));
            if (!object_) Hold(&object.GetImpl(), dynamic_cast<Interface*>(&object.GetImpl()));
        } else {
            const auto answer = object.QueryInterface(QORIdOf<Interface>());
            Hold(answer.object, static_cast<Interface*>(answer.interface));
        }
    }

    QORBaseUnknown* object_ = nullptr;
    Interface* interface_ = nullptr;
};

template <class Interface>
struct std::hash<QORHandle<Interface>> {
    std::size_t operator()(const QORHandle<Interface>& handle) const {
        return std::hash<const void*>{}(handle.Identity());
    }
};

using QORListValQORBaseUnknown_var = QORList<QORBaseUnknown_var>;
using QOROptionalObjects = std::optional<QORListValQORBaseUnknown_var>;

inline QORBaseUnknown_var QORBaseUnknown::Self() const { return QORBaseUnknown_var{*impl_}; }

template <std::derived_from<QORBaseUnknown> Object, class... Arguments>
QORHandle<Object> QORMake(Arguments&&... arguments) {
    return QORHandle<Object>{*new Object(std::forward<Arguments>(arguments)...)};
}

/// Those of `objects` that answer `Interface`, in order.
template <class Interface, class Other>
QORList<QORHandle<Interface>> QORThoseAnswering(const QORList<QORHandle<Other>>& objects) {
    QORList<QORHandle<Interface>> answering;
    for (const auto& object : objects) {
        if (QORHandle<Interface> answer = object) answering.Append(std::move(answer));
    }
    return answering;
}

template <class Interface>
QORList<QORHandle<Interface>> QORThoseAnswering(QORInterfaceId interface, QORList<QORHandle<Interface>> objects) {
    objects.RemoveIf([interface](const QORBaseUnknown_var& object) { return !object || !object->Answers(interface); });
    return objects;
}
