#pragma once
// YonProcessorSplit: divides the processors the calling thread may run on between it and one other thread for
// a while, so that two threads that hand work to each other never share a processor while another stands
// idle (the system tends to wake a thread on the processor of the thread that wakes it). The calling thread
// keeps the processor it runs on and part of the others; the other thread takes the rest with TakeOtherPart.
// Where the thread may run on one processor only, or the system refuses, nothing changes. The calling thread
// gets back all it had with End or the destructor, which it calls itself. Owns nothing but the sets.

#include <vector>

namespace YON {

class YonProcessorSplit {
public:
    YonProcessorSplit();
    ~YonProcessorSplit();
    YonProcessorSplit(const YonProcessorSplit&) = delete;
    YonProcessorSplit& operator=(const YonProcessorSplit&) = delete;

    /// Whether the processors were divided.
    bool Divided() const { return !m_arrOthers.empty(); }
    /// Keeps the thread that calls it to the other part (nothing where they were not divided).
    void TakeOtherPart() const;
    /// The calling thread may run on all its processors again; on the thread that made the split.
    void End();

private:
    std::vector<int> m_arrAll;    ///< the processors the calling thread had
    std::vector<int> m_arrOthers; ///< the other thread's part; empty when not divided
};

} // namespace YON
