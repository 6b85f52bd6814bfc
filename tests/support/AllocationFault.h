#pragma once

#include <cstdint>

/// Makes the `failing`-th allocation through `operator new`, counted from here, throw `std::bad_alloc` (or answer null,
/// for the non-throwing forms), until the end of the scope; 0 only counts. Only the allocations of the thread that set
/// the switch are counted, and only one fails: those after it succeed, so that what unwinds can allocate again.
/// One switch at a time: a nested one takes over until its own scope ends.
class [[nodiscard]] AllocationFault {
public:
    explicit AllocationFault(std::int64_t failing);
    AllocationFault(const AllocationFault&) = delete;
    AllocationFault& operator=(const AllocationFault&) = delete;
    ~AllocationFault();

    /// How many allocations were asked for since the switch was set.
    std::int64_t Count() const { return count_; }
    bool HasFailed() const { return failing_ > 0 && count_ >= failing_; }

    /// Counts an allocation; answers whether it is to fail. Called by the replaced `operator new`.
    static bool Strikes();

private:
    std::int64_t failing_;
    std::int64_t count_ = 0;
    AllocationFault* outer_;
};
