#pragma once
// YonConnection00Base: the type-erased connection of a YonSignal00 to one slot without arguments.
// A signal's connection list owns its connections; a connection never owns or touches its slot owner.

namespace YON {

class YonHasSlots;

class YonConnection00Base {
public:
    YonConnection00Base() = default;
    YonConnection00Base(const YonConnection00Base&) = delete;
    YonConnection00Base& operator=(const YonConnection00Base&) = delete;
    virtual ~YonConnection00Base() = default;

    /// Calls the slot; the base calls nothing.
    virtual void Emit() {}
    /// The slot owner; null in the base.
    virtual YonHasSlots* Get_ptrObj() { return nullptr; }
};

} // namespace YON
