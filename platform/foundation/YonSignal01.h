#pragma once
// YonSignal01<A>: a signal with one argument of type A. It owns one YonConnection01 per connected slot;
// slot owners are not owned and keep a record of the signal, so either end can undo a connection.

#include "YonConnection01.h"
#include "YonConnection01Base.h"
#include "YonSignalCore.h"

namespace YON {

template <typename A> class YonSignal01 : public YonSignalCore<YonConnection01Base<A>> {
public:
    /// Connects slot of owner at the end of the list and records the signal at owner. Connecting the
    /// same owner and slot twice makes two connections. A null owner connects nothing.
    template <typename T> void Connect(T* owner, void (T::*slot)(A)) {
        if (!owner)
            return;
        this->AddConnection(new YonConnection01<T, A>(owner, slot), owner);
    }

    /// Calls every connected slot with a, in connection order (see EmitSnapshot).
    void Emit(A a) { this->EmitSnapshot(a); }
};

} // namespace YON
