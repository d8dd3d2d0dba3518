// The slider's and the scroll bar's value stays within 0 .. max, and the scroll bar repaints its parent.

#include "OxFrame.h"
#include "OxGuiTestSupport.h"
#include "OxHorizScrollBar.h"
#include "OxSlider.h"

#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QScrollBar>
#include <QSlider>

#include <memory>

using namespace OX::OxGui;
using OxGuiTest::Receiver;

namespace {

// One run of CheckBounds: the value set under a range of 510, the new max, the value set under
// that, and what must come out.
struct BoundsCase {
    const char* name;
    int max;
    int valueBefore; ///< set before max
    int value;       ///< set after max
    int expected;
};

const BoundsCase kBounds[] = {
    {"value within the range is kept", 510, 0, 300, 300},
    {"value above max is clamped to max", 17, 0, 40, 17},
    {"negative value is clamped to 0", 510, 0, -5, 0},
    {"max below 0 pins the value to 0", -1, 0, 5, 0},
    {"lowering max pulls the value down", 2, 400, 400, 2},
    {"max of 0 allows only 0", 0, 0, 1, 0},
};

template <typename Slider> void CheckBounds() {
    for (const BoundsCase& test : kBounds) {
        SCOPED_TRACE(test.name);
        Slider slider;
        // A wide range first, so that a valueBefore of 400 is accepted and the new max has
        // something to pull down.
        slider.Set_intMax(510);
        slider.Set_intValue(test.valueBefore);
        slider.Set_intMax(test.max);
        // With equal values the second set is left out, so the case "lowering max" shows that
        // Set_intMax alone moves 400 to 2.
        if (test.value != test.valueBefore)
            slider.Set_intValue(test.value);
        // A max of -1 is kept as -1, though the value then stays at 0.
        EXPECT_EQ(slider.Get_intMax(), test.max) << "max is stored as given";
        EXPECT_EQ(slider.Get_intValue(), test.expected);
        // The Qt widget must follow the clamped value, or the handle would stand elsewhere than
        // the value says.
        EXPECT_EQ(static_cast<QAbstractSlider*>(OxQtWidget(&slider))->value(), test.expected);
    }
}

TEST(SliderBounds, SliderKeepsItsValueWithinZeroAndMax) { CheckBounds<OxSlider>(); }

TEST(SliderBounds, ScrollBarKeepsItsValueWithinZeroAndMax) { CheckBounds<OxHorizScrollBar>(); }

TEST(SliderBounds, BackingsAreAHorizontalSliderAndScrollBar) {
    OxSlider slider;
    OxHorizScrollBar bar;
    ASSERT_NE(dynamic_cast<QSlider*>(OxQtWidget(&slider)), nullptr);
    auto* qbar = dynamic_cast<QScrollBar*>(OxQtWidget(&bar));
    ASSERT_NE(qbar, nullptr);
    EXPECT_EQ(qbar->orientation(), Qt::Horizontal);
}

// Counts the repaints asked of the parent and still passes them on to the base class.
struct PaintCounter : OxFrame {
    int intPostPaints = 0;
    void PostPaint() override {
        ++intPostPaints;
        OxFrame::PostPaint();
    }
};

TEST(SliderBounds, ScrollBarMovedByTheUserRepaintsItsParentAndReportsTheValue) {
    PaintCounter parent;
    auto* bar = new OxHorizScrollBar(&parent);
    parent.AddSubWidget(bar);
    bar->Set_intMax(510);
    Receiver receiver;
    bar->sigValueChanged.Connect(&receiver, &Receiver::OnValue);
    // Building the bar may already have asked for repaints, so only the difference from here on
    // counts.
    const int before = parent.intPostPaints;
    auto* qbar = static_cast<QScrollBar*>(OxQtWidget(bar));
    // The two actions act as a user would: one step from 0 to 1, then a jump to 510. Each change
    // is reported once and repaints the parent once.
    qbar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    qbar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(bar->Get_intValue(), 510);
    EXPECT_EQ(receiver.arrValues, (std::vector<int>{1, 510}));
    EXPECT_EQ(parent.intPostPaints, before + 2);
    bar->Set_intValue(510);
    EXPECT_EQ(parent.intPostPaints, before + 2) << "no change, no repaint";
    // The value falls from 510 to 0, which is a change like any other and costs one more repaint.
    bar->Set_intMax(-1);
    EXPECT_EQ(bar->Get_intValue(), 0);
    EXPECT_EQ(parent.intPostPaints, before + 3) << "a smaller range moved the value";
}

} // namespace
