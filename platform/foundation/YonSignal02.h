#pragma once
// YonSignal02<A, B>: a signal with two arguments. It owns one YonConnection02 per connected slot; slot
// owners are not owned and keep a record of the signal, so either end can undo a connection.

#include "YonConnection02.h"
#include "YonConnection02Base.h"
#include "YonSignalCore.h"

namespace YON {

template <typename A, typename B> class YonSignal02 : public YonSignalCore<YonConnection02Base<A, B>> {
public:
    /// Connects slot of owner at the end of the list and records the signal at owner. Connecting the
    /// same owner and slot twice makes two connections. A null owner connects nothing.
    template <typename T> void Connect(T* owner, void (T::*slot)(A, B)) {
        if (!owner)
            return;
        this->AddConnection(new YonConnection02<T, A, B>(owner, slot), owner);
    }

    /// Calls every connected slot with a and b, in connection order (see EmitSnapshot).
    void Emit(A a, B b) { this->EmitSnapshot(a, b); }
};

} // namespace YON
