/*
 * Turns a start date, a scale and a scroll value into the first visible date, and from that into a
 * time axis for drawing cells or placing dates. Painting and position queries both go through
 * ComputeViewStart, which also writes m_dtViewStart and m_sngUnitWidth, so even a query changes
 * the object. The scroll value counts cells of the current scale, which is why a change of scale
 * through OnUpdateRange sets a new maximum and returns to the first cell.
 */
#include "OxDateRuler.h"

#include "OxBrush.h"
#include "OxChartAxis.h"
#include "OxChartRenderer.h"
#include "OxColor.h"
#include "OxComboBox.h"
#include "OxComboBoxItem.h"
#include "OxHorizScrollBar.h"
#include "OxPainter.h"
#include "OxPoint3DI.h"
#include "OxRectI.h"
#include "gRound.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <new>
#include <string>

namespace OX::OxProject {

using OX::OxCore::OxBrush;
using OX::OxCore::OxColor;
using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;
using OX::OxGui::OxComboBox;
using OX::OxGui::OxComboBoxItem;
using OX::OxGui::OxHorizScrollBar;
using OX::OxGui::OxPainter;
using OX::OxGui::OxWidget;

namespace {

// Only the year, month and day are carried over, so a time of day in the start date has no
// influence on where the cells begin.
OxRulerMath::Date ToRulerDate(const OxDateTime& date) {
    return {date.Get_intYear(), date.Get_intMonth(), date.Get_intDay()};
}

} // namespace

// The selector has to exist before its signal can be connected. Because the connection comes
// second, choosing the first entry in InitializeControls does not reach OnUpdateRange.
OxDateRuler::OxDateRuler(OX::OxCore::OxObject* parent) : OxFrame(parent) {
    Set_strType("OxDateRuler");
    InitializeControls();
    InitializeActions();
}

OxDateRuler::~OxDateRuler() = default;

void OxDateRuler::Set_dtStart(const OxDateTime& start) {
    m_dtStart = start;
    SetModified(true);
}

void OxDateRuler::Set_dtEnd(const OxDateTime& end) {
    m_dtEnd = end;
    SetModified(true);
}

void OxDateRuler::Set_dtViewStart(const OxDateTime& viewStart) {
    m_dtViewStart = viewStart;
    SetModified(true);
}

void OxDateRuler::Set_dtViewEnd(const OxDateTime& viewEnd) {
    m_dtViewEnd = viewEnd;
    SetModified(true);
}

void OxDateRuler::Set_enmViewMode(OxProjDateView mode) {
    m_enmViewMode = mode;
    SetModified(true);
}

void OxDateRuler::Set_ptrHorizScroll(OxHorizScrollBar* scroll) {
    m_ptrHorizScroll = scroll;
    SetModified(true);
}

void OxDateRuler::InitializeControls() {
    m_ptrSelMode = new (std::nothrow) OxComboBox(this);
    if (!m_ptrSelMode)
        return;
    m_ptrSelMode->Set_objFrame(OxRectI(0, 100, 0, 25));
    m_ptrSelMode->Set_objBackBrush(OxBrush(OxColor(255, 255, 255, 255), OX::OxCore::OxSolidBrush));
    m_ptrSelMode->Set_strText("SelMode");
    // The order of the entries is a contract with TakeScaleFromSelector, which knows them only by
    // index: 0 years, 1 months, 2 days.
    m_ptrSelMode->AddItem(OxComboBoxItem("YEARS"));
    m_ptrSelMode->AddItem(OxComboBoxItem("MONTHS"));
    m_ptrSelMode->AddItem(OxComboBoxItem("DAYS"));
    m_ptrSelMode->Set_intWidth(200);
    m_ptrSelMode->SetVisible(true);
    m_ptrSelMode->Set_intCurrIndex(2);
    AddSubWidget(m_ptrSelMode);
}

void OxDateRuler::InitializeActions() {
    if (m_ptrSelMode)
        m_ptrSelMode->sigIndexChanged.Connect(this, &OxDateRuler::OnUpdateRange);
}

// Uses the selector without testing it; both callers, OnUpdateRange and OnPaint, return early when
// there is none.
void OxDateRuler::TakeScaleFromSelector() {
    switch (m_ptrSelMode->Get_intCurrIndex()) {
    case 0:
        m_enmViewMode = OxYearScale;
        break;
    case 1:
        m_enmViewMode = OxMonthScale;
        break;
    case 2:
        m_enmViewMode = OxDayScale;
        break;
    default:
        break;
    }
}

void OxDateRuler::OnUpdateRange(int) {
    if (!m_ptrSelMode || !m_ptrHorizScroll)
        return;
    TakeScaleFromSelector();
    // A partly filled cell counts as a whole one. A difference of 400 days gives 400 / 365 = 1.1,
    // so 2 year cells, and 400 / 30 = 13.3, so 14 month cells; at the day scale it stays 400.
    const long days = m_dtEnd.GetDifferenceDays(m_dtStart);
    int maximum = 0;
    switch (m_enmViewMode) {
    case OxYearScale:
        maximum = OX::OxCore::gRound(std::ceil(static_cast<double>(days) / 365.0));
        break;
    case OxMonthScale:
        maximum = OX::OxCore::gRound(std::ceil(static_cast<double>(days) / 30.0));
        break;
    case OxDayScale:
        // A day count can exceed the int range (a year of 2000000000 is a date a user can type).
        maximum = OxRulerMath::ClampToInt(static_cast<std::int64_t>(days));
        break;
    }
    m_ptrHorizScroll->Set_intMax(maximum);
    m_ptrHorizScroll->Set_intValue(0);
}

// The scroll value is taken as a number of whole cells from the start date. At the year scale a
// start in 2016 and a scroll value of 3 give 2019-01-01. Without a scroll bar the view begins at
// the start itself.
OxRulerMath::Date OxDateRuler::ComputeViewStart(OxProjDateView scale, bool forPosition) {
    const std::int64_t steps = m_ptrHorizScroll ? m_ptrHorizScroll->Get_intValue() : 0;
    const OxRulerMath::Date start = ToRulerDate(m_dtStart);
    OxRulerMath::Date view = start;
    switch (scale) {
    case OxDayScale:
        view = OxRulerMath::StepDays(start, steps);
        m_dtViewStart.Set_intYear(OxRulerMath::ClampToInt(view.year));
        m_dtViewStart.Set_intMonth(OxRulerMath::ClampToInt(view.month));
        m_dtViewStart.Set_intDay(OxRulerMath::ClampToInt(view.day));
        break;
    case OxMonthScale:
        // Stepping from the first of the month keeps the cells on whole months, and a start on the
        // 31st never has to be fitted into a shorter month.
        view = OxRulerMath::StepMonths({start.year, start.month, 1}, steps);
        if (forPosition)
            m_dtViewStart.Zero();
        m_dtViewStart.Set_intYear(OxRulerMath::ClampToInt(view.year));
        m_dtViewStart.Set_intMonth(OxRulerMath::ClampToInt(view.month));
        break;
    case OxYearScale:
        // The sum is formed in 64 bits and clamped only when it is stored in the int fields of
        // m_dtViewStart; the returned date keeps the full year.
        view = {start.year + steps, 1, 1};
        if (forPosition)
            m_dtViewStart.Zero();
        m_dtViewStart.Set_intYear(OxRulerMath::ClampToInt(view.year));
        m_dtViewStart.Set_intMonth(1);
        break;
    }
    m_sngUnitWidth = OxChartAxis::CellWidth(scale);
    return view;
}

int OxDateRuler::DrawRuler(OxPainter* painter, OxProjDateView scale) {
    if (!m_ptrSelMode || !m_ptrHorizScroll || !painter)
        return 0;
    const OxRectI frame = Get_objFrame();
    const OxChartAxis axis(scale, ComputeViewStart(scale, false), frame.Get_intLeft(), frame.Get_intRight());
    // The upper row starts right of the selector, which covers the left of it.
    const int selectorRight = m_ptrSelMode->Get_objFrame().Get_intRight();
    // The selector's right edge is relative to the ruler, so the ruler's own left edge is added:
    // 300 + 125 = 425. The sum is widened first so that it cannot overflow an int.
    OxChartRenderer::DrawRulerCells(*painter, axis, frame.Get_intBottom(),
                                    static_cast<std::int64_t>(frame.Get_intLeft()) + selectorRight);
    return 1;
}

int OxDateRuler::DrawRulerDays(OxPainter* painter) { return DrawRuler(painter, OxDayScale); }

int OxDateRuler::DrawRulerMonths(OxPainter* painter) { return DrawRuler(painter, OxMonthScale); }

int OxDateRuler::DrawRulerYears(OxPainter* painter) { return DrawRuler(painter, OxYearScale); }

float OxDateRuler::GetDatePos(const OxDateTime& date) {
    switch (m_enmViewMode) {
    case OxYearScale:
        return GetDatePos_YearScale(date);
    case OxMonthScale:
        return GetDatePos_MonthScale(date);
    case OxDayScale:
        return GetDatePos_DayScale(date);
    }
    return -1.0f;
}

float OxDateRuler::GetDatePos_DayScale(const OxDateTime& date) { return FindDatePos(OxDayScale, date); }

float OxDateRuler::GetDatePos_MonthScale(const OxDateTime& date) { return FindDatePos(OxMonthScale, date); }

float OxDateRuler::GetDatePos_YearScale(const OxDateTime& date) { return FindDatePos(OxYearScale, date); }

// Asking for the axis also moves m_dtViewStart to the current scroll position, so the method
// cannot be const.
OxChartAxis OxDateRuler::GetAxis() {
    const OxRectI frame = Get_objFrame();
    if (!m_ptrSelMode || !m_ptrHorizScroll)
        return OxChartAxis(m_enmViewMode, ToRulerDate(m_dtStart), frame.Get_intLeft(), frame.Get_intLeft());
    return OxChartAxis(m_enmViewMode, ComputeViewStart(m_enmViewMode, true), frame.Get_intLeft(),
                       frame.Get_intRight());
}

float OxDateRuler::FindDatePos(OxProjDateView scale, const OxDateTime& date) {
    if (!m_ptrSelMode || !m_ptrHorizScroll)
        return 0.0f;
    const OxRectI frame = Get_objFrame();
    const OxChartAxis axis(scale, ComputeViewStart(scale, true), frame.Get_intLeft(), frame.Get_intRight());
    return axis.DatePos(date);
}

// Works on a copy, so the caller's rectangle stays as it was. A frame from 300 to 350 is too
// narrow and becomes 300 to 500; near the upper end of the int range the new edge is clamped.
void OxDateRuler::Set_objFrame(OxRectI& frame) {
    OxRectI placed = frame;
    if (placed.Width() <= 200)
        placed.Set_intRight(OxRulerMath::ClampToInt(static_cast<std::int64_t>(placed.Get_intLeft()) + 200));
    if (placed.Height() <= 50)
        placed.Set_intBottom(OxRulerMath::ClampToInt(static_cast<std::int64_t>(placed.Get_intTop()) + 50));
    AssignFrame(placed);
    SetModified(true);
    if (m_ptrSelMode)
        m_ptrSelMode->Set_objFrame(OxRectI(0, 125, 0, 25));
}

int OxDateRuler::HandleEvent(OX::OxCore::OxEvent*) { return 1; }

// The search itself is the base class's; raising the selector is all that is added, and any other
// widget found is returned unchanged.
OxWidget* OxDateRuler::SetFocusWidget(OxPoint3DI& point) {
    OxWidget* found = OxFrame::SetFocusWidget(point);
    if (found && found == m_ptrSelMode)
        SetTopWidget(m_ptrSelMode);
    return found;
}

int OxDateRuler::OnPaint(OxPainter* painter) {
    OxFrame::OnPaint(painter);
    if (!m_ptrSelMode || !m_ptrHorizScroll || !painter)
        return 0;
    // An empty or reversed range shows only the frame painted above, without cells or selector.
    if (m_dtStart >= m_dtEnd)
        return 0;
    TakeScaleFromSelector();
    switch (m_enmViewMode) {
    case OxDayScale:
        DrawRulerDays(painter);
        break;
    case OxMonthScale:
        DrawRulerMonths(painter);
        break;
    case OxYearScale:
        DrawRulerYears(painter);
        break;
    }
    const OxRectI frame = Get_objFrame();
    // The selector's frame is relative to the ruler, so the painter is moved to the ruler's corner
    // for it. The opposite move afterwards is needed, or whatever this painter draws next would be
    // displaced.
    painter->OxTranslate(frame.Get_intLeft(), frame.Get_intTop());
    m_ptrSelMode->OnPaint(painter);
    painter->OxTranslate(-frame.Get_intLeft(), -frame.Get_intTop());
    return 1;
}

} // namespace OX::OxProject
