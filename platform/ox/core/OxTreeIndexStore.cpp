/*
 * Builds indexes in place inside raw byte blocks, which are added as needed and never moved.
 */
#include "OxTreeIndexStore.h"

#include <new>

namespace OX::OxCore {

OxTreeModelIndex* OxTreeIndexStore::Slot(Block& block, std::size_t position) {
    return std::launder(
        reinterpret_cast<OxTreeModelIndex*>(block.bytes + position * sizeof(OxTreeModelIndex)));
}

OxTreeModelIndex* OxTreeIndexStore::Create(int row, int column, void* data) {
    // With 1000 indexes made, the next goes to block 1, position 488.
    const std::size_t position = m_intSize % kBlockSize;
    if (position == 0 && m_intSize / kBlockSize == m_arrBlocks.size()) {
        // Room for the block's pointer first, so that running out of memory leaves no block unowned.
        m_arrBlocks.reserve(m_arrBlocks.size() + 1);
        m_arrBlocks.push_back(std::make_unique_for_overwrite<Block>());
    }
    Block& block = *m_arrBlocks[m_intSize / kBlockSize];
    auto* index = new (block.bytes + position * sizeof(OxTreeModelIndex)) OxTreeModelIndex(row, column, data);
    // Counted only once constructed, so Clear never destroys an unmade index.
    ++m_intSize;
    return index;
}

void OxTreeIndexStore::Clear() {
    // The blocks hold plain bytes, so freeing them would run no index destructors.
    for (std::size_t position = 0; position < m_intSize; ++position)
        At(position)->~OxTreeModelIndex();
    m_intSize = 0;
    m_arrBlocks.clear();
}

} // namespace OX::OxCore
