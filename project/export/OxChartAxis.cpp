#include "OxChartAxis.h"

#include "OxDateTime.h"

#include <algorithm>
#include <cmath>

namespace OX::OxProject {

namespace {

using Date = OxRulerMath::Date;

Date ToDate(const OxDateTime& date) { return {date.Get_intYear(), date.Get_intMonth(), date.Get_intDay()}; }

/// True when first comes before second by year, month and day.
bool IsBefore(const Date& first, const Date& second) {
    if (first.year != second.year)
        return first.year < second.year;
    if (first.month != second.month)
        return first.month < second.month;
    return first.day < second.day;
}

/// The x of date inside the cell of that width that begins at x: the cell's start for a day, the first of a
/// month or January; further in by the month's share of days passed (month scale) or of the months of the
/// year (year scale), but never beyond right (a day or month below 1 gives a place before x).
float PlaceInCell(const OxDateTime& date, OxProjDateView scale, float x, float width, float right) {
    switch (scale) {
    case OxDayScale:
        return x;
    case OxMonthScale: {
        if (date.Get_intDay() == 1)
            return x;
        const float part = static_cast<float>(date.Get_intDay()) / static_cast<float>(date.NumDaysInMonth());
        const float f = part * width;
        return x + f < right ? x + f : right;
    }
    case OxYearScale: {
        if (date.Get_intMonth() == 1)
            return x;
        const double f = static_cast<double>(width) * (date.Get_intMonth() / 12.0);
        const double position = static_cast<double>(x) + f;
        return position < static_cast<double>(right) ? static_cast<float>(position) : right;
    }
    }
    return x;
}

} // namespace

float OxChartAxis::CellWidth(OxProjDateView scale) {
    switch (scale) {
    case OxDayScale:
        return c_sngDayWidth;
    case OxMonthScale:
        return c_sngMonthWidth;
    case OxYearScale:
        return c_sngYearWidth;
    }
    return 0.0f;
}

Date OxChartAxis::CellOf(OxProjDateView scale, const OxDateTime& date) {
    switch (scale) {
    case OxDayScale:
        return ToDate(date);
    case OxMonthScale:
        return {date.Get_intYear(), date.Get_intMonth(), 1};
    case OxYearScale:
        return {date.Get_intYear(), 1, 1};
    }
    return ToDate(date);
}

std::int64_t OxChartAxis::CellsBetween(OxProjDateView scale, const OxDateTime& from, const OxDateTime& to) {
    const Date a = ToDate(from);
    const Date b = ToDate(to);
    std::int64_t cells = 0;
    switch (scale) {
    case OxDayScale:
        cells = OxRulerMath::DayNumber(b.year, b.month, b.day) -
                OxRulerMath::DayNumber(a.year, a.month, a.day) + 1;
        break;
    case OxMonthScale:
        cells = (b.year - a.year) * 12 + (b.month - a.month) + 1;
        break;
    case OxYearScale:
        cells = b.year - a.year + 1;
        break;
    }
    return cells > 0 ? cells : 0;
}

OxChartAxis::OxChartAxis(OxProjDateView scale, const Date& first, int left, int right)
    : m_enmScale(scale), m_objFirst(first), m_intLeft(left), m_intRight(right),
      m_sngRight(static_cast<float>(right)), m_sngCellWidth(CellWidth(scale)) {
    // The cells that begin left of right: an estimate, then corrected to the first x that is not.
    if (m_sngCellWidth > 0.0f && CellX(0) < m_sngRight) {
        const double span = (static_cast<double>(m_sngRight) - left) / m_sngCellWidth;
        std::int64_t k = span > 1.0 ? static_cast<std::int64_t>(std::ceil(span)) : 1;
        while (k > 1 && !(CellX(k - 1) < m_sngRight))
            --k;
        while (CellX(k) < m_sngRight)
            ++k;
        m_intCells = k;
    }

    // Where the cells become calendar dates (months, for the month scale) for good.
    m_objRegular = first;
    switch (scale) {
    case OxDayScale:
        if (!OxRulerMath::IsCalendarDate(first)) {
            // The first step brings the day within its month and the month to 12 at most; a day or a month
            // below 1 then counts up, 30 days to each month below 1, to the first calendar date.
            const Date second = OxRulerMath::StepDay(first);
            if (OxRulerMath::IsCalendarDate(second)) {
                m_intRegular = 1;
                m_objRegular = second;
            } else if (second.month <= 0) {
                m_intRegular = 1 + (31 - second.day - 30 * second.month);
                m_objRegular = {second.year, 1, 1};
            } else {
                m_intRegular = 1 + (1 - second.day);
                m_objRegular = {second.year, second.month, 1};
            }
        }
        break;
    case OxMonthScale:
        if (first.month > 12) {
            m_intRegular = 1;
            m_objRegular = {first.year + 1, 1, first.day};
        } else if (first.month < 1) {
            m_intRegular = 1 - first.month;
            m_objRegular = {first.year, 1, first.day};
        }
        break;
    case OxYearScale:
        break;
    }
}

float OxChartAxis::CellX(std::int64_t k) const {
    return static_cast<float>(static_cast<double>(m_intLeft) +
                              static_cast<double>(m_sngCellWidth) * static_cast<double>(k));
}

Date OxChartAxis::CellDate(std::int64_t k) const {
    switch (m_enmScale) {
    case OxDayScale:
        return OxRulerMath::StepDays(m_objFirst, k);
    case OxMonthScale:
        return OxRulerMath::StepMonths(m_objFirst, k);
    case OxYearScale:
        return {m_objFirst.year + (k > 0 ? k : 0), m_objFirst.month, m_objFirst.day};
    }
    return m_objFirst;
}

Date OxChartAxis::NextCell(const Date& cell) const {
    switch (m_enmScale) {
    case OxDayScale:
        return OxRulerMath::StepDay(cell);
    case OxMonthScale:
        return OxRulerMath::StepMonth(cell);
    case OxYearScale:
        return {cell.year + 1, cell.month, cell.day};
    }
    return cell;
}

bool OxChartAxis::InCell(const Date& cell, const Date& wanted) const {
    switch (m_enmScale) {
    case OxDayScale:
        return cell == wanted;
    case OxMonthScale:
        return wanted.month == cell.month && wanted.year == cell.year;
    case OxYearScale:
        return wanted.year == cell.year;
    }
    return false;
}

std::int64_t OxChartAxis::FindCell(const Date& wanted) const {
    // Before the regular cells: one by one (no more than the axis has).
    const std::int64_t walked = m_intRegular < m_intCells ? m_intRegular : m_intCells;
    Date cell = m_objFirst;
    for (std::int64_t k = 0; k < walked; ++k) {
        if (InCell(cell, wanted))
            return k;
        cell = NextCell(cell);
    }
    if (m_intRegular >= m_intCells)
        return -1;
    // From the regular cells on: the cells are consecutive days, months or years, so the one that holds
    // wanted is found by counting; a wanted that is no calendar date lies in none of them.
    std::int64_t offset = -1;
    switch (m_enmScale) {
    case OxDayScale:
        if (OxRulerMath::IsCalendarDate(wanted))
            offset = OxRulerMath::DayNumber(wanted.year, wanted.month, wanted.day) -
                     OxRulerMath::DayNumber(m_objRegular.year, m_objRegular.month, m_objRegular.day);
        break;
    case OxMonthScale:
        if (wanted.month >= 1 && wanted.month <= 12)
            offset = (wanted.year - m_objRegular.year) * 12 + (wanted.month - m_objRegular.month);
        break;
    case OxYearScale:
        offset = wanted.year - m_objRegular.year;
        break;
    }
    if (offset < 0 || offset >= m_intCells - m_intRegular)
        return -1;
    return m_intRegular + offset;
}

float OxChartAxis::DatePos(const OxDateTime& date) const {
    const Date wanted = ToDate(date);
    const float left = static_cast<float>(m_intLeft);
    if (!IsBefore(m_objFirst, wanted))
        return left;
    const std::int64_t k = FindCell(wanted);
    if (k < 0)
        return m_sngRight;
    return std::max(PlaceInCell(date, m_enmScale, CellX(k), m_sngCellWidth, m_sngRight), left);
}

double OxChartAxis::RegularX(std::int64_t offset) const {
    return static_cast<double>(m_intLeft) +
           static_cast<double>(m_sngCellWidth) * static_cast<double>(m_intRegular + offset);
}

Date OxChartAxis::RegularCell(std::int64_t offset) const {
    switch (m_enmScale) {
    case OxDayScale:
        return OxRulerMath::FromDayNumber(
            OxRulerMath::DayNumber(m_objRegular.year, m_objRegular.month, m_objRegular.day) + offset);
    case OxMonthScale: {
        const std::int64_t months = m_objRegular.year * 12 + (m_objRegular.month - 1) + offset;
        const std::int64_t year = months >= 0 ? months / 12 : -((-months + 11) / 12);
        return {year, months - year * 12 + 1, 1};
    }
    case OxYearScale:
        return {m_objRegular.year + offset, 1, 1};
    }
    return m_objRegular;
}

double OxChartAxis::FreePos(const OxDateTime& date) const {
    const float inside = DatePos(date);
    if (inside > static_cast<float>(m_intLeft) && inside < m_sngRight)
        return inside;
    const Date wanted = ToDate(date);
    const double width = m_sngCellWidth;
    switch (m_enmScale) {
    case OxDayScale:
        if (!OxRulerMath::IsCalendarDate(wanted) || !OxRulerMath::IsCalendarDate(m_objRegular))
            return inside;
        return RegularX(OxRulerMath::DayNumber(wanted.year, wanted.month, wanted.day) -
                        OxRulerMath::DayNumber(m_objRegular.year, m_objRegular.month, m_objRegular.day));
    case OxMonthScale: {
        if (!OxRulerMath::IsCalendarDate(wanted) || m_objRegular.month < 1 || m_objRegular.month > 12)
            return inside;
        const double x =
            RegularX((wanted.year - m_objRegular.year) * 12 + (wanted.month - m_objRegular.month));
        if (wanted.day == 1)
            return x;
        const float part = static_cast<float>(date.Get_intDay()) / static_cast<float>(date.NumDaysInMonth());
        return x + static_cast<double>(part * m_sngCellWidth);
    }
    case OxYearScale: {
        const double x = RegularX(wanted.year - m_objRegular.year);
        return wanted.month == 1 ? x : x + width * (static_cast<double>(wanted.month) / 12.0);
    }
    }
    return inside;
}

bool OxChartAxis::Shows(const OxDateTime& start, const OxDateTime& end) const {
    return m_intCells > 0 && FreePos(start) < m_intRight && FreePos(end) >= m_intLeft;
}

Date OxChartAxis::BoundaryNear(double x, double* boundaryX) const {
    const double width = m_sngCellWidth > 0.0f ? m_sngCellWidth : 1.0;
    const double cells = std::round((x - RegularX(0)) / width);
    const std::int64_t offset = static_cast<std::int64_t>(std::clamp(cells, -1e15, 1e15));
    if (boundaryX)
        *boundaryX = RegularX(offset);
    return RegularCell(offset);
}

Date OxChartAxis::DayAt(double x) const {
    const double width = m_sngCellWidth > 0.0f ? m_sngCellWidth : 1.0;
    const double cells = std::clamp((x - RegularX(0)) / width, -1e15, 1e15);
    const double whole = std::floor(cells);
    const Date cell = RegularCell(static_cast<std::int64_t>(whole));
    const double part = cells - whole;
    switch (m_enmScale) {
    case OxDayScale:
        return cell;
    case OxMonthScale: {
        // Day d lies at d / n of its month's cell (day 1 at its start): the day whose place is nearest
        // below x.
        const std::int64_t days = OxRulerMath::DaysInMonth(cell.month, cell.year);
        const std::int64_t day = std::clamp<std::int64_t>(static_cast<std::int64_t>(part * days), 1, days);
        return {cell.year, cell.month, day};
    }
    case OxYearScale: {
        const std::int64_t month = std::clamp<std::int64_t>(static_cast<std::int64_t>(part * 12.0), 1, 12);
        return {cell.year, month, 1};
    }
    }
    return cell;
}

} // namespace OX::OxProject
