#include "YonParseArena.h"

#include "YonLargeMemory.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <mutex>
#include <new>

namespace YON {

namespace {

constexpr std::size_t kSmallestBlock = 64 * 1024;
constexpr std::size_t kLargestBlock = 64 * 1024 * 1024;
constexpr std::size_t kAlign = 16;

thread_local YonParseArena* t_ptrArena = nullptr;

} // namespace

YonParseArena::YonParseArena(std::size_t expectedBytes)
    : m_intNextBlock(expectedBytes < kSmallestBlock ? kSmallestBlock
                                                    : (expectedBytes > kLargestBlock ? kLargestBlock : expectedBytes)),
      m_ptrOuter(t_ptrArena) {
    static std::once_flag hooks;
    std::call_once(hooks, [] { pugi::set_memory_management_functions(&Allocate, &Deallocate); });
    t_ptrArena = this;
}

YonParseArena::~YonParseArena() {
    t_ptrArena = m_ptrOuter;
    for (const Block& block : m_arrBlocks) {
        if (block.size >= YonLargeMemory::kUnit)
            YonLargeMemory::Free(block.memory, block.size);
        else
            ::operator delete(block.memory);
    }
}

void* YonParseArena::Allocate(std::size_t bytes) {
    if (YonParseArena* arena = t_ptrArena) {
        try {
            return arena->Take(bytes);
        } catch (const std::bad_alloc&) {
            return nullptr; // pugixml reports its own out-of-memory status
        }
    }
    return std::malloc(bytes);
}

void YonParseArena::Deallocate(void* block) {
    // Arena memory goes with its arena; everything else came from the heap.
    if (YonParseArena* arena = t_ptrArena; arena && arena->Owns(block))
        return;
    std::free(block);
}

void* YonParseArena::Take(std::size_t bytes) {
    bytes = (bytes + kAlign - 1) & ~(kAlign - 1);
    if (static_cast<std::size_t>(m_ptrEnd - m_ptrCursor) < bytes) {
        const std::size_t size = bytes > m_intNextBlock ? bytes : m_intNextBlock;
        m_arrBlocks.reserve(m_arrBlocks.size() + 1);
        auto memory = static_cast<std::byte*>(size >= YonLargeMemory::kUnit ? YonLargeMemory::Allocate(size)
                                                                            : ::operator new(size));
        m_arrBlocks.push_back(Block{memory, size});
        if (size > m_intNextBlock) // a block of its own; keep filling the current one
            return memory;
        m_ptrCursor = memory;
        m_ptrEnd = memory + size;
        if (m_intNextBlock < kLargestBlock)
            m_intNextBlock *= 2;
    }
    void* block = m_ptrCursor;
    m_ptrCursor += bytes;
    return block;
}

bool YonParseArena::Owns(const void* block) const {
    const auto* p = static_cast<const std::byte*>(block);
    for (const Block& b : m_arrBlocks)
        if (p >= b.memory && p < b.memory + b.size)
            return true;
    return false;
}

} // namespace YON
