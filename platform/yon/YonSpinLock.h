#pragma once
// YonSpinLock: a non-recursive busy-wait lock. The owner key passed to lock must be passed to unlock;
// unlocking with another key is a programming error and leaves the lock held.

#include "YonGUID128.h"

#include <atomic>
#include <cstdint>

namespace YON {

class YonSpinLock {
public:
    YonSpinLock() = default;
    YonSpinLock(const YonSpinLock&) = delete;
    YonSpinLock& operator=(const YonSpinLock&) = delete;

    /// Blocks until the lock is free, then holds it for owner. A free lock is taken without a call.
    void lock(const YonGUID128& owner) {
        if (m_flag.exchange(true, std::memory_order_acquire))
            WaitAndTake();
        m_ownerHi.store(owner.High(), std::memory_order_relaxed);
        m_ownerLo.store(owner.Low(), std::memory_order_relaxed);
    }
    /// Frees the lock when owner is its holder; otherwise nothing happens.
    void unlock(const YonGUID128& owner) {
        if (!m_flag.load(std::memory_order_acquire))
            return;
        if (m_ownerHi.load(std::memory_order_relaxed) != owner.High() ||
            m_ownerLo.load(std::memory_order_relaxed) != owner.Low())
            return;
        m_flag.store(false, std::memory_order_release);
    }
    bool isLocked() const { return m_flag.load(std::memory_order_acquire); }

private:
    /// Spins (yielding now and then) until the lock is taken.
    void WaitAndTake();

    std::atomic<bool> m_flag{false};
    // The holder's key, kept in two atomic halves so that a mistaken unlock by a non-holder reads it
    // without a data race.
    std::atomic<std::uint64_t> m_ownerHi{0};
    std::atomic<std::uint64_t> m_ownerLo{0};
};

} // namespace YON
