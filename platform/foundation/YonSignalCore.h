#pragma once
// YonSignalCore<Connection>: the part shared by the typed signals YonSignal00, YonSignal01 and
// YonSignal02: the signal lock, the connection list and the three disconnect operations, and the
// snapshot emission. The connection list owns its connection objects; slot owners are not owned.
// Connect, disconnect and the destructor hold the signal lock (owner key: the null GUID) for their
// whole work; emission takes no lock. An emission costs time linear in the number of connections.

#include "Yon1DList.h"
#include "YonGUID128.h"
#include "YonHasSlots.h"
#include "YonSignalBase.h"
#include "YonSpinLock.h"
#include "YonSpinLockGuard.h"

#include <unordered_set>
#include <vector>

namespace YON {

template <typename Connection> class YonSignalCore : public YonSignalBase {
public:
    YonSignalCore() = default;
    /// Removes every connection and tells each owner once per connection.
    ~YonSignalCore() override {
        for (EmitGuard* guard = m_ptrEmitGuard; guard; guard = guard->m_ptrOuter)
            guard->m_blnAlive = false;
        m_ptrEmitGuard = nullptr;
        SlotDisconnectAll();
        DeleteRetired();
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
            Release(connection);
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
    /// owner; when a slot destroys the signal itself, the emission stops. A connection made by a slot is
    /// not called before the next emission.
    template <typename... Args> void EmitSnapshot(Args... args) {
        if (m_arrConnections.IsEmpty())
            return;
        const unsigned int count = m_arrConnections.Count();
        std::vector<Connection*> snapshot;
        snapshot.reserve(count);
        for (unsigned int i = 0; i < count; ++i)
            snapshot.push_back(m_arrConnections.At(i));

        EmitGuard guard(*this);
        for (Connection* connection : snapshot) {
            if (!connection || IsRetired(connection))
                continue;
            connection->Emit(args...);
            if (!guard.m_blnAlive)
                return;
        }
    }

private:
    /// One per emission in progress (on its stack). The signal's destructor marks them all, so that an
    /// emission whose slot destroyed the signal does not touch it again; the outermost one deletes, when
    /// it ends, the connections removed while it ran.
    struct EmitGuard {
        explicit EmitGuard(YonSignalCore& signal) : m_objSignal(signal), m_ptrOuter(signal.m_ptrEmitGuard) {
            signal.m_ptrEmitGuard = this;
        }
        ~EmitGuard() {
            if (!m_blnAlive)
                return;
            m_objSignal.m_ptrEmitGuard = m_ptrOuter;
            if (!m_ptrOuter)
                m_objSignal.DeleteRetired();
        }
        EmitGuard(const EmitGuard&) = delete;
        EmitGuard& operator=(const EmitGuard&) = delete;

        bool m_blnAlive = true;
        YonSignalCore& m_objSignal; ///< not touched once the signal is gone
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
                m_arrConnections.RemoveAt(i);
                Release(connection);
                if (tellOwner && owner)
                    owner->SignalDisconnectNR(this);
                return;
            }
        }
    }

    /// Deletes a connection that has left the list; while an emission runs, keeps it until the
    /// outermost emission ends instead, so that no snapshot holds a freed connection (or one whose memory
    /// a new connection took over).
    void Release(Connection* connection) {
        if (m_ptrEmitGuard)
            m_setRetired.insert(connection);
        else
            delete connection;
    }

    /// True when connection left the list during the emissions in progress.
    bool IsRetired(Connection* connection) const {
        return !m_setRetired.empty() && m_setRetired.count(connection) != 0;
    }

    void DeleteRetired() {
        for (Connection* connection : m_setRetired)
            delete connection;
        m_setRetired.clear();
    }

    YonSpinLock m_objLock;
    Yon1DList<Connection*, -1> m_arrConnections;  ///< owns the connections
    EmitGuard* m_ptrEmitGuard = nullptr;          ///< innermost emission in progress, or null
    std::unordered_set<Connection*> m_setRetired; ///< owned: removed during the emissions in progress
};

} // namespace YON
