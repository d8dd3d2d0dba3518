// The chart's time axis: positions found by counting give exactly what the ruler's walk, cell after cell from
// the first, gives, for calendar dates and for the fields no calendar has; cells, their dates and ranges.

#include "OxChartAxis.h"
#include "OxDateTime.h"
#include "OxTestDate.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using OX::OxProject::OxChartAxis;
using OX::OxProject::OxDateTime;
using OX::OxProject::OxDayScale;
using OX::OxProject::OxMonthScale;
using OX::OxProject::OxProjDateView;
using OX::OxProject::OxRulerMath;
using OX::OxProject::OxYearScale;
using OxTest::Date;
using Cell = OxRulerMath::Date;

/// The position rule as the ruler states it: from the first cell, one cell at a time while its x lies left
/// of right, the date's x in the first cell that holds it (never left of left); left for a date on or
/// before the first cell.
float WalkedPos(OxProjDateView scale, Cell first, int left, int right, const OxDateTime& date) {
    // This is the slow reference that DatePos is compared with bit for bit. The choice of float or
    // double in each step below is therefore part of the rule, and changing one can break the
    // exact comparison.
    const float width = OxChartAxis::CellWidth(scale);
    const Cell wanted{date.Get_intYear(), date.Get_intMonth(), date.Get_intDay()};
    // Compares year, then month, then day as plain numbers, so fields outside the calendar still
    // have an order: month 13 of 2016 comes after December 2016 and before 2017.
    const bool before = first.year != wanted.year     ? first.year < wanted.year
                        : first.month != wanted.month ? first.month < wanted.month
                                                      : first.day < wanted.day;
    const float l = static_cast<float>(left);
    if (!before)
        return l;
    const float r = static_cast<float>(right);
    Cell cell = first;
    for (std::int64_t k = 0;; ++k) {
        // Each x is worked out afresh from k in double and rounded to float once. Adding the width
        // cell after cell would pile up rounding errors over long walks.
        const float x = static_cast<float>(left + static_cast<double>(width) * static_cast<double>(k));
        // Also ends the walk for a date that no cell holds, such as a day 0 after the start. With
        // left 250, right 700 and days 50 wide, k = 9 gives 700, which is no longer left of right.
        if (!(x < r))
            return r;
        bool holds = false;
        // Only the fields the scale knows are compared, so at the year scale a date in month 13
        // still lies in its year's cell.
        if (scale == OxDayScale)
            holds = cell.year == date.Get_intYear() && cell.month == date.Get_intMonth() &&
                    cell.day == date.Get_intDay();
        else if (scale == OxMonthScale)
            holds = cell.year == date.Get_intYear() && cell.month == date.Get_intMonth();
        else
            holds = cell.year == date.Get_intYear();
        if (holds) {
            float place = x;
            // The first of a month sits on the cell's edge, while other days lie day /
            // days-in-month into it: 15 February 2016 is 15 / 29 * 150, about 77.6, past the edge.
            // The second day is thus two days' width in, not one.
            if (scale == OxMonthScale && date.Get_intDay() != 1) {
                const float f =
                    static_cast<float>(date.Get_intDay()) / static_cast<float>(date.NumDaysInMonth()) * width;
                place = x + f < r ? x + f : r;
            } else if (scale == OxYearScale && date.Get_intMonth() != 1) {
                // The day plays no part at this scale. January sits on the edge and July lies 7 /
                // 12 * 150 = 87.5 in. This sum is done in double, unlike the month's.
                const double position =
                    static_cast<double>(x) + static_cast<double>(width) * (date.Get_intMonth() / 12.0);
                place = position < static_cast<double>(r) ? static_cast<float>(position) : r;
            }
            // A negative month or day pulls the place left of its own cell: month -2 of 2017 in a
            // cell at 400 gives 400 - 25 = 375. Left is the floor for such results.
            return place < l ? l : place;
        }
        if (scale == OxDayScale)
            cell = OxRulerMath::StepDay(cell);
        else if (scale == OxMonthScale)
            cell = OxRulerMath::StepMonth(cell);
        else
            cell.year += 1;
    }
}

