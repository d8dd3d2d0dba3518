// The ruler's closed-form stepping against the stepping rule applied one step at a time.

#include "OxRulerMath.h"
#include "OxDateTime.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

namespace {

using OX::OxProject::OxDateTime;
using OX::OxProject::OxRulerMath;
using Date = OxRulerMath::Date;

/// The day stepping rule, one step at a time, on ints as the calendar value holds them.
Date LiteralDaySteps(int year, int month, int day, int steps) {
    // With zero or negative steps the loop never runs and the start comes back as given, so
    // 2016/13/40 stays 2016/13/40.
    for (int i = 0; i < steps; ++i) {
        ++day;
        // The month length is looked up before the month is normalised, so a start in month 13 is
        // measured as month 13. Surplus days are dropped, not carried over: 2016/3/40 becomes day
        // 41, which is past 31, and the step ends on 2016/4/1.
        if (day > OxDateTime::NumDaysInMonth(month, year)) {
            day = 1;
            ++month;
        }
        // This check follows the day roll, so December 31 passes through month 13 and reaches
        // January 1 within the same step. It also runs when the day did not roll: 2016/13/5
        // becomes 2017/1/6 after one step.
        if (month > 12) {
            month = 1;
            ++year;
        }
    }
    return {year, month, day};
}

/// The month stepping rule, one step at a time.
Date LiteralMonthSteps(int year, int month, int steps) {
    for (int i = 0; i < steps; ++i) {
        ++month;
        // One step takes off at most one year and restarts at January, whatever the surplus.
        // 2016/14 becomes month 15 and then 2017/1, not 2017/3.
        if (month > 12) {
            month = 1;
            ++year;
        }
    }
    return {year, month, 1};
}

// Comparing dates as text checks the three fields in one assertion and prints both dates when they
// differ.
std::string Text(const Date& d) {
    return std::to_string(d.year) + "/" + std::to_string(d.month) + "/" + std::to_string(d.day);
}

struct StartCase {
    const char* name;
    int year, month, day;
};

// Start dates a user can type, including those the first step has to normalise.
const StartCase kStarts[] = {
    {"ordinary start", 2016, 1, 1},
    {"leap February end", 2016, 2, 28},
    {"common February end", 2015, 2, 28},
    {"century not leap", 1900, 2, 27},
    {"four hundred leap", 2000, 2, 27},
    {"year end", 2016, 12, 31},
    {"day 40 rolls on the first step", 2016, 3, 40},
    {"day 31 of a 30-day month", 2016, 4, 31},
    {"day 30 of February", 2016, 2, 30},
    {"day 0", 2016, 5, 0},
    {"negative day counts up in its month", 2016, 5, -45},
    {"month 13 is normalised by the first step", 2016, 13, 5},
    {"month 13 with its last day", 2016, 13, 30},
    {"month 14 day 31", 2016, 14, 31},
    {"month 0 has 30 days", 2016, 0, 12},
    {"negative month climbs to January", 2016, -3, 29},
    {"negative month and day", 2016, -2, -7},
    {"year 0 is leap", 0, 2, 28},
    {"negative year", -401, 12, 25},
};

TEST(OxRulerMathTest, DayStepsInClosedFormMatchSingleSteps) {
    for (const StartCase& c : kStarts) {
        SCOPED_TRACE(c.name);
        Date stepped{c.year, c.month, c.day};
        // Step 0 is included, so the start must come back as typed, even when it is no real date.
        // 1200 days is more than three years, which takes ordinary starts over several month,
        // February and year ends.
        for (int steps = 0; steps <= 1200; ++steps) {
            // ASSERT ends the test at the first mismatch, where EXPECT would repeat the failure
            // for the remaining step counts.
            ASSERT_EQ(Text(OxRulerMath::StepDays({c.year, c.month, c.day}, steps)),
                      Text(LiteralDaySteps(c.year, c.month, c.day, steps)))
                << steps << " steps";
        }
        // Far into the range, where a step-by-step walk would be slow.
        EXPECT_EQ(Text(OxRulerMath::StepDays(stepped, 150000)),
                  Text(LiteralDaySteps(c.year, c.month, c.day, 150000)));
    }
}

TEST(OxRulerMathTest, MonthStepsInClosedFormMatchSingleSteps) {
    for (const StartCase& c : kStarts) {
        SCOPED_TRACE(c.name);
        // 400 months is a little over 33 years. The day is passed as 1 because the literal rule
        // answers day 1.
        for (int steps = 0; steps <= 400; ++steps) {
            ASSERT_EQ(Text(OxRulerMath::StepMonths({c.year, c.month, 1}, steps)),
                      Text(LiteralMonthSteps(c.year, c.month, steps)))
                << steps << " steps";
        }
    }
}

TEST(OxRulerMathTest, NoStepsOrNegativeStepsKeepTheStart) {
    // Both the month and the day are out of range here, so a step function that normalised the
    // date without moving it would be noticed. A negative month step must also keep day 40 instead
    // of setting day 1.
    const Date start{2016, 13, 40};
    EXPECT_EQ(Text(OxRulerMath::StepDays(start, 0)), Text(start));
    EXPECT_EQ(Text(OxRulerMath::StepDays(start, -5)), Text(start));
    EXPECT_EQ(Text(OxRulerMath::StepMonths(start, -5)), Text(start));
}

TEST(OxRulerMathTest, MonthLengthsFollowTheCalendarRule) {
    // 1900, 2100 and -100 divide by 100 but not by 400, while 2000 and 0 divide by 400. The months
    // run past both ends of the year because the stepping rule measures a typed month before
    // normalising it.
    for (int year : {1900, 2000, 2016, 2023, 2100, 0, -4, -100}) {
        for (int month = -3; month <= 16; ++month) {
            EXPECT_EQ(OxRulerMath::DaysInMonth(month, year), OxDateTime::NumDaysInMonth(month, year))
                << month << "/" << year;
        }
    }
}

TEST(OxRulerMathTest, TheLongestScrollFromAHugeYearStaysExact) {
    // The whole int range of days from a year of 2000000000: the result agrees with the calendar value's own
    // day count and is a real date.
    const Date far = OxRulerMath::StepDays({2000000000, 1, 1}, INT_MAX);
    // The year is checked before it is cast to int below. INT_MAX days is about 5.88 million
    // years, so the result lies near year 2005880000, still under 2147483647.
    ASSERT_LE(far.year, INT_MAX);
    OxDateTime from;
    // Just the year is set, so the day count below relies on a new calendar value standing on
    // January 1, the start given to StepDays.
    from.Set_intYear(2000000000);
    OxDateTime to;
    to.Set_intYear(static_cast<int>(far.year));
    to.Set_intMonth(static_cast<int>(far.month));
    to.Set_intDay(static_cast<int>(far.day));
    EXPECT_EQ(to.GetDifferenceDays(from), static_cast<long>(INT_MAX));
    EXPECT_GE(far.month, 1);
    EXPECT_LE(far.month, 12);
    EXPECT_LE(far.day, OxDateTime::NumDaysInMonth(static_cast<int>(far.month), static_cast<int>(far.year)));
}

TEST(OxRulerMathTest, MonthNamesExistOnlyForTheTwelveMonths) {
    const char* const expected[] = {"Jan",  "Feb", "Mar",  "Apr", "May", "June",
                                    "July", "Aug", "Sept", "Oct", "Nov", "Dec"};
    for (int month = 1; month <= 12; ++month)
        EXPECT_STREQ(OxRulerMath::MonthName(month), expected[month - 1]);
    // 0 and 13 are the first values outside the table on either side. The answer for them is a
    // null pointer, so a caller has to check before using the name.
    for (std::int64_t month : {std::int64_t{0}, std::int64_t{13}, std::int64_t{-1}, std::int64_t{INT_MIN}})
        EXPECT_EQ(OxRulerMath::MonthName(month), nullptr) << month;
}

TEST(OxRulerMathTest, ClampingKeepsValuesInTheIntRange) {
    // The low 32 bits of 2 to the power 40 are all zero, so plain narrowing would give 0 here
    // instead of INT_MAX.
    EXPECT_EQ(OxRulerMath::ClampToInt(std::int64_t{1} << 40), INT_MAX);
    EXPECT_EQ(OxRulerMath::ClampToInt(-(std::int64_t{1} << 40)), INT_MIN);
    EXPECT_EQ(OxRulerMath::ClampToInt(std::int64_t{-17}), -17);
}

} // namespace
