#pragma once
// OxFrame: a widget that paints a background (its bitmap scaled to the frame, or else its back brush), a
// border and, when asked, its text at the top-left. It also carries a view frame: an inner area for the
// subclass's own use (the chart area of a view), zero until set. Ownership as for every OxWidget; the
// bitmap is held by value.

#include "OxBitmap.h"
#include "OxWidget.h"

namespace OX::OxGui {

class OxFrame : public OxWidget {
public:
    explicit OxFrame(OX::OxCore::OxObject* parent = nullptr);

    /// Paints, at the frame: the bitmap (scaled into the frame) or else the back brush; then the border
    /// (the outermost pixels of the frame) with the painter's current pen; then, when the draw-frame-text
    /// flag is set and the text is not empty, the text at 4 pixels right of and 2 below the top-left
    /// corner. The painter's brush is left as it was. Returns 1, or 0 for a null painter.
    int OnPaint(OxPainter* painter) override;

    /// A copy of bitmap becomes the background (a null bitmap: the back brush shows again).
    void Set_objBitmap(const OxBitmap& bitmap);
    const OxBitmap& Get_objBitmap() const { return m_objBitmap; }
    void Set_objViewFrame(const OX::OxCore::OxRectI& viewFrame);
    OX::OxCore::OxRectI Get_objViewFrame() const { return m_objViewFrame; }
    /// Whether OnPaint draws the widget text; true at construction.
    void Set_blnDrawFrameText(bool draw);
    bool Get_blnDrawFrameText() const { return m_blnDrawFrameText; }

protected:
    /// For subclasses backed by another Qt widget class (dialogs, main windows).
    OxFrame(OX::OxCore::OxObject* parent, const OxQtBacking& backing);

private:
    OxBitmap m_objBitmap;
    OX::OxCore::OxRectI m_objViewFrame;
    bool m_blnDrawFrameText = true;
};

} // namespace OX::OxGui
