// Signals and slots: connection bookkeeping at both ends, disconnect rules, and emission that stays
// safe while slots disconnect, destroy owners or destroy the signal.

#include "YonConnection00.h"
#include "YonHasSlots.h"
#include "YonSignal00.h"
#include "YonSignal01.h"
#include "YonSignal02.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using YON::YonSignal00;
using YON::YonSignal01;
using YON::YonSignal02;

/// A slot owner that logs each call as "<name>" or "<name>(args)" into a shared log, and can run an
/// action from inside its slot.
class Receiver : public YON::YonHasSlots {
public:
    // The log is kept as a pointer, so several receivers can share one and their calls appear in
    // one order. It has to outlive the receivers' last call.
    Receiver(std::string name, std::vector<std::string>& log) : m_strName(std::move(name)), m_ptrLog(&log) {}

    // The call is logged before the action runs, so an action that disconnects, destroys or emits
    // again finds this call already in the log.
    void OnFired() {
        m_ptrLog->push_back(m_strName);
        if (m_fnAction)
            m_fnAction();
    }
    void OnInt(int a) { m_ptrLog->push_back(m_strName + "(" + std::to_string(a) + ")"); }
    void OnBool(bool a) { m_ptrLog->push_back(m_strName + (a ? "(true)" : "(false)")); }
    void OnPair(int a, int b) {
        m_ptrLog->push_back(m_strName + "(" + std::to_string(a) + "," + std::to_string(b) + ")");
    }

    // Empty by default, in which case OnFired just logs.
    std::function<void()> m_fnAction;

private:
    std::string m_strName;
    std::vector<std::string>* m_ptrLog;
};

using Log = std::vector<std::string>;

// For none, b is connected before a, so the expected "b", "a" can come from connection order but
// not from the order of construction. The record counts follow from the connections: a has none,
// one and flag, which makes 3, and b has none and two, which makes 2.
TEST(YonSignal, EveryArityCallsItsSlotsInConnectionOrderWithTheArguments) {
    Log log;
    Receiver a("a", log), b("b", log);
    YonSignal00 none;
    YonSignal01<int> one;
    YonSignal01<bool> flag;
    YonSignal02<int, int> two;
    none.Connect(&b, &Receiver::OnFired);
    none.Connect(&a, &Receiver::OnFired);
    one.Connect(&a, &Receiver::OnInt);
    flag.Connect(&a, &Receiver::OnBool);
    two.Connect(&b, &Receiver::OnPair);

    none.Emit();
    one.Emit(7);
    flag.Emit(true);
    two.Emit(3, 4);

    EXPECT_EQ(log, (Log{"b", "a", "a(7)", "a(true)", "b(3,4)"}));
    EXPECT_EQ(a.CountSignalRecords(), 3);
    EXPECT_EQ(b.CountSignalRecords(), 2);
}

// Each SlotDisconnect takes away a single connection of the owner and a single record at the
// owner's end. Both counts go 2, 1, 0 together, and a further call leaves them at 0.
TEST(YonSignal, OwnerConnectedTwiceNeedsTwoDisconnectsAndIsToldOncePerDisconnect) {
    Log log;
    Receiver a("a", log);
    YonSignal00 signal;
    signal.Connect(&a, &Receiver::OnFired);
    signal.Connect(&a, &Receiver::OnFired);
    ASSERT_EQ(a.CountSignalRecords(), 2);

    signal.SlotDisconnect(&a);
    EXPECT_EQ(signal.CountConnections(), 1u);
    EXPECT_EQ(a.CountSignalRecords(), 1);
    signal.Emit();
    EXPECT_EQ(log, (Log{"a"}));

    signal.SlotDisconnect(&a);
    EXPECT_EQ(signal.CountConnections(), 0u);
    EXPECT_EQ(a.CountSignalRecords(), 0);

    // Nothing left: disconnecting again changes nothing.
    signal.SlotDisconnect(&a);
    signal.Emit();
    EXPECT_EQ(log, (Log{"a"}));
}

TEST(YonSignal, DisconnectWithoutTellingLeavesTheOwnersRecord) {
    Log log;
    Receiver a("a", log), b("b", log);
    YonSignal01<int> signal;
    signal.Connect(&a, &Receiver::OnInt);
    signal.Connect(&b, &Receiver::OnInt);

    signal.SlotDisconnectNR(&b);
    EXPECT_EQ(signal.CountConnections(), 1u);
    EXPECT_EQ(b.CountSignalRecords(), 1); // not told
    signal.Emit(1);
    EXPECT_EQ(log, (Log{"a(1)"}));
    // Removes by hand the record that b was left with. The signal is declared last and so
    // destroyed first; without this line b would be destroyed while still holding a record of a
    // signal that is gone.
    b.SignalDisconnectNR(&signal);
}

