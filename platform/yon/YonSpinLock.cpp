/*
 * The contended path of lock: waits on plain loads, which share the cache line, and retries the
 * exchange once free.
 */
#include "YonSpinLock.h"

#include <thread>

namespace YON {

void YonSpinLock::WaitAndTake() {
    for (unsigned spins = 0; m_flag.exchange(true, std::memory_order_acquire);) {
        while (m_flag.load(std::memory_order_relaxed)) {
            if (++spins >= 64) {
                std::this_thread::yield();
                spins = 0;
            }
        }
    }
}

} // namespace YON
