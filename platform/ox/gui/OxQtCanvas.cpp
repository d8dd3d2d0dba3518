/*
 * Stacks the paint device adapter and the toolkit's painter on a QPainter, and takes them down in
 * the reverse order.
 */
#include "OxQtCanvas.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>

namespace OX::OxGui {

OxQtCanvas::OxQtCanvas(QPaintDevice& device, double scale) : m_objQtPainter(&device) {
    if (!m_objQtPainter.isActive())
        return;
    if (scale != 1.0)
        m_objQtPainter.scale(scale, scale);
    QFont font = QGuiApplication::font();
    // A size in pixels, unlike one in points, ignores the device's resolution, so only the
    // painter's scale enlarges the text.
    font.setPixelSize(QFontInfo(font).pixelSize());
    m_objQtPainter.setFont(font);
    m_ptrDevice = std::make_unique<OxQtPaintDevice>(m_objQtPainter);
    m_ptrPainter = std::make_unique<OxPainter>(*m_ptrDevice);
}

OxQtCanvas::~OxQtCanvas() { End(); }

bool OxQtCanvas::End() {
    m_ptrPainter.reset();
    m_ptrDevice.reset();
    if (!m_objQtPainter.isActive())
        return true;
    return m_objQtPainter.end();
}

} // namespace OX::OxGui
