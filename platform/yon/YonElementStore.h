#pragma once
// YonElementStore: the memory of one element tree. It hands out blocks for elements, materialised
// attribute nodes and the child and attribute arrays, keeps one shared copy of each name and short value
// (so a plan's millions of "int" and "m_intYear" texts exist once), and the by-name indexes of elements
// with many sub-elements. The root element owns the store; every other node of the tree only points to it
// and gives its blocks back when it is destroyed. Not thread-safe: one tree is used by one thread at a time.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace YON {

class YonElement;

class YonElementStore {
public:
    /// Values up to this length are shared (they fit a string's own buffer, so sharing costs no heap).
    static constexpr std::size_t kShareLimit = 15;

    YonElementStore() = default;
    YonElementStore(const YonElementStore&) = delete;
    YonElementStore& operator=(const YonElementStore&) = delete;
    ~YonElementStore();

    /// A block of at least bytes bytes, 16-aligned. Never null (throws std::bad_alloc).
    void* Allocate(std::size_t bytes) {
        if (bytes > kLargestClass)
            return AllocateLarge(bytes);
        const std::size_t cls = ClassOf(bytes);
        if (void* block = m_arrFreeLists[cls])
            return Reuse(cls, block);
        return Carve(std::size_t{16} << cls);
    }
    /// Gives back a block from Allocate with the same size. Null is ignored.
    void Free(void* block, std::size_t bytes);
    /// Takes over a large block (from YonLargeMemory, size a whole number of units, at least
    /// kLargestClass bytes); once the chunk being carved is used up, the store carves from adopted
    /// blocks before it takes new memory. The store frees the block at the end.
    void AdoptChunk(void* memory, std::size_t size);
    /// Gives memory that nothing was carved from yet back to the system: adopted blocks not begun and
    /// the pages after the cursor of a large chunk (which stay the store's and are carved as before).
    void GiveBackUnused();

    /// The shared, immutable copy of text (made on first use); lives as long as the store.
    const std::string* Share(std::string_view text);
    /// A string of its own for one node, in the store's memory; give it back with FreeOwn.
    std::string* MakeOwn(std::string_view text);
    void FreeOwn(std::string* text);

    /// The listener told of completed elements; null when there is none (not owned).

    /// Raised whenever a node of the tree is renamed; by-name indexes built before are stale.
    void NoteRename() { ++m_intRenameEpoch; }

    /// The position of the first sub-element of parent named name, from the index of parent (built or
    /// brought up to date here); -1 when there is none.
    std::ptrdiff_t IndexedFind(const YonElement& parent, std::string_view name);
    /// Forgets the index of parent (its sub-elements are going away).
    void DropIndex(const YonElement& parent);

private:
    struct Slot {
        std::uint64_t hash;
        const std::string* text;
    };
    // A direct-mapped cache of recently shared short texts in front of the table: a plan repeats a few
    // dozen names and values millions of times. The key words hold every byte of the text.
    struct Recent {
        std::uint64_t w0;
        std::uint64_t w1;
        std::size_t size;
        const std::string* text;
    };
    static constexpr std::size_t kRecentBits = 10;
    static constexpr std::size_t kRecentLimit = 16; ///< longest text the cache holds
    static constexpr std::size_t kRecentAfter = 64; ///< shared texts before the cache is made
    struct NameIndex {
        std::uint64_t epoch = 0;
        std::size_t covered = 0; ///< the sub-elements 0 .. covered - 1 are in first
        std::unordered_map<std::string_view, std::size_t> first;
    };

    static constexpr std::size_t kClassCount = 9; ///< blocks of 16, 32, ... 4096 bytes
    static constexpr std::size_t kLargestClass = 4096;

    static std::size_t ClassOf(std::size_t bytes) {
        return bytes <= 16 ? 0 : static_cast<std::size_t>(std::bit_width(bytes - 1)) - 4;
    }
    void* Carve(std::size_t bytes);
    void* Reuse(std::size_t cls, void* block);
    void* AllocateLarge(std::size_t bytes);
    void FreeLarge(void* block);
    void GrowTable();
    const std::string* ShareInTable(std::string_view text);

    // Small chunks come from the heap; from YonLargeMemory::kUnit on they are large blocks.
    struct Chunk {
        std::byte* memory;
        std::size_t size;
    };

    std::vector<Chunk> m_arrChunks;
    std::byte* m_ptrCursor = nullptr;
    std::byte* m_ptrChunkEnd = nullptr;
    std::size_t m_intNextChunk = 8 * 1024;
    void* m_arrFreeLists[kClassCount] = {};
    std::vector<Chunk> m_arrAdopted; ///< adopted chunks not carved from yet (also in m_arrChunks)

    // Own strings live in slabs of kOwnSlabSlots, so that the store's end destroys them all without
    // walking the tree (the tree's elements need nothing else: the store gives back their memory).
    // A slot given back holds an empty string (nothing to free) until it is taken again.
    // Blocks above kLargestClass come from the heap, each behind a header that links it into a list,
    // so that the store's end frees those still in use.
    struct LargeBlock {
        LargeBlock* prev;
        LargeBlock* next;
    };
    static_assert(sizeof(LargeBlock) == 16, "the header keeps the block 16-aligned");
    LargeBlock* m_ptrLargeBlocks = nullptr;

    static constexpr std::size_t kOwnSlabSlots = kLargestClass / sizeof(std::string);
    std::vector<std::string*> m_arrOwnSlabs;
    std::size_t m_intOwnSlotsUsed = kOwnSlabSlots; ///< slots handed out of the last slab
    std::vector<std::string*> m_arrFreeOwn;        ///< slots given back

    std::unique_ptr<Recent[]> m_arrRecent;
    std::vector<Slot> m_arrTable; ///< open addressing, size a power of two, at most half full
    std::size_t m_intShared = 0;

    std::uint64_t m_intRenameEpoch = 0;
    std::unordered_map<const YonElement*, NameIndex> m_mapIndexes;
};

} // namespace YON
