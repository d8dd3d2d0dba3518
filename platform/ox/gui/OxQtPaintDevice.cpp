/*
 * Turns the toolkit's drawing calls into calls on a QPainter that it refers to but does not own.
 * That QPainter holds all the state between calls: pen, brush, clip, translation and render hints.
 * Rectangles pass through CoveredPixels, so fills, outlines, bitmaps and clips agree on leaving
 * out the right and bottom edges. DrawRect and FillPolygon put back the brush they replace, so the
 * one chosen with SetBrush lasts until the next SetBrush.
 */
#include "OxQtPaintDevice.h"

#include "OxQtConvert.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace OX::OxGui {

using OX::OxCore::OxBrush;
using OX::OxCore::OxPen;
using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;

namespace {

/// The pixels a rectangle covers: left .. right - 1 by top .. bottom - 1 after ordering the edges.
QRect CoveredPixels(const OxRectI& rect) {
    const int left = std::min(rect.Get_intLeft(), rect.Get_intRight());
    const int right = std::max(rect.Get_intLeft(), rect.Get_intRight());
    const int top = std::min(rect.Get_intTop(), rect.Get_intBottom());
    const int bottom = std::max(rect.Get_intTop(), rect.Get_intBottom());
    // Left 10 and right 4 give x = 4 and width 6, the pixels 4 .. 9.
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

OxQtPaintDevice::OxQtPaintDevice(QPainter& painter) : m_objPainter(painter) {}

void OxQtPaintDevice::SetPen(const OxPen& pen) { m_objPainter.setPen(OxToQt(pen)); }

void OxQtPaintDevice::SetBrush(const OxBrush& brush) { m_objPainter.setBrush(OxToQt(brush)); }

void OxQtPaintDevice::DrawRect(const OxRectI& rect, bool antiAlias) {
    m_objPainter.setRenderHint(QPainter::Antialiasing, antiAlias);
    const QRect pixels = CoveredPixels(rect);
    if (pixels.width() == 0 || pixels.height() == 0) {
        // No area: the rectangle degenerates to a line (or a point) along its edges.
        const int lastX = pixels.x() + std::max(0, pixels.width() - 1);
        const int lastY = pixels.y() + std::max(0, pixels.height() - 1);
        // A rectangle at (3, 5) with width 0 and height 4 becomes the line from (3, 5) to (3, 8);
        // drawLine includes its end point.
        m_objPainter.drawLine(pixels.x(), pixels.y(), lastX, lastY);
        return;
    }
    // The fill comes first, so that the outline lies on top of it.
    if (m_objPainter.brush().style() != Qt::NoBrush)
        m_objPainter.fillRect(pixels, m_objPainter.brush());
    // An aliased outline of a w x h rectangle covers w + 1 x h + 1 pixels: outline the inner one.
    const QBrush brush = m_objPainter.brush();
    // With the brush still set, drawRect would fill again, and a translucent colour would come out
    // stronger.
    m_objPainter.setBrush(Qt::NoBrush);
    // For 10 x 6 pixels this outlines 9 x 5, which a one-pixel pen draws over exactly 10 x 6.
    m_objPainter.drawRect(pixels.adjusted(0, 0, -1, -1));
    m_objPainter.setBrush(brush);
}

void OxQtPaintDevice::FillRect(const OxRectI& rect, const OxBrush& brush) {
    const QBrush qbrush = OxToQt(brush);
    if (qbrush.style() != Qt::NoBrush)
        m_objPainter.fillRect(CoveredPixels(rect), qbrush);
}

void OxQtPaintDevice::DrawLine(const OxPoint3DI& from, const OxPoint3DI& to, bool antiAlias) {
    m_objPainter.setRenderHint(QPainter::Antialiasing, antiAlias);
    m_objPainter.drawLine(OxToQt(from), OxToQt(to));
}

void OxQtPaintDevice::FillPolygon(const std::vector<OxPoint3DI>& points, const OxBrush& brush) {
    const QBrush qbrush = OxToQt(brush);
    if (qbrush.style() == Qt::NoBrush)
        return;
    QPolygonF polygon;
    // Half a pixel moves each corner to the middle of the pixel it names: (3, 4) becomes (3.5,
    // 4.5).
    for (const OxPoint3DI& point : points)
        polygon << QPointF(point.Get_intX() + 0.5, point.Get_intY() + 0.5);
    // Saving and restoring confines the pen, brush and render hint set below to this polygon.
    m_objPainter.save();
    m_objPainter.setRenderHint(QPainter::Antialiasing, false);
    m_objPainter.setPen(Qt::NoPen);
    m_objPainter.setBrush(qbrush);
    m_objPainter.drawPolygon(polygon);
    m_objPainter.restore();
}

void OxQtPaintDevice::DrawText(const std::string& text, const OxPoint3DI& topLeft, bool antiAlias) {
    m_objPainter.setRenderHint(QPainter::TextAntialiasing, antiAlias);
    const QFontMetrics metrics = m_objPainter.fontMetrics();
    // Qt places text by its baseline, so a top of 20 with an ascent of 12 is drawn at y = 32.
    m_objPainter.drawText(QPoint(topLeft.Get_intX(), topLeft.Get_intY() + metrics.ascent()), OxToQt(text));
}

void OxQtPaintDevice::DrawBitmap(const OxBitmap& bitmap, const OxRectI& target) {
    if (bitmap.IsNull())
        return;
    // The bitmap is stretched to fill the target. Swapped target edges do not mirror it, since
    // CoveredPixels orders them.
    m_objPainter.drawImage(CoveredPixels(target), OxToQtDrawable(bitmap));
}

// Translations add up: 10 and then 5 to the right draw 15 to the right, and a clip set afterwards
// is moved too.
void OxQtPaintDevice::Translate(int dx, int dy) { m_objPainter.translate(dx, dy); }

// This replaces the previous clip instead of narrowing it.
void OxQtPaintDevice::SetClip(const OxRectI& rect) { m_objPainter.setClipRect(CoveredPixels(rect)); }

void OxQtPaintDevice::ClearClip() { m_objPainter.setClipping(false); }

int OxQtPaintDevice::TextWidth(const std::string& text) {
    // The advance is the distance to where following text would start, which can differ from the
    // width of the inked pixels.
    return m_objPainter.fontMetrics().horizontalAdvance(OxToQt(text));
}

// The height is ascent plus descent, without the leading between lines.
int OxQtPaintDevice::TextHeight() { return m_objPainter.fontMetrics().height(); }

} // namespace OX::OxGui
