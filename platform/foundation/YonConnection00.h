#pragma once
// YonConnection00<T>: connects a YonSignal00 to the member function slot of one owner of class T
// (a YonHasSlots descendant). The owner is not owned; destroying the connection leaves it alone.

#include "YonConnection00Base.h"
#include "YonHasSlots.h"

namespace YON {

template <typename T> class YonConnection00 : public YonConnection00Base {
public:
    using Slot = void (T::*)();

    /// owner may be null: such a connection calls nothing when emitted.
    YonConnection00(T* owner, Slot slot) : m_ptrObj(owner), m_ptrSlot(slot) {}
    ~YonConnection00() override {
        m_ptrObj = nullptr;
        m_ptrSlot = nullptr;
    }

    void Emit() override {
        if (m_ptrObj && m_ptrSlot)
            (m_ptrObj->*m_ptrSlot)();
    }
    YonHasSlots* Get_ptrObj() override { return m_ptrObj; }

private:
    T* m_ptrObj; ///< not owned
    Slot m_ptrSlot;
};

} // namespace YON
