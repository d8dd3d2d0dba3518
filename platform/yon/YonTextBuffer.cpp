/*
 * Manages one block sized in whole units. Reserve and MapFile install a block, Resize sets the
 * text length within it, and Clear frees it with its recorded size; a move empties the source, so
 * one buffer at a time owns the block.
 */
#include "YonTextBuffer.h"

#include "YonLargeMemory.h"

#include <cstring>
#include <utility>

namespace YON {

namespace {

// The size of the block that holds a text of size bytes and its NUL: whole units.
std::size_t BlockFor(std::size_t size) {
    // The 1 is for the NUL: kUnit - 1 bytes of text fit one unit, kUnit bytes take two.
    return (size + 1 + YonLargeMemory::kUnit - 1) / YonLargeMemory::kUnit * YonLargeMemory::kUnit;
}

} // namespace

YonTextBuffer::YonTextBuffer(YonTextBuffer&& other) noexcept
    : m_ptrBlock(std::exchange(other.m_ptrBlock, nullptr)),
      m_intBlockSize(std::exchange(other.m_intBlockSize, 0)), m_intSize(std::exchange(other.m_intSize, 0)) {}

YonTextBuffer& YonTextBuffer::operator=(YonTextBuffer&& other) noexcept {
    if (this != &other) {
        Clear();
        m_ptrBlock = std::exchange(other.m_ptrBlock, nullptr);
        m_intBlockSize = std::exchange(other.m_intBlockSize, 0);
        m_intSize = std::exchange(other.m_intSize, 0);
    }
    return *this;
}

YonTextBuffer::~YonTextBuffer() { Clear(); }

void YonTextBuffer::Reserve(std::size_t capacity) {
    // The pointer test lets Reserve(0) allocate on an empty buffer, which Resize(0) needs before
    // it writes the NUL.
    if (capacity <= Capacity() && m_ptrBlock)
        return;
    const std::size_t blockSize = BlockFor(capacity);
    auto block = static_cast<char*>(YonLargeMemory::Allocate(blockSize));
    if (m_ptrBlock) {
        // The old block is freed only after the new one is allocated and filled, so a throwing
        // Allocate leaves the text intact.
        std::memcpy(block, m_ptrBlock, m_intSize + 1);
        YonLargeMemory::Free(m_ptrBlock, m_intBlockSize);
    }
    m_ptrBlock = block;
    m_intBlockSize = blockSize;
}

void YonTextBuffer::Resize(std::size_t size) {
    if (!m_ptrBlock)
        Reserve(size);
    // An existing block does not grow here: a longer text needs Reserve first.
    m_intSize = size < Capacity() ? size : Capacity();
    m_ptrBlock[m_intSize] = '\0';
}

bool YonTextBuffer::MapFile(int fd, std::size_t size) {
    Clear();
    auto block = static_cast<char*>(YonLargeMemory::MapFile(fd, size));
    if (!block)
        return false;
    m_ptrBlock = block;
    m_intBlockSize = BlockFor(size);
    m_intSize = size;
    return true;
}

void YonTextBuffer::Clear() {
    YonLargeMemory::Free(m_ptrBlock, m_intBlockSize);
    m_ptrBlock = nullptr;
    m_intBlockSize = 0;
    m_intSize = 0;
}

} // namespace YON
