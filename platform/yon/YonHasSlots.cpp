#include "YonHasSlots.h"

#include "YonGUID128.h"
#include "YonSignalBase.h"
#include "YonSpinLock.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace YON {

struct YonHasSlots::Records {
    YonSpinLock objLock;
    std::vector<YonSignalBase*> arrSignals; ///< not owned
};

YonHasSlots::~YonHasSlots() {
    // Most owners were never connected: nothing to take out.
    if (!m_ptrRecords.load(std::memory_order_acquire))
        return;
    std::unique_ptr<Records> records(m_ptrRecords.exchange(nullptr, std::memory_order_acq_rel));
    if (!records)
        return;
    // Take the records out first: a signal may call back into SignalDisconnectNR while it removes our
    // connection, and must then find nothing left to change (and no lock of ours held).
    YonGUID128 key;
    records->objLock.lock(key);
    std::vector<YonSignalBase*> signals;
    signals.swap(records->arrSignals);
    records->objLock.unlock(key);
    for (YonSignalBase* signal : signals)
        if (signal)
            signal->SlotDisconnectNR(this);
}

YonHasSlots::Records& YonHasSlots::MakeRecords() {
    Records* records = m_ptrRecords.load(std::memory_order_acquire);
    if (records)
        return *records;
    auto made = std::make_unique<Records>();
    if (m_ptrRecords.compare_exchange_strong(records, made.get(), std::memory_order_acq_rel))
        return *made.release();
    return *records; // another thread installed its records first
}

void YonHasSlots::SignalConnect(YonSignalBase* signal) {
    Records& records = MakeRecords();
    YonGUID128 key;
    records.objLock.lock(key);
    try {
        records.arrSignals.push_back(signal);
    } catch (...) {
        records.objLock.unlock(key);
        throw;
    }
    records.objLock.unlock(key);
}

void YonHasSlots::SignalDisconnectNR(YonSignalBase* signal) {
    Records* records = m_ptrRecords.load(std::memory_order_acquire);
    if (!records)
        return;
    YonGUID128 key;
    records->objLock.lock(key);
    // Records are unordered; the newest record of a signal is the likeliest to go first.
    std::vector<YonSignalBase*>& signals = records->arrSignals;
    auto found = std::find(signals.rbegin(), signals.rend(), signal);
    if (found != signals.rend()) {
        *found = signals.back();
        signals.pop_back();
    }
    records->objLock.unlock(key);
}

int YonHasSlots::CountSignalRecords() const {
    const Records* records = m_ptrRecords.load(std::memory_order_acquire);
    return records ? static_cast<int>(records->arrSignals.size()) : 0;
}

} // namespace YON
