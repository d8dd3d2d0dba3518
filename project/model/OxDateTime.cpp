/*
 * Implements a calendar date on five unchecked integers. Comparison uses the three date fields
 * directly, weekdays come from a closed formula, and differences subtract two day numbers counted
 * from 1900. The static methods take explicit values, and the member forms pass this date's fields
 * to them, with Gregorian rules where a calendar is chosen.
 */
#include "OxDateTime.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace OX::OxProject {

namespace {

// Sunday must stay first here and in the short names, because the index is DayOfWeek's result,
// where 0 is Sunday.
const char* const kLongNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                   "Thursday", "Friday", "Saturday"};
const char* const kShortNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thur", "Fri", "Sat"};
const int kMonthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Gregorian leap years among the years 1 .. year, for year >= 0.
std::int64_t LeapYearsThrough(std::int64_t year) { return year / 4 - year / 100 + year / 400; }

// The day number of (year, month, day) counted from 1 January 1900 = 1, for year > 1900: every whole
// year from 1900 to year - 1, the months of year before month (only the twelve of the table), the day.
std::int64_t DayNumber(int year, int month, int day) {
    // The leap days of the whole years since 1900 are the difference of two counts. For 1 March
    // 2000 this gives 36500 + 484 - 460 = 36524; January and February add 60 and the day adds 1,
    // so the result is 36585.
    std::int64_t number =
        365 * (std::int64_t{year} - 1900) + LeapYearsThrough(std::int64_t{year} - 1) - LeapYearsThrough(1899);
    // In 64 bits: the month before a month of INT_MIN is below the int range.
    const std::int64_t monthsBefore = std::clamp(std::int64_t{month} - 1, std::int64_t{0}, std::int64_t{12});
    const bool leap = OxDateTime::IsLeapYear(year, 1);
    for (std::int64_t i = 0; i < monthsBefore; ++i)
        number += kMonthLengths[i] + ((i == 1 && leap) ? 1 : 0);
    // The day is added as it stands, so 31 April has the same number as 1 May.
    return number + day;
}

int WeekdayIndex(int year, int month, int day, int calendar) {
    const int weekday = OxDateTime::DayOfWeek(year, month, day, calendar);
    // C++ remainders keep the sign of the dividend, so a negative weekday is shifted into the
    // range of the name tables: -3 becomes 4.
    return (weekday % 7 + 7) % 7;
}

std::string Join(int first, int second, int third) {
    // Three ints of at most 11 characters, two slashes and the terminator need 36 bytes.
    char text[40];
    std::snprintf(text, sizeof text, "%d/%d/%d", first, second, third);
    return text;
}

} // namespace

OxDateTime::OxDateTime(OX::OxCore::OxObject* parent) : OxObject(parent) {}

OxDateTime::OxDateTime(const OxDateTime& other)
    : OxObject(other), m_intYear(other.m_intYear), m_intMonth(other.m_intMonth), m_intDay(other.m_intDay),
      m_intHour(other.m_intHour), m_intMinute(other.m_intMinute) {}

OxDateTime& OxDateTime::operator=(const OxDateTime& other) {
    if (this == &other)
        return *this;
    m_intYear = other.m_intYear;
    m_intMonth = other.m_intMonth;
    m_intDay = other.m_intDay;
    m_intHour = other.m_intHour;
    m_intMinute = other.m_intMinute;
    return *this;
}

OxDateTime::~OxDateTime() = default;

// Writes the fields directly, because the setters would raise the modified flag.
void OxDateTime::Zero() {
    m_intYear = 1900;
    m_intMonth = 1;
    m_intDay = 1;
    m_intHour = 0;
    m_intMinute = 0;
}

// Like the other setters, this raises the flag even when the value is the same as before.
void OxDateTime::Set_intYear(int year) {
    m_intYear = year;
    SetModified(true);
}

void OxDateTime::Set_intMonth(int month) {
    m_intMonth = month;
    SetModified(true);
}

void OxDateTime::Set_intDay(int day) {
    m_intDay = day;
    SetModified(true);
}

void OxDateTime::Set_intHour(int hour) {
    m_intHour = hour;
    SetModified(true);
}

void OxDateTime::Set_intMinute(int minute) {
    m_intMinute = minute;
    SetModified(true);
}

// The date part is left to operator==, which ignores the time; the hour and minute are added here.
bool OxDateTime::IsSameValue(const OxDateTime& other) const {
    return *this == other && m_intHour == other.m_intHour && m_intMinute == other.m_intMinute;
}

bool OxDateTime::operator==(const OxDateTime& other) const {
    return m_intYear == other.m_intYear && m_intMonth == other.m_intMonth && m_intDay == other.m_intDay;
}

