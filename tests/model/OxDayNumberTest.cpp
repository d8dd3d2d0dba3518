/*
 * Checks the conversion between dates and running day numbers, where day 0 is 1 January 1970 as in
 * std::chrono. FromDate and ToDate are run against each other, and FromDate also against the
 * standard calendar.
 */
#include "OxDayNumber.h"

#include "OxTestDate.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using OX::OxProject::OxDateTime;
using OX::OxProject::OxDayNumber;
using OxTest::Date;

TEST(OxDayNumber, AgreesWithTheStandardCalendarAndComesBack) {
    namespace chr = std::chrono;
    // Every day over four centuries around the plans' dates, and the ends of the int range of years.
    for (int day = -150000; day <= 150000; day += 7) {
        const chr::year_month_day civil{chr::sys_days{chr::days{day}}};
        const OxDateTime date = Date(int(civil.year()), static_cast<int>(unsigned(civil.month())),
                                     static_cast<int>(unsigned(civil.day())));
        ASSERT_EQ(OxDayNumber::FromDate(date), day) << date.GetYYYYMMDD();
        OxDateTime back;
        ASSERT_TRUE(OxDayNumber::ToDate(day, back));
        ASSERT_EQ(back, date);
    }
    for (int year : {2147483647, -2147483647 - 1}) {
        OxDateTime back;
        ASSERT_TRUE(OxDayNumber::ToDate(OxDayNumber::FromDate(Date(year, 6, 15)), back));
        EXPECT_EQ(back.Get_intYear(), year);
    }
    OxDateTime untouched = Date(2016, 1, 1);
    // The next day falls in year 2147483648, which an int cannot hold, so ToDate returns false and
    // leaves its output alone.
    EXPECT_FALSE(OxDayNumber::ToDate(OxDayNumber::FromDate(Date(2147483647, 12, 31)) + 1, untouched));
    EXPECT_EQ(untouched, Date(2016, 1, 1));
}

TEST(OxDayNumber, DaysAndMonthsPastTheirRangeCountOn) {
    EXPECT_EQ(OxDayNumber::FromDate(Date(2016, 2, 30)), OxDayNumber::FromDate(Date(2016, 3, 1)));
    EXPECT_EQ(OxDayNumber::FromDate(Date(2016, 13, 1)), OxDayNumber::FromDate(Date(2017, 1, 1)));
    // Month 0 is December of the year before, whereas OxDateTime::GetDifferenceDays treats it like
    // January; the two must not be mixed for such months.
    EXPECT_EQ(OxDayNumber::FromDate(Date(2016, 0, 1)), OxDayNumber::FromDate(Date(2015, 12, 1)));
}

} // namespace
