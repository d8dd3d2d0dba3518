#pragma once
// OxDateRuler: the timeline strip above the Gantt chart. It holds the project's date range, shows it at a
// scale of days, months or years chosen in a selector at its top-left corner, scrolls through the range by
// a horizontal scroll bar that its owner hands it, and maps any date to the x at which that date lies.
// The ruler owns its selector through the toolkit's widget tree; the scroll bar belongs to the owner (the
// project view) and is only used here.
//
// Geometry is in the coordinates of the painter that paints the ruler (its parent's): L, R, T and B are the
// edges of the ruler's frame. Every paint and every position query recomputes the first visible date from
// the start date, the scale and the scroll value, in constant time whatever the scroll value; the time axis
// from there to R (OxChartAxis) places the dates and the chart renderer draws the cells, as in every export.

#include "OxChartAxis.h"
#include "OxDateTime.h"
#include "OxFrame.h"
#include "OxProjDateView.h"
#include "OxRulerMath.h"

namespace OX::OxGui {
class OxComboBox;
class OxHorizScrollBar;
class OxPainter;
} // namespace OX::OxGui

namespace OX::OxProject {

class OxDateRuler : public OX::OxGui::OxFrame {
public:
    /// Width in pixels of one day cell, and of one month or year cell.
    static constexpr float c_sngDayWidth = OxChartAxis::c_sngDayWidth;
    static constexpr float c_sngMonthWidth = OxChartAxis::c_sngMonthWidth;
    static constexpr float c_sngYearWidth = OxChartAxis::c_sngYearWidth;

    /// parent: as for every widget. Builds the selector (days chosen) and connects it.
    explicit OxDateRuler(OX::OxCore::OxObject* parent = nullptr);
    ~OxDateRuler() override;

    OxDateTime Get_dtStart() const { return m_dtStart; }
    OxDateTime Get_dtEnd() const { return m_dtEnd; }
    OxDateTime Get_dtViewStart() const { return m_dtViewStart; }
    OxDateTime Get_dtViewEnd() const { return m_dtViewEnd; }
    OxProjDateView Get_enmViewMode() const { return m_enmViewMode; }
    OX::OxGui::OxHorizScrollBar* Get_ptrHorizScroll() const { return m_ptrHorizScroll; }
    /// The scale selector (entries "YEARS", "MONTHS", "DAYS"); null when it could not be made.
    OX::OxGui::OxComboBox* Get_ptrSelMode() const { return m_ptrSelMode; }
    // The setters store the value and raise the modified flag; they recompute nothing (the scroll range
    // follows at the next OnUpdateRange, the picture at the next paint).
    void Set_dtStart(const OxDateTime& start);
    void Set_dtEnd(const OxDateTime& end);
    void Set_dtViewStart(const OxDateTime& viewStart);
    void Set_dtViewEnd(const OxDateTime& viewEnd);
    /// Holds only until the next OnPaint or OnUpdateRange, which take the scale from the selector.
    void Set_enmViewMode(OxProjDateView mode);
    /// scroll: not owned; null makes the ruler draw nothing and give 0 for every position.
    void Set_ptrHorizScroll(OX::OxGui::OxHorizScrollBar* scroll);

    /// Creates the selector with its three entries, days chosen, and adds it to the ruler.
    void InitializeControls();
    /// Connects the selector's index changes to OnUpdateRange.
    void InitializeActions();
    /// Slot: takes the scale from the selector, sets the scroll maximum to the number of cells of the range
    /// at that scale (kept within the int range) and scrolls back to the start. The argument is not used.
    /// Nothing happens without the selector or the scroll bar.
    void OnUpdateRange(int index);

    /// Paints the frame, then (with a selector and a scroll bar, and a start before the end) the scale and
    /// the selector over it. 1 when the scale was painted, else 0.
    int OnPaint(OX::OxGui::OxPainter* painter) override;
    /// Stores the frame, widened to at least 200 and heightened to at least 50 pixels, and puts the
    /// selector at (0, 125, 0, 25) of the ruler.
    using OX::OxGui::OxFrame::Set_objFrame;
    void Set_objFrame(OX::OxCore::OxRectI& frame) override;
    /// Handles nothing; returns 1.
    int HandleEvent(OX::OxCore::OxEvent* event) override;
    /// The widget at point (ruler coordinates); the selector, when found, is raised above the ruler.
    OX::OxGui::OxWidget* SetFocusWidget(OX::OxCore::OxPoint3DI& point) override;

    /// Draw one scale: a tick per cell from (x, B) to (x, B - 25) and its labels at (x + 2, B - 25) and
    /// (x + 2, B - 50), cell after cell from L while x < R. 1 when drawn, 0 without selector or scroll bar.
    int DrawRulerDays(OX::OxGui::OxPainter* painter);
    int DrawRulerMonths(OX::OxGui::OxPainter* painter);
    int DrawRulerYears(OX::OxGui::OxPainter* painter);

    /// The x of date at the current scale, from L to R inclusive (dates before the visible window give L,
    /// after it R); -1 for a scale outside the three.
    float GetDatePos(const OxDateTime& date);
    /// The time axis of the visible window at the current scale, from L to R, as GetDatePos places dates on
    /// it; without selector or scroll bar an axis without cells at L.
    OxChartAxis GetAxis();
    /// The x of date at one scale; 0 without selector or scroll bar.
    float GetDatePos_DayScale(const OxDateTime& date);
    float GetDatePos_MonthScale(const OxDateTime& date);
    float GetDatePos_YearScale(const OxDateTime& date);

private:
    /// The scale of the selector's current entry (0 years, 1 months, 2 days); other indexes keep the scale.
    void TakeScaleFromSelector();
    /// The first visible cell's date at scale, from the start and the scroll value. Stores it into
    /// m_dtViewStart (forPosition: the day, or month and day, reset as the position routines want them)
    /// and the scale's cell width into m_sngUnitWidth.
    OxRulerMath::Date ComputeViewStart(OxProjDateView scale, bool forPosition);
    /// The painting of one scale: cells from the view start, walked while x < R.
    int DrawRuler(OX::OxGui::OxPainter* painter, OxProjDateView scale);
    /// The position of date at one scale: cells from the view start, walked while x < R, until the cell
    /// that holds date.
    float FindDatePos(OxProjDateView scale, const OxDateTime& date);

    OxDateTime m_dtStart;
    OxDateTime m_dtViewStart;
    OxDateTime m_dtEnd;
    OxDateTime m_dtViewEnd;
    OxProjDateView m_enmViewMode = OxDayScale;
    OX::OxGui::OxHorizScrollBar* m_ptrHorizScroll = nullptr; ///< not owned
    float m_sngUnitWidth = 0.0f;
    OX::OxGui::OxComboBox* m_ptrSelMode = nullptr; ///< owned through the widget tree
};

} // namespace OX::OxProject
