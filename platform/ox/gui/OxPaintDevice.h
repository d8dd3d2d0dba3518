#pragma once
// OxPaintDevice: what an OxPainter draws on. The toolkit's Qt device paints pixels; OxPaintLog records
// the calls so that tests can check geometry without pixels. The painter owns neither the device nor
// anything it is given; every argument is in the painter's coordinates (after its translations).

#include "OxBrush.h"
#include "OxPen.h"
#include "OxPoint3DI.h"
#include "OxRectI.h"

#include <string>
#include <vector>

namespace OX::OxGui {

class OxBitmap;

class OxPaintDevice {
public:
    OxPaintDevice() = default;
    OxPaintDevice(const OxPaintDevice&) = delete;
    OxPaintDevice& operator=(const OxPaintDevice&) = delete;
    virtual ~OxPaintDevice() = default;

    virtual void SetPen(const OX::OxCore::OxPen& pen) = 0;
    virtual void SetBrush(const OX::OxCore::OxBrush& brush) = 0;
    /// Outline with the pen, fill with the brush; see OxPainter::OxDrawRect for the pixels covered.
    virtual void DrawRect(const OX::OxCore::OxRectI& rect, bool antiAlias) = 0;
    /// Fill only, with brush (the current brush is left as it is).
    virtual void FillRect(const OX::OxCore::OxRectI& rect, const OX::OxCore::OxBrush& brush) = 0;
    virtual void DrawLine(const OX::OxCore::OxPoint3DI& from, const OX::OxCore::OxPoint3DI& to,
                          bool antiAlias) = 0;
    /// Fills the polygon through the centres of the pixels points names (closed back to the first) with
    /// brush, without outline and without anti-aliasing; the current brush is left as it is.
    virtual void FillPolygon(const std::vector<OX::OxCore::OxPoint3DI>& points,
                             const OX::OxCore::OxBrush& brush) = 0;
    /// Text in the pen's colour, its top-left corner at topLeft.
    virtual void DrawText(const std::string& text, const OX::OxCore::OxPoint3DI& topLeft, bool antiAlias) = 0;
    virtual void DrawBitmap(const OxBitmap& bitmap, const OX::OxCore::OxRectI& target) = 0;
    /// Moves the origin by (dx, dy) pixels.
    virtual void Translate(int dx, int dy) = 0;
    /// Draws from now on only inside the pixels rect covers (as DrawRect covers them, in the current
    /// coordinates), until the next SetClip or ClearClip.
    virtual void SetClip(const OX::OxCore::OxRectI& rect) = 0;
    /// Draws everywhere again.
    virtual void ClearClip() = 0;
    /// The width in pixels of text drawn with DrawText, and the height of a line of text.
    virtual int TextWidth(const std::string& text) = 0;
    virtual int TextHeight() = 0;
};

} // namespace OX::OxGui
