#pragma once
// YonHasSlots: base of every object whose member functions can be connected to signals. It keeps one
// record per connection pointing at it, so that its destructor can remove those connections.
// Copying an owner copies none of its records: a copy starts with no connections.

#include "YonSpinLock.h"

#include <vector>

namespace YON {

class YonSignalBase;

class YonHasSlots {
public:
    YonHasSlots() = default;
    YonHasSlots(const YonHasSlots&) {}
    YonHasSlots& operator=(const YonHasSlots&) { return *this; }
    /// Calls SlotDisconnectNR(this) on every recorded signal, once per record.
    virtual ~YonHasSlots();

    /// Records one more connection of signal to this owner (called with the signal's lock held).
    void SignalConnect(YonSignalBase* signal);
    /// Forgets one record of signal; a signal without a record is accepted and changes nothing.
    void SignalDisconnectNR(YonSignalBase* signal);
    /// Number of records held (one per live connection to this owner).
    int CountSignalRecords() const { return static_cast<int>(m_arrSignals.size()); }

private:
    YonSpinLock m_objSlotLock;
    std::vector<YonSignalBase*> m_arrSignals; ///< not owned
};

} // namespace YON
