#include "YonSpinLock.h"

#include <thread>

namespace YON {

void YonSpinLock::lock(const YonGUID128& owner) {
    for (unsigned spins = 0; m_flag.exchange(true, std::memory_order_acquire);) {
        while (m_flag.load(std::memory_order_relaxed)) {
            if (++spins >= 64) {
                std::this_thread::yield();
                spins = 0;
            }
        }
    }
    m_ownerHi.store(owner.High(), std::memory_order_relaxed);
    m_ownerLo.store(owner.Low(), std::memory_order_relaxed);
}

void YonSpinLock::unlock(const YonGUID128& owner) {
    if (!m_flag.load(std::memory_order_acquire))
        return;
    if (m_ownerHi.load(std::memory_order_relaxed) != owner.High() ||
        m_ownerLo.load(std::memory_order_relaxed) != owner.Low())
        return;
    m_flag.store(false, std::memory_order_release);
}

} // namespace YON
