/*
 * Serves pugixml's allocations by moving a cursor through large blocks. The constructor puts the
 * arena at the head of its thread's chain, where the static Allocate finds it and calls Take;
 * Deallocate only looks up who owns the memory, as nothing is reused piece by piece. Blocks keep
 * their positions, so a caller can go from a pointer through BlockOf to CanHandOver and HandOver.
 * Arenas of one thread must end in the reverse order of their making, because the destructor puts
 * back the one it hid.
 */
#include "YonParseArena.h"

#include "YonLargeMemory.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <mutex>
#include <new>

namespace YON {

namespace {

// The first block is small: it holds the document's first page with the nodes that stay in use the
// whole time (the root and its nearest descendants), so it costs little that it is never handed over.
constexpr std::size_t kFirstBlock = 64 * 1024;
constexpr std::size_t kLargestBlock = 16 * 1024 * 1024;
constexpr std::size_t kAlign = 16;

thread_local YonParseArena *t_ptrArena = nullptr;

} // namespace

// Blocks are an eighth of the expected size, kept between 2 MB and 16 MB: 80 MB expected gives 10
// MB blocks, 8 MB gives 2 MB and 400 MB gives 16 MB.
YonParseArena::YonParseArena(std::size_t expectedBytes)
    : m_intBlockSize(expectedBytes / 8 < YonLargeMemory::kUnit
                         ? YonLargeMemory::kUnit
                         : (expectedBytes / 8 > kLargestBlock ? kLargestBlock : expectedBytes / 8)),
      m_ptrOuter(t_ptrArena) {
    static std::once_flag hooks;
    std::call_once(hooks, [] { pugi::set_memory_management_functions(&Allocate, &Deallocate); });
    t_ptrArena = this;
}

YonParseArena::~YonParseArena() {
    t_ptrArena = m_ptrOuter;
    for (const Own &block : m_arrBlocks)
        if (!block.handedOver)
            Release(block);
    for (const Own &block : m_arrOversize)
        Release(block);
}

void YonParseArena::Release(const Own &block) {
    if (block.size >= YonLargeMemory::kUnit)
        YonLargeMemory::Free(block.memory, block.size);
    else
        ::operator delete(block.memory);
}

void *YonParseArena::Allocate(std::size_t bytes) {
    if (YonParseArena *arena = t_ptrArena) {
        try {
            return arena->Take(bytes);
        } catch (const std::bad_alloc &) {
            return nullptr; // pugixml reports its own out-of-memory status
        }
    }
    return std::malloc(bytes);
}

// Outer arenas are searched too, since a block may have been taken before an inner arena began.
// Only the calling thread's chain is seen, so arena memory must be given back on the thread that
// took it.
void YonParseArena::Deallocate(void *block) {
    // Arena memory goes with its arena; everything else came from the heap.
    for (const YonParseArena *arena = t_ptrArena; arena; arena = arena->m_ptrOuter)
        if (arena->Owns(block))
            return;
    std::free(block);
}

void *YonParseArena::Take(std::size_t bytes) {
    // Rounds up to a multiple of 16, so 20 becomes 32 and the cursor stays aligned for the next
    // request.
    bytes = (bytes + kAlign - 1) & ~(kAlign - 1);
    // Both pointers start null, so the first request finds no room and makes the first block.
    if (static_cast<std::size_t>(m_ptrEnd - m_ptrCursor) >= bytes) {
        void *block = m_ptrCursor;
        m_ptrCursor += bytes;
        return block;
    }
    const std::size_t size = m_arrBlocks.empty() ? kFirstBlock : m_intBlockSize;
    if (bytes > size) {
        // A block of its own, kept apart so that the filled blocks stay in filling order.
        m_arrOversize.reserve(m_arrOversize.size() + 1);
        auto memory = static_cast<std::byte *>(YonLargeMemory::Allocate(bytes));
        m_arrOversize.push_back(Own{memory, bytes, false});
        return memory;
    }
    // Room in the list comes before the memory, so that push_back cannot throw and lose the new
    // block. What was left of the previous block stays unused.
    m_arrBlocks.reserve(m_arrBlocks.size() + 1);
    auto memory = static_cast<std::byte *>(size >= YonLargeMemory::kUnit ? YonLargeMemory::Allocate(size)
                                                                         : ::operator new(size));
    m_arrBlocks.push_back(Own{memory, size, false});
    m_ptrCursor = memory + bytes;
    m_ptrEnd = memory + size;
    return memory;
}

bool YonParseArena::BlockHolds(std::size_t position, const void *p) const {
    const Own &block = m_arrBlocks[position];
    const auto *q = static_cast<const std::byte *>(p);
    return q >= block.memory && q < block.memory + block.size;
}

std::ptrdiff_t YonParseArena::BlockOf(const void *p) const {
    for (std::size_t i = m_arrBlocks.size(); i-- > 0;)
        if (BlockHolds(i, p))
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

bool YonParseArena::CanHandOver(std::size_t position) const {
    const Own &block = m_arrBlocks[position];
    // The size test keeps back the small first block, which came from operator new and could not
    // be freed with YonLargeMemory::Free.
    return !block.handedOver && block.size >= YonLargeMemory::kUnit;
}

YonParseArena::Block YonParseArena::HandOver(std::size_t position) {
    Own &block = m_arrBlocks[position];
    // The entry stays in the list, so positions do not shift and Owns still recognises pointers
    // into the block, which keeps Deallocate from passing them to free.
    block.handedOver = true;
    return Block{block.memory, block.size};
}

bool YonParseArena::Owns(const void *block) const {
    for (std::size_t i = 0; i < m_arrBlocks.size(); ++i)
        if (BlockHolds(i, block))
            return true;
    const auto *p = static_cast<const std::byte *>(block);
    for (const Own &own : m_arrOversize)
        if (p >= own.memory && p < own.memory + own.size)
            return true;
    return false;
}

} // namespace YON
