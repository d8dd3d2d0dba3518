#pragma once
// OxRulerMath: the calendar stepping of the date ruler and of the chart's time axis, in closed form. The
// ruler walks its cells one day, month or year at a time; these functions give, for any number of steps,
// exactly the date that as many single steps give, in constant time and in 64-bit arithmetic, so that no
// year, month or day a user can type makes the ruler overflow or loop for long. Pure functions of their
// arguments; nothing is owned.

#include <cstdint>

namespace OX::OxProject {

class OxRulerMath {
public:
    /// A position of the stepping rules. The fields are unchecked: month 13, day 0 or day 40 are kept as they
    /// are until a step normalises them.
    struct Date {
        std::int64_t year = 1900;
        std::int64_t month = 1;
        std::int64_t day = 1;
        bool operator==(const Date& other) const = default;
    };

    /// Days in month of year by the calendar's rule, for any month: February has 29 days in a Gregorian leap
    /// year and 28 otherwise; months up to 7 (0 and negative months included) have 31 days when odd and 30
    /// otherwise; months above 7 have 30 days when odd and 31 otherwise (so month 13 has 30, month 14 has
    /// 31).
    static std::int64_t DaysInMonth(std::int64_t month, std::int64_t year);

    /// One day step: the day goes up by one; past the last day of its month it becomes 1 of the next month,
    /// and a month past 12 becomes January of the next year (checked on every step, so a start in month 13
    /// is normalised by its first step).
    static Date StepDay(Date date);
    /// The date that steps single day steps give; steps of 0 or less leave the date as it is.
    static Date StepDays(Date date, std::int64_t steps);

    /// One month step: the month goes up by one, and past 12 it becomes January of the next year. The day is
    /// left as it is.
    static Date StepMonth(Date date);
    /// The date that steps single month steps give; steps of 0 or less leave the date as it is.
    static Date StepMonths(Date date, std::int64_t steps);

    /// value clamped into the range of int.
    static int ClampToInt(std::int64_t value);

    /// True for a date of the calendar: month 1 to 12 and day 1 to DaysInMonth of that month.
    static bool IsCalendarDate(const Date& date);
    /// Days from 1 January 1970 to the date in the proleptic Gregorian calendar; month 1 to 12 and day 1 to
    /// DaysInMonth only.
    static std::int64_t DayNumber(std::int64_t year, std::int64_t month, std::int64_t day);

    /// The short name of a month, "Jan" to "Dec" ("June", "July" and "Sept" have four letters); null for a
    /// month outside 1 to 12, which has no name.
    static const char* MonthName(std::int64_t month);

    /// The inverse of DayNumber.
    static Date FromDayNumber(std::int64_t number);
};

} // namespace OX::OxProject
