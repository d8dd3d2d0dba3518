// The date ruler: scroll range, view start, date positions, the drawing of its three scales, its frame
// rule, its painting and its focus, checked with the recording painter.

#include "OxDateRuler.h"
#include "OxTestDate.h"
#include "OxViewTestSupport.h"

#include "OxComboBox.h"
#include "OxFrame.h"
#include "OxHorizScrollBar.h"
#include "OxPaintLog.h"
#include "OxPainter.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;
using OX::OxGui::OxFrame;
using OX::OxGui::OxHorizScrollBar;
using OX::OxGui::OxPainter;
using OX::OxGui::OxPaintLog;
using OX::OxProject::OxDateRuler;
using OX::OxProject::OxDateTime;
using OX::OxProject::OxDayScale;
using OX::OxProject::OxMonthScale;
using OX::OxProject::OxProjDateView;
using OX::OxProject::OxYearScale;
using OxTest::Date;
using OxViewTest::Text;

// Selector entries: 0 years, 1 months, 2 days.
constexpr int kYears = 0;
constexpr int kMonths = 1;
constexpr int kDays = 2;

/// A ruler framed (250, 700, 0, 50) with its scroll bar, over 1 January 2016 to 25 May 2017; both belong
/// to a holder frame, as the view's children belong to the view.
class OxDateRulerTest : public ::testing::Test {
protected:
    // Order matters here: the scroll bar is linked before the range is computed, and
    // OnUpdateRange() comes last because the date setters recompute nothing. A test thus starts on
    // the day scale with a scroll maximum of 510.
    OxDateRulerTest() {
        ruler->Set_ptrHorizScroll(scroll);
        ruler->Set_objFrame(OxRectI(250, 700, 0, 50));
        ruler->Set_dtStart(Date(2016, 1, 1));
        ruler->Set_dtEnd(Date(2017, 5, 25));
        ruler->OnUpdateRange(kDays);
    }

    /// Chooses a scale in the selector, which recomputes the range.
    void Choose(int entry) { ruler->Get_ptrSelMode()->Set_intCurrIndex(entry); }

    /// The texts drawn, each with its anchor.
    static std::vector<std::string> Labels(const OxPaintLog& log) {
        // Keeps the order of drawing, so comparing with a list checks order as well as text and
        // place.
        std::vector<std::string> labels;
        for (const OxPaintLog::Call& call : log.Calls(OxPaintLog::KindText))
            labels.push_back(call.strText + "@" + Text(call.objFrom));
        return labels;
    }

    // Declared before the two children, because members are initialised in declaration order and
    // both children take its address as their parent.
    OxFrame holder;
    OxDateRuler* ruler = new OxDateRuler(&holder);
    OxHorizScrollBar* scroll = new OxHorizScrollBar(&holder);
};