// The connections of a lie on either side of b's, so a has two records and has to be told twice to
// reach 0.
TEST(YonSignal, DisconnectAllTellsEachOwnerOncePerConnectionAndEmptiesTheList) {
    Log log;
    Receiver a("a", log), b("b", log);
    YonSignal02<int, int> signal;
    signal.Connect(&a, &Receiver::OnPair);
    signal.Connect(&b, &Receiver::OnPair);
    signal.Connect(&a, &Receiver::OnPair);

    signal.SlotDisconnectAll();

    EXPECT_EQ(signal.CountConnections(), 0u);
    EXPECT_EQ(a.CountSignalRecords(), 0);
    EXPECT_EQ(b.CountSignalRecords(), 0);
    signal.Emit(1, 2);
    EXPECT_TRUE(log.empty());
    // The list is usable again after being emptied.
    signal.Connect(&b, &Receiver::OnPair);
    signal.Emit(5, 6);
    EXPECT_EQ(log, (Log{"b(5,6)"}));
}

// The owner goes has two connections to first, with one of stays between them, and one to second.
// Its destruction at the end of the inner scope has to remove all three: first drops from 3 to 1
// and second from 1 to 0.
TEST(YonSignal, DestroyedOwnerLeavesEverySignalItWasConnectedTo) {
    Log log;
    Receiver stays("stays", log);
    YonSignal00 first;
    YonSignal01<int> second;
    {
        Receiver goes("goes", log);
        first.Connect(&goes, &Receiver::OnFired);
        first.Connect(&stays, &Receiver::OnFired);
        first.Connect(&goes, &Receiver::OnFired);
        second.Connect(&goes, &Receiver::OnInt);
    }
    EXPECT_EQ(first.CountConnections(), 1u);
    EXPECT_EQ(second.CountConnections(), 0u);
    first.Emit();
    second.Emit(3);
    EXPECT_EQ(log, (Log{"stays"}));
}

// The inner scope destroys the signal while both owners are alive. Being told once per owner would
// not do, since a holds two records of the same signal.
TEST(YonSignal, DestroyedSignalTellsEachOwnerOncePerConnection) {
    Log log;
    Receiver a("a", log), b("b", log);
    {
        YonSignal00 signal;
        signal.Connect(&a, &Receiver::OnFired);
        signal.Connect(&a, &Receiver::OnFired);
        signal.Connect(&b, &Receiver::OnFired);
    }
    EXPECT_EQ(a.CountSignalRecords(), 0);
    EXPECT_EQ(b.CountSignalRecords(), 0);
}

TEST(YonSignal, NullOwnerConnectsNothingAndANullOwnerConnectionCallsNothing) {
    YonSignal00 signal;
    // The template argument is spelled out because nullptr has no pointer type from which it could
    // be deduced.
    signal.Connect<Receiver>(nullptr, &Receiver::OnFired);
    EXPECT_EQ(signal.CountConnections(), 0u);

    // Connect makes no connection for a null owner, so the connection object is built directly to
    // reach this case.
    YON::YonConnection00<Receiver> connection(nullptr, &Receiver::OnFired);
    connection.Emit(); // would crash if it called through the null owner
    EXPECT_EQ(connection.Get_ptrObj(), nullptr);
}

// Each row: what the first slot does while the signal is being emitted, and who gets called.
struct EmitCase {
    const char* name;
    // The second owner is passed as its unique_ptr, so that an action can destroy it as well as
    // disconnect it.
    std::function<void(YonSignal00& signal, Receiver& first, std::unique_ptr<Receiver>& second)> action;
    Log expected;
};

// Shown by the test framework for a failing case instead of the struct's bytes.
void PrintTo(const EmitCase& c, std::ostream* out) {
    *out << "calls " << ::testing::PrintToString(c.expected);
}

class YonSignalEmit : public testing::TestWithParam<EmitCase> {};

