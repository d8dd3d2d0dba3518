#pragma once
// OxQtCanvas (internal to the toolkit): a QPainter begun on a Qt paint device with the toolkit's painter
// over it, for the devices that are not widgets (images, PDF files, printers). It writes with the
// application's font at the pixel size that font has on screen, so that text keeps its size beside what it
// labels at any resolution. The Qt device is not owned and must outlive the canvas; the QPainter, the
// paint device adapter and the painter are owned.

#include "OxPainter.h"
#include "OxQtPaintDevice.h"

#include <QPainter>

#include <memory>

class QPaintDevice;

namespace OX::OxGui {

class OxQtCanvas {
public:
    /// Begins painting on device, scaled by scale (device pixels per toolkit pixel); a device that has pages
    /// starts on its first.
    explicit OxQtCanvas(QPaintDevice& device, double scale = 1.0);
    OxQtCanvas(const OxQtCanvas&) = delete;
    OxQtCanvas& operator=(const OxQtCanvas&) = delete;
    /// Ends the painting if it is still going.
    ~OxQtCanvas();

    /// False when the Qt device refused to be painted on, or once ended.
    bool IsActive() const { return m_objQtPainter.isActive(); }
    QPainter& QtPainter() { return m_objQtPainter; }
    /// The painter while the canvas is active; null when the device refused to be painted on.
    OxPainter* Painter() { return m_ptrPainter.get(); }
    /// Ends the painting: true when the device took every call (and when it was never begun).
    bool End();

private:
    QPainter m_objQtPainter;
    std::unique_ptr<OxQtPaintDevice> m_ptrDevice;
    std::unique_ptr<OxPainter> m_ptrPainter;
};

} // namespace OX::OxGui
