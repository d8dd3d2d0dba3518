/*
 * Supplies the memory of an element tree and releases it as a whole when the store ends. Small
 * blocks are carved from growing chunks and go back to free lists by size class, while bigger ones
 * are separate allocations on a linked list. Repeated texts are shared through a hash table with a
 * small cache in front of it, and texts owned by one place sit in reusable string slots. The
 * strings themselves lie in this same memory, so they must be destroyed before it is freed. A name
 * index per parent element answers lookups by name.
 */
#include "YonElementStore.h"

#include "YonElement.h"
#include "YonLargeMemory.h"

#include <bit>
#include <cstring>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define YON_STORE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define YON_STORE_ASAN 1
#endif
#endif

#ifdef YON_STORE_ASAN
#include <sanitizer/asan_interface.h>
// Memory not handed out at the moment is poisoned, so that under AddressSanitizer a stray access
// to it is reported.
#define YON_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define YON_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define YON_POISON(p, n) ((void)(p), (void)(n))
#define YON_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace YON {

namespace {

constexpr std::size_t kLargestChunk = 16 * 1024 * 1024;

// Multiplication carries bits only upwards; the shifts bring the high bits back down, where the
// table mask picks its slot.
std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 32;
    x *= 0xD6E8FEB86659FD93ull;
    x ^= x >> 32;
    return x;
}

std::uint64_t HashText(std::string_view text) {
    const char* p = text.data();
    std::size_t n = text.size();
    // The length seeds the hash because the tail is padded with zeros: "a" and "a" plus a zero
    // byte load the same word and differ only in length. An 11-byte text takes one full word, then
    // 3 bytes.
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    while (n >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        h = Mix(h ^ (word * 0xFF51AFD7ED558CCDull));
        p += 8;
        n -= 8;
    }
    if (n) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, n);
        h = Mix(h ^ (word * 0xC4CEB9FE1A85EC53ull));
    }
    return h;
}

} // namespace

YonElementStore::~YonElementStore() {
    for (std::size_t slab = 0; slab < m_arrOwnSlabs.size(); ++slab) {
        // Only the last slab can be partly filled; slots past the used count never held a
        // constructed string. Freed slots hold an empty string, so destroying each used slot is
        // right.
        const std::size_t used = slab + 1 == m_arrOwnSlabs.size() ? m_intOwnSlotsUsed : kOwnSlabSlots;
        for (std::size_t i = 0; i < used; ++i)
            m_arrOwnSlabs[slab][i].~basic_string();
    }
    while (m_ptrLargeBlocks) {
        LargeBlock* next = m_ptrLargeBlocks->next;
        ::operator delete (m_ptrLargeBlocks, std::align_val_t{16});
        m_ptrLargeBlocks = next;
    }
    for (Slot& slot : m_arrTable) {
        if (slot.text) {
            YON_UNPOISON(const_cast<std::string*>(slot.text), sizeof(std::string));
            slot.text->~basic_string();
        }
    }
    for (Chunk& chunk : m_arrChunks) {
        // The poison has to come off before the memory goes back, or its next user would be
        // reported.
        YON_UNPOISON(chunk.memory, chunk.size);
        if (chunk.size >= YonLargeMemory::kUnit)
            YonLargeMemory::Free(chunk.memory, chunk.size);
        else
            delete[] chunk.memory;
    }
}

void* YonElementStore::Carve(std::size_t bytes) {
    if (static_cast<std::size_t>(m_ptrChunkEnd - m_ptrCursor) < bytes && !m_arrAdopted.empty()) {
        // Memory that is in use already is taken before any that would be new to the process.
        m_ptrCursor = m_arrAdopted.back().memory;
        m_ptrChunkEnd = m_ptrCursor + m_arrAdopted.back().size;
        m_arrAdopted.pop_back();
    }
    // What is left of the current chunk is abandoned here, not put on a free list. The new chunk
    // must be large enough for bytes, as its size is not checked against the request.
    if (static_cast<std::size_t>(m_ptrChunkEnd - m_ptrCursor) < bytes) {
        const std::size_t size = m_intNextChunk;
        // Room in the list is made first, so that push_back cannot throw and leak the new memory.
        m_arrChunks.reserve(m_arrChunks.size() + 1);
        auto memory = static_cast<std::byte*>(size >= YonLargeMemory::kUnit ? YonLargeMemory::Allocate(size)
                                                                            : new std::byte[size]);
        m_arrChunks.push_back(Chunk{memory, size});
        m_ptrCursor = memory;
        m_ptrChunkEnd = m_ptrCursor + size;
        YON_POISON(m_ptrCursor, size);
        if (m_intNextChunk < kLargestChunk)
            m_intNextChunk *= 2;
    }
    void* block = m_ptrCursor;
    m_ptrCursor += bytes;
    YON_UNPOISON(block, bytes);
    return block;
}