TEST(OxChartAxisTest, PositionsByCountingEqualTheWalkCellByCell) {
    struct Start {
        const char* name;
        Cell first;
    };
    // Many of these starts are no calendar dates on purpose: counting has to agree with stepping
    // from them as well. The year past the int range works because a cell's year is wider than
    // int.
    const Start starts[] = {
        {"a plain day", {2016, 1, 1}},
        {"a leap day", {2016, 2, 29}},
        {"the last of December", {2015, 12, 31}},
        {"month 13", {2016, 13, 5}},
        {"month 0", {2016, 0, 12}},
        {"a negative month", {2016, -3, 28}},
        {"day 0", {2016, 3, 0}},
        {"a negative day", {2016, 3, -4}},
        {"day 40 of January", {2016, 1, 40}},
        {"month 0, day 0", {2016, 0, 0}},
        {"the last day of the int range's year", {INT_MAX, 12, 31}},
        {"a year past the int range", {static_cast<std::int64_t>(INT_MAX) + 1, 1, 1}},
        {"the lowest year", {INT_MIN, 1, 1}},
    };
    // Dates around the starts, with months and days on both sides of their valid ranges: 17
    // months, 10 days and 3 years make 510.
    std::vector<OxDateTime> dates;
    for (int month = -2; month <= 14; ++month)
        for (int day : {-1, 0, 1, 2, 15, 28, 29, 30, 31, 32})
            for (int year : {2015, 2016, 2017})
                dates.push_back(Date(year, month, day));
    // Days 11 to 40 of January 2016, running without a gap past the month's end and up to the
    // start at day 40.
    for (int day = 1; day <= 30; ++day)
        dates.push_back(Date(2016, 1, day + 10));
    // The extreme field values, where careless arithmetic on int would overflow.
    for (int year : {INT_MIN, INT_MAX})
        for (int month : {INT_MIN, 1, 6, 12, INT_MAX})
            for (int day : {INT_MIN, 1, 3, 31, INT_MAX})
                dates.push_back(Date(year, month, day));
    for (const OxProjDateView scale : {OxDayScale, OxMonthScale, OxYearScale})
        for (const Start& start : starts)
            for (const int right : {700, 250 + 50 * 400, 250 + 150 * 40}) {
                SCOPED_TRACE(std::string(start.name) + ", scale " + std::to_string(scale) + ", right " +
                             std::to_string(right));
                // The first cell has to begin where a cell of the scale begins: 1 January for
                // years, the first for months. Days are taken as they are, even impossible ones,
                // and the axis and the walk get the same cell.
                const Cell first = scale == OxYearScale    ? Cell{start.first.year, 1, 1}
                                   : scale == OxMonthScale ? Cell{start.first.year, start.first.month, 1}
                                                           : start.first;
                const OxChartAxis axis(scale, first, 250, right);
                // The assertion leaves the test at the first difference; otherwise one mistake
                // could print thousands of failures.
                for (const OxDateTime& date : dates)
                    ASSERT_EQ(axis.DatePos(date), WalkedPos(scale, first, 250, right, date))
                        << date.GetYYYYMMDD();
            }
}

