#pragma once
// OxMSPDIDates: how the planner's dates meet the date-times of MS Project XML. The planner keeps calendar
// days only, and a task's end date is its last day (a task that starts and ends on the same day lasts that
// one day). MS Project XML gives instants, so one rule maps each way, and no date moves on a round trip:
//
// Reading. A task starts on the day of its Start. It ends on the day of its Finish, except that a Finish at
// exactly 00:00:00, later than the Start, ends the day before: a finish at 17:00 and one at 00:00 of the
// next day name the same last working day. A milestone ends on the day it starts. The hour of a Start or
// Finish is otherwise dropped.
// Writing. A task's start is written as its day at 08:00:00 and its end as its last day at 17:00:00 (one
// working day of 8 hours each day), so reading the text back gives the same two days.
//
// Stateless; it owns nothing.

#include "OxDateTime.h"

#include <string>
#include <string_view>

namespace OX::OxProject {

class OxMSPDIDates {
public:
    /// A calendar day (year, month, day), or an instant of one (hour, minute, second).
    struct Stamp {
        int year = 0;
        int month = 0;
        int day = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    /// Reads "YYYY-MM-DDTHH:MM:SS" (seconds may carry a fraction; the time may be left out, or be
    /// 24:00:00) with blanks around it. false, with stamp unchanged, for any other text or a day that is not
    /// in the calendar (month 1 to 12, day 1 to the month's length, year 1 to 9999).
    static bool Parse(std::string_view text, Stamp& stamp);
    /// The day a task with this Finish ends, after the rule above. Without a milestone mark.
    static Stamp EndDay(const Stamp& start, const Stamp& finish);
    /// The day before day (year 1's first day stays).
    static Stamp PreviousDay(const Stamp& day);

    /// Whether date is a day of the calendar (month 1 to 12, day 1 to the month's length, year 1 to 9999).
    static bool IsCalendarDay(const OxDateTime& date);
    /// "YYYY-MM-DDT08:00:00" and "YYYY-MM-DDT17:00:00" for a calendar day; the caller checks the day.
    static std::string StartText(const OxDateTime& date);
    static std::string FinishText(const OxDateTime& date);
    /// "YYYY-MM-DD", the digits as they stand (also for a date that is not a calendar day).
    static std::string DayText(const OxDateTime& date);
    /// The days from start to end, both counted (1 for a task that starts and ends on one day); 0 when end
    /// lies before start. Both must be calendar days.
    static long DaysCounted(const OxDateTime& start, const OxDateTime& end);
    /// The date of a stamp's day, at 00:00.
    static OxDateTime ToDate(const Stamp& day);
};

} // namespace OX::OxProject
