/*
 * Replaces the global operators new and delete so that one chosen allocation fails. FailAt sets a
 * countdown shared by all threads; each replaced new passes through FailsNow before it takes
 * memory, and the nothrow forms turn the exception into null. After the chosen failure allocations
 * go on normally, until Disarm stops any remaining countdown and reports whether the failure
 * happened.
 */
#include "OxAllocationFailure.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Constant initialization sets this before any dynamic initializer runs, so allocations during
// start-up already find it disarmed.
std::atomic<long> g_intLeft{0}; // allocations up to and including the failing one; 0 when disarmed
std::atomic<bool> g_blnFailed{false};

// Counts one allocation; true for the one that is to fail.
bool FailsNow() {
    long left = g_intLeft.load(std::memory_order_relaxed);
    // A failed exchange reloads left, so concurrent allocations each take a different number.
    // Afterwards left holds the value before the decrement: FailAt(3) yields 3, 2, 1, and the
    // third call fails.
    while (left > 0 && !g_intLeft.compare_exchange_weak(left, left - 1))
        ;
    if (left != 1)
        return false;
    g_blnFailed = true;
    return true;
}

void* Allocate(std::size_t size) {
    if (FailsNow())
        throw std::bad_alloc();
    // malloc(0) may return null, which would look like exhausted memory, so one byte is requested
    // instead.
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (FailsNow())
        throw std::bad_alloc();
    void* block = nullptr;
    // posix_memalign requires at least the alignment of a pointer, so 4 becomes 8 where pointers
    // have 8 bytes.
    const std::size_t align = static_cast<std::size_t>(alignment) < sizeof(void*)
                                  ? sizeof(void*)
                                  : static_cast<std::size_t>(alignment);
    if (::posix_memalign(&block, align, size ? size : 1) != 0)
        throw std::bad_alloc();
    return block;
}

void* AllocateOrNull(std::size_t size) noexcept {
    // An exception leaving a noexcept function would end the program.
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* AllocateAlignedOrNull(std::size_t size, std::align_val_t alignment) noexcept {
    try {
        return AllocateAligned(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

} // namespace

void OxAllocationFailure::FailAt(long n) {
    // Cleared before arming, so that a failure in another thread right after arming is not erased.
    g_blnFailed = false;
    g_intLeft = n;
}

bool OxAllocationFailure::Disarm() {
    g_intLeft = 0;
    // Reading also clears the flag, so a second call returns false.
    return g_blnFailed.exchange(false);
}

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAlignedOrNull(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAlignedOrNull(size, alignment);
}

// free takes blocks from both malloc and posix_memalign, so every form of delete can share it.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
