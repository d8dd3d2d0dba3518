#pragma once
// YonSignalBase: the base of every signal. The three disconnect operations do nothing here; the typed
// signals of the foundation override them.

#include "YonSpinLock.h"

namespace YON {

class YonHasSlots;

class YonSignalBase {
public:
    YonSignalBase() = default;
    YonSignalBase(const YonSignalBase&) = delete;
    YonSignalBase& operator=(const YonSignalBase&) = delete;
    virtual ~YonSignalBase() = default;

    virtual void SlotDisconnect(YonHasSlots* owner);
    virtual void SlotDisconnectNR(YonHasSlots* owner);
    virtual void SlotDisconnectAll();

protected:
    YonSpinLock m_objBaseLock; ///< not taken by any base operation
};

} // namespace YON
