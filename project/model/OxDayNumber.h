#pragma once
// OxDayNumber: calendar dates as consecutive day numbers of the proleptic Gregorian calendar, the one
// conversion that scheduling, the chart's time axis, editing and the exchange formats share to add days and
// compare dates by subtraction. Day 0 is 1 January 1970. A date's day and
// month are taken as they stand: a day past its month's end counts on into the next month, as the
// ruler draws it. Hour and minute play no part.

#include <cstdint>

namespace OX::OxProject {

class OxDateTime;

class OxDayNumber {
public:
    /// The day number of date (any year of the int range).
    static std::int64_t FromDate(const OxDateTime& date);
    /// Sets the year, month and day of date to those of day number; hour and minute stay. False, and date
    /// unchanged, when the year would leave the int range.
    static bool ToDate(std::int64_t day, OxDateTime& date);
    /// The year, month (1..12) and day of day number: false, and nothing set, when the year would leave
    /// the int range.
    static bool ToCivil(std::int64_t day, int& year, int& month, int& dayOfMonth);
    /// The same for any day number, the year not bound to the int range.
    static void CivilOf(std::int64_t day, std::int64_t& year, std::int64_t& month, std::int64_t& dayOfMonth);
    /// The day number of (year, month 1..12, day 1..31); months outside 1..12 carry into the year.
    static std::int64_t FromCivil(std::int64_t year, std::int64_t month, std::int64_t day);
};

} // namespace OX::OxProject
