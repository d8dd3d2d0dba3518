#include "YonLargeMemory.h"

#include <cstdint>
#include <new>

#include <sys/mman.h>

namespace YON {

namespace {

std::size_t Rounded(std::size_t bytes) {
    return (bytes + YonLargeMemory::kUnit - 1) / YonLargeMemory::kUnit * YonLargeMemory::kUnit;
}

} // namespace

void *YonLargeMemory::Allocate(std::size_t bytes) {
    const std::size_t size = Rounded(bytes ? bytes : 1);
    // Map one unit more, then trim the ends so that the block starts on a unit boundary (huge pages
    // are only used for aligned ranges).
    void *mapped = mmap(nullptr, size + kUnit, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kUnit - 1) & ~(kUnit - 1);
    if (aligned > start)
        munmap(mapped, aligned - start);
    const std::uintptr_t end = start + size + kUnit;
    if (end > aligned + size)
        munmap(reinterpret_cast<void *>(aligned + size), end - (aligned + size));
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void *>(aligned), size, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void *>(aligned);
}

void YonLargeMemory::AdviseFill(void *memory, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    const auto start = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t first = (start + kUnit - 1) & ~(kUnit - 1);
    const std::uintptr_t last = (start + bytes) & ~(kUnit - 1);
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
#else
    (void)memory;
    (void)bytes;
#endif
}

void YonLargeMemory::Free(void *block, std::size_t bytes) {
    if (block)
        munmap(block, Rounded(bytes ? bytes : 1));
}

} // namespace YON
