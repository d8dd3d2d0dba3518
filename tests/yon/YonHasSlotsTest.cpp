#include "YonHasSlots.h"
#include "YonSignalBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A signal that only records who asked it to drop a connection; optionally it calls back into the
// owner while doing so, as a careless signal might.
class RecordingSignal : public YON::YonSignalBase {
public:
    explicit RecordingSignal(bool callsBack = false) : m_blnCallsBack(callsBack) {}

    void SlotDisconnectNR(YON::YonHasSlots* owner) override {
        m_arrAsked.push_back(owner);
        // This calls into the owner while its destructor is still working through the records.
        if (m_blnCallsBack)
            owner->SignalDisconnectNR(this);
    }

    std::vector<YON::YonHasSlots*> m_arrAsked;

private:
    bool m_blnCallsBack;
};

} // namespace

TEST(YonHasSlots, DestructionAsksEachSignalOncePerRecord) {
    RecordingSignal a;
    RecordingSignal b;
    auto owner = std::make_unique<YON::YonHasSlots>();
    // Taken before the reset and used afterwards only as an address to compare.
    YON::YonHasSlots* const raw = owner.get();
    owner->SignalConnect(&a);
    owner->SignalConnect(&b);
    owner->SignalConnect(&a);
    EXPECT_EQ(owner->CountSignalRecords(), 3);
    owner.reset();
    EXPECT_EQ(a.m_arrAsked, (std::vector<YON::YonHasSlots*>{raw, raw}));
    EXPECT_EQ(b.m_arrAsked, (std::vector<YON::YonHasSlots*>{raw}));
}

TEST(YonHasSlots, DisconnectForgetsOneRecordAndAcceptsUnknownSignals) {
    RecordingSignal a;
    RecordingSignal unknown;
    {
        YON::YonHasSlots owner;
        owner.SignalConnect(&a);
        owner.SignalConnect(&a);
        // Two records of the same signal exist and one call removes one, so one remains and
        // destruction asks once.
        owner.SignalDisconnectNR(&a);
        owner.SignalDisconnectNR(&unknown);
        owner.SignalDisconnectNR(nullptr);
        EXPECT_EQ(owner.CountSignalRecords(), 1);
    }
    EXPECT_EQ(a.m_arrAsked.size(), 1u);
    EXPECT_TRUE(unknown.m_arrAsked.empty()) << "the owner never calls back into a signal it is told about";
}

TEST(YonHasSlots, ASignalCallingBackDuringDestructionIsSafe) {
    RecordingSignal callsBack(true);
    RecordingSignal plain;
    {
        YON::YonHasSlots owner;
        owner.SignalConnect(&callsBack);
        owner.SignalConnect(&plain);
        owner.SignalConnect(&callsBack);
    }
    // Two records give two requests, even though each request calls back to disconnect.
    EXPECT_EQ(callsBack.m_arrAsked.size(), 2u);
    EXPECT_EQ(plain.m_arrAsked.size(), 1u);
}

TEST(YonHasSlots, ACopyStartsWithoutRecords) {
    RecordingSignal a;
    YON::YonHasSlots original;
    original.SignalConnect(&a);
    {
        YON::YonHasSlots copy(original);
        EXPECT_EQ(copy.CountSignalRecords(), 0);
        // Assignment, like construction, carries over no records.
        copy = original;
        EXPECT_EQ(copy.CountSignalRecords(), 0);
    }
    EXPECT_TRUE(a.m_arrAsked.empty());
    original.SignalDisconnectNR(&a);
}
