#pragma once
// YonSpinLockGuard: holds a YonSpinLock for one scope with a null GUID as owner key (the key every
// collection and signal uses), so that every way out of a changing operation releases the lock.
// The guard does not own the lock.

#include "YonGUID128.h"
#include "YonSpinLock.h"

namespace YON {

class YonSpinLockGuard {
public:
    explicit YonSpinLockGuard(YonSpinLock& lock) : m_objLock(lock) {
        m_objKey.setNull();
        m_objLock.lock(m_objKey);
    }
    ~YonSpinLockGuard() { m_objLock.unlock(m_objKey); }
    YonSpinLockGuard(const YonSpinLockGuard&) = delete;
    YonSpinLockGuard& operator=(const YonSpinLockGuard&) = delete;

private:
    YonSpinLock& m_objLock; ///< not owned
    YonGUID128 m_objKey;
};

} // namespace YON
