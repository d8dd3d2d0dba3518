/*
 * Checks how date texts become stamps and days, and how days become texts again. Parse fills a
 * Stamp, EndDay picks a task's last day from its start and finish stamps, and StartText and
 * FinishText write the texts that must lead back to the same days. Results are compared as
 * YYYY-MM-DD text through DayOf, so the time of day counts only where a test looks at it directly.
 */
#include "OxMSPDIDates.h"

#include "OxTestDate.h"

#include <gtest/gtest.h>

using namespace OX::OxProject;

namespace {

std::string DayOf(const OxMSPDIDates::Stamp& stamp) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", stamp.year, stamp.month, stamp.day);
    return text;
}

// For texts that must be readable; a refused one fails the test, names the text and still returns
// a stamp, so the caller goes on.
OxMSPDIDates::Stamp Parsed(const char* text) {
    OxMSPDIDates::Stamp stamp;
    EXPECT_TRUE(OxMSPDIDates::Parse(text, stamp)) << text;
    return stamp;
}

TEST(MSPDIDates, ParseReadsTheFormsWritersUseAndRefusesTheRest) {
    struct Case {
        const char* name;
        const char* text;
        bool read;
        const char* day;
        int hour;
    };
    // For refused texts, day and hour are fillers that are not compared. 24:00 is accepted only on
    // the full hour and rolls over, here across the year's end to 2015-01-01 at hour 0. 1900 has
    // no 29 February, as it divides by 100 but not by 400; 2000 divides by both.
    const Case cases[] = {
        {"date and time", "2014-10-17T08:00:00", true, "2014-10-17", 8},
        {"blanks around it", "  2014-10-17T17:30:00\n", true, "2014-10-17", 17},
        {"fraction of a second", "2014-10-17T17:30:00.000", true, "2014-10-17", 17},
        {"without seconds", "2014-10-17T17:30", true, "2014-10-17", 17},
        {"date alone", "2014-10-17", true, "2014-10-17", 0},
        {"24:00 ends the day: the next one's midnight", "2014-12-31T24:00:00", true, "2015-01-01", 0},
        {"leap day 2000", "2000-02-29T08:00:00", true, "2000-02-29", 8},
        {"no leap day in 1900", "1900-02-29T08:00:00", false, "", 0},
        {"month 13", "2014-13-01T08:00:00", false, "", 0},
        {"day 0", "2014-01-00T08:00:00", false, "", 0},
        {"hour 25", "2014-01-01T25:00:00", false, "", 0},
        {"24:30 is no time", "2014-01-01T24:30:00", false, "", 0},
        {"trailing text", "2014-01-01T08:00:00Z", false, "", 0},
        {"two-digit year", "14-01-01T08:00:00", false, "", 0},
        {"empty", "", false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OxMSPDIDates::Stamp stamp;
        // A marker no case contains, to show that Parse leaves the stamp alone when it refuses a
        // text.
        stamp.year = 7;
        // ASSERT ends the whole test here, so the cases after a wrong answer don't run.
        ASSERT_EQ(OxMSPDIDates::Parse(c.text, stamp), c.read);
        if (c.read) {
            EXPECT_EQ(DayOf(stamp), c.day);
            EXPECT_EQ(stamp.hour, c.hour);
        } else {
            EXPECT_EQ(stamp.year, 7) << "a refused text leaves the stamp";
        }
    }
}

// A finish at 00:00 closes the day before it: 2014-10-18T00:00:00 gives the 17th. Only when the
// start is the same instant does the day stay, or a zero-length task would end before it starts.
// At other times the finish's own day counts, even 02:00 after a night shift. 24:00 needs no rule
// of its own, as Parse has already made it the next day's 00:00.
TEST(MSPDIDates, AFinishNamesTheLastWorkingDayWhateverItsTime) {
    struct Case {
        const char* name;
        const char* start;
        const char* finish;
        const char* end;
    };
    const Case cases[] = {
        {"17:00 the same day", "2014-10-17T08:00:00", "2014-10-17T17:00:00", "2014-10-17"},
        {"00:00 of the next day is the same last day", "2014-10-17T08:00:00", "2014-10-18T00:00:00",
         "2014-10-17"},
        {"24:00 is the same last day", "2014-10-17T08:00:00", "2014-10-17T24:00:00", "2014-10-17"},
        {"midnight to midnight is one day", "2025-01-30T00:00:00", "2025-01-31T00:00:00", "2025-01-30"},
        {"00:00 over a year's end", "2014-12-30T08:00:00", "2015-01-01T00:00:00", "2014-12-31"},
        {"00:00 after a leap day", "2024-02-28T08:00:00", "2024-03-01T00:00:00", "2024-02-29"},
        {"a zero-length task at midnight stays on its day", "2000-07-16T00:00:00", "2000-07-16T00:00:00",
         "2000-07-16"},
        {"08:00 of a later day is that day", "2009-03-25T08:00:00", "2009-03-26T08:00:00", "2009-03-26"},
        {"a night shift ends on the morning's day", "2008-11-20T23:00:00", "2008-12-04T02:00:00",
         "2008-12-04"},
        {"a finish before the start is kept", "2000-02-08T08:00:00", "2000-02-07T17:00:00", "2000-02-07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DayOf(OxMSPDIDates::EndDay(Parsed(c.start), Parsed(c.finish))), c.end);
    }
}

TEST(MSPDIDates, WrittenDatesReadBackToTheSameDays) {
    // Start and end of a task, written and read again: no day moves, at month, year and leap-day edges and
    // for a task that starts and ends on one day.
    const OxDateTime days[][2] = {
        {OxTest::Date(2016, 1, 1), OxTest::Date(2016, 5, 25)},
        {OxTest::Date(2024, 2, 29), OxTest::Date(2024, 2, 29)},
        {OxTest::Date(2014, 12, 31), OxTest::Date(2015, 1, 1)},
        {OxTest::Date(1901, 1, 1), OxTest::Date(9999, 12, 31)},
        {OxTest::Date(2020, 3, 5), OxTest::Date(2020, 3, 4)},
    };
    for (const auto& pair : days) {
        const std::string start = OxMSPDIDates::StartText(pair[0]);
        const std::string finish = OxMSPDIDates::FinishText(pair[1]);
        SCOPED_TRACE(start + " " + finish);
        EXPECT_EQ(start.substr(10), "T08:00:00");
        // The finish must not be written as midnight: 2016-05-25T00:00:00 would be read back as
        // ending on the 24th. At 17:00 EndDay keeps the day, also for the last pair, where the end
        // lies before the start.
        EXPECT_EQ(finish.substr(10), "T17:00:00");
        EXPECT_EQ(DayOf(Parsed(start.c_str())), OxMSPDIDates::DayText(pair[0]));
        EXPECT_EQ(DayOf(OxMSPDIDates::EndDay(Parsed(start.c_str()), Parsed(finish.c_str()))),
                  OxMSPDIDates::DayText(pair[1]));
    }
}

TEST(MSPDIDates, DaysCountBothEndsAndCalendarDaysAreChecked) {
    // 28 and 29 February and 1 March make 3; the same span in 2023 has no 29th and makes 2.
    EXPECT_EQ(OxMSPDIDates::DaysCounted(OxTest::Date(2024, 2, 28), OxTest::Date(2024, 3, 1)), 3);
    EXPECT_EQ(OxMSPDIDates::DaysCounted(OxTest::Date(2023, 2, 28), OxTest::Date(2023, 3, 1)), 2);
    EXPECT_EQ(OxMSPDIDates::DaysCounted(OxTest::Date(2016, 1, 1), OxTest::Date(2016, 1, 1)), 1);
    // 100 years of 365 days plus 24 leap days (1904 to 1996) are 36524 days apart, and counting
    // both ends adds one.
    EXPECT_EQ(OxMSPDIDates::DaysCounted(OxTest::Date(1900, 1, 1), OxTest::Date(2000, 1, 1)), 36525);
    // An end one day before the start counts as 0.
    EXPECT_EQ(OxMSPDIDates::DaysCounted(OxTest::Date(2016, 1, 2), OxTest::Date(2016, 1, 1)), 0);
    EXPECT_TRUE(OxMSPDIDates::IsCalendarDay(OxTest::Date(1900, 1, 1)));
    EXPECT_FALSE(OxMSPDIDates::IsCalendarDay(OxTest::Date(2016, 13, 1)));
    EXPECT_FALSE(OxMSPDIDates::IsCalendarDay(OxTest::Date(2016, 2, 30)));
    // 9999 is the last year that fits the four-digit form; the round trip above uses its last day.
    EXPECT_FALSE(OxMSPDIDates::IsCalendarDay(OxTest::Date(10000, 1, 1)));
}

} // namespace