TEST(OxChartAxisTest, TheRulersEdgeCases) {
    struct Case {
        const char* name;
        OxProjDateView scale;
        Cell first;
        OxDateTime date;
        float x;
    };
    // Worked by hand from left 250, with days 50 wide and months and years 150: 3 January is 250 +
    // 2 * 50 = 350, and July 2017 is 250 + 150 + 87.5 = 487.5.
    const Case cases[] = {
        {"two days in", OxDayScale, {2016, 1, 1}, Date(2016, 1, 3), 350.0f},
        {"before the first cell: left", OxDayScale, {2016, 1, 1}, Date(2015, 12, 31), 250.0f},
        {"past the right edge: right", OxDayScale, {2016, 1, 1}, Date(2016, 3, 1), 700.0f},
        {"the first of the next month", OxMonthScale, {2016, 1, 1}, Date(2016, 2, 1), 400.0f},
        {"15 of 29 days in", OxMonthScale, {2016, 1, 1}, Date(2016, 2, 15), 400.0f + 15.0f / 29.0f * 150.0f},
        {"July of the next year", OxYearScale, {2016, 1, 1}, Date(2017, 7, 10), 487.5f},
        {"January of the next year", OxYearScale, {2016, 1, 1}, Date(2017, 1, 3), 400.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared within a few float steps, because the expected value may be rounded in another
        // order than the axis does it.
        EXPECT_FLOAT_EQ(OxChartAxis(c.scale, c.first, 250, 700).DatePos(c.date), c.x);
    }
}

TEST(OxChartAxisTest, CellsRunWhileTheyBeginLeftOfRight) {
    // Days begin at 250, 300 and so on to 850. The next would begin at 900, which is not left of
    // right, so there are 13; with right at 901 it counts as the fourteenth, though only one pixel
    // of it shows.
    EXPECT_EQ(OxChartAxis(OxDayScale, {2016, 1, 1}, 250, 900).CountCells(), 13) << "850 is the last";
    EXPECT_EQ(OxChartAxis(OxDayScale, {2016, 1, 1}, 250, 901).CountCells(), 14);
    EXPECT_EQ(OxChartAxis(OxMonthScale, {2016, 1, 1}, 0, 150).CountCells(), 1);
    // A width of zero or less gives no cells, not a negative count.
    EXPECT_EQ(OxChartAxis(OxYearScale, {2016, 1, 1}, 10, 10).CountCells(), 0);
    EXPECT_EQ(OxChartAxis(OxYearScale, {2016, 1, 1}, 10, 5).CountCells(), 0);
    EXPECT_EQ(OxChartAxis(static_cast<OxProjDateView>(7), {2016, 1, 1}, 0, 500).CountCells(), 0)
        << "a scale outside the three has no cells";
    // Near 2^31 the x of a cell rounds to a float as the walk rounds it.
    const OxChartAxis wide(OxDayScale, {2016, 1, 1}, 0, INT_MAX);
    // Together with the next check this pins the count exactly: the last cell begins left of the
    // edge and the one after it does not.
    EXPECT_LT(wide.CellX(wide.CountCells() - 1), wide.Get_sngRight());
    EXPECT_FALSE(wide.CellX(wide.CountCells()) < wide.Get_sngRight());
    // Just below 2^31 floats lie 128 apart, so a cell beginning within 64 of the edge rounds onto
    // it and is not counted. The count may therefore fall slightly short of INT_MAX / 50, and the
    // 10 leaves room for that.
    EXPECT_GT(wide.CountCells(), INT_MAX / 50 - 10);
    // Cells are numbered from 0 and 2016 has 366 days, so cell 366 is the first day of 2017.
    EXPECT_EQ(wide.CellDate(366), (Cell{2017, 1, 1}));
    EXPECT_EQ(OxChartAxis(OxMonthScale, {2016, 11, 1}, 0, 900).CellDate(3), (Cell{2017, 2, 1}));
    EXPECT_EQ(OxChartAxis(OxYearScale, {2016, 1, 1}, 0, 900).CellDate(4), (Cell{2020, 1, 1}));
}

TEST(OxChartAxisTest, CellsBetweenTwoDatesIncludeBoth) {
    struct Case {
        const char* name;
        OxProjDateView scale;
        OxDateTime from, to;
        std::int64_t cells;
    };
    // Whole cells are counted, whatever part of them the dates cover: 20 November to 3 February
    // touches November, December, January and February, so 4. 31 December 2016 to 1 January 2020
    // touches five years.
    const Case cases[] = {
        {"one day", OxDayScale, Date(2016, 1, 1), Date(2016, 1, 1), 1},
        {"a leap year of days", OxDayScale, Date(2016, 1, 1), Date(2016, 12, 31), 366},
        {"months across a year end", OxMonthScale, Date(2016, 11, 20), Date(2017, 2, 3), 4},
        {"years", OxYearScale, Date(2016, 12, 31), Date(2020, 1, 1), 5},
        {"the end before the start", OxDayScale, Date(2016, 2, 1), Date(2016, 1, 1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OxChartAxis::CellsBetween(c.scale, c.from, c.to), c.cells);
    }
    // A date's cell is named by its first day, with the fields finer than the scale set to 1, so
    // cells can be compared with ==.
    EXPECT_EQ(OxChartAxis::CellOf(OxMonthScale, Date(2016, 5, 17)), (Cell{2016, 5, 1}));
    EXPECT_EQ(OxChartAxis::CellOf(OxYearScale, Date(2016, 5, 17)), (Cell{2016, 1, 1}));
}

} // namespace

namespace {

TEST(OxChartAxisTest, FreePositionsGoOnBeyondBothEdgesAndEqualThePositionsInside) {
    // Days from 1 March 2016 at x 250 .. 700 (nine cells), months from March 2016, years from 2016.
    const OxChartAxis days(OxDayScale, {2016, 3, 1}, 250, 700);
    const OxChartAxis months(OxMonthScale, {2016, 3, 1}, 250, 700);
    const OxChartAxis years(OxYearScale, {2016, 1, 1}, 250, 700);
    struct Case {
        const char* name;
        // A reference, so the axes have to be declared before the cases and outlive them.
        const OxChartAxis& axis;
        OxDateTime date;
        double x;
    };
    // Leap days decide two of these: 28 February 2016 is two days before 1 March because of the
    // 29th, and 1 March 2015 is 366 days before 1 March 2016.
    const Case cases[] = {
        {"a day inside", days, Date(2016, 3, 4), 400.0},
        {"the first day at L", days, Date(2016, 3, 1), 250.0},
        {"a day before the window, left of L", days, Date(2016, 2, 28), 250.0 - 2 * 50},
        {"a day past the window, right of R", days, Date(2016, 3, 31), 250.0 + 30 * 50},
        {"a leap day far back", days, Date(2015, 3, 1), 250.0 - 366 * 50},
        {"a month's first, before", months, Date(2016, 1, 1), 250.0 - 2 * 150},
        {"a day of a month past the window", months, Date(2016, 7, 15), 250.0 + 4 * 150 + 15.0f / 31 * 150},
        {"a year's month, past", years, Date(2020, 7, 10), 250.0 + 4 * 150 + 150 * 7 / 12.0},
        {"a year before", years, Date(2013, 1, 1), 250.0 - 3 * 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tolerance allows for float fractions such as 15.0f / 31.
        EXPECT_NEAR(c.axis.FreePos(c.date), c.x, 0.01);
        const float inside = c.axis.DatePos(c.date);
        // Only places strictly between the edges are compared, since DatePos holds dates beyond an
        // edge at that edge while FreePos goes on. Inside, the two have to be exactly equal.
        if (inside > 250.0f && inside < 700.0f) {
            EXPECT_EQ(c.axis.FreePos(c.date), inside);
        }
    }
}

TEST(OxChartAxisTest, ShowsTellsWhetherAnyDayOfATaskLiesInACell) {
    const OxChartAxis days(OxDayScale, {2016, 3, 1}, 250, 700);   // 1 to 9 March
    const OxChartAxis years(OxYearScale, {2016, 1, 1}, 250, 700); // 2016 to 2018
    struct Case {
        const char* name;
        const OxChartAxis& axis;
        OxDateTime start, end;
        bool shown;
    };
    // Both the start and the end day belong to a task, so touching the first or last cell by one
    // day is enough. The task spanning the window has neither end in a cell, which a check of the
    // two ends alone would miss.
    const Case cases[] = {
        {"inside", days, Date(2016, 3, 3), Date(2016, 3, 4), true},
        {"ending on the first day", days, Date(2016, 2, 1), Date(2016, 3, 1), true},
        {"ending the day before", days, Date(2016, 2, 1), Date(2016, 2, 29), false},
        {"spanning the window", days, Date(2015, 1, 1), Date(2017, 1, 1), true},
        {"starting on the last day", days, Date(2016, 3, 9), Date(2016, 4, 1), true},
        {"starting the day after", days, Date(2016, 3, 10), Date(2016, 4, 1), false},
        {"a week of 2017 at the year scale", years, Date(2017, 5, 2), Date(2017, 5, 9), true},
        {"2019 is past the three years", years, Date(2019, 1, 1), Date(2019, 2, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.axis.Shows(c.start, c.end), c.shown);
    }
    EXPECT_FALSE(OxChartAxis(OxDayScale, {2016, 3, 1}, 250, 250).Shows(Date(2016, 3, 1), Date(2016, 3, 1)))
        << "an axis without cells shows nothing";
}

TEST(OxChartAxisTest, TheNearestBoundaryAndTheDayAtAPlace) {
    const OxChartAxis days(OxDayScale, {2016, 3, 1}, 250, 700);
    const OxChartAxis months(OxMonthScale, {2016, 11, 1}, 250, 700);
    const OxChartAxis years(OxYearScale, {2016, 1, 1}, 250, 700);
    struct Case {
        const char* name;
        const OxChartAxis& axis;
        double x;
        Cell boundary;
        double boundaryX;
        Cell day;
    };
    // The boundary is the nearer edge, the day is the one under x, and they can differ: 280 is 20
    // from the edge at 300 but still lies in 1 March. In a month the day is the fraction cut down:
    // 10 / 150 * 31 is about 2.07, so the 2nd. The least is 1: one pixel into November 2015 gives
    // 0.2 and still means the 1st. In a year months work alike: 140 / 150 * 12 = 11.2 is November.
    const Case cases[] = {
        {"days: a little into a cell", days, 260.0, {2016, 3, 1}, 250.0, {2016, 3, 1}},
        {"days: past the middle", days, 280.0, {2016, 3, 2}, 300.0, {2016, 3, 1}},
        {"days: left of the window", days, 130.0, {2016, 2, 28}, 150.0, {2016, 2, 27}},
        {"months: across the year's end", months, 250.0 + 2 * 150 + 10, {2017, 1, 1}, 550.0, {2017, 1, 2}},
        {"months: near the end of a month", months, 250.0 + 140, {2016, 12, 1}, 400.0, {2016, 11, 28}},
        {"months: before the window",
         months,
         250.0 - 150 * 12 + 1,
         {2015, 11, 1},
         250.0 - 1800,
         {2015, 11, 1}},
        {"years: before the middle, by May",
         years,
         250.0 + 150 * 5.5 / 12,
         {2016, 1, 1},
         250.0,
         {2016, 5, 1}},
        {"years: late in the year", years, 250.0 + 140, {2017, 1, 1}, 400.0, {2016, 11, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double x = 0.0;
        // BoundaryNear returns the date of the boundary and writes its place through the pointer.
        // The place can lie outside the window, as 150 does here for an axis beginning at 250.
        EXPECT_EQ(c.axis.BoundaryNear(c.x, &x), c.boundary);
        EXPECT_DOUBLE_EQ(x, c.boundaryX);
        EXPECT_EQ(c.axis.DayAt(c.x), c.day);
    }
}

} // namespace
