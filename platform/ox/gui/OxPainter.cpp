/*
 * Passes drawing calls straight through to the device, keeping its own copy of the pen, brush and
 * origin so that callers can read them back without asking the device. Each change of that state
 * is both stored here and sent on, which keeps the two sides in step. Clips are not stored: they
 * live in the device alone.
 */
#include "OxPainter.h"

#include "OxPaintDevice.h"

namespace OX::OxGui {

using OX::OxCore::OxBrush;
using OX::OxCore::OxPen;
using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;

// The device may still hold the pen and brush of an earlier painter, so both are sent before any
// drawing.
OxPainter::OxPainter(OxPaintDevice& device) : m_objDevice(device) {
    m_objDevice.SetPen(m_objPen);
    m_objDevice.SetBrush(m_objBrush);
}

void OxPainter::Set_objPen(const OxPen& pen) {
    m_objPen = pen;
    m_objDevice.SetPen(m_objPen);
}

void OxPainter::Set_objBrush(const OxBrush& brush) {
    m_objBrush = brush;
    m_objDevice.SetBrush(m_objBrush);
}

void OxPainter::OxDrawRect(const OxRectI& rect, bool antiAlias) { m_objDevice.DrawRect(rect, antiAlias); }

void OxPainter::OxFillRect(const OxRectI& rect, const OxBrush& brush) { m_objDevice.FillRect(rect, brush); }

void OxPainter::OxFillPolygon(const std::vector<OxPoint3DI>& points, const OxBrush& brush) {
    // Two points enclose no area, so such calls never reach the device, and an OxPaintLog gets no
    // record of them.
    if (points.size() >= 3)
        m_objDevice.FillPolygon(points, brush);
}

void OxPainter::OxDrawLine(const OxPoint3DI& from, const OxPoint3DI& to, bool antiAlias) {
    m_objDevice.DrawLine(from, to, antiAlias);
}

void OxPainter::OxDrawStaticText(const std::string& text, const OxPoint3DI& topLeft, bool antiAlias) {
    m_objDevice.DrawText(text, topLeft, antiAlias);
}

void OxPainter::OxDrawBitmap(const OxBitmap& bitmap, const OxRectI& target) {
    m_objDevice.DrawBitmap(bitmap, target);
}

void OxPainter::OxTranslate(int dx, int dy) {
    m_objOrigin = OxPoint3DI(m_objOrigin.Get_intX() + dx, m_objOrigin.Get_intY() + dy);
    m_objDevice.Translate(dx, dy);
}

void OxPainter::OxSetClipRect(const OxRectI& rect) { m_objDevice.SetClip(rect); }

void OxPainter::OxClearClip() { m_objDevice.ClearClip(); }

int OxPainter::OxTextWidth(const std::string& text) { return m_objDevice.TextWidth(text); }

int OxPainter::OxTextHeight() { return m_objDevice.TextHeight(); }

} // namespace OX::OxGui
