/*
 * Splits by affinity masks: the constructor deals the calling thread's processors into two lists
 * and narrows that thread to one, TakeOtherPart narrows its own caller to the other, and End
 * restores the full list. A non-empty m_arrOthers is the only mark of a split, so clearing it
 * turns later calls into no-ops. Outside Linux the operations are empty.
 */
#include "YonProcessorSplit.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace YON {

#if defined(__linux__)

namespace {

std::vector<int> Processors(const cpu_set_t& set) {
    std::vector<int> processors;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set))
            processors.push_back(cpu);
    return processors;
}

bool KeepTo(const std::vector<int>& processors) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu : processors)
        CPU_SET(cpu, &set);
    return ::sched_setaffinity(0, sizeof set, &set) == 0;
}

} // namespace

YonProcessorSplit::YonProcessorSplit() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0 || CPU_COUNT(&set) < 2)
        return;
    m_arrAll = Processors(set);
    // This thread keeps the processor it runs on and every other one of the rest, the other thread takes the
    // others: with two processors, one each.
    const int current = ::sched_getcpu();
    std::vector<int> kept;
    bool toOthers = true;
    // With processors 0 to 3 and current 2, kept becomes {1, 2} and m_arrOthers {0, 3}; the
    // current one does not flip the turn.
    for (int cpu : m_arrAll) {
        if (cpu == current) {
            kept.push_back(cpu);
            continue;
        }
        (toOthers ? m_arrOthers : kept).push_back(cpu);
        toOthers = !toOthers;
    }
    if (kept.empty() || m_arrOthers.empty() || !KeepTo(kept))
        m_arrOthers.clear();
}

void YonProcessorSplit::TakeOtherPart() const {
    if (Divided())
        KeepTo(m_arrOthers);
}

void YonProcessorSplit::End() {
    if (!Divided())
        return;
    KeepTo(m_arrAll);
    // Cleared so that the destructor's End does nothing after an explicit one.
    m_arrOthers.clear();
}

#else

YonProcessorSplit::YonProcessorSplit() = default;

void YonProcessorSplit::TakeOtherPart() const {}

void YonProcessorSplit::End() {}

#endif

YonProcessorSplit::~YonProcessorSplit() { End(); }

} // namespace YON
