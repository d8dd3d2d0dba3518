#pragma once
// Date: the calendar date a fixture or a table of cases names, at 00:00.

#include "OxDateTime.h"

namespace OxTest {

/// year, month and day as given (nothing is checked), time 00:00.
inline OX::OxProject::OxDateTime Date(int year, int month, int day) {
    OX::OxProject::OxDateTime date;
    date.Set_intYear(year);
    date.Set_intMonth(month);
    date.Set_intDay(day);
    return date;
}

} // namespace OxTest
