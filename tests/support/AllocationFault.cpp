#include "support/AllocationFault.h"

#include <dlfcn.h>

#include <new>
#include <utility>

// The whole family of `operator new` is replaced here, for every shared object of the process. Each form counts, then
// hands the call to the form that it replaces (the sanitizer's, when there is one), so that every allocation keeps the
// kind that its `operator delete` expects.

namespace {

thread_local AllocationFault* active = nullptr;
// The standard library's forms may call one another: only the outermost call is counted.
thread_local bool forwarding = false;

template <class Function>
Function* Replaced(const char* symbol) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, symbol));
}

class Forwarding {
public:
    Forwarding() : outer_{std::exchange(forwarding, true)} {}
    Forwarding(const Forwarding&) = delete;
    Forwarding& operator=(const Forwarding&) = delete;
    ~Forwarding() { forwarding = outer_; }

private:
    bool outer_;
};

template <class Function, class... Arguments>
void* Allocate(Function* next, Arguments... arguments) {
    if (AllocationFault::Strikes()) throw std::bad_alloc{};
    const Forwarding inner;
    return next(arguments...);
}

template <class Function, class... Arguments>
void* AllocateOrNull(Function* next, Arguments... arguments) noexcept {
    if (AllocationFault::Strikes()) return nullptr;
    const Forwarding inner;
    return next(arguments...);
}

}  // namespace

AllocationFault::AllocationFault(std::int64_t failing) : failing_{failing}, outer_{std::exchange(active, this)} {}

AllocationFault::~AllocationFault() { active = outer_; }

bool AllocationFault::Strikes() {
    if (!active || forwarding) return false;
    return ++active->count_ == active->failing_;
}

// NOLINTBEGIN(cert-dcl54-cpp, misc-new-delete-overloads, hicpp-new-delete-operators): the delete forms stay the
// replaced ones, which free what the replaced new forms allocated.
void* operator new(std::size_t size) {
    static auto* const next = Replaced<void*(std::size_t)>("_Znwm");
    return Allocate(next, size);
}

void* operator new[](std::size_t size) {
    static auto* const next = Replaced<void*(std::size_t)>("_Znam");
    return Allocate(next, size);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    static auto* const next = Replaced<void*(std::size_t, std::align_val_t)>("_ZnwmSt11align_val_t");
    return Allocate(next, size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    static auto* const next = Replaced<void*(std::size_t, std::align_val_t)>("_ZnamSt11align_val_t");
    return Allocate(next, size, alignment);
}

void* operator new(std::size_t size, const std::nothrow_t& tag) noexcept {
    static auto* const next = Replaced<void*(std::size_t, const std::nothrow_t&)>("_ZnwmRKSt9nothrow_t");
    return AllocateOrNull(next, size, tag);
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    static auto* const next = Replaced<void*(std::size_t, const std::nothrow_t&)>("_ZnamRKSt9nothrow_t");
    return AllocateOrNull(next, size, tag);
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t& tag) noexcept {
    static auto* const next =
        Replaced<void*(std::size_t, std::align_val_t, const std::nothrow_t&)>("_ZnwmSt11align_val_tRKSt9nothrow_t");
    return AllocateOrNull(next, size, alignment, tag);
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t& tag) noexcept {
    static auto* const next =
        Replaced<void*(std::size_t, std::align_val_t, const std::nothrow_t&)>("_ZnamSt11align_val_tRKSt9nothrow_t");
    return AllocateOrNull(next, size, alignment, tag);
}
// NOLINTEND(cert-dcl54-cpp, misc-new-delete-overloads, hicpp-new-delete-operators)
