#pragma once
// YonConnection02<T, A, B>: connects a YonSignal02<A, B> to the member function slot (taking an A and
// a B) of one owner of class T (a YonHasSlots descendant). The owner is not owned; destroying the
// connection leaves it alone.

#include "YonConnection02Base.h"
#include "YonHasSlots.h"

namespace YON {

template <typename T, typename A, typename B> class YonConnection02 : public YonConnection02Base<A, B> {
public:
    using Slot = void (T::*)(A, B);

    /// owner may be null: such a connection calls nothing when emitted.
    YonConnection02(T* owner, Slot slot) : m_ptrObj(owner), m_ptrSlot(slot) {}
    ~YonConnection02() override {
        m_ptrObj = nullptr;
        m_ptrSlot = nullptr;
    }

    void Emit(A a, B b) override {
        if (m_ptrObj && m_ptrSlot)
            (m_ptrObj->*m_ptrSlot)(a, b);
    }
    YonHasSlots* Get_ptrObj() override { return m_ptrObj; }

private:
    T* m_ptrObj; ///< not owned
    Slot m_ptrSlot;
};

} // namespace YON
