#include "OxChartRenderer.h"

#include "OxBrush.h"
#include "OxColor.h"
#include "OxPoint3DI.h"

#include <cstdio>

namespace OX::OxProject {

using OX::OxCore::OxBrush;
using OX::OxCore::OxColor;
using OX::OxCore::OxPen;
using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;
using OX::OxCore::OxSolidBrush;
using OX::OxGui::OxPainter;

namespace {

const OxColor c_objBlack(0, 0, 0, 255);
const OxColor c_objWhite(255, 255, 255, 255);
const OxColor c_objBlue(0, 0, 255, 255);
const OxColor c_objRed(255, 0, 0, 255);

/// Tick length and the offsets of the two label rows above the bottom edge, in pixels.
constexpr int c_intTickLength = 25;
constexpr int c_intLowerRow = 25;
constexpr int c_intUpperRow = 50;
constexpr int c_intLabelIndent = 2;

/// The row marker: its side, how far it stands from the cell's left edge at level 0, and the gap to the
/// name, in pixels.
constexpr int c_intMarkerSide = 9;
constexpr int c_intMarkerLeft = 4;
constexpr int c_intMarkerGap = 5;
constexpr int c_intLeafSide = 5;

std::string Decimal(std::int64_t value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, static_cast<long long>(value));
    return text;
}

} // namespace

OxPen OxChartRenderer::BlackPen(float width) {
    OxPen pen;
    pen.Set_objColor(c_objBlack);
    pen.Set_sngWidth(width);
    return pen;
}

void OxChartRenderer::DrawChartArea(OxPainter& painter, const OxRectI& area) {
    painter.Set_objBrush(OxBrush(c_objWhite, OxSolidBrush));
    painter.OxDrawRect(area, false);
}

OxRectI OxChartRenderer::BarRect(const OxRectI& cell, float startX, float endX) {
    OxRectI bar = cell;
    bar.Set_intLeft(static_cast<int>(startX));
    bar.Set_intRight(static_cast<int>(endX));
    bar.Set_intTop(cell.Get_intTop() + c_intBarInset);
    bar.Set_intBottom(cell.Get_intBottom() - c_intBarInset);
    return bar;
}

void OxChartRenderer::DrawBar(OxPainter& painter, const OxRectI& bar, bool hasSubtasks) {
    painter.Set_objBrush(OxBrush(hasSubtasks ? c_objBlue : c_objRed, OxSolidBrush));
    painter.OxDrawRect(bar, false);
}

void OxChartRenderer::DrawLink(OxPainter& painter, int type, const OxRectI& a, const OxRectI& b) {
    switch (type) {
    case OxEndToBegin:
        painter.OxDrawLine(OxPoint3DI(a.Get_intRight(), a.Get_intBottom()),
                           OxPoint3DI(b.Get_intLeft(), b.Get_intBottom()), false);
        break;
    case OxBeginToEnd:
        painter.OxDrawLine(OxPoint3DI(a.Get_intLeft(), a.Get_intBottom()),
                           OxPoint3DI(b.Get_intRight(), b.Get_intBottom()), false);
        break;
    case OxBeginToBegin:
        painter.OxDrawLine(OxPoint3DI(a.Get_intLeft(), a.Get_intBottom()),
                           OxPoint3DI(b.Get_intLeft(), b.Get_intBottom()), false);
        break;
    case OxEndToEnd:
        painter.OxDrawLine(OxPoint3DI(a.Get_intRight(), a.Get_intBottom()),
                           OxPoint3DI(b.Get_intRight(), b.Get_intBottom()), false);
        break;
    default:
        break;
    }
}

void OxChartRenderer::DrawRulerCells(OxPainter& painter, const OxChartAxis& axis, int bottom,
                                     std::int64_t upperRowStart) {
    const std::int64_t cells = axis.CountCells();
    OxRulerMath::Date cell = axis.Get_objFirst();
    for (std::int64_t k = 0; k < cells; ++k) {
        const int xi = static_cast<int>(axis.CellX(k));
        const std::int64_t labelX = static_cast<std::int64_t>(xi) + c_intLabelIndent;
        const OxPoint3DI labelLower(OxRulerMath::ClampToInt(labelX), bottom - c_intLowerRow);
        const OxPoint3DI labelUpper(OxRulerMath::ClampToInt(labelX), bottom - c_intUpperRow);
        painter.OxDrawLine(OxPoint3DI(xi, bottom), OxPoint3DI(xi, bottom - c_intTickLength), false);
        switch (axis.Get_enmScale()) {
        case OxDayScale:
            if (labelX < axis.Get_intRight()) {
                painter.OxDrawStaticText(Decimal(cell.day, "%02lld"), labelLower, false);
                const char* month = OxRulerMath::MonthName(cell.month);
                if (labelX > upperRowStart && cell.day == 1 && month)
                    painter.OxDrawStaticText(std::string(month) + "/" + Decimal(cell.year, "%lld"),
                                             labelUpper, false);
            }
            break;
        case OxMonthScale:
            if (const char* month = OxRulerMath::MonthName(cell.month))
                painter.OxDrawStaticText(month, labelLower, false);
            if (labelX > upperRowStart)
                painter.OxDrawStaticText(Decimal(cell.year, "%lld"), labelUpper, false);
            break;
        case OxYearScale:
            painter.OxDrawStaticText(Decimal(cell.year, "%lld"), labelLower, false);
            break;
        }
        cell = axis.NextCell(cell);
    }
}

void OxChartRenderer::DrawRowLabel(OxPainter& painter, const OxRectI& cell, int level, bool hasSubtasks,
                                   const std::string& name) {
    const int indent = level > 0 ? level * c_intIndent : 0;
    const int left = cell.Get_intLeft() + c_intMarkerLeft + indent;
    const int middle = cell.Get_intTop() + cell.Height() / 2;
    const OxBrush brush = painter.Get_objBrush();
    if (hasSubtasks) {
        const int top = middle - c_intMarkerSide / 2;
        painter.Set_objBrush(OxBrush(c_objWhite, OxSolidBrush));
        painter.OxDrawRect(OxRectI(left, left + c_intMarkerSide, top, top + c_intMarkerSide), false);
        painter.OxDrawLine(OxPoint3DI(left + 2, middle), OxPoint3DI(left + c_intMarkerSide - 3, middle),
                           false);
    } else {
        const int inset = (c_intMarkerSide - c_intLeafSide) / 2;
        const int top = middle - c_intLeafSide / 2;
        painter.OxFillRect(OxRectI(left + inset, left + inset + c_intLeafSide, top, top + c_intLeafSide),
                           OxBrush(painter.Get_objPen().Get_objColor(), OxSolidBrush));
    }
    painter.Set_objBrush(brush);
    const int textTop = cell.Get_intTop() + (cell.Height() - painter.OxTextHeight()) / 2;
    painter.OxDrawStaticText(name, OxPoint3DI(left + c_intMarkerSide + c_intMarkerGap, textTop), false);
}

} // namespace OX::OxProject
