#pragma once
// OxPainter: the drawing calls that OnPaint uses. It keeps copies of the current pen and brush and
// forwards every call to its device (not owned), which must outlive it: on screen the toolkit's Qt
// device; in tests an OxPaintLog, which records each call instead of drawing.
//
// Coordinates are pixels; OxTranslate moves the origin for every later call. The bool of the drawing
// calls switches anti-aliasing on (false: crisp pixel edges).

#include "OxBrush.h"
#include "OxPen.h"
#include "OxPoint3DI.h"
#include "OxRectI.h"

#include <string>
#include <vector>

namespace OX::OxGui {

class OxBitmap;
class OxPaintDevice;

class OxPainter {
public:
    /// Starts with the default pen (opaque black, width 1) and brush (no fill), and tells device so.
    explicit OxPainter(OxPaintDevice& device);
    OxPainter(const OxPainter&) = delete;
    OxPainter& operator=(const OxPainter&) = delete;

    void Set_objPen(const OX::OxCore::OxPen& pen);
    const OX::OxCore::OxPen& Get_objPen() const { return m_objPen; }
    void Set_objBrush(const OX::OxCore::OxBrush& brush);
    const OX::OxCore::OxBrush& Get_objBrush() const { return m_objBrush; }

    /// Covers the pixels from left to right - 1 and top to bottom - 1 (edges swapped first when right
    /// lies left of left or bottom above top): filled with the brush, the outermost pixels outlined with
    /// the pen. A rectangle of zero width or height is drawn as a line with the pen.
    void OxDrawRect(const OX::OxCore::OxRectI& rect, bool antiAlias);
    /// Fills the same pixels as OxDrawRect with brush, without outline; the current brush stays.
    void OxFillRect(const OX::OxCore::OxRectI& rect, const OX::OxCore::OxBrush& brush);
    /// A line with the pen, both end points included.
    void OxDrawLine(const OX::OxCore::OxPoint3DI& from, const OX::OxCore::OxPoint3DI& to, bool antiAlias);
    /// Fills the polygon through the centres of the pixels points names (closed back to the first) with
    /// brush, without outline and with crisp edges; the current brush stays. Fewer than three points draw
    /// nothing.
    void OxFillPolygon(const std::vector<OX::OxCore::OxPoint3DI>& points, const OX::OxCore::OxBrush& brush);
    /// One line of text in the pen's colour, its top-left corner at topLeft.
    void OxDrawStaticText(const std::string& text, const OX::OxCore::OxPoint3DI& topLeft, bool antiAlias);
    /// bitmap scaled into the pixels of target (as OxDrawRect covers them); nothing for a null bitmap.
    void OxDrawBitmap(const OxBitmap& bitmap, const OX::OxCore::OxRectI& target);
    /// Moves the origin by (dx, dy) for every later call.
    void OxTranslate(int dx, int dy);
    /// Later calls draw only inside the pixels rect covers (as OxDrawRect covers them, in the coordinates of
    /// now), until the next OxSetClipRect or OxClearClip.
    void OxSetClipRect(const OX::OxCore::OxRectI& rect);
    /// Later calls draw everywhere again.
    void OxClearClip();
    /// The width in pixels of text as OxDrawStaticText draws it, and the height of one line of text.
    int OxTextWidth(const std::string& text);
    int OxTextHeight();
    /// The sum of all translations so far.
    OX::OxCore::OxPoint3DI Get_objOrigin() const { return m_objOrigin; }

private:
    OxPaintDevice& m_objDevice; ///< not owned
    OX::OxCore::OxPen m_objPen;
    OX::OxCore::OxBrush m_objBrush;
    OX::OxCore::OxPoint3DI m_objOrigin;
};

} // namespace OX::OxGui