// Takes ownership of memory even when it throws. The memory must come from YonLargeMemory and be
// at least kUnit long, since the destructor chooses how to free a chunk by its size. It is listed
// twice: among the chunks for release, and among the adopted ones until Carve starts using it.
void YonElementStore::AdoptChunk(void* memory, std::size_t size) {
    try {
        m_arrChunks.reserve(m_arrChunks.size() + 1);
        m_arrAdopted.reserve(m_arrAdopted.size() + 1);
    } catch (...) {
        YonLargeMemory::Free(memory, size);
        throw;
    }
    m_arrChunks.push_back(Chunk{static_cast<std::byte*>(memory), size});
    m_arrAdopted.push_back(Chunk{static_cast<std::byte*>(memory), size});
    YON_POISON(memory, size);
}

void YonElementStore::GiveBackUnused() {
    for (const Chunk& adopted : m_arrAdopted) {
        // These chunks were never carved from. They must leave the chunk list too, or the
        // destructor would free them a second time.
        for (std::size_t i = 0; i < m_arrChunks.size(); ++i) {
            if (m_arrChunks[i].memory == adopted.memory) {
                m_arrChunks.erase(m_arrChunks.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        YON_UNPOISON(adopted.memory, adopted.size);
        YonLargeMemory::Free(adopted.memory, adopted.size);
    }
    m_arrAdopted.clear();
    for (const Chunk& chunk : m_arrChunks) {
        // Finds the chunk being carved by its end and discards only the part past the cursor. The
        // cursor stays put, so later carving goes on in the same chunk.
        if (chunk.size >= YonLargeMemory::kUnit && m_ptrCursor >= chunk.memory &&
            m_ptrChunkEnd == chunk.memory + chunk.size) {
            YonLargeMemory::Discard(m_ptrCursor, static_cast<std::size_t>(m_ptrChunkEnd - m_ptrCursor));
            break;
        }
    }
}

// The caller gets the memory just behind the header; FreeLarge steps back over it. Links both ways
// let a block be taken out without a search.
void* YonElementStore::AllocateLarge(std::size_t bytes) {
    auto block = static_cast<LargeBlock*>(::operator new (sizeof(LargeBlock) + bytes, std::align_val_t{16}));
    block->prev = nullptr;
    block->next = m_ptrLargeBlocks;
    if (m_ptrLargeBlocks)
        m_ptrLargeBlocks->prev = block;
    m_ptrLargeBlocks = block;
    return block + 1;
}

void YonElementStore::FreeLarge(void* memory) {
    LargeBlock* block = static_cast<LargeBlock*>(memory) - 1;
    if (block->prev)
        block->prev->next = block->next;
    else
        m_ptrLargeBlocks = block->next;
    if (block->next)
        block->next->prev = block->prev;
    ::operator delete (block, std::align_val_t{16});
}

// Pops the head of a free list, whose link to the next block is kept in the block's own first
// bytes. The block must be unpoisoned before that link is read.
void* YonElementStore::Reuse(std::size_t cls, void* block) {
    YON_UNPOISON(block, std::size_t{16} << cls);
    std::memcpy(&m_arrFreeLists[cls], block, sizeof(void*));
    return block;
}

void YonElementStore::Free(void* block, std::size_t bytes) {
    if (!block)
        return;
    if (bytes > kLargestClass) {
        FreeLarge(block);
        return;
    }
    // bytes must give the same class as at allocation, since the block does not record its size.
    // Class 2, for example, holds blocks of 16 << 2 = 64 bytes.
    const std::size_t cls = ClassOf(bytes);
    std::memcpy(block, &m_arrFreeLists[cls], sizeof(void*));
    m_arrFreeLists[cls] = block;
    YON_POISON(block, std::size_t{16} << cls);
}

const std::string* YonElementStore::Share(std::string_view text) {
    const std::size_t n = text.size();
    // Small trees go straight to the table; the cache pays off once texts repeat by the thousand.
    if (n == 0 || n > kRecentLimit || (!m_arrRecent && m_intShared < kRecentAfter))
        return ShareInTable(text);
    // Two loads that together cover every byte (overlapping when the text is short).
    const char* p = text.data();
    std::uint64_t w0;
    std::uint64_t w1;
    if (n >= 8) {
        std::memcpy(&w0, p, 8);
        std::memcpy(&w1, p + n - 8, 8);
    } else if (n >= 4) {
        std::uint32_t a;
        std::uint32_t b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        w0 = a;
        w1 = b;
    } else {
        // With one byte all three picks are the same, with two the last two are. So "a" and "aa"
        // give equal words, and only the size compared below tells them apart.
        w0 = static_cast<unsigned char>(p[0]) |
             (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8) |
             (static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16);
        w1 = 0;
    }
    if (!m_arrRecent)
        m_arrRecent.reset(new Recent[std::size_t{1} << kRecentBits]());
    const std::uint64_t key =
        (w0 * 0x9E3779B97F4A7C15ull) ^ (w1 * 0xC2B2AE3D27D4EB4Full) ^ (n * 0x165667B19E3779F9ull);
    // The top kRecentBits bits of the key always give an index inside the array. A colliding text
    // simply replaces the entry.
    Recent& recent = m_arrRecent[key >> (64 - kRecentBits)];
    if (recent.text && recent.w0 == w0 && recent.w1 == w1 && recent.size == n)
        return recent.text;
    // An unchanged count after the call means that the table already had the text.
    const std::size_t before = m_intShared;
    const std::string* shared = ShareInTable(text);
    // A text is cached once it comes back: a first sight (a plan's many one-off names and values) would
    // only push out the texts that do repeat.
    if (m_intShared == before)
        recent = Recent{w0, w1, n, shared};
    return shared;
}

const std::string* YonElementStore::ShareInTable(std::string_view text) {
    // Growing at half full keeps an empty slot in the table, which ends the probing below. With
    // 256 slots, the insertion after the 128th text first doubles the table to 512; an empty table
    // starts at 256.
    if (m_intShared * 2 >= m_arrTable.size())
        GrowTable();
    const std::uint64_t hash = HashText(text);
    const std::size_t mask = m_arrTable.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = m_arrTable[i];
        if (!slot.text) {
            // The string is made before the slot is filled, so a failed allocation leaves the slot
            // empty.
            std::string* made = new (Allocate(sizeof(std::string))) std::string(text);
            slot.hash = hash;
            slot.text = made;
            ++m_intShared;
            return made;
        }
        if (slot.hash == hash && *slot.text == text)
            return slot.text;
    }
}

void YonElementStore::GrowTable() {
    // The new array is allocated before the swap, so running out of memory leaves the table
    // intact. Only slots move; handed-out string pointers stay valid.
    std::vector<Slot> old(m_arrTable.empty() ? 256 : m_arrTable.size() * 2, Slot{0, nullptr});
    old.swap(m_arrTable);
    const std::size_t mask = m_arrTable.size() - 1;
    for (const Slot& slot : old) {
        if (!slot.text)
            continue;
        std::size_t i = slot.hash & mask;
        while (m_arrTable[i].text)
            i = (i + 1) & mask;
        m_arrTable[i] = slot;
    }
}

std::string* YonElementStore::MakeOwn(std::string_view text) {
    if (!m_arrFreeOwn.empty()) {
        std::string* slot = m_arrFreeOwn.back();
        // The slot leaves the free list only after assign succeeded, so an exception does not lose
        // it.
        slot->assign(text.data(), text.size());
        m_arrFreeOwn.pop_back();
        return slot;
    }
    if (m_intOwnSlotsUsed == kOwnSlabSlots) {
        m_arrOwnSlabs.reserve(m_arrOwnSlabs.size() + 1);
        m_arrOwnSlabs.push_back(static_cast<std::string*>(Allocate(kOwnSlabSlots * sizeof(std::string))));
        m_intOwnSlotsUsed = 0;
    }
    std::string* slot = new (m_arrOwnSlabs.back() + m_intOwnSlotsUsed) std::string(text);
    // Counted only once constructed, because the destructor destroys every counted slot.
    ++m_intOwnSlotsUsed;
    return slot;
}

void YonElementStore::FreeOwn(std::string* text) {
    if (!text)
        return;
    // Destroying the string gives back its heap buffer, which clearing might keep; the slot must
    // then hold a live string again for assign and the destructor.
    text->~basic_string();
    new (text) std::string();
    try {
        m_arrFreeOwn.push_back(text);
    } catch (const std::bad_alloc&) {
        // The slot stays empty and unused until the store ends; nothing is lost.
    }
}

std::ptrdiff_t YonElementStore::IndexedFind(const YonElement& parent, std::string_view name) {
    NameIndex& index = m_mapIndexes[&parent];
    // A changed epoch or a shrunken parent makes the stored positions stale, so the index is
    // rebuilt from zero.
    if (index.epoch != m_intRenameEpoch || index.covered > parent.CountSubElements()) {
        index.first.clear();
        index.covered = 0;
        index.epoch = m_intRenameEpoch;
    }
    const std::size_t count = parent.CountSubElements();
    // Only sub-elements added since the last lookup are entered: with 40 covered and 43 present,
    // positions 40 to 42. emplace keeps an existing entry, so the first of equal names wins.
    for (; index.covered < count; ++index.covered)
        index.first.emplace(parent.GetSubElement(index.covered)->Get_strName(), index.covered);
    auto found = index.first.find(name);
    return found == index.first.end() ? -1 : static_cast<std::ptrdiff_t>(found->second);
}

// Indexes are keyed by address, so a stale one could otherwise be found for a later element placed
// at the same address.
void YonElementStore::DropIndex(const YonElement& parent) { m_mapIndexes.erase(&parent); }

} // namespace YON
