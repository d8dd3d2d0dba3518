#pragma once
// YonTextBuffer: a text of hundreds of megabytes in one large block (YonLargeMemory), always followed by
// a NUL. The XDL parser takes such a text over, reads it in place and lets the element tree built from it
// grow into the part it has read, so that the text's memory serves the tree instead of being given back
// while the tree takes as much again. Owns its block; movable, not copyable.

#include <cstddef>

namespace YON {

class YonTextBuffer {
public:
    YonTextBuffer() = default;
    YonTextBuffer(const YonTextBuffer&) = delete;
    YonTextBuffer& operator=(const YonTextBuffer&) = delete;
    YonTextBuffer(YonTextBuffer&& other) noexcept;
    YonTextBuffer& operator=(YonTextBuffer&& other) noexcept;
    ~YonTextBuffer();

    /// Makes room for at least capacity bytes of text, keeping the text. Throws std::bad_alloc.
    void Reserve(std::size_t capacity);
    /// Sets the text's length (at most Capacity(); larger lengths are cut to it) and writes the NUL
    /// after it. The bytes up to the new length are whatever was written there (zero where nothing was).
    void Resize(std::size_t size);
    /// The text's first byte: Capacity() bytes may be written there. Null while nothing is reserved.
    char* Data() { return m_ptrBlock; }
    const char* Data() const { return m_ptrBlock; }
    std::size_t Size() const { return m_intSize; }
    std::size_t Capacity() const { return m_intBlockSize ? m_intBlockSize - 1 : 0; }
    /// Makes the text the size bytes of the file open on fd, mapped into memory (see
    /// YonLargeMemory::MapFile), in place of what the buffer held: true; false, and the buffer empty,
    /// when the file cannot be mapped. The file must not shrink while the text is read.
    bool MapFile(int fd, std::size_t size);
    /// Empties the buffer and gives its block back.
    void Clear();

private:
    friend class YonXDLParseAhead;
    friend class YonXDLPullParser;

    char* m_ptrBlock = nullptr;     ///< from YonLargeMemory::Allocate(m_intBlockSize); owned
    std::size_t m_intBlockSize = 0; ///< a whole number of YonLargeMemory units
    std::size_t m_intSize = 0;
};

} // namespace YON
