#pragma once
// YonParseArena: the memory pugixml takes while the XDL reader parses one text. pugixml's document of a
// large plan holds hundreds of megabytes in small pages; taking them from a few large blocks (huge pages
// where the system offers them) saves most of the page faults, and the whole document goes at once.
// While an arena lives, it serves every pugixml allocation of its thread; other threads, and any time no
// arena lives, get the heap as pugixml's own default would. The process-wide pugixml memory hooks are
// installed on first use and stay (memory pugixml took from the heap before that is still given back
// to the heap). The reader makes one on its stack for each read, around the pugixml document.

#include <cstddef>
#include <vector>

namespace YON {

class YonParseArena {
public:
    /// expectedBytes: about how much pugixml will take (the first block is made that large).
    explicit YonParseArena(std::size_t expectedBytes);
    YonParseArena(const YonParseArena&) = delete;
    YonParseArena& operator=(const YonParseArena&) = delete;
    /// Every pugixml object made while the arena lived must be gone by now.
    ~YonParseArena();

private:
    struct Block {
        std::byte* memory;
        std::size_t size;
    };

    static void* Allocate(std::size_t bytes);
    static void Deallocate(void* block);
    void* Take(std::size_t bytes);
    bool Owns(const void* block) const;

    std::vector<Block> m_arrBlocks;
    std::byte* m_ptrCursor = nullptr;
    std::byte* m_ptrEnd = nullptr;
    std::size_t m_intNextBlock;
    YonParseArena* m_ptrOuter; ///< the arena this one hides on its thread (not owned), usually null
};

} // namespace YON
