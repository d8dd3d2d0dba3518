#pragma once
// YonSignalCore<Connection>: the part shared by the typed signals YonSignal00, YonSignal01 and
// YonSignal02: the signal lock, the connection list and the three disconnect operations, and the
// snapshot emission. The connection list owns its connection objects; slot owners are not owned.
// Connect, disconnect and the destructor hold the signal lock (owner key: the null GUID) for their
// whole work; emission takes no lock.

#include "Yon1DList.h"
#include "YonGUID128.h"
#include "YonHasSlots.h"
#include "YonSignalBase.h"
#include "YonSpinLock.h"
#include "YonSpinLockGuard.h"

#include <vector>

namespace YON {

template <typename Connection> class YonSignalCore : public YonSignalBase {
public:
    YonSignalCore() = default;
    /// Removes every connection and tells each owner once per connection.
    ~YonSignalCore() override {
        for (EmitGuard* guard = m_ptrEmitGuard; guard; guard = guard->m_ptrOuter)
            guard->m_blnAlive = false;
        SlotDisconnectAll();
    }

    /// Removes the first connection (in list order) of owner and tells owner once. No connection of
    /// owner: nothing changes.
    void SlotDisconnect(YonHasSlots* owner) override { DisconnectFirst(owner, true); }
    /// As SlotDisconnect, without telling owner (called by an owner that is being destroyed).
    void SlotDisconnectNR(YonHasSlots* owner) override { DisconnectFirst(owner, false); }
    /// Removes every connection, telling each one's owner once per connection.
    void SlotDisconnectAll() override {
        if (m_arrConnections.IsEmpty())
            return;
        YonSpinLockGuard guard(m_objLock);
        const unsigned int count = m_arrConnections.Count();
        for (unsigned int i = 0; i < count; ++i) {
            Connection* connection = m_arrConnections.At(i);
            if (!connection)
                continue;
            if (YonHasSlots* owner = connection->Get_ptrObj())
                owner->SignalDisconnectNR(this);
            delete connection;
        }
        m_arrConnections.Clear();
    }

    /// Number of connections held (null entries included).
    unsigned int CountConnections() const { return m_arrConnections.Count(); }

protected:
    /// Appends connection (never null) and records this signal at owner (never null).
    void AddConnection(Connection* connection, YonHasSlots* owner) {
        YonSpinLockGuard guard(m_objLock);
        m_arrConnections.Append(connection);
        owner->SignalConnect(this);
    }

    /// Calls the connections that exist now, in list order. A connection removed by an earlier slot of
    /// the same emission is skipped, so a slot may disconnect itself or others, or destroy another slot
    /// owner; when a slot destroys the signal itself, the emission stops.
    template <typename... Args> void EmitSnapshot(Args... args) {
        if (m_arrConnections.IsEmpty())
            return;
        const unsigned int count = m_arrConnections.Count();
        std::vector<Connection*> snapshot;
        snapshot.reserve(count);
        for (unsigned int i = 0; i < count; ++i)
            snapshot.push_back(m_arrConnections.At(i));

        EmitGuard guard(m_ptrEmitGuard);
        for (Connection* connection : snapshot) {
            if (!connection || !IsConnected(connection))
                continue;
            connection->Emit(args...);
            if (!guard.m_blnAlive)
                return;
        }
    }

private:
    /// One per emission in progress (on its stack); the destructor marks them all, so that an emission
    /// whose slot destroyed the signal does not touch it again.
    struct EmitGuard {
        explicit EmitGuard(EmitGuard*& innermost) : m_ptrInnermost(innermost), m_ptrOuter(innermost) {
            innermost = this;
        }
        ~EmitGuard() {
            if (m_blnAlive)
                m_ptrInnermost = m_ptrOuter;
        }
        EmitGuard(const EmitGuard&) = delete;
        EmitGuard& operator=(const EmitGuard&) = delete;

        bool m_blnAlive = true;
        EmitGuard*& m_ptrInnermost; ///< the signal's m_ptrEmitGuard; not touched once the signal is gone
        EmitGuard* m_ptrOuter;
    };

    void DisconnectFirst(YonHasSlots* owner, bool tellOwner) {
        if (m_arrConnections.IsEmpty())
            return;
        YonSpinLockGuard guard(m_objLock);
        const unsigned int count = m_arrConnections.Count();
        for (unsigned int i = 0; i < count; ++i) {
            Connection* connection = m_arrConnections.At(i);
            if (connection && connection->Get_ptrObj() == owner) {
                delete connection;
                m_arrConnections.RemoveAt(i);
                if (tellOwner && owner)
                    owner->SignalDisconnectNR(this);
                return;
            }
        }
    }

    bool IsConnected(const Connection* connection) {
        const unsigned int count = m_arrConnections.Count();
        for (unsigned int i = 0; i < count; ++i)
            if (m_arrConnections.At(i) == connection)
                return true;
        return false;
    }

    YonSpinLock m_objLock;
    Yon1DList<Connection*, -1> m_arrConnections; ///< owns the connections
    EmitGuard* m_ptrEmitGuard = nullptr;         ///< innermost emission in progress, or null
};

} // namespace YON
