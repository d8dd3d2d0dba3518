#pragma once
// OxTreeIndexStore: the indexes a tree item model owns, in the order they were made. They are made in
// blocks of many at once, so that an index costs no allocation of its own (and none of the allocator's
// bookkeeping), a tree of a hundred thousand rows is made and dropped with a few hundred allocations, and
// reading by position takes constant time. Indexes stay where they were made until the store is cleared.
// Owns the indexes and their blocks; not copied.

#include "OxTreeModelIndex.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace OX::OxCore {

class OxTreeIndexStore {
public:
    OxTreeIndexStore() = default;
    OxTreeIndexStore(const OxTreeIndexStore&) = delete;
    OxTreeIndexStore& operator=(const OxTreeIndexStore&) = delete;
    ~OxTreeIndexStore() { Clear(); }

    /// Number of indexes made since the last Clear.
    std::size_t Size() const { return m_intSize; }
    /// The index made at position (0 .. Size() - 1); not checked.
    OxTreeModelIndex* At(std::size_t position) const {
        return Slot(*m_arrBlocks[position / kBlockSize], position % kBlockSize);
    }
    /// Makes an index with these arguments (as OxTreeModelIndex's constructor takes them) after the others.
    /// Never null; running out of memory throws std::bad_alloc and makes nothing.
    OxTreeModelIndex* Create(int row, int column, void* data);
    /// Destroys every index, in the order they were made, and gives their blocks back.
    void Clear();

private:
    static constexpr std::size_t kBlockSize = 512;
    struct Block {
        alignas(OxTreeModelIndex) std::byte bytes[kBlockSize * sizeof(OxTreeModelIndex)];
    };
    static OxTreeModelIndex* Slot(Block& block, std::size_t position);

    std::vector<std::unique_ptr<Block>> m_arrBlocks; ///< owned; the last one may be partly used
    std::size_t m_intSize = 0;
};

} // namespace OX::OxCore
