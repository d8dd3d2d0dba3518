#pragma once
// YonConnection02Base<A, B>: the type-erased connection of a YonSignal02<A, B> to one slot taking an A
// and a B. A signal's connection list owns its connections; a connection never owns or touches its
// slot owner.

namespace YON {

class YonHasSlots;

template <typename A, typename B> class YonConnection02Base {
public:
    YonConnection02Base() = default;
    YonConnection02Base(const YonConnection02Base&) = delete;
    YonConnection02Base& operator=(const YonConnection02Base&) = delete;
    virtual ~YonConnection02Base() = default;

    /// Calls the slot with a and b; the base calls nothing.
    virtual void Emit(A, B) {}
    /// The slot owner; null in the base.
    virtual YonHasSlots* Get_ptrObj() { return nullptr; }
};

} // namespace YON
