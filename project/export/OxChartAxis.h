#pragma once
// OxChartAxis: the time axis of a chart, a value: cells of one day, month or year laid side by side from x =
// left, the first cell beginning at a given date, as many cells as begin left of right. It maps a date to
// its x the way the date ruler does (a date lies at the left edge of its day's cell, part way into its
// month's or year's cell; dates before the first cell give left, dates past the last give right) in
// constant time for a first cell that is a calendar date. The date ruler builds one for its visible window,
// every export one for the range it draws. Owns nothing.

#include "OxProjDateView.h"
#include "OxRulerMath.h"

#include <cstdint>

namespace OX::OxProject {

class OxDateTime;

class OxChartAxis {
public:
    /// Width in pixels of one day cell, and of one month or year cell.
    static constexpr float c_sngDayWidth = 50.0f;
    static constexpr float c_sngMonthWidth = 150.0f;
    static constexpr float c_sngYearWidth = 150.0f;

    /// The width of one cell at scale; 0 for a value outside the three scales.
    static float CellWidth(OxProjDateView scale);
    /// The cell that holds date at scale, as the first cell of an axis: the day itself, day 1 of its month,
    /// 1 January of its year.
    static OxRulerMath::Date CellOf(OxProjDateView scale, const OxDateTime& date);
    /// The number of cells from the cell of from to the cell of to, both included (0 when to's cell lies
    /// before from's); from and to must be calendar dates.
    static std::int64_t CellsBetween(OxProjDateView scale, const OxDateTime& from, const OxDateTime& to);

    /// first: the date the first cell begins with (as the ruler's stepping gives it; its fields are not
    /// checked). Cells begin at x = left + k * CellWidth(scale) for k = 0, 1, ... while that x < right; a
    /// scale outside the three has no cells.
    OxChartAxis(OxProjDateView scale, const OxRulerMath::Date& first, int left, int right);

    OxProjDateView Get_enmScale() const { return m_enmScale; }
    int Get_intLeft() const { return m_intLeft; }
    int Get_intRight() const { return m_intRight; }
    /// right as the positions compare with it.
    float Get_sngRight() const { return m_sngRight; }
    float Get_sngCellWidth() const { return m_sngCellWidth; }
    const OxRulerMath::Date& Get_objFirst() const { return m_objFirst; }

    /// The number of cells that begin left of right (0 when right <= left).
    std::int64_t CountCells() const { return m_intCells; }
    /// The x where cell k begins, k >= 0: left + k * width computed in double and rounded to float once, so
    /// that it grows for any k.
    float CellX(std::int64_t k) const;
    /// The date cell k begins with: the first cell's date stepped k days, months or years.
    OxRulerMath::Date CellDate(std::int64_t k) const;
    /// The date of the cell after the one that begins with cell.
    OxRulerMath::Date NextCell(const OxRulerMath::Date& cell) const;

    /// The x of date, from left to right inclusive: left for a date on or before the first cell's date (by
    /// year, month and day); in the cell that holds it, the cell's x (a day, the first of a month, January)
    /// or further in by the month's share of days (day d of a month of n days at d / n of the cell) or the
    /// year's share of months (month m at m / 12), never beyond right nor before left; right when no cell
    /// left of right holds it.
    float DatePos(const OxDateTime& date) const;

    /// The x of date as if the cells went on without end to both sides (a date before the first cell lies
    /// left of left, one past the last right of right), by the rules of DatePos inside a cell; equal to
    /// DatePos for a date inside the window. A date that is no calendar date gets DatePos.
    double FreePos(const OxDateTime& date) const;
    /// Whether the stretch from start to end lies in the window: start's place (FreePos) left of right, and
    /// end's at left or right of it (a day at the day scale lies at its cell's left edge, so a task ending
    /// on the first day shown is in the window; one starting in a cell cut off before its place is not).
    bool Shows(const OxDateTime& start, const OxDateTime& end) const;
    /// Of the places where a cell begins, as the cells go on without end to both sides, the one nearest to
    /// x: the date that cell begins with (a day; the first of a month; 1 January), and its x in boundaryX
    /// when given. Needs calendar dates from the first regular cell on.
    OxRulerMath::Date BoundaryNear(double x, double* boundaryX = nullptr) const;
    /// The day at x as the cells go on without end: at the day scale the day whose cell holds x; at the
    /// month scale the day of the month whose share of its cell holds x; at the year scale the first of the
    /// month whose twelfth of its cell holds x.
    OxRulerMath::Date DayAt(double x) const;

private:
    /// True when the cell that begins with cell holds wanted (the same day, the same month of the same year,
    /// the same year).
    bool InCell(const OxRulerMath::Date& cell, const OxRulerMath::Date& wanted) const;
    /// The index of the cell that holds wanted, or -1 when none of the CountCells() cells does.
    std::int64_t FindCell(const OxRulerMath::Date& wanted) const;
    /// The x where the regular cell that lies offset cells after the first regular cell begins (offset may
    /// be negative).
    double RegularX(std::int64_t offset) const;
    /// The date the cell offset cells after the first regular one begins with (offset may be negative).
    OxRulerMath::Date RegularCell(std::int64_t offset) const;

    OxProjDateView m_enmScale;
    OxRulerMath::Date m_objFirst;
    int m_intLeft;
    int m_intRight;
    float m_sngRight;
    float m_sngCellWidth;
    std::int64_t m_intCells = 0;
    /// The first cell from which every cell is a calendar date (its month, for the month scale), and its
    /// date: cells before it are walked one by one, cells from it on are found by counting.
    std::int64_t m_intRegular = 0;
    OxRulerMath::Date m_objRegular;
};

} // namespace OX::OxProject
