#include "OxReadingHeap.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define OX_READING_HEAP_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define OX_READING_HEAP_OFF 1
#endif
#endif

#if defined(__GLIBC__) && !defined(OX_READING_HEAP_OFF)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define OX_READING_HEAP_ON 1
#endif

namespace OX::OxProject {

#ifdef OX_READING_HEAP_ON

namespace {

// The allocator's own growth step and the huge page size.
constexpr int kUsualPad = 128 * 1024;
constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// Blocks taken to make the heap grow: below the smallest size the allocator maps on its own, and not more
// of them than it takes to use up a top of some megabytes.
constexpr std::size_t kMostBlock = 64 * 1024;
constexpr int kMostBlocks = 256;

char* HeapEnd() { return static_cast<char*>(::sbrk(0)); }

} // namespace

OxReadingHeap::OxReadingHeap(std::size_t bytes) {
    // The free room at the heap's top (what the allocator hands out before it has to grow).
    if (bytes <= kUsualPad || ::mallinfo2().keepcost >= bytes)
        return;
    if (::mallopt(M_TOP_PAD, bytes > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(bytes)) !=
        1)
        return;
    m_blnGrown = true;
    // Blocks are taken from the top until the heap grows, each by then by the whole pad, and are given back
    // at once: the room stays at the top, untouched but for the blocks' own heads. They are chained through
    // their own first bytes, so that this asks for no memory of its own.
    char* const end = HeapEnd();
    void* chain = nullptr;
    for (int taken = 0; taken < kMostBlocks && HeapEnd() == end; ++taken) {
        const std::size_t top = ::mallinfo2().keepcost;
        void** block = static_cast<void**>(std::malloc(top + 64 < kMostBlock ? top + 64 : kMostBlock));
        if (!block)
            break;
        *block = chain;
        chain = block;
    }
    while (chain) {
        void* next = *static_cast<void**>(chain);
        std::free(chain);
        chain = next;
    }
    // Huge pages for the whole pages of 2 MB inside the top.
    const auto last = reinterpret_cast<std::uintptr_t>(HeapEnd());
    const std::uintptr_t first = last - ::mallinfo2().keepcost;
    const std::uintptr_t from = (first + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t to = last & ~(kHugePage - 1);
    if (to > from)
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

OxReadingHeap::~OxReadingHeap() {
    if (m_blnGrown)
        ::mallopt(M_TOP_PAD, kUsualPad);
}

#else

OxReadingHeap::OxReadingHeap(std::size_t) {}

OxReadingHeap::~OxReadingHeap() = default;

#endif

} // namespace OX::OxProject
