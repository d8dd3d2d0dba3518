#pragma once
// YonListMapIndex<K, Node>: the side index of a YonListMap with hashable keys. It maps each key to the
// map's node holding it, in an open-addressing table of node pointers (linear probing, at most half
// full, removal by backward shift), so that look-ups take constant time on average while costing
// about two pointers per entry. The index owns its table, never the nodes; it reads each node's key
// through Node::IndexKey(). Keys in the index are unique.

#include "YonKeyHash.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace YON {

template <typename K, typename Node> class YonListMapIndex {
public:
    YonListMapIndex() = default;
    YonListMapIndex(const YonListMapIndex&) = delete;
    YonListMapIndex& operator=(const YonListMapIndex&) = delete;

    /// The node whose key equals key; null when there is none.
    Node* Find(const K& key) const {
        if (m_intUsed == 0)
            return nullptr;
        for (std::size_t slot = Home(key);; slot = (slot + 1) & m_intMask) {
            Node* node = m_arrSlots[slot];
            if (!node)
                return nullptr;
            if (node->IndexKey() == key)
                return node;
        }
    }

    /// Adds node, whose key is not in the index yet.
    void Add(Node* node) {
        if ((m_intUsed + 1) * 2 > Capacity())
            Grow();
        Place(node);
        ++m_intUsed;
    }

    /// Removes node; a node that is not in the index changes nothing.
    void Remove(const Node* node) {
        if (m_intUsed == 0)
            return;
        std::size_t hole = Home(node->IndexKey());
        while (m_arrSlots[hole] != node) {
            if (!m_arrSlots[hole])
                return;
            hole = (hole + 1) & m_intMask;
        }
        m_arrSlots[hole] = nullptr;
        --m_intUsed;
        // Shift later members of the probe run back into the hole when the hole lies between their
        // home slot and where they stand (cyclically), so that every run stays unbroken.
        for (std::size_t slot = (hole + 1) & m_intMask; m_arrSlots[slot]; slot = (slot + 1) & m_intMask) {
            const std::size_t home = Home(m_arrSlots[slot]->IndexKey());
            const std::size_t distanceFromHome = (slot - home) & m_intMask;
            const std::size_t distanceToHole = (slot - hole) & m_intMask;
            if (distanceToHole <= distanceFromHome) {
                m_arrSlots[hole] = m_arrSlots[slot];
                m_arrSlots[slot] = nullptr;
                hole = slot;
            }
        }
    }

    /// Forgets every node and releases the table.
    void Clear() {
        m_arrSlots.reset();
        m_intMask = 0;
        m_intShift = 0;
        m_intUsed = 0;
    }

private:
    std::size_t Capacity() const { return m_arrSlots ? m_intMask + 1 : 0; }

    /// Fibonacci hashing of the key's hash, so that identity hashes (pointers) spread too.
    std::size_t Home(const K& key) const {
        const std::uint64_t mixed =
            static_cast<std::uint64_t>(YonKeyHash<K>::Hash(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(mixed >> m_intShift);
    }

    void Place(Node* node) {
        std::size_t slot = Home(node->IndexKey());
        while (m_arrSlots[slot])
            slot = (slot + 1) & m_intMask;
        m_arrSlots[slot] = node;
    }

    void Grow() {
        const std::size_t oldCapacity = Capacity();
        std::unique_ptr<Node*[]> oldSlots = std::move(m_arrSlots);
        const std::size_t capacity = oldCapacity ? oldCapacity * 2 : 16;
        unsigned int bits = 0;
        while ((std::size_t{1} << bits) < capacity)
            ++bits;
        m_arrSlots = std::make_unique<Node*[]>(capacity);
        m_intMask = capacity - 1;
        m_intShift = 64 - bits;
        for (std::size_t slot = 0; slot < oldCapacity; ++slot)
            if (oldSlots[slot])
                Place(oldSlots[slot]);
    }

    std::unique_ptr<Node*[]> m_arrSlots; ///< owned table; the nodes are not owned
    std::size_t m_intMask = 0;           ///< capacity - 1 (capacity is a power of two)
    unsigned int m_intShift = 0;         ///< 64 - log2(capacity)
    std::size_t m_intUsed = 0;
};

} // namespace YON