// Three owners are connected in order and the row's action runs inside the first one's slot,
// before the other two have been reached. The third owner shows whether the emission still gets to
// the end of the list after the change.
TEST_P(YonSignalEmit, SlotChangingTheConnectionsDuringEmission) {
    Log log;
    YonSignal00 signal;
    Receiver first("first", log);
    auto second = std::make_unique<Receiver>("second", log);
    Receiver third("third", log);
    signal.Connect(&first, &Receiver::OnFired);
    signal.Connect(second.get(), &Receiver::OnFired);
    signal.Connect(&third, &Receiver::OnFired);
    first.m_fnAction = [&] { GetParam().action(signal, first, second); };

    signal.Emit();

    EXPECT_EQ(log, GetParam().expected);
}

// The last argument names each test after its row, so the row names have to be unique and consist
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, YonSignalEmit,
    testing::Values(
        EmitCase{
            "slot_disconnects_itself",
            [](YonSignal00& s, Receiver& first, std::unique_ptr<Receiver>&) { s.SlotDisconnect(&first); },
            {"first", "second", "third"}},
        EmitCase{"slot_disconnects_a_later_owner",
                 [](YonSignal00& s, Receiver&, std::unique_ptr<Receiver>& second) {
                     // The connection is removed before the emission reaches it, so second is
                     // skipped, yet third is still called.
                     s.SlotDisconnect(second.get());
                 },
                 {"first", "third"}},
        EmitCase{"slot_destroys_a_later_owner",
                 [](YonSignal00&, Receiver&, std::unique_ptr<Receiver>& second) { second.reset(); },
                 {"first", "third"}},
        EmitCase{"slot_disconnects_everything",
                 [](YonSignal00& s, Receiver&, std::unique_ptr<Receiver>&) { s.SlotDisconnectAll(); },
                 {"first"}},
        EmitCase{"slot_reconnects_a_later_owner_not_called_in_this_emission",
                 [](YonSignal00& s, Receiver&, std::unique_ptr<Receiver>& second) {
                     // Takes the connection out, so that the one made below is a new one at the
                     // end of the list, behind third.
                     s.SlotDisconnect(second.get());
                     // The heap hands out the blocks just freed again: one of the list node's size
                     // takes the node's, so that the new connection can take the removed one's.
                     const auto nodeSized = std::make_unique<std::array<void*, 4>>();
                     // If the new connection lands at the old one's address, comparing addresses
                     // cannot tell them apart. The expected log still leaves second out, because
                     // its new connection was made during the emission.
                     s.Connect(second.get(), &Receiver::OnFired);
                 },
                 {"first", "third"}},
        EmitCase{"slot_connects_a_new_owner_not_called_in_this_emission",
                 [](YonSignal00& s, Receiver&, std::unique_ptr<Receiver>& second) {
                     // Here second is already connected, so this adds another connection behind
                     // third. The log has second once: the old connection is called and the added
                     // one is not.
                     s.Connect(second.get(), &Receiver::OnFired);
                 },
                 {"first", "second", "third"}}),
    [](const testing::TestParamInfo<EmitCase>& info) { return std::string(info.param.name); });

TEST(YonSignal, SlotDestroyingTheSignalEndsTheEmission) {
    Log log;
    Receiver first("first", log), second("second", log);
    auto signal = std::make_unique<YonSignal00>();
    signal->Connect(&first, &Receiver::OnFired);
    signal->Connect(&second, &Receiver::OnFired);
    first.m_fnAction = [&] { signal.reset(); };

    // Emit is called through a plain pointer because the slot resets the unique_ptr while Emit is
    // still running. The pointer dangles once Emit returns and must not be used again.
    YonSignal00* emitting = signal.get();
    emitting->Emit();

    EXPECT_EQ(log, (Log{"first"}));
    // The signal was destroyed in the middle of its own emission and still has to remove the
    // records of both owners, including the one it never called.
    EXPECT_EQ(first.CountSignalRecords(), 0);
    EXPECT_EQ(second.CountSignalRecords(), 0);
}

// The outer emission logs "first", whose action emits again: that logs "first" and "second". The
// action then disconnects second, so the outer emission finds nothing more to call and the log has
// three entries.
TEST(YonSignal, SlotEmittingTheSameSignalAgainIsSafe) {
    Log log;
    Receiver first("first", log), second("second", log);
    YonSignal00 signal;
    signal.Connect(&first, &Receiver::OnFired);
    signal.Connect(&second, &Receiver::OnFired);
    bool nested = false;
    first.m_fnAction = [&] {
        if (nested)
            return;
        // Has to be set before the inner Emit, which calls this same action again and would
        // otherwise recurse without end.
        nested = true;
        signal.Emit();
        signal.SlotDisconnect(&second);
    };

    signal.Emit();

    EXPECT_EQ(log, (Log{"first", "first", "second"}));
}

} // namespace
