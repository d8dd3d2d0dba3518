#include "OxDateRuler.h"

#include "OxBrush.h"
#include "OxColor.h"
#include "OxComboBox.h"
#include "OxComboBoxItem.h"
#include "OxHorizScrollBar.h"
#include "OxPainter.h"
#include "OxPoint3DI.h"
#include "OxRectI.h"
#include "gRound.h"

#include <algorithm>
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

/// Tick length and the offsets of the two label rows above the bottom edge, in pixels.
constexpr int c_intTickLength = 25;
constexpr int c_intLowerRow = 25;
constexpr int c_intUpperRow = 50;
constexpr int c_intLabelIndent = 2;

OxRulerMath::Date ToRulerDate(const OxDateTime& date) {
    return {date.Get_intYear(), date.Get_intMonth(), date.Get_intDay()};
}

std::string Decimal(std::int64_t value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<long long>(value));
    return text;
}

float CellWidth(OxProjDateView scale) {
    switch (scale) {
    case OxDayScale:
        return OxDateRuler::c_sngDayWidth;
    case OxMonthScale:
        return OxDateRuler::c_sngMonthWidth;
    case OxYearScale:
        return OxDateRuler::c_sngYearWidth;
    }
    return 0.0f;
}

/// The next cell's date at scale.
OxRulerMath::Date NextCell(const OxRulerMath::Date& cell, OxProjDateView scale) {
    switch (scale) {
    case OxDayScale:
        return OxRulerMath::StepDay(cell);
    case OxMonthScale:
        return OxRulerMath::StepMonth(cell);
    case OxYearScale:
        return {cell.year + 1, cell.month, cell.day};
    }
    return cell;
}

/// True when date lies in the cell that begins at cell, at scale (a day, a month, a year).
bool InCell(const OxRulerMath::Date& cell, const OxRulerMath::Date& date, OxProjDateView scale) {
    switch (scale) {
    case OxDayScale:
        return cell == date;
    case OxMonthScale:
        return date.month == cell.month && date.year == cell.year;
    case OxYearScale:
        return date.year == cell.year;
    }
    return false;
}

/// The x of date inside the cell of that width that begins at x: the cell's start for a day, the first
/// of a month or January; further in by the month's share of days passed (month scale) or of the months
/// of the year (year scale), but never beyond right (a day or month below 1 gives a place before x).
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

/// True when first comes before second by year, month and day.
bool IsBefore(const OxRulerMath::Date& first, const OxRulerMath::Date& second) {
    if (first.year != second.year)
        return first.year < second.year;
    if (first.month != second.month)
        return first.month < second.month;
    return first.day < second.day;
}

/// x of cell k of a walk from left: computed from k rather than summed, so that the walk ends for any
/// frame (a float sum stops growing beyond 2^24); the same values as the sum wherever that sum is exact.
float CellX(int left, float width, std::int64_t k) {
    return static_cast<float>(static_cast<double>(left) +
                              static_cast<double>(width) * static_cast<double>(k));
}

} // namespace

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
        view = OxRulerMath::StepMonths({start.year, start.month, 1}, steps);
        if (forPosition)
            m_dtViewStart.Zero();
        m_dtViewStart.Set_intYear(OxRulerMath::ClampToInt(view.year));
        m_dtViewStart.Set_intMonth(OxRulerMath::ClampToInt(view.month));
        break;
    case OxYearScale:
        view = {start.year + steps, 1, 1};
        if (forPosition)
            m_dtViewStart.Zero();
        m_dtViewStart.Set_intYear(OxRulerMath::ClampToInt(view.year));
        m_dtViewStart.Set_intMonth(1);
        break;
    }
    m_sngUnitWidth = CellWidth(scale);
    return view;
}

int OxDateRuler::DrawRuler(OxPainter* painter, OxProjDateView scale) {
    if (!m_ptrSelMode || !m_ptrHorizScroll || !painter)
        return 0;
    OxRulerMath::Date cell = ComputeViewStart(scale, false);
    const OxRectI frame = Get_objFrame();
    const int left = frame.Get_intLeft();
    const float right = static_cast<float>(frame.Get_intRight());
    const int bottom = frame.Get_intBottom();
    // The upper row starts right of the selector, which covers the left of it.
    const int selectorRight = m_ptrSelMode->Get_objFrame().Get_intRight();
    const std::int64_t upperRowStart = static_cast<std::int64_t>(left) + selectorRight;

    for (std::int64_t k = 0;; ++k) {
        const float x = CellX(left, m_sngUnitWidth, k);
        if (!(x < right))
            break;
        const int xi = static_cast<int>(x);
        const std::int64_t labelX = static_cast<std::int64_t>(xi) + c_intLabelIndent;
        const OxPoint3DI labelLower(OxRulerMath::ClampToInt(labelX), bottom - c_intLowerRow);
        const OxPoint3DI labelUpper(OxRulerMath::ClampToInt(labelX), bottom - c_intUpperRow);
        painter->OxDrawLine(OxPoint3DI(xi, bottom), OxPoint3DI(xi, bottom - c_intTickLength), false);
        switch (scale) {
        case OxDayScale:
            if (labelX < frame.Get_intRight()) {
                painter->OxDrawStaticText(Decimal(cell.day, "%02lld"), labelLower, false);
                const char* month = OxRulerMath::MonthName(cell.month);
                if (labelX > upperRowStart && cell.day == 1 && month)
                    painter->OxDrawStaticText(std::string(month) + "/" + Decimal(cell.year, "%lld"),
                                              labelUpper, false);
            }
            break;
        case OxMonthScale:
            if (const char* month = OxRulerMath::MonthName(cell.month))
                painter->OxDrawStaticText(month, labelLower, false);
            if (labelX > upperRowStart)
                painter->OxDrawStaticText(Decimal(cell.year, "%lld"), labelUpper, false);
            break;
        case OxYearScale:
            painter->OxDrawStaticText(Decimal(cell.year, "%lld"), labelLower, false);
            break;
        }
        cell = NextCell(cell, scale);
    }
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

float OxDateRuler::FindDatePos(OxProjDateView scale, const OxDateTime& date) {
    if (!m_ptrSelMode || !m_ptrHorizScroll)
        return 0.0f;
    OxRulerMath::Date cell = ComputeViewStart(scale, true);
    const OxRectI frame = Get_objFrame();
    const float left = static_cast<float>(frame.Get_intLeft());
    const float right = static_cast<float>(frame.Get_intRight());
    const OxRulerMath::Date wanted = ToRulerDate(date);
    // Compared with the view start the walk begins at, which may lie beyond the int range that
    // m_dtViewStart is kept in.
    if (!IsBefore(cell, wanted))
        return left;
    for (std::int64_t k = 0;; ++k) {
        const float x = CellX(frame.Get_intLeft(), m_sngUnitWidth, k);
        if (!(x < right))
            break;
        if (InCell(cell, wanted, scale))
            return std::max(PlaceInCell(date, scale, x, m_sngUnitWidth, right), left);
        cell = NextCell(cell, scale);
    }
    return right;
}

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
    painter->OxTranslate(frame.Get_intLeft(), frame.Get_intTop());
    m_ptrSelMode->OnPaint(painter);
    painter->OxTranslate(-frame.Get_intLeft(), -frame.Get_intTop());
    return 1;
}

} // namespace OX::OxProject
