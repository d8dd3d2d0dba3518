#pragma once
// OxReadingHeap: the heap while a plan is read into it. A plan's tasks take about as many bytes as its text,
// and the heap would otherwise grow by small steps, every 4 KB page faulted in on its own. For its lifetime
// it lets the heap grow at once by the expected bytes, marks that new room for huge pages where the system
// offers them (one page fault per 2 MB, and fewer misses of the address cache while the model is built), and
// lets later growth take as much at a time; it restores the usual growth when it goes. Only a hint to the C
// library's allocator: what is allocated, and when allocation fails, is the same with it as without it.
// Where the allocator is not the C library's own (a sanitizer's), it does nothing. Owns nothing; one at a
// time, on the thread that reads.

#include <cstddef>

namespace OX::OxProject {

class OxReadingHeap {
public:
    /// bytes: about how much the reading will allocate.
    explicit OxReadingHeap(std::size_t bytes);
    /// Back to the allocator's usual growth (what it keeps beyond that is given back by the next trim).
    ~OxReadingHeap();
    OxReadingHeap(const OxReadingHeap&) = delete;
    OxReadingHeap& operator=(const OxReadingHeap&) = delete;

private:
    /// The growth was changed and is to be restored (unused where the heap is left alone).
    [[maybe_unused]] bool m_blnGrown = false;
};

} // namespace OX::OxProject
