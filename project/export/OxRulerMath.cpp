#include "OxRulerMath.h"

#include "OxDayNumber.h"

#include <climits>

namespace OX::OxProject {

namespace {

bool IsGregorianLeap(std::int64_t year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

const char* const kMonthNames[12] = {"Jan",  "Feb", "Mar",  "Apr", "May", "June",
                                     "July", "Aug", "Sept", "Oct", "Nov", "Dec"};

} // namespace

std::int64_t OxRulerMath::DaysInMonth(std::int64_t month, std::int64_t year) {
    if (month == 2)
        return IsGregorianLeap(year) ? 29 : 28;
    if (month <= 7)
        return month % 2 == 1 ? 31 : 30;
    return month % 2 != 0 ? 30 : 31;
}

OxRulerMath::Date OxRulerMath::StepDay(Date date) {
    date.day += 1;
    if (date.day > DaysInMonth(date.month, date.year)) {
        date.day = 1;
        date.month += 1;
    }
    if (date.month > 12) {
        date.month = 1;
        date.year += 1;
    }
    return date;
}

OxRulerMath::Date OxRulerMath::StepDays(Date date, std::int64_t steps) {
    if (steps <= 0)
        return date;
    // The first step brings any start into a month of at most 12 with a day no later than that month's
    // last day (a day of 0 or below stays below 1 and counts up in its month).
    date = StepDay(date);
    --steps;
    if (steps == 0)
        return date;
    if (date.month <= 0) {
        // Months of 0 and below have 30 days each and lead, one after the other, to January of the same year.
        const std::int64_t toJanuary = 31 - date.day - 30 * date.month;
        if (steps < toJanuary) {
            if (date.day + steps <= 30)
                return {date.year, date.month, date.day + steps};
            const std::int64_t past = steps - (31 - date.day);
            return {date.year, date.month + 1 + past / 30, 1 + past % 30};
        }
        steps -= toJanuary;
        date = {date.year, 1, 1};
    }
    if (date.day + steps <= DaysInMonth(date.month, date.year))
        return {date.year, date.month, date.day + steps};
    // Leaving the month: from here on the steps follow the Gregorian calendar day by day.
    return FromDayNumber(DayNumber(date.year, date.month, 1) + date.day - 1 + steps);
}

OxRulerMath::Date OxRulerMath::StepMonth(Date date) {
    date.month += 1;
    if (date.month > 12) {
        date.month = 1;
        date.year += 1;
    }
    return date;
}

OxRulerMath::Date OxRulerMath::StepMonths(Date date, std::int64_t steps) {
    if (steps <= 0)
        return date;
    if (date.month > 12) {
        date = StepMonth(date);
        --steps;
    }
    const std::int64_t monthsIntoYear = date.month - 1 + steps;
    if (monthsIntoYear < 12)
        return {date.year, date.month + steps, date.day};
    return {date.year + monthsIntoYear / 12, monthsIntoYear % 12 + 1, date.day};
}

int OxRulerMath::ClampToInt(std::int64_t value) {
    if (value < INT_MIN)
        return INT_MIN;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

bool OxRulerMath::IsCalendarDate(const Date& date) {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= DaysInMonth(date.month, date.year);
}

const char* OxRulerMath::MonthName(std::int64_t month) {
    if (month < 1 || month > 12)
        return nullptr;
    return kMonthNames[month - 1];
}

std::int64_t OxRulerMath::DayNumber(std::int64_t year, std::int64_t month, std::int64_t day) {
    return OxDayNumber::FromCivil(year, month, day);
}

OxRulerMath::Date OxRulerMath::FromDayNumber(std::int64_t number) {
    Date date;
    OxDayNumber::CivilOf(number, date.year, date.month, date.day);
    return date;
}

} // namespace OX::OxProject
