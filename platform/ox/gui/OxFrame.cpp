/*
 * Paints a widget in layers, background, border and then text, each over the one before. The
 * bitmap and text-flag setters raise the modified flag and post a repaint; the view frame, which
 * OnPaint does not read, only raises the flag.
 */
#include "OxFrame.h"

#include "OxPainter.h"

namespace OX::OxGui {

using OX::OxCore::OxBrush;
using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;

OxFrame::OxFrame(OX::OxCore::OxObject* parent) : OxWidget(parent) { Set_strType("OxFrame"); }

OxFrame::OxFrame(OX::OxCore::OxObject* parent, const OxQtBacking& backing) : OxWidget(parent, backing) {
    Set_strType("OxFrame");
}

int OxFrame::OnPaint(OxPainter* painter) {
    if (!painter)
        return 0;
    const OxRectI frame = Get_objFrame();
    if (!m_objBitmap.IsNull())
        painter->OxDrawBitmap(m_objBitmap, frame);
    else
        OxWidget::OnPaint(painter);
    const OxBrush brush = painter->Get_objBrush();
    // With the default brush the rectangle adds the border without covering the background just
    // painted.
    painter->Set_objBrush(OxBrush());
    painter->OxDrawRect(frame, false);
    painter->Set_objBrush(brush);
    const std::string text = Get_strText();
    // A frame whose top-left corner is (10, 20) gets its text at (14, 22).
    if (m_blnDrawFrameText && !text.empty())
        painter->OxDrawStaticText(text, OxPoint3DI(frame.Get_intLeft() + 4, frame.Get_intTop() + 2), false);
    return 1;
}

void OxFrame::Set_objBitmap(const OxBitmap& bitmap) {
    m_objBitmap = bitmap;
    SetModified(true);
    PostPaint();
}

void OxFrame::Set_objViewFrame(const OxRectI& viewFrame) {
    m_objViewFrame = viewFrame;
    SetModified(true);
}

void OxFrame::Set_blnDrawFrameText(bool draw) {
    m_blnDrawFrameText = draw;
    SetModified(true);
    PostPaint();
}

} // namespace OX::OxGui
