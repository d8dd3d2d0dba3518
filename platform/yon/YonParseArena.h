#pragma once
// YonParseArena: the memory pugixml takes while the XDL reader parses one text. pugixml's document of a
// large plan holds hundreds of megabytes in small pages; taking them from a few large blocks (huge pages
// where the system offers them) saves most of the page faults, and the whole document goes at once.
// While the reader turns the document into its element tree, blocks whose nodes it has passed can be
// handed over to the tree's store, so the tree grows into memory the document no longer needs.
//
// While an arena lives, it serves every pugixml allocation of its thread; other threads, and any time no
// arena lives, get the heap as pugixml's own default would. The process-wide pugixml memory hooks are
// installed on first use and stay (memory pugixml took from the heap before that is still given back
// to the heap). The reader makes one on its stack for each read.

#include <cstddef>
#include <vector>

namespace YON {

class YonParseArena {
  public:
    /// A block handed over: the new owner frees it with YonLargeMemory::Free(memory, size).
    struct Block {
        void *memory;
        std::size_t size;
    };

    /// expectedBytes: about how much pugixml will take (blocks are made large when it is large).
    explicit YonParseArena(std::size_t expectedBytes);
    YonParseArena(const YonParseArena &) = delete;
    YonParseArena &operator=(const YonParseArena &) = delete;
    /// Frees every block not handed over. Nothing made in the arena may be used afterwards.
    ~YonParseArena();

    /// bytes of arena memory, 16-aligned, for an object the arena outlives. Throws std::bad_alloc.
    void *Take(std::size_t bytes);

    /// Blocks in the order they were made (so in the order pugixml filled them).
    std::size_t CountBlocks() const { return m_arrBlocks.size(); }
    /// The position of the block holding p; -1 when no block (of those counted) holds it.
    std::ptrdiff_t BlockOf(const void *p) const;
    bool BlockHolds(std::size_t position, const void *p) const;
    /// Whether the block at position is a large block that was not handed over yet.
    bool CanHandOver(std::size_t position) const;
    /// Hands the block at position over (see Block); the arena no longer frees it. Only for a block
    /// CanHandOver allows; nothing in it may be used through the arena any more.
    Block HandOver(std::size_t position);

  private:
    struct Own {
        std::byte *memory;
        std::size_t size;
        bool handedOver;
    };

    static void *Allocate(std::size_t bytes);
    static void Deallocate(void *block);
    bool Owns(const void *block) const;
    static void Release(const Own &block);

    std::vector<Own> m_arrBlocks;   ///< filled one after the other
    std::vector<Own> m_arrOversize; ///< one request each, larger than a block
    std::byte *m_ptrCursor = nullptr;
    std::byte *m_ptrEnd = nullptr;
    std::size_t m_intBlockSize;
    YonParseArena *m_ptrOuter; ///< the arena this one hides on its thread (not owned), usually null
};

} // namespace YON