bool OxDateTime::operator!=(const OxDateTime& other) const { return !(*this == other); }

bool OxDateTime::operator<(const OxDateTime& other) const {
    if (m_intYear != other.m_intYear)
        return m_intYear < other.m_intYear;
    if (m_intMonth != other.m_intMonth)
        return m_intMonth < other.m_intMonth;
    return m_intDay < other.m_intDay;
}

// This and the two operators below derive from operator<, so the order is defined in one place.
// Two times on the same day satisfy both <= and >=.
bool OxDateTime::operator<=(const OxDateTime& other) const { return !(other < *this); }

bool OxDateTime::operator>(const OxDateTime& other) const { return other < *this; }

bool OxDateTime::operator>=(const OxDateTime& other) const { return !(*this < other); }

bool OxDateTime::IsLeapYear(int year, int calendar) {
    // 2000 is a leap year and 1900 is not; under the Julian rule below both are.
    if (calendar == 1)
        return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
    return year % 4 == 0;
}

bool OxDateTime::IsLeapYear() const { return IsLeapYear(m_intYear, 1); }

int OxDateTime::NumDaysInMonth(int month, int year) {
    if (month == 2)
        return IsLeapYear(year, 1) ? 29 : 28;
    // The long months are the odd ones up to July and the even ones from August, so July and
    // August both give 31.
    if (month <= 7)
        return month % 2 == 1 ? 31 : 30;
    return month % 2 != 0 ? 30 : 31;
}

int OxDateTime::NumDaysInMonth() const { return NumDaysInMonth(m_intMonth, m_intYear); }

int OxDateTime::DayOfWeek(int year, int month, int day, int calendar) {
    // 64-bit throughout, so that no year, month or day can overflow the sums.
    const std::int64_t a = (14 - std::int64_t{month}) / 12;
    // January and February are counted as months 11 and 12 of the year before, which puts the leap
    // day at the end of the counted year; March becomes month 1.
    const std::int64_t y = year - a;
    const std::int64_t m = month + 12 * a - 2;
    std::int64_t w;
    // For 1 January 2000, y is 1999 and m is 11: 1 + 1999 + 499 - 19 + 4 + 28 = 2512, and the
    // remainder by 7 is 6, Saturday.
    if (calendar == 1)
        w = (day + y + y / 4 - y / 100 + y / 400 + (31 * m) / 12) % 7;
    else
        w = (5 + std::int64_t{day} + y + y / 4 + (31 * m) / 12) % 7;
    return static_cast<int>(w);
}

int OxDateTime::DayOfWeek() const { return DayOfWeek(m_intYear, m_intMonth, m_intDay, 1); }

std::string OxDateTime::DayOfWeekString(int year, int month, int day, int calendar) {
    return kLongNames[WeekdayIndex(year, month, day, calendar)];
}

std::string OxDateTime::DayOfWeekString() const {
    return DayOfWeekString(m_intYear, m_intMonth, m_intDay, 1);
}

std::string OxDateTime::DayOfWeekStrShort(int year, int month, int day, int calendar) {
    return kShortNames[WeekdayIndex(year, month, day, calendar)];
}

std::string OxDateTime::DayOfWeekStrShort() const {
    return DayOfWeekStrShort(m_intYear, m_intMonth, m_intDay, 1);
}

std::string OxDateTime::GetDDMMYYYY() const { return Join(m_intDay, m_intMonth, m_intYear); }

std::string OxDateTime::GetMMDDYYYY() const { return Join(m_intMonth, m_intDay, m_intYear); }

std::string OxDateTime::GetYYYYMMDD() const { return Join(m_intYear, m_intMonth, m_intDay); }

// Both years are tested first, because DayNumber holds only for years after 1900. The result -1
// also stands for a date one day earlier than other, so a caller that must tell the two apart has
// to look at the years. From 28 February to 1 March 2000 it gives 2.
long OxDateTime::GetDifferenceDays(const OxDateTime& other) const {
    if (m_intYear <= 1900 || other.m_intYear <= 1900)
        return -1;
    return static_cast<long>(DayNumber(m_intYear, m_intMonth, m_intDay) -
                             DayNumber(other.m_intYear, other.m_intMonth, other.m_intDay));
}

// Uses a fixed month of 30 days, not calendar months: 45 days give 1.5.
double OxDateTime::GetDifferenceMonths(const OxDateTime& other) const {
    return static_cast<double>(GetDifferenceDays(other)) / 30.0;
}

// Uses a fixed year of 365 days, so a span of 366 days gives slightly more than 1.
double OxDateTime::GetDifferenceYears(const OxDateTime& other) const {
    return static_cast<double>(GetDifferenceDays(other)) / 365.0;
}

} // namespace OX::OxProject
