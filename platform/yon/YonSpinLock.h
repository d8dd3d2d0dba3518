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

    /// Blocks until the lock is free, then holds it for owner.
    void lock(const YonGUID128& owner);
    /// Frees the lock when owner is its holder; otherwise nothing happens.
    void unlock(const YonGUID128& owner);
    bool isLocked() const { return m_flag.load(std::memory_order_acquire); }

private:
    std::atomic<bool> m_flag{false};
    // The holder's key, kept in two atomic halves so that a mistaken unlock by a non-holder reads it
    // without a data race.
    std::atomic<std::uint64_t> m_ownerHi{0};
    std::atomic<std::uint64_t> m_ownerLo{0};
};

} // namespace YON
