#pragma once
// YonConnection01<T, A>: connects a YonSignal01<A> to the member function slot (taking an A) of one
// owner of class T (a YonHasSlots descendant). The owner is not owned; destroying the connection
// leaves it alone.

#include "YonConnection01Base.h"
#include "YonHasSlots.h"

namespace YON {

template <typename T, typename A> class YonConnection01 : public YonConnection01Base<A> {
public:
    using Slot = void (T::*)(A);

    /// owner may be null: such a connection calls nothing when emitted.
    YonConnection01(T* owner, Slot slot) : m_ptrObj(owner), m_ptrSlot(slot) {}
    ~YonConnection01() override {
        m_ptrObj = nullptr;
        m_ptrSlot = nullptr;
    }

    void Emit(A a) override {
        if (m_ptrObj && m_ptrSlot)
            (m_ptrObj->*m_ptrSlot)(a);
    }
    YonHasSlots* Get_ptrObj() override { return m_ptrObj; }

private:
    T* m_ptrObj; ///< not owned
    Slot m_ptrSlot;
};

} // namespace YON
