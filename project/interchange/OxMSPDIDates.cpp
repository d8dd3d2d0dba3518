/*
 * Converts between calendar days and the date-time texts of MS Project XML. For reading, Parse
 * yields a Stamp, EndDay settles which day a finish belongs to and ToDate turns a Stamp into an
 * OxDateTime. For writing, StartText, FinishText and DayText share Format, which checks nothing,
 * so callers ask IsCalendarDay first where it matters. Parse and IsCalendarDay both rest on
 * InCalendar and therefore accept the same range of days.
 */
#include "OxMSPDIDates.h"

#include "OxDayNumber.h"

#include <cstdio>

namespace OX::OxProject {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads exactly count digits at text[at..] into value and moves at past them.
bool Digits(std::string_view text, std::size_t& at, int count, int& value) {
    // The subtraction is unsigned, so at must not lie beyond the end of text; Digits and Expect
    // keep to that by moving at only past characters they have read.
    if (text.size() - at < static_cast<std::size_t>(count))
        return false;
    int result = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9')
            return false;
        result = result * 10 + (c - '0');
    }
    // at and value are set only after all the digits were read, so a failed call leaves both as
    // they were.
    at += count;
    value = result;
    return true;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c)
        return false;
    ++at;
    return true;
}

bool InCalendar(int year, int month, int day) {
    // The order matters: month is known to be 1 to 12 by the time NumDaysInMonth is asked.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= OxDateTime::NumDaysInMonth(month, year);
}

// Carries over month and year ends: 2024-12-31 becomes 2025-01-01. 9999-12-31 has no successor in
// the range and stays. The time of day is copied unchanged.
OxMSPDIDates::Stamp NextDay(const OxMSPDIDates::Stamp& day) {
    OxMSPDIDates::Stamp next = day;
    if (next.day < OxDateTime::NumDaysInMonth(next.month, next.year)) {
        ++next.day;
    } else if (next.month < 12) {
        ++next.month;
        next.day = 1;
    } else if (next.year < 9999) {
        ++next.year;
        next.month = 1;
        next.day = 1;
    }
    return next;
}

bool After(const OxMSPDIDates::Stamp& a, const OxMSPDIDates::Stamp& b) {
    const int left[] = {a.year, a.month, a.day, a.hour, a.minute, a.second};
    const int right[] = {b.year, b.month, b.day, b.hour, b.minute, b.second};
    // The first field that differs, from year down to second, decides; equal stamps are not after
    // each other.
    for (int i = 0; i < 6; ++i) {
        if (left[i] != right[i])
            return left[i] > right[i];
    }
    return false;
}

std::string Format(const OxDateTime& date, const char* time) {
    // Three ints of up to 11 characters, two dashes and a 9-character time make 44 at most, so
    // even an odd date is not cut short.
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d%s", date.Get_intYear(), date.Get_intMonth(),
                  date.Get_intDay(), time);
    return text;
}

} // namespace

bool OxMSPDIDates::Parse(std::string_view text, Stamp& stamp) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // Everything is read into a local Stamp and copied to stamp at the very end, which is what
    // leaves the caller's value alone on failure.
    Stamp read;
    std::size_t at = 0;
    if (!Digits(text, at, 4, read.year) || !Expect(text, at, '-') || !Digits(text, at, 2, read.month) ||
        !Expect(text, at, '-') || !Digits(text, at, 2, read.day))
        return false;
    if (!InCalendar(read.year, read.month, read.day))
        return false;
    // A text that ends after the day keeps the time at 00:00:00. Seconds may be missing too, as in
    // "2024-03-04T08:30".
    if (at < text.size()) {
        if (!Expect(text, at, 'T') || !Digits(text, at, 2, read.hour) || !Expect(text, at, ':') ||
            !Digits(text, at, 2, read.minute))
            return false;
        if (at < text.size()) {
            if (!Expect(text, at, ':') || !Digits(text, at, 2, read.second))
                return false;
            if (at < text.size() && text[at] == '.') {
                // At least one digit must follow the point; the fraction is then dropped, so
                // 17:00:00.5 reads as 17:00:00.
                ++at;
                int digit = 0;
                if (!Digits(text, at, 1, digit))
                    return false;
                while (at < text.size() && text[at] >= '0' && text[at] <= '9')
                    ++at;
            }
        }
        // Anything left over, such as a "Z" or a zone offset, makes the whole text invalid.
        if (at != text.size())
            return false;
        // Hour 24 is accepted only with zero minutes and seconds; 24:00:01 fails the range check
        // below.
        const bool endOfDay = read.hour == 24 && read.minute == 0 && read.second == 0;
        if ((read.hour > 23 && !endOfDay) || read.minute > 59 || read.second > 59)
            return false;
        if (endOfDay) {
            // 24:00:00 is the midnight that ends the day: 00:00:00 of the next one.
            read = NextDay(read);
            // NextDay kept the hour at 24, so it has to be reset; minute and second are already 0.
            read.hour = 0;
        }
    }
    stamp = read;
    return true;
}

OxMSPDIDates::Stamp OxMSPDIDates::EndDay(const Stamp& start, const Stamp& finish) {
    Stamp end = finish;
    const bool midnight = finish.hour == 0 && finish.minute == 0 && finish.second == 0;
    // With a start on 4 March at 08:00, a finish on 6 March at 00:00 gives 5 March. If start and
    // finish are the same midnight, After is false and the task keeps that day instead of ending
    // before it starts.
    if (midnight && After(finish, start))
        end = PreviousDay(finish);
    end.hour = end.minute = end.second = 0;
    return end;
}

// Mirrors NextDay: 2024-03-01 becomes 2024-02-29, with the length taken from the month moved into.
OxMSPDIDates::Stamp OxMSPDIDates::PreviousDay(const Stamp& day) {
    Stamp previous = day;
    if (previous.day > 1) {
        --previous.day;
    } else if (previous.month > 1) {
        --previous.month;
        previous.day = OxDateTime::NumDaysInMonth(previous.month, previous.year);
    } else if (previous.year > 1) {
        --previous.year;
        previous.month = 12;
        previous.day = 31;
    }
    return previous;
}

bool OxMSPDIDates::IsCalendarDay(const OxDateTime& date) {
    return InCalendar(date.Get_intYear(), date.Get_intMonth(), date.Get_intDay());
}

std::string OxMSPDIDates::StartText(const OxDateTime& date) { return Format(date, "T08:00:00"); }

std::string OxMSPDIDates::FinishText(const OxDateTime& date) { return Format(date, "T17:00:00"); }

std::string OxMSPDIDates::DayText(const OxDateTime& date) { return Format(date, ""); }

long OxMSPDIDates::DaysCounted(const OxDateTime& start, const OxDateTime& end) {
    // The 1 counts the start day as well: 4 to 6 March is 2 + 1 = 3. An end further back than the
    // day before start would be negative and is raised to 0.
    const long days = static_cast<long>(OxDayNumber::FromDate(end) - OxDayNumber::FromDate(start) + 1);
    return days > 0 ? days : 0;
}

OxDateTime OxMSPDIDates::ToDate(const Stamp& day) {
    OxDateTime date;
    date.Set_intYear(day.year);
    date.Set_intMonth(day.month);
    date.Set_intDay(day.day);
    return date;
}

} // namespace OX::OxProject
