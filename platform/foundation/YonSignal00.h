#pragma once
// YonSignal00: a signal without arguments. It owns one YonConnection00 per connected slot; slot owners
// are not owned and keep a record of the signal, so either end can undo a connection.

#include "YonConnection00.h"
#include "YonConnection00Base.h"
#include "YonSignalCore.h"

namespace YON {

class YonSignal00 : public YonSignalCore<YonConnection00Base> {
public:
    /// Connects slot of owner at the end of the list and records the signal at owner. Connecting the
    /// same owner and slot twice makes two connections. A null owner connects nothing.
    template <typename T> void Connect(T* owner, void (T::*slot)()) {
        if (!owner)
            return;
        AddConnection(new YonConnection00<T>(owner, slot), owner);
    }

    /// Calls every connected slot in connection order (see EmitSnapshot).
    void Emit() { EmitSnapshot(); }
};

} // namespace YON