// The range spans the 366 days of the leap year 2016 plus 144 days up to 25 May 2017, which makes
// 510. Divided by 30 that is exactly 17; divided by 365 it is about 1.4, which rounds up to 2.
TEST_F(OxDateRulerTest, ScrollMaximumCountsTheCellsOfTheRangeAndScrollsBack) {
    struct Case {
        const char* name;
        int entry;
        int maximum;
        OxProjDateView scale;
    };
    const Case cases[] = {
        {"510 days", kDays, 510, OxDayScale},
        {"17 months of 30 days, rounded up", kMonths, 17, OxMonthScale},
        {"2 years of 365 days, rounded up", kYears, 2, OxYearScale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // From another scale, scrolled away from the start.
        Choose(c.entry == kDays ? kMonths : kDays);
        // The value 1 fits both starting scales, whose maxima are 17 and 510, so the 0 expected
        // below can come only from the change of scale.
        scroll->Set_intValue(1);
        Choose(c.entry);
        EXPECT_EQ(scroll->Get_intMax(), c.maximum);
        EXPECT_EQ(scroll->Get_intValue(), 0);
        EXPECT_EQ(ruler->Get_enmViewMode(), c.scale);
    }
}

// The unset mark of -1 day rounds up to 0 months and 0 years. In the huge case the month and year
// counts do not come from the clamped day count: INT_MAX / 30 would be about 71.6 million, yet the
// months reach INT_MAX too, and the years are the full day count divided by 365, which still fits
// an int.
TEST_F(OxDateRulerTest, ScrollMaximumOfUnsetAndHugeRanges) {
    struct Case {
        const char* name;
        OxDateTime start;
        OxDateTime end;
        int days, months, years;
    };
    const Case cases[] = {
        {"unset start gives the unset mark", OxDateTime(), Date(2017, 5, 25), -1, 0, 0},
        {"day count beyond the int range is clamped", Date(2016, 1, 1), Date(2000000000, 1, 1), INT_MAX,
         INT_MAX, 2001326750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ruler->Set_dtStart(c.start);
        ruler->Set_dtEnd(c.end);
        Choose(kDays);
        // The setters recompute nothing, and the first case chooses the entry already selected, so
        // the range is recomputed explicitly. The argument 0 does not pick years: the day count is
        // expected because the selector stands on days.
        ruler->OnUpdateRange(0);
        EXPECT_EQ(scroll->Get_intMax(), c.days);
        Choose(kMonths);
        EXPECT_EQ(scroll->Get_intMax(), c.months);
        Choose(kYears);
        EXPECT_EQ(scroll->Get_intMax(), c.years);
    }
}

// A day cell is 50 wide, a month or year cell 150. The first of a month and January lie on their
// cell's left edge; a later day d of n, or month m of 12, lies d/n or m/12 into the cell. July
// 2017 gives 400 + 7/12 * 150 = 487.5, and 31 January gives 250 + 31/31 * 150 = 400, the same
// place as 1 February.
TEST_F(OxDateRulerTest, DatePositionsAtEachScale) {
    struct Case {
        const char* name;
        int entry;
        OxDateTime date;
        float x;
    };
    const Case cases[] = {
        {"day: two cells in", kDays, Date(2016, 1, 3), 350.0f},
        {"day: before the window gives L", kDays, Date(2015, 12, 31), 250.0f},
        {"day: the view start itself", kDays, Date(2016, 1, 1), 250.0f},
        {"day: beyond the window gives R", kDays, Date(2016, 3, 1), 700.0f},
        {"month: first of the next month", kMonths, Date(2016, 2, 1), 400.0f},
        {"month: day 15 of 29", kMonths, Date(2016, 2, 15), 400.0f + 15.0f / 29.0f * 150.0f},
        {"month: last day at the next month's edge", kMonths, Date(2016, 1, 31), 400.0f},
        {"month: inside the first visible month", kMonths, Date(2016, 1, 16),
         250.0f + 16.0f / 31.0f * 150.0f},
        {"month: past the window gives R", kMonths, Date(2016, 4, 1), 700.0f},
        {"year: July of the next year", kYears, Date(2017, 7, 10), 487.5f},
        {"year: January ignores the day", kYears, Date(2017, 1, 3), 400.0f},
        {"year: past the right edge gives R", kYears, Date(2019, 6, 5), 700.0f},
        {"year: December near the right edge", kYears, Date(2018, 12, 1), 700.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.entry);
        EXPECT_FLOAT_EQ(ruler->GetDatePos(c.date), c.x);
    }
}

// The limit applies after the share is added: with R at 650, 21 March gives 550 + 21/31 * 150,
// about 651.6, and is held at 650, while 16 March gives about 627.4 and stays as computed.
TEST_F(OxDateRulerTest, DatePositionsNeverPassTheRightEdge) {
    // Frame 250 to 650: the last cell of each scale reaches past R (day cells end at 650 exactly, month and
    // year cells at 700), and a date inside that cell lies at R once its share of the cell reaches R.
    struct Case {
        const char* name;
        int entry;
        int right;
        OxDateTime date;
        float x;
    };
    const Case cases[] = {
        {"day: the last whole cell", kDays, 650, Date(2016, 1, 8), 600.0f},
        {"day: the cell that starts at R", kDays, 650, Date(2016, 1, 9), 650.0f},
        {"day: past the last cell", kDays, 650, Date(2016, 1, 20), 650.0f},
        {"month: inside the last cell, left of R", kMonths, 650, Date(2016, 3, 16),
         550.0f + 16.0f / 31.0f * 150.0f},
        {"month: the last day of the last cell, past R", kMonths, 650, Date(2016, 3, 31), 650.0f},
        {"month: the share that just passes R", kMonths, 650, Date(2016, 3, 21), 650.0f},
        {"month: the last day exactly on R", kMonths, 700, Date(2016, 3, 31), 700.0f},
        {"month: the cell that starts at R", kMonths, 700, Date(2016, 4, 15), 700.0f},
        {"year: inside the last cell, left of R", kYears, 650, Date(2018, 7, 1), 637.5f},
        {"year: December of the last cell, past R", kYears, 650, Date(2018, 12, 1), 650.0f},
        {"year: December exactly on R", kYears, 700, Date(2018, 12, 31), 700.0f},
        {"year: the cell that starts at R", kYears, 700, Date(2019, 3, 1), 700.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ruler->Set_objFrame(OxRectI(250, c.right, 0, 50));
        Choose(c.entry);
        EXPECT_FLOAT_EQ(ruler->GetDatePos(c.date), c.x);
    }
}

// A day or month of INT_MIN in a visible cell is held at the window's left edge and one of INT_MAX
// at its right edge, not at the edges of the cell: February 2016 starts at 400, yet its day
// INT_MIN gives 250.
TEST_F(OxDateRulerTest, DatePositionsAtTheEndsOfTheIntRangeLieFromLToR) {
    struct Case {
        const char* name;
        int entry;
        OxDateTime start;
        OxDateTime end;
        int value;
        OxDateTime date;
        float x;
    };
    // Each view start past the year INT_MAX is kept as INT_MAX in the view start date; the dates before it
    // still lie before the window.
    const Case cases[] = {
        {"days: view start in the year past INT_MAX", kDays, Date(INT_MAX, 12, 31), Date(INT_MAX, 13, 31), 5,
         Date(INT_MAX, 6, 1), 250.0f},
        {"days: the start itself, scrolled past", kDays, Date(INT_MAX, 12, 31), Date(INT_MAX, 13, 31), 5,
         Date(INT_MAX, 12, 31), 250.0f},
        {"months: view start in the year past INT_MAX", kMonths, Date(INT_MAX, 1, 1), Date(INT_MAX, 12, 31),
         13, Date(INT_MAX, 6, 1), 250.0f},
        {"years: view start in the year past INT_MAX", kYears, Date(INT_MAX, 1, 1), Date(INT_MAX, 13, 31), 1,
         Date(INT_MAX, 6, 1), 250.0f},
        {"days: the lowest year, two cells in", kDays, Date(INT_MIN, 1, 1), Date(INT_MIN, 12, 31), 0,
         Date(INT_MIN, 1, 3), 350.0f},
        {"days: the lowest date of all", kDays, Date(INT_MIN, 1, 1), Date(INT_MIN, 12, 31), 0,
         Date(INT_MIN, INT_MIN, INT_MIN), 250.0f},
        {"days: the highest date of all", kDays, Date(INT_MIN, 1, 1), Date(INT_MIN, 12, 31), 0,
         Date(INT_MAX, INT_MAX, INT_MAX), 700.0f},
        {"months: day INT_MIN of a visible month", kMonths, Date(2016, 1, 1), Date(2017, 5, 25), 0,
         Date(2016, 2, INT_MIN), 250.0f},
        {"months: day INT_MAX of a visible month", kMonths, Date(2016, 1, 1), Date(2017, 5, 25), 0,
         Date(2016, 2, INT_MAX), 700.0f},
        {"years: month INT_MIN of a visible year", kYears, Date(2016, 1, 1), Date(2017, 5, 25), 0,
         Date(2017, INT_MIN, 1), 250.0f},
        {"years: month INT_MAX of a visible year", kYears, Date(2016, 1, 1), Date(2017, 5, 25), 0,
         Date(2017, INT_MAX, 1), 700.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ruler->Set_dtStart(c.start);
        ruler->Set_dtEnd(c.end);
        Choose(c.entry);
        // Recomputes the range from the new dates even when the case chooses the entry already
        // selected; otherwise the old maximum would still limit the scroll value set next.
        ruler->OnUpdateRange(0);
        scroll->Set_intValue(c.value);
        // The scroll bar holds values at its maximum, so this makes sure the case starts where it
        // means to. The month case uses the limit itself: 364 days / 30 rounds up to 13.
        ASSERT_EQ(scroll->Get_intValue(), c.value);
        EXPECT_FLOAT_EQ(ruler->GetDatePos(c.date), c.x);
    }
}

TEST_F(OxDateRulerTest, DatePositionOfAScaleOutsideTheThreeIsMinusOne) {
    // Sets the mode on the ruler alone, past the selector, which offers just the three known
    // scales. GetDatePos() goes by the ruler's mode and finds no match for 7.
    ruler->Set_enmViewMode(static_cast<OxProjDateView>(7));
    EXPECT_FLOAT_EQ(ruler->GetDatePos(Date(2016, 1, 3)), -1.0f);
}

// Without a scroll bar there is no scroll value to derive a view start from. The functions of the
// three scales are called directly, so each must cope by itself; their answer is 0, not the left
// edge 250.
TEST_F(OxDateRulerTest, WithoutScrollBarNothingIsDrawnAndPositionsAreZero) {
    ruler->Set_ptrHorizScroll(nullptr);
    OxPaintLog log;
    OxPainter painter(log);
    EXPECT_EQ(ruler->DrawRulerDays(&painter), 0);
    EXPECT_EQ(ruler->DrawRulerMonths(&painter), 0);
    EXPECT_EQ(ruler->DrawRulerYears(&painter), 0);
    EXPECT_TRUE(log.Calls(OxPaintLog::KindLine).empty());
    EXPECT_FLOAT_EQ(ruler->GetDatePos_DayScale(Date(2016, 1, 3)), 0.0f);
    EXPECT_FLOAT_EQ(ruler->GetDatePos_MonthScale(Date(2016, 2, 1)), 0.0f);
    EXPECT_FLOAT_EQ(ruler->GetDatePos_YearScale(Date(2017, 1, 1)), 0.0f);
    EXPECT_EQ(ruler->OnPaint(&painter), 0);
}

// Each case adds the scroll value to 1 January 2016 in units of the scale. Sixty days use up
// January's 31 and the leap February's 29 and land on 1 March.
TEST_F(OxDateRulerTest, ViewStartFollowsTheScrollValue) {
    struct Case {
        const char* name;
        int entry;
        int value;
        const char* viewStart;
    };
    const Case cases[] = {
        {"60 days into a leap year", kDays, 60, "2016/3/1"},
        {"the last day of the range", kDays, 510, "2017/5/25"},
        {"13 months", kMonths, 13, "2017/2/1"},
        {"2 years", kYears, 2, "2018/1/1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.entry);
        scroll->Set_intValue(c.value);
        // The returned position is not used: the call is made because computing a position
        // refreshes the view start read below.
        ruler->GetDatePos(Date(2016, 1, 1));
        EXPECT_EQ(Text(ruler->Get_dtViewStart()), c.viewStart);
    }
}

// The frame is 450 wide, which makes nine cells of 50. Labels start 2 to the right of their tick:
// day numbers in the lower row at y 25, and the month name in the upper row at y 0, drawn right
// after the day number of the first of the month.
TEST_F(OxDateRulerTest, DayScaleTicksAndLabels) {
    OxPaintLog log;
    OxPainter painter(log);
    scroll->Set_intValue(25); // 26 January: the first of February is the seventh cell
    ASSERT_EQ(ruler->DrawRulerDays(&painter), 1);
    const std::vector<OxPaintLog::Call> ticks = log.Calls(OxPaintLog::KindLine);
    ASSERT_EQ(ticks.size(), 9u); // x = 250, 300, ..., 650
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const int x = 250 + 50 * static_cast<int>(i);
        EXPECT_EQ(Text(ticks[i].objFrom), Text(OxPoint3DI(x, 50)));
        EXPECT_EQ(Text(ticks[i].objTo), Text(OxPoint3DI(x, 25)));
    }
    const std::vector<std::string> expected = {
        "26@(252, 25)", "27@(302, 25)", "28@(352, 25)",      "29@(402, 25)", "30@(452, 25)",
        "31@(502, 25)", "01@(552, 25)", "Feb/2016@(552, 0)", "02@(602, 25)", "03@(652, 25)",
    };
    EXPECT_EQ(Labels(log), expected);
}

TEST_F(OxDateRulerTest, DayScaleNamesNoMonthInItsFirstCellNorLabelsACellAtTheRightEdge) {
    // The first cell is the first of January but lies under the selector's row; the last cell starts one
    // pixel before R, so its tick is drawn but its label would start beyond R.
    ruler->Set_objFrame(OxRectI(250, 651, 0, 50));
    OxPaintLog log;
    OxPainter painter(log);
    ASSERT_EQ(ruler->DrawRulerDays(&painter), 1);
    EXPECT_EQ(log.Calls(OxPaintLog::KindLine).size(), 9u);
    const std::vector<std::string> labels = Labels(log);
    ASSERT_EQ(labels.size(), 8u);
    EXPECT_EQ(labels.front(), "01@(252, 25)");
    EXPECT_EQ(labels.back(), "08@(602, 25)");
}

// Three cells of 150 start at 250, 400 and 550. Each month repeats its year in the upper row,
// except in the first cell, whose upper row lies beneath the selector.
TEST_F(OxDateRulerTest, MonthScaleNamesEveryMonthAndTheYearRightOfTheSelector) {
    Choose(kMonths);
    OxPaintLog log;
    OxPainter painter(log);
    ASSERT_EQ(ruler->DrawRulerMonths(&painter), 1);
    const std::vector<std::string> expected = {"Jan@(252, 25)", "Feb@(402, 25)", "2016@(402, 0)",
                                               "Mar@(552, 25)", "2016@(552, 0)"};
    EXPECT_EQ(Labels(log), expected);
    EXPECT_EQ(log.Calls(OxPaintLog::KindLine).size(), 3u);
}

TEST_F(OxDateRulerTest, YearScaleLabelsEachYearOnce) {
    Choose(kYears);
    scroll->Set_intValue(1);
    OxPaintLog log;
    OxPainter painter(log);
    ASSERT_EQ(ruler->DrawRulerYears(&painter), 1);
    const std::vector<std::string> expected = {"2017@(252, 25)", "2018@(402, 25)", "2019@(552, 25)"};
    EXPECT_EQ(Labels(log), expected);
}

// A start date is taken as it stands, even with a month outside 1 to 12. Month 13 of 2016 fills
// the first cell without a label and is followed by January 2017; month -1 runs to day 30, and the
// next first of the month belongs to month 0, which has no name.
TEST_F(OxDateRulerTest, MonthsOutsideTheTwelveShowNoName) {
    struct Case {
        const char* name;
        int entry;
        OxDateTime start;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {"month 13 is shown without a name, then January",
         kMonths,
         Date(2016, 13, 1),
         {"Jan@(402, 25)", "2017@(402, 0)", "Feb@(552, 25)", "2017@(552, 0)"}},
        {"the first of month 0 is not named in the upper row",
         kDays,
         Date(2016, -1, 27),
         {"27@(252, 25)", "28@(302, 25)", "29@(352, 25)", "30@(402, 25)", "01@(452, 25)", "02@(502, 25)",
          "03@(552, 25)", "04@(602, 25)", "05@(652, 25)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ruler->Set_dtStart(c.start);
        Choose(c.entry);
        OxPaintLog log;
        OxPainter painter(log);
        ASSERT_EQ(ruler->OnPaint(&painter), 1);
        EXPECT_EQ(Labels(log), c.labels);
    }
}

// The frame and the scale are drawn in the coordinates of the ruler's parent. The origin then
// moves to the ruler's top left corner for the selector, and back by the negated offset, so that
// whatever is painted next is not shifted.
TEST_F(OxDateRulerTest, PaintingDrawsTheFrameTheScaleThenTheSelectorInRulerCoordinates) {
    ruler->Set_objFrame(OxRectI(250, 700, 10, 60));
    OxPaintLog log;
    OxPainter painter(log);
    ASSERT_EQ(ruler->OnPaint(&painter), 1);
    const std::vector<OxPaintLog::Call> rects = log.Calls(OxPaintLog::KindRect);
    ASSERT_FALSE(rects.empty());
    EXPECT_EQ(Text(rects.front().objRect), "(250, 700, 10, 60)");
    const std::vector<OxPaintLog::Call> moves = log.Calls(OxPaintLog::KindTranslate);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(Text(moves[0].objFrom), "(250, 10)");
    EXPECT_EQ(Text(moves[1].objFrom), "(-250, -10)");
    // The scale comes before the selector; the selector paints inside the translation.
    const std::vector<OxPaintLog::Call>& calls = log.Get_arrCalls();
    // Zero in firstMove stands for no move found; the comparison below then fails, since no index
    // is less than 0. lastLine covers the whole log, so a line drawn by the selector would fail it
    // too.
    std::size_t lastLine = 0, firstMove = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].enmKind == OxPaintLog::KindLine)
            lastLine = i;
        if (calls[i].enmKind == OxPaintLog::KindTranslate && firstMove == 0)
            firstMove = i;
    }
    EXPECT_LT(lastLine, firstMove);
    EXPECT_EQ(Text(log.Calls(OxPaintLog::KindLine).front().objFrom), "(250, 60)");
}

// A start equal to the end is treated like a reversed range: OnPaint() returns 0 after the frame,
// before it draws a scale or moves the origin for the selector.
TEST_F(OxDateRulerTest, AStartOnOrAfterTheEndPaintsOnlyTheFrame) {
    for (const OxDateTime& end : {Date(2016, 1, 1), Date(2015, 6, 1)}) {
        SCOPED_TRACE(Text(end));
        ruler->Set_dtEnd(end);
        OxPaintLog log;
        OxPainter painter(log);
        EXPECT_EQ(ruler->OnPaint(&painter), 0);
        EXPECT_EQ(log.Calls(OxPaintLog::KindRect).size(), 1u);
        EXPECT_TRUE(log.Calls(OxPaintLog::KindLine).empty());
        EXPECT_TRUE(log.Calls(OxPaintLog::KindText).empty());
        EXPECT_TRUE(log.Calls(OxPaintLog::KindTranslate).empty()) << "the selector was painted";
        // Positions still work.
        EXPECT_FLOAT_EQ(ruler->GetDatePos(Date(2016, 1, 3)), 350.0f);
    }
}

TEST_F(OxDateRulerTest, PaintingTakesTheScaleFromTheSelector) {
    // Puts the ruler's mode out of step with the selector, which still stands on days. The nine
    // ticks of the day scale show that painting brings the mode back in line before it draws.
    ruler->Set_enmViewMode(OxYearScale);
    OxPaintLog log;
    OxPainter painter(log);
    ruler->OnPaint(&painter);
    EXPECT_EQ(ruler->Get_enmViewMode(), OxDayScale);
    EXPECT_EQ(log.Calls(OxPaintLog::KindLine).size(), 9u);
}

// The range holds about 36.5 billion days, so the day maximum is clamped to INT_MAX. A walk of one
// step per day or month to the view start would make over a billion steps here.
TEST_F(OxDateRulerTest, AHugeYearScrollsAndPaintsAtOnce) {
    ruler->Set_dtStart(Date(2000000000, 1, 1));
    ruler->Set_dtEnd(Date(2100000000, 1, 1));
    ruler->OnUpdateRange(0);
    ASSERT_EQ(scroll->Get_intMax(), INT_MAX);
    scroll->Set_intValue(INT_MAX);
    OxPaintLog log;
    OxPainter painter(log);
    ASSERT_EQ(ruler->OnPaint(&painter), 1);
    const OxDateTime viewStart = ruler->Get_dtViewStart();
    EXPECT_EQ(viewStart.GetDifferenceDays(Date(2000000000, 1, 1)), static_cast<long>(INT_MAX));
    EXPECT_EQ(log.Calls(OxPaintLog::KindLine).size(), 9u);
    EXPECT_FLOAT_EQ(ruler->GetDatePos(viewStart), 250.0f);
    Choose(kMonths);
    ASSERT_EQ(scroll->Get_intMax(), 1217475000);
    // Asks for more than the maximum, so the scroll bar holds the value at 1217475000, which is
    // 36524250000 days divided by 30. That many months make 101456250 years, hence the view start
    // in the year 2101456250.
    scroll->Set_intValue(INT_MAX);
    ASSERT_EQ(ruler->OnPaint(&painter), 1);
    ruler->GetDatePos(viewStart);
    EXPECT_EQ(Text(ruler->Get_dtViewStart()), "2101456250/1/1");
}

// A frame that is too small keeps its left and top edges and grows to the right and downwards; 300
// to 100 counts as a width of -200 and becomes 300 to 500. The selector's frame is the same in
// each case, as it is relative to the ruler.
TEST_F(OxDateRulerTest, FrameHasAMinimumSizeAndPlacesTheSelector) {
    struct Case {
        const char* name;
        OxRectI frame;
        const char* placed;
    };
    const Case cases[] = {
        {"100 x 30 becomes 200 x 50", OxRectI(10, 110, 5, 35), "(10, 210, 5, 55)"},
        {"exactly 200 x 50 stays", OxRectI(0, 200, 0, 50), "(0, 200, 0, 50)"},
        {"larger frames stay", OxRectI(250, 900, 0, 60), "(250, 900, 0, 60)"},
        {"reversed edges count as narrow", OxRectI(300, 100, 0, 50), "(300, 500, 0, 50)"},
    };
    EXPECT_EQ(Text(OxDateRuler(nullptr).Get_ptrSelMode()->Get_objFrame()), "(0, 100, 0, 25)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OxRectI frame = c.frame;
        ruler->Set_objFrame(frame);
        EXPECT_EQ(Text(ruler->Get_objFrame()), c.placed);
        EXPECT_EQ(Text(ruler->Get_ptrSelMode()->Get_objFrame()), "(0, 125, 0, 25)");
    }
}

TEST_F(OxDateRulerTest, SelectorStartsOnDaysWithItsThreeEntries) {
    OxDateRuler fresh(nullptr);
    ASSERT_NE(fresh.Get_ptrSelMode(), nullptr);
    EXPECT_EQ(fresh.Get_ptrSelMode()->CountItems(), 3);
    EXPECT_EQ(fresh.Get_ptrSelMode()->Get_intCurrIndex(), 2);
    EXPECT_EQ(fresh.Get_ptrSelMode()->Get_strText(), "DAYS");
    EXPECT_EQ(fresh.Get_ptrSelMode()->Get_intWidth(), 200);
    EXPECT_EQ(fresh.Get_enmViewMode(), OxDayScale);
    EXPECT_EQ(fresh.Get_ptrHorizScroll(), nullptr);
    EXPECT_EQ(Text(fresh.Get_dtStart()), "1900/1/1");
    ruler->Get_ptrSelMode()->Set_intCurrIndex(0);
    EXPECT_EQ(ruler->Get_ptrSelMode()->Get_strText(), "YEARS");
    ruler->Get_ptrSelMode()->Set_intCurrIndex(1);
    EXPECT_EQ(ruler->Get_ptrSelMode()->Get_strText(), "MONTHS");
}

// The new end would give a range of 31 days, yet maximum and value stay. Code that changes the
// dates must call OnUpdateRange() or choose another scale to bring the scroll bar up to date.
TEST_F(OxDateRulerTest, SettersRecomputeNothing) {
    scroll->Set_intValue(7);
    ruler->Set_dtEnd(Date(2016, 2, 1));
    EXPECT_EQ(scroll->Get_intMax(), 510);
    EXPECT_EQ(scroll->Get_intValue(), 7);
    EXPECT_TRUE(ruler->IsModified());
}

// The points are in the ruler's own coordinates: (10, 10) lies in the selector's (0, 125, 0, 25),
// while (300, 40) lies in the 450 x 50 ruler but outside the selector, so the ruler itself is
// returned.
TEST_F(OxDateRulerTest, FocusOnTheSelectorRaisesIt) {
    OxPoint3DI onSelector(10, 10);
    EXPECT_EQ(ruler->SetFocusWidget(onSelector), ruler->Get_ptrSelMode());
    OxPoint3DI elsewhere(300, 40);
    EXPECT_EQ(ruler->SetFocusWidget(elsewhere), ruler);
    EXPECT_EQ(ruler->HandleEvent(nullptr), 1);
}

} // namespace
