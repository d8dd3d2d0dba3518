#pragma once
// YonElementIndex: what the XDL reader learnt about the last text it read. It starts reset; the reader
// resets it at the start of every read, then counts each element it puts into the tree (so after a
// refused text it reads 0). The caller owns it; the reader only writes to it.

#include <cstddef>

namespace YON {

class YonElementIndex {
public:
    void Reset() { m_intElementCount = 0; }
    /// Elements of the tree built by the last read, the root included.
    std::size_t Get_intElementCount() const { return m_intElementCount; }
    void CountElement() { ++m_intElementCount; }

private:
    std::size_t m_intElementCount = 0;
};

} // namespace YON
