// The calendar value: its rules checked against the standard library's calendar over many dates, and the
// named edge cases of setting, comparing and formatting.
#include "OxDateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>

using OX::OxProject::OxDateTime;
namespace chr = std::chrono;

namespace {

// Goes through the setters, which check nothing, so month 13 or day 0 can be built on purpose. The
// returned date has its modified flag raised.
OxDateTime MakeDate(int year, int month, int day, int hour = 0, int minute = 0) {
    OxDateTime date;
    date.Set_intYear(year);
    date.Set_intMonth(month);
    date.Set_intDay(day);
    date.Set_intHour(hour);
    date.Set_intMinute(minute);
    return date;
}

// Gives the standard calendar's day count, from which weekdays and differences are taken as
// expected values. The calendar is Gregorian throughout, also for early years.
chr::sys_days SysDays(int year, unsigned month, unsigned day) {
    return chr::sys_days(chr::year(year) / chr::month(month) / chr::day(day));
}

// A standard calendar day as plain ints, with a text for failure messages.
struct Ymd {
    int year;
    int month;
    int day;
    std::string text;
};

// Month and day convert explicitly to unsigned only, hence the double casts. The text has no
// leading zeros, such as 2024/3/5, like GetYYYYMMDD.
Ymd Split(chr::sys_days days) {
    const chr::year_month_day ymd(days);
    Ymd out{static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            {}};
    out.text = std::to_string(out.year) + "/" + std::to_string(out.month) + "/" + std::to_string(out.day);
    return out;
}

// Sunday is at index 0, the numbering that both DayOfWeek and weekday::c_encoding use, so either
// result can index these tables.
const char* const kLong[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
// Thursday is shortened to four letters, the others to three; the tests compare the exact text.
const char* const kShort[7] = {"Sun", "Mon", "Tue", "Wed", "Thur", "Fri", "Sat"};

} // namespace

TEST(OxDateTimeTest, NewDateIsFirstOfJanuary1900Unmodified) {
    OxDateTime date;
    EXPECT_EQ(date.GetYYYYMMDD(), "1900/1/1");
    EXPECT_EQ(date.Get_intHour(), 0);
    EXPECT_EQ(date.Get_intMinute(), 0);
    EXPECT_EQ(date.DayOfWeek(), 1);
    EXPECT_EQ(date.DayOfWeekString(), "Monday");
    EXPECT_FALSE(date.IsLeapYear());
    EXPECT_FALSE(date.IsModified());
}

// The flag is checked after the first setter alone, before the others could raise it. The values
// are read back at the end to show that no later setter corrects an earlier field.
TEST(OxDateTimeTest, SettersStoreUncheckedAndRaiseModifiedFlag) {
    OxDateTime date;
    date.Set_intMonth(13);
    EXPECT_TRUE(date.IsModified());
    date.Set_intDay(0);
    date.Set_intYear(-7);
    date.Set_intHour(25);
    date.Set_intMinute(-1);
    EXPECT_EQ(date.Get_intYear(), -7);
    EXPECT_EQ(date.Get_intMonth(), 13);
    EXPECT_EQ(date.Get_intDay(), 0);
    EXPECT_EQ(date.Get_intHour(), 25);
    EXPECT_EQ(date.Get_intMinute(), -1);
}

TEST(OxDateTimeTest, ZeroRestoresDefaultsAndKeepsFlag) {
    OxDateTime date = MakeDate(2024, 3, 5, 8, 30);
    // MakeDate left the flag raised, so it is lowered here; otherwise the last check could not
    // tell whether Zero touches it.
    date.SetModified(false);
    date.Zero();
    EXPECT_EQ(date.GetYYYYMMDD(), "1900/1/1");
    EXPECT_EQ(date.Get_intHour(), 0);
    EXPECT_EQ(date.Get_intMinute(), 0);
    EXPECT_FALSE(date.IsModified());
}

TEST(OxDateTimeTest, AssignmentCopiesFieldsOnlyAndCopyKeepsIdentity) {
    OxDateTime source = MakeDate(2024, 3, 5, 8, 30);
    OxDateTime target;
    const auto targetGuid = target.Get_objGUID();
    target = source;
    EXPECT_EQ(target.GetYYYYMMDD(), "2024/3/5");
    EXPECT_EQ(target.Get_intHour(), 8);
    EXPECT_EQ(target.Get_intMinute(), 30);
    EXPECT_FALSE(target.IsModified()) << "assignment must leave the receiver's flag";
    EXPECT_EQ(target.Get_objGUID(), targetGuid);

    // Assigning through a reference to the same object makes this a self-assignment, which must
    // leave the fields as they were.
    OxDateTime& self = source;
    source = self;
    EXPECT_EQ(source.GetYYYYMMDD(), "2024/3/5");

    // Unlike assignment, the copy constructor takes over the GUID, so the copy and its source
    // share one identity.
    OxDateTime copy(source);
    EXPECT_EQ(copy.Get_objGUID(), source.Get_objGUID());
    EXPECT_EQ(copy.Get_intMinute(), 30);
}

// Times are ignored, so 8:00 and 17:30 on one day are equal and neither is less. Code that has to
// order moments within a day must compare hour and minute itself.
TEST(OxDateTimeTest, ComparisonUsesDayOnly) {
    const OxDateTime morning = MakeDate(2024, 3, 5, 8, 0);
    const OxDateTime evening = MakeDate(2024, 3, 5, 17, 30);
    EXPECT_TRUE(morning == evening);
    EXPECT_FALSE(morning != evening);
    EXPECT_FALSE(morning < evening);
    EXPECT_FALSE(evening < morning);
    EXPECT_TRUE(morning <= evening);
    EXPECT_TRUE(morning >= evening);

    struct Case {
        const char* name;
        OxDateTime earlier;
        OxDateTime later;
    };
    // In the first two pairs the lower fields point the other way: 2023/12/31 has the greater
    // month and day but is earlier than 2024/1/1. A comparison that looked at the day or month
    // first would fail here.
    const Case cases[] = {
        {"year decides before month", MakeDate(2023, 12, 31), MakeDate(2024, 1, 1)},
        {"month decides before day", MakeDate(2024, 2, 29), MakeDate(2024, 3, 1)},
        {"day decides last", MakeDate(2024, 3, 4), MakeDate(2024, 3, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.earlier < c.later);
        EXPECT_TRUE(c.earlier <= c.later);
        EXPECT_TRUE(c.later > c.earlier);
        EXPECT_TRUE(c.later >= c.earlier);
        EXPECT_TRUE(c.earlier != c.later);
        EXPECT_FALSE(c.later < c.earlier);
        EXPECT_FALSE(c.earlier > c.later);
    }
}

TEST(OxDateTimeTest, LeapYearsAndMonthLengths) {
    // The second argument picks the calendar: 1 for Gregorian, 0 for Julian. The year 1900
    // separates them, being a leap year only by the Julian rule.
    EXPECT_TRUE(OxDateTime::IsLeapYear(2000, 1));
    EXPECT_FALSE(OxDateTime::IsLeapYear(1900, 1));
    EXPECT_TRUE(OxDateTime::IsLeapYear(1900, 0)) << "Julian rules: every fourth year";
    EXPECT_FALSE(OxDateTime::IsLeapYear(2023, 1));

    struct Case {
        const char* name;
        int month;
        int year;
        int days;
    };
    // Months outside 1 to 12 are neither refused nor wrapped round: month 13 gives 30 days,
    // although January has 31. Callers must pass a real month to get a meaningful length.
    const Case cases[] = {
        {"february of 2000 (leap by 400)", 2, 2000, 29}, {"february of 1900 (century)", 2, 1900, 28},
        {"february of 2100 (century)", 2, 2100, 28},     {"month 13 is not checked", 13, 2023, 30},
        {"month 14 is not checked", 14, 2023, 31},       {"month 0 is not checked", 0, 2023, 30},
        {"month -1 is not checked", -1, 2023, 30},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OxDateTime::NumDaysInMonth(c.month, c.year), c.days) << c.name;

    // Every real month of four centuries against the standard calendar.
    for (int year = 1800; year <= 2200; ++year)
        for (unsigned month = 1; month <= 12; ++month) {
            // The last day of the month is its length. The span holds 1800, 1900, 2100 and 2200,
            // which are not leap years, and 2000, which is.
            const auto last =
                chr::year_month_day_last(chr::year(year), chr::month_day_last(chr::month(month)));
            ASSERT_EQ(OxDateTime::NumDaysInMonth(static_cast<int>(month), year),
                      static_cast<int>(static_cast<unsigned>(last.day())))
                << year << "/" << month;
            ASSERT_EQ(OxDateTime::IsLeapYear(year, 1), chr::year(year).is_leap()) << year;
        }
}

TEST(OxDateTimeTest, WeekdaysMatchTheStandardCalendar) {
    // Every day of two centuries, Gregorian; and Julian dates, which lie 13 days behind in this span.
    for (auto day = SysDays(1901, 1, 1); day <= SysDays(2099, 12, 31); day += chr::days(1)) {
        const Ymd d = Split(day);
        const unsigned expected = chr::weekday(day).c_encoding();
        ASSERT_EQ(OxDateTime::DayOfWeek(d.year, d.month, d.day, 1), static_cast<int>(expected)) << d.text;
        ASSERT_EQ(OxDateTime::DayOfWeekString(d.year, d.month, d.day, 1), kLong[expected]) << d.text;
        ASSERT_EQ(OxDateTime::DayOfWeekStrShort(d.year, d.month, d.day, 1), kShort[expected]) << d.text;
        // The same year, month and day read as a Julian date names a day 13 days later: 1 January
        // 2000 Julian is 14 January 2000 Gregorian, a Friday. The offset is constant from March
        // 1900 to February 2100, so the loop must stay inside that span.
        const unsigned julian = chr::weekday(day + chr::days(13)).c_encoding();
        ASSERT_EQ(OxDateTime::DayOfWeek(d.year, d.month, d.day, 0), static_cast<int>(julian))
            << "Julian " << d.text;
    }
    // Years 1 .. 9999, sampled.
    for (auto day = SysDays(1, 3, 1); day <= SysDays(9999, 12, 31); day += chr::days(97)) {
        // A step of 97 days is 13 weeks and 6 days, so successive samples move through all seven
        // weekdays.
        const Ymd d = Split(day);
        ASSERT_EQ(OxDateTime::DayOfWeek(d.year, d.month, d.day, 1),
                  static_cast<int>(chr::weekday(day).c_encoding()))
            << d.text;
    }
}

TEST(OxDateTimeTest, NamedWeekdays) {
    EXPECT_EQ(OxDateTime::DayOfWeek(1900, 1, 1, 1), 1);
    EXPECT_EQ(OxDateTime::DayOfWeek(2000, 1, 1, 1), 6);
    EXPECT_EQ(OxDateTime::DayOfWeek(2024, 2, 29, 1), 4);
    EXPECT_EQ(OxDateTime::DayOfWeek(2000, 1, 1, 0), 5) << "1 January 2000 Julian is a Friday";
    EXPECT_EQ(MakeDate(2025, 1, 2).DayOfWeekStrShort(), "Thur");
    EXPECT_EQ(MakeDate(2025, 1, 2).DayOfWeekString(), "Thursday");
}

TEST(OxDateTimeTest, WeekdayNamesStayInTheirTablesForYearsBelowOne) {
    // The remainder in C++ takes the sign of the dividend, so years below 1 can give negative
    // weekdays. The name functions bring them back into range: -3 becomes 4, Thursday.
    EXPECT_EQ(OxDateTime::DayOfWeek(-5, 3, 1, 1), -3) << "the formula's own remainder is kept";
    for (int year = -800; year <= 1; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 28; day += 3)
                for (int calendar = 0; calendar <= 1; ++calendar) {
                    const int w = OxDateTime::DayOfWeek(year, month, day, calendar);
                    ASSERT_GE(w, -6);
                    ASSERT_LE(w, 6);
                    // Adding 7 before the remainder maps -6 to 6 onto 0 to 6: -3 gives 4, and 3
                    // gives 10 and then 3 again.
                    const int index = (w + 7) % 7;
                    ASSERT_EQ(OxDateTime::DayOfWeekString(year, month, day, calendar), kLong[index]);
                    ASSERT_EQ(OxDateTime::DayOfWeekStrShort(year, month, day, calendar), kShort[index]);
                }
}

TEST(OxDateTimeTest, ExtremeFieldsDoNotOverflow) {
    // The weekday repeats every 400 years and four centuries hold 146097 days, also near the int limit.
    const int big = 1901 + 400 * 5368704;
    // The year in big is 2147483501, 146 below INT_MAX and a whole number of 400-year cycles after
    // 1901. One cycle of 146097 days is exactly 20871 weeks, so the weekday must be the same.
    EXPECT_EQ(OxDateTime::DayOfWeek(big, 7, 14, 1), OxDateTime::DayOfWeek(1901, 7, 14, 1));
    // The expected difference is 784351548288 days, far beyond 32 bits, so this check relies on a
    // long of 64 bits.
    EXPECT_EQ(MakeDate(big, 7, 14).GetDifferenceDays(MakeDate(1901, 7, 14)), 146097L * 5368704);
    EXPECT_EQ(MakeDate(INT_MAX, 12, 31).GetDifferenceDays(MakeDate(INT_MAX - 400, 12, 31)), 146097L);
    // The member function agrees with the static one called with calendar 1, so a date object's
    // own weekday is Gregorian.
    EXPECT_EQ(MakeDate(INT_MAX, 1, 1).DayOfWeekString(), OxDateTime::DayOfWeekString(INT_MAX - 400, 1, 1, 1));
    // The weekday rule's sums, taken in 64 bits, give these days (in 32 bits they would overflow).
    EXPECT_EQ(OxDateTime::DayOfWeekString(INT_MIN, INT_MIN, INT_MIN, 1), "Friday");
    EXPECT_EQ(OxDateTime::DayOfWeekStrShort(INT_MAX, INT_MAX, INT_MAX, 0), "Tue");
    // The day field counts straight on: 2147483647 minus -2147483648 is 4294967295, which is 2 *
    // INT_MAX + 1.
    EXPECT_EQ(MakeDate(2001, 1, INT_MAX).GetDifferenceDays(MakeDate(2001, 1, INT_MIN)), 2L * INT_MAX + 1);
}

TEST(OxDateTimeTest, DayDifferencesAtTheEndsOfTheIntRange) {
    struct Case {
        const char* name;
        OxDateTime later;
        OxDateTime earlier;
        long days;
    };
    // Months are limited rather than carried into other years: those below 1 add nothing and those
    // above 12 add the whole year. So month INT_MAX of 2001 stands 365 days after 1 January, and 1
    // December 334 days after it, which leaves 31. Days are added without limit.
    const Case cases[] = {
        {"month INT_MIN adds no month", MakeDate(2001, INT_MIN, 1), MakeDate(2001, 1, 1), 0},
        {"month INT_MIN on the other side", MakeDate(2001, 1, 5), MakeDate(2001, INT_MIN, 1), 4},
        {"month INT_MAX adds the twelve", MakeDate(2001, INT_MAX, 1), MakeDate(2001, 12, 1), 31},
        {"month INT_MIN + 1", MakeDate(2001, INT_MIN + 1, 1), MakeDate(2001, 0, 1), 0},
        {"every field at its lowest in year INT_MAX", MakeDate(INT_MAX, INT_MIN, INT_MIN),
         MakeDate(INT_MAX, 1, 1), static_cast<long>(INT_MIN) - 1},
        {"every field at its highest", MakeDate(INT_MAX, INT_MAX, INT_MAX), MakeDate(INT_MAX, 1, 1),
         365L + INT_MAX - 1},
        {"year INT_MIN counts as unset", MakeDate(2001, 1, 1), MakeDate(INT_MIN, INT_MIN, INT_MIN), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.later.GetDifferenceDays(c.earlier), c.days) << c.name;
}

TEST(OxDateTimeTest, DayDifferencesMatchTheStandardCalendar) {
    // The references include the first day that counts as set, a leap day, and the day after the
    // February of 2100, which has no 29th.
    const int refs[][3] = {{1901, 1, 1}, {2016, 1, 1}, {2024, 2, 29}, {2100, 3, 1}};
    for (const auto& r : refs) {
        const OxDateTime ref = MakeDate(r[0], r[1], r[2]);
        const auto refDays = SysDays(r[0], static_cast<unsigned>(r[1]), static_cast<unsigned>(r[2]));
        // Every day of 1901 .. 2120, then a sample up to the year 9999.
        OxDateTime date;
        for (auto day = SysDays(1901, 1, 1); day <= SysDays(9999, 12, 31);
             day += (day < SysDays(2121, 1, 1) ? chr::days(1) : chr::days(331))) {
            const Ymd d = Split(day);
            // One date object is reused, so between the setters it may hold a day that does not
            // exist, such as 2001/2/31 on the way from 31 January to 1 February. That works
            // because the setters store without checking.
            date.Set_intYear(d.year);
            date.Set_intMonth(d.month);
            date.Set_intDay(d.day);
            const long expected = (day - refDays).count();
            ASSERT_EQ(date.GetDifferenceDays(ref), expected) << d.text << " from " << r[0];
            // Swapping the dates flips the sign only because both lie after 1900; with an unset
            // date the result is -1.
            ASSERT_EQ(ref.GetDifferenceDays(date), -expected) << r[0] << " from " << d.text;
        }
    }
}

TEST(OxDateTimeTest, NamedDayDifferences) {
    struct Case {
        const char* name;
        OxDateTime later;
        OxDateTime earlier;
        long days;
    };
    // A result of -1 is ambiguous: it is a real step one day back, or the sign that either date
    // lies in 1900 or earlier. Callers who need to tell them apart must look at the years first.
    const Case cases[] = {
        {"across a month end", MakeDate(2001, 2, 1), MakeDate(2001, 1, 31), 1},
        {"backwards is a real -1", MakeDate(2001, 1, 31), MakeDate(2001, 2, 1), -1},
        {"leap february", MakeDate(2024, 3, 1), MakeDate(2024, 2, 28), 2},
        {"common february", MakeDate(2023, 3, 1), MakeDate(2023, 2, 28), 1},
        {"year 1900 counts as unset", MakeDate(2001, 1, 1), MakeDate(1900, 12, 31), -1},
        {"unset receiver", MakeDate(1900, 6, 1), MakeDate(2001, 1, 1), -1},
        {"year before 1900 counts as unset", MakeDate(2001, 1, 1), MakeDate(1850, 1, 1), -1},
        {"same day at other hours", MakeDate(2024, 3, 5, 23, 59), MakeDate(2024, 3, 5, 0, 0), 0},
        {"day 0 is the last day of the month before", MakeDate(2024, 3, 0), MakeDate(2024, 2, 29), 0},
        {"day past the month's end runs on", MakeDate(2023, 2, 30), MakeDate(2023, 3, 2), 0},
        {"month 13 follows december", MakeDate(2001, 13, 1), MakeDate(2001, 12, 1), 31},
        {"months past december add nothing more", MakeDate(2001, 14, 1), MakeDate(2001, 13, 1), 0},
        {"month 0 adds no month", MakeDate(2001, 0, 1), MakeDate(2001, 1, 1), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.later.GetDifferenceDays(c.earlier), c.days) << c.name;
}

TEST(OxDateTimeTest, MonthAndYearDifferencesDivideTheDays) {
    const OxDateTime later = MakeDate(2002, 1, 1);
    const OxDateTime earlier = MakeDate(2001, 1, 1);
    // A month counts as 30 days and a year as 365, whatever the calendar says. The 365 days of
    // 2001 are therefore about 12.17 months but exactly 1 year.
    EXPECT_DOUBLE_EQ(later.GetDifferenceMonths(earlier), 365 / 30.0);
    EXPECT_DOUBLE_EQ(later.GetDifferenceYears(earlier), 1.0);
    const OxDateTime unset;
    // A new date is in 1900 and so counts as unset. Its -1 is divided like any other day count,
    // which leaves a small negative fraction and no separate error value.
    EXPECT_DOUBLE_EQ(later.GetDifferenceMonths(unset), -1 / 30.0);
    EXPECT_DOUBLE_EQ(later.GetDifferenceYears(unset), -1 / 365.0);
}

TEST(OxDateTimeTest, TextForms) {
    const OxDateTime date = MakeDate(2024, 3, 5);
    EXPECT_EQ(date.GetDDMMYYYY(), "5/3/2024");
    EXPECT_EQ(date.GetMMDDYYYY(), "3/5/2024");
    EXPECT_EQ(date.GetYYYYMMDD(), "2024/3/5");
    // Fields are printed as stored, with sign and without padding, even where no such date exists.
    const OxDateTime odd = MakeDate(-5, 13, 0);
    EXPECT_EQ(odd.GetDDMMYYYY(), "0/13/-5");
    // INT_MIN takes 11 characters, so with two slashes this text has 35, the longest a date can
    // give.
    const OxDateTime widest = MakeDate(INT_MIN, INT_MIN, INT_MIN);
    EXPECT_EQ(widest.GetYYYYMMDD(), "-2147483648/-2147483648/-2147483648");
}
