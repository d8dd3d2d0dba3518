#pragma once
// YonListMapIndex<K, Node>: the side index of a YonListMap with hashable keys. It maps each key to the
// map's node holding it, in an open-addressing table of node pointers (linear probing, at most half
// full, removal by backward shift), so that look-ups take constant time on average while costing
// about four words per entry. Each slot keeps its key's hash beside the pointer, so that probing,
// removal and growth compare hashes and read a node only when the hashes match. The index owns its
// table, never the nodes; it reads each node's key through Node::IndexKey(). Keys in the index are
// unique. A table of megabytes (hundreds of thousands of keys) is a large block (YonLargeMemory): it comes
// zero-filled in huge pages, so that neither clearing it nor the look-ups that land all over it fault in
// one small page after another.

#include "YonKeyHash.h"
#include "YonLargeMemory.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace YON {

template <typename K, typename Node> class YonListMapIndex {
public:
    YonListMapIndex() = default;
    YonListMapIndex(const YonListMapIndex&) = delete;
    YonListMapIndex& operator=(const YonListMapIndex&) = delete;
    ~YonListMapIndex() { FreeSlots(m_arrSlots, Capacity()); }

    /// The node whose key equals key; null when there is none.
    Node* Find(const K& key) const {
        if (m_intUsed == 0)
            return nullptr;
        const std::uint64_t hash = HashOf(key);
        for (std::size_t slot = Home(hash);; slot = (slot + 1) & m_intMask) {
            const Slot& entry = m_arrSlots[slot];
            if (!entry.ptrNode)
                return nullptr;
            if (entry.intHash == hash && entry.ptrNode->IndexKey() == key)
                return entry.ptrNode;
        }
    }

    /// Adds node, whose key is not in the index yet. Throws std::bad_alloc when the table must grow and
    /// cannot; nothing is added then.
    void Add(Node* node) {
        if ((m_intUsed + 1) * 2 > Capacity())
            Grow();
        Place(Slot{HashOf(node->IndexKey()), node});
        ++m_intUsed;
    }

    /// Removes node; a node that is not in the index changes nothing.
    void Remove(const Node* node) {
        if (m_intUsed == 0)
            return;
        std::size_t hole = Home(HashOf(node->IndexKey()));
        while (m_arrSlots[hole].ptrNode != node) {
            if (!m_arrSlots[hole].ptrNode)
                return;
            hole = (hole + 1) & m_intMask;
        }
        m_arrSlots[hole] = Slot{};
        --m_intUsed;
        // Shift later members of the probe run back into the hole when the hole lies between their
        // home slot and where they stand (cyclically), so that every run stays unbroken.
        for (std::size_t slot = (hole + 1) & m_intMask; m_arrSlots[slot].ptrNode;
             slot = (slot + 1) & m_intMask) {
            const std::size_t home = Home(m_arrSlots[slot].intHash);
            const std::size_t distanceFromHome = (slot - home) & m_intMask;
            const std::size_t distanceToHole = (slot - hole) & m_intMask;
            if (distanceToHole <= distanceFromHome) {
                m_arrSlots[hole] = m_arrSlots[slot];
                m_arrSlots[slot] = Slot{};
                hole = slot;
            }
        }
    }

    /// Forgets every node and releases the table.
    void Clear() {
        FreeSlots(m_arrSlots, Capacity());
        m_arrSlots = nullptr;
        m_intMask = 0;
        m_intShift = 0;
        m_intUsed = 0;
    }

private:
    struct Slot {
        std::uint64_t intHash = 0; ///< the key's mixed hash; meaningless in a free slot
        Node* ptrNode = nullptr;   ///< not owned; null marks a free slot
    };

    std::size_t Capacity() const { return m_arrSlots ? m_intMask + 1 : 0; }

    /// Fibonacci hashing of the key's hash, so that identity hashes (pointers) spread too.
    static std::uint64_t HashOf(const K& key) {
        return static_cast<std::uint64_t>(YonKeyHash<K>::Hash(key)) * 0x9E3779B97F4A7C15ull;
    }
    std::size_t Home(std::uint64_t hash) const { return static_cast<std::size_t>(hash >> m_intShift); }

    void Place(const Slot& entry) {
        std::size_t slot = Home(entry.intHash);
        while (m_arrSlots[slot].ptrNode)
            slot = (slot + 1) & m_intMask;
        m_arrSlots[slot] = entry;
    }

    /// Doubles the table. When the new table cannot be made (std::bad_alloc), the index is as it was.
    void Grow() {
        const std::size_t oldCapacity = Capacity();
        const std::size_t capacity = oldCapacity ? oldCapacity * 2 : 16;
        unsigned int bits = 0;
        while ((std::size_t{1} << bits) < capacity)
            ++bits;
        Slot* const oldSlots = std::exchange(m_arrSlots, NewSlots(capacity));
        m_intMask = capacity - 1;
        m_intShift = 64 - bits;
        for (std::size_t slot = 0; slot < oldCapacity; ++slot)
            if (oldSlots[slot].ptrNode)
                Place(oldSlots[slot]);
        FreeSlots(oldSlots, oldCapacity);
    }

    /// A table of capacity free slots; throws std::bad_alloc.
    static Slot* NewSlots(std::size_t capacity) {
        if (capacity * sizeof(Slot) < YonLargeMemory::kUnit)
            return new Slot[capacity]();
        static_assert(std::is_trivially_destructible_v<Slot>);
        // Zero bytes are free slots.
        return static_cast<Slot*>(YonLargeMemory::Allocate(capacity * sizeof(Slot)));
    }
    static void FreeSlots(Slot* table, std::size_t capacity) {
        if (!table)
            return;
        if (capacity * sizeof(Slot) < YonLargeMemory::kUnit)
            delete[] table;
        else
            YonLargeMemory::Free(table, capacity * sizeof(Slot));
    }

    Slot* m_arrSlots = nullptr;  ///< owned table (capacity slots); the nodes are not owned
    std::size_t m_intMask = 0;   ///< capacity - 1 (capacity is a power of two)
    unsigned int m_intShift = 0; ///< 64 - log2(capacity)
    std::size_t m_intUsed = 0;
};

} // namespace YON
