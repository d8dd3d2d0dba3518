#pragma once
// YonConnection01Base<A>: the type-erased connection of a YonSignal01<A> to one slot taking an A.
// A signal's connection list owns its connections; a connection never owns or touches its slot owner.

namespace YON {

class YonHasSlots;

template <typename A> class YonConnection01Base {
public:
    YonConnection01Base() = default;
    YonConnection01Base(const YonConnection01Base&) = delete;
    YonConnection01Base& operator=(const YonConnection01Base&) = delete;
    virtual ~YonConnection01Base() = default;

    /// Calls the slot with a; the base calls nothing.
    virtual void Emit(A) {}
    /// The slot owner; null in the base.
    virtual YonHasSlots* Get_ptrObj() { return nullptr; }
};

} // namespace YON
