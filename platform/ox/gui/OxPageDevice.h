#pragma once
// OxPageDevice: pages of one size drawn one after another through one painter: a PDF file, a printer, the
// pages of a print preview. Sizes and the painter's coordinates are pixels of 1/96 inch whatever the
// device's own resolution, so that a picture keeps the sizes it has on screen. The device owns its painter.

namespace OX::OxGui {

class OxPainter;

class OxPageDevice {
public:
    OxPageDevice() = default;
    OxPageDevice(const OxPageDevice&) = delete;
    OxPageDevice& operator=(const OxPageDevice&) = delete;
    virtual ~OxPageDevice() = default;

    /// The drawable part of a page (inside its margins), in pixels; the painter's origin is its top-left
    /// corner.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    /// The painter of the current page; null while the device is not open.
    virtual OxPainter* Painter() = 0;
    /// Ends the current page and starts the next; the painter keeps its pen, brush, origin and clip. 1 done;
    /// 0 when the device refused.
    virtual int NewPage() = 0;
    /// Whether page (1 for the first) is wanted: all are, unless the user asked a printer for a range. An
    /// unwanted page is left out entirely: not drawn and no NewPage for it.
    virtual bool WantsPage(int page) const;
};

} // namespace OX::OxGui
