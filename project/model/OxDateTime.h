#pragma once
// OxDateTime: the planner's calendar value: year, month, day, hour and minute as plain ints, with the
// calendar rules the planner needs (leap years, month lengths, weekdays, day differences, text forms).
// A value held by its owner and copied freely; it owns nothing. No field is range-checked.
// 1 January 1900 00:00 is the default and also marks a date that was never set (see GetDifferenceDays).
// Hour and minute are carried and saved but take no part in comparison, calculation or text.

#include "OxObject.h"

#include <string>

namespace OX::OxProject {

class OxDateTime : public OX::OxCore::OxObject {
public:
    /// parent: the toolkit parent, not owned; may be null. The date is 1 January 1900 00:00.
    explicit OxDateTime(OX::OxCore::OxObject* parent = nullptr);
    /// Copies the toolkit object part (GUID included) and the five fields.
    OxDateTime(const OxDateTime& other);
    /// Copies the five fields only; the toolkit part and the modified flag stay as they were.
    OxDateTime& operator=(const OxDateTime& other);
    ~OxDateTime() override;

    /// Writes the base part and the five fields "m_intYear" .. "m_intMinute" as int members.
    /// Returns the AND of the member results.
    int Write(YON::YonElementSink& sink, const std::string& name, bool contents) override;
    /// Reads the five fields back as they stand (no setter runs, so the modified flag stays).
    /// The AND of the member results; a missing member keeps its field and counts 0.
    int Read(YON::YonElementCursor& cursor) override;

    /// Back to 1 January 1900 00:00; the modified flag is not touched.
    void Zero();

    int Get_intYear() const { return m_intYear; }
    int Get_intMonth() const { return m_intMonth; }
    int Get_intDay() const { return m_intDay; }
    int Get_intHour() const { return m_intHour; }
    int Get_intMinute() const { return m_intMinute; }
    /// Each setter stores the value unchecked and raises the modified flag.
    void Set_intYear(int year);
    void Set_intMonth(int month);
    void Set_intDay(int day);
    void Set_intHour(int hour);
    void Set_intMinute(int minute);

    // Order by (year, month, day); hour and minute are ignored.
    using OX::OxCore::OxObject::operator==;
    using OX::OxCore::OxObject::operator!=;
    using OX::OxCore::OxObject::operator<;
    using OX::OxCore::OxObject::operator>;
    using OX::OxCore::OxObject::operator<=;
    using OX::OxCore::OxObject::operator>=;
    bool operator==(const OxDateTime& other) const;
    bool operator!=(const OxDateTime& other) const;
    bool operator<(const OxDateTime& other) const;
    bool operator<=(const OxDateTime& other) const;
    bool operator>(const OxDateTime& other) const;
    bool operator>=(const OxDateTime& other) const;
    /// True when all five fields are equal (the comparisons above look at the date only).
    bool IsSameValue(const OxDateTime& other) const;

    /// calendar 1: Gregorian rules; any other value: Julian rules (every fourth year).
    static bool IsLeapYear(int year, int calendar);
    /// This date's year under Gregorian rules.
    bool IsLeapYear() const;
    /// Days in month of year (February by Gregorian rules). No range check: months up to 7 (also 0 and
    /// below) give 31 when odd, else 30; months above 7 give 30 when odd, else 31.
    static int NumDaysInMonth(int month, int year);
    int NumDaysInMonth() const;
    /// 0 = Sunday .. 6 = Saturday for calendar 1 (Gregorian) or any other value (Julian). For years
    /// below 1 the remainder can be negative (-6 .. -1), as the formula gives it.
    static int DayOfWeek(int year, int month, int day, int calendar);
    int DayOfWeek() const;
    /// Long weekday name ("Sunday" ..). A negative weekday is brought into 0 .. 6 first.
    static std::string DayOfWeekString(int year, int month, int day, int calendar);
    std::string DayOfWeekString() const;
    /// Short weekday name ("Sun", "Mon", "Tue", "Wed", "Thur", "Fri", "Sat"), brought into 0 .. 6 as above.
    static std::string DayOfWeekStrShort(int year, int month, int day, int calendar);
    std::string DayOfWeekStrShort() const;

    /// "d/m/yyyy", "m/d/yyyy", "yyyy/m/d": plain decimals, no padding, minus signs shown.
    std::string GetDDMMYYYY() const;
    std::string GetMMDDYYYY() const;
    std::string GetYYYYMMDD() const;

    /// Days from other to this date (positive when this date is later); -1 when either year is 1900 or
    /// earlier (unset). Constant time for any year. Months after December add nothing beyond the year.
    long GetDifferenceDays(const OxDateTime& other) const;
    /// GetDifferenceDays(other) / 30.0 (an unset date gives -1 / 30.0).
    double GetDifferenceMonths(const OxDateTime& other) const;
    /// GetDifferenceDays(other) / 365.0.
    double GetDifferenceYears(const OxDateTime& other) const;

private:
    int m_intYear = 1900;
    int m_intMonth = 1;
    int m_intDay = 1;
    int m_intHour = 0;
    int m_intMinute = 0;
};

} // namespace OX::OxProject
