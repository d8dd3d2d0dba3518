#include "YonHasSlots.h"

#include "YonSignalBase.h"

#include <algorithm>

namespace YON {

YonHasSlots::~YonHasSlots() {
    // Take the records out first: a signal may call back into SignalDisconnectNR while it removes our
    // connection, and must then find nothing left to change (and no lock of ours held).
    YonGUID128 key;
    m_objSlotLock.lock(key);
    std::vector<YonSignalBase*> records;
    records.swap(m_arrSignals);
    m_objSlotLock.unlock(key);
    for (YonSignalBase* signal : records)
        if (signal)
            signal->SlotDisconnectNR(this);
}

void YonHasSlots::SignalConnect(YonSignalBase* signal) {
    YonGUID128 key;
    m_objSlotLock.lock(key);
    m_arrSignals.push_back(signal);
    m_objSlotLock.unlock(key);
}

void YonHasSlots::SignalDisconnectNR(YonSignalBase* signal) {
    YonGUID128 key;
    m_objSlotLock.lock(key);
    // Records are unordered; the newest record of a signal is the likeliest to go first.
    auto found = std::find(m_arrSignals.rbegin(), m_arrSignals.rend(), signal);
    if (found != m_arrSignals.rend()) {
        *found = m_arrSignals.back();
        m_arrSignals.pop_back();
    }
    m_objSlotLock.unlock(key);
}

} // namespace YON
