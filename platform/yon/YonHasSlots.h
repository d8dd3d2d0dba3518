#pragma once
// YonHasSlots: base of every object whose member functions can be connected to signals. It keeps one
// record per connection pointing at it, so that its destructor can remove those connections.
// Copying an owner copies none of its records: a copy starts with no connections.
//
// Most objects (tasks, dates, constraints) are never connected to anything, so the records and the lock
// that guards them are made on the first connection and owned from then on: an owner without
// connections costs one pointer.

#include <atomic>

namespace YON {

class YonSignalBase;

class YonHasSlots {
public:
    YonHasSlots() = default;
    YonHasSlots(const YonHasSlots&) {}
    YonHasSlots& operator=(const YonHasSlots&) { return *this; }
    /// Calls SlotDisconnectNR(this) on every recorded signal, once per record.
    virtual ~YonHasSlots();

    /// Records one more connection of signal to this owner (called with the signal's lock held). Running
    /// out of memory throws std::bad_alloc and records nothing.
    void SignalConnect(YonSignalBase* signal);
    /// Forgets one record of signal; a signal without a record is accepted and changes nothing.
    void SignalDisconnectNR(YonSignalBase* signal);
    /// Number of records held (one per live connection to this owner).
    int CountSignalRecords() const;

private:
    struct Records;
    /// The records with their lock, made once by the first connection (the one that installs them, if
    /// two threads connect at once).
    Records& MakeRecords();

    std::atomic<Records*> m_ptrRecords{nullptr}; ///< owned; null until the first connection
};

} // namespace YON
