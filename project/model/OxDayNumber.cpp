/*
 * Turns dates into day numbers and back with integer arithmetic on eras of 400 years, each 146097
 * days long. FromCivil and CivilOf are inverses for real dates and must keep the same March-based
 * year and the same offset 719468. FromDate and ToDate wrap them for OxDateTime, and ToCivil adds
 * the range check.
 */
#include "OxDayNumber.h"

#include "OxDateTime.h"

#include <limits>

namespace OX::OxProject {

namespace {

/// Floor division, for negative years and days.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    // Division in C++ truncates toward zero, so one is taken off when a remainder is left and the
    // signs differ: -1 / 12 gives 0, here -1.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

std::int64_t OxDayNumber::FromCivil(std::int64_t year, std::int64_t month, std::int64_t day) {
    // Months outside 1..12 move whole years first.
    year += FloorDiv(month - 1, 12);
    // Month 14 becomes 2 with the year one up; month 0 becomes 12 with the year one down.
    month = month - 1 - 12 * FloorDiv(month - 1, 12) + 1;
    // Days of the era-based civil algorithm: years start on 1 March, so that the leap day ends a year.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = FloorDiv(year, 400);
    const std::int64_t yearOfEra = year - era * 400;
    // Counted from March as month 0, the months start at days 0, 31, 61, 92 and so on. The day is
    // merely added, which lets it run past its month's end.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For 1 January 1970 the March-based year is 1969: era 4, year of era 369, day of year 306,
    // day of era 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

std::int64_t OxDayNumber::FromDate(const OxDateTime& date) {
    return FromCivil(date.Get_intYear(), date.Get_intMonth(), date.Get_intDay());
}

bool OxDayNumber::ToDate(std::int64_t day, OxDateTime& date) {
    int year = 0, month = 0, dayOfMonth = 0;
    if (!ToCivil(day, year, month, dayOfMonth))
        return false;
    date.Set_intYear(year);
    date.Set_intMonth(month);
    date.Set_intDay(dayOfMonth);
    return true;
}

void OxDayNumber::CivilOf(std::int64_t day, std::int64_t& year, std::int64_t& month,
                          std::int64_t& dayOfMonth) {
    const std::int64_t z = day + 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t dayOfEra = z - era * 146097;
    // The corrections take out the leap days: the last day of an era, 146096, gives 145999 / 365 =
    // 399, where plain division would give 400.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Reverses the month formula of FromCivil: day 306 gives 1532 / 153 = 10, which is January,
    // and the day of the month 306 - 306 + 1 = 1.
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    dayOfMonth = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

bool OxDayNumber::ToCivil(std::int64_t day, int& outYear, int& outMonth, int& outDay) {
    std::int64_t year = 0, month = 0, dayOfMonth = 0;
    CivilOf(day, year, month, dayOfMonth);
    if (year < std::numeric_limits<int>::min() || year > std::numeric_limits<int>::max())
        return false;
    outYear = static_cast<int>(year);
    outMonth = static_cast<int>(month);
    outDay = static_cast<int>(dayOfMonth);
    return true;
}

} // namespace OX::OxProject
