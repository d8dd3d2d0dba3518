/*
 * Appends one record to a list for each drawing call, stamped by Record with the pen, brush and
 * origin held at that moment. The pen and brush setters change that state before recording, so
 * their record carries the new value; Translate records first, so its record carries the origin
 * from before the move.
 */
#include "OxPaintLog.h"

#include "OxBitmap.h"

namespace OX::OxGui {

using OX::OxCore::OxBrush;
using OX::OxCore::OxPen;
using OX::OxCore::OxPoint3DI;
using OX::OxCore::OxRectI;

// The reference points into the vector and the next Record may move its elements, so callers fill
// in their fields at once and do not keep it.
OxPaintLog::Call& OxPaintLog::Record(Kind kind) {
    Call& call = m_arrCalls.emplace_back();
    call.enmKind = kind;
    call.objPen = m_objPen;
    call.objBrush = m_objBrush;
    call.objOrigin = m_objOrigin;
    return call;
}

void OxPaintLog::SetPen(const OxPen& pen) {
    m_objPen = pen;
    Record(KindPen);
}

void OxPaintLog::SetBrush(const OxBrush& brush) {
    m_objBrush = brush;
    Record(KindBrush);
}

void OxPaintLog::DrawRect(const OxRectI& rect, bool antiAlias) {
    Call& call = Record(KindRect);
    call.objRect = rect;
    call.blnAntiAlias = antiAlias;
}

void OxPaintLog::FillPolygon(const std::vector<OxPoint3DI>& points, const OxBrush& brush) {
    Call& call = Record(KindPolygon);
    call.arrPoints = points;
    // Overrides the stamped brush in this record only; m_objBrush is untouched, so the next record
    // shows the current brush again.
    call.objBrush = brush;
}

void OxPaintLog::FillRect(const OxRectI& rect, const OxBrush& brush) {
    Call& call = Record(KindFill);
    call.objRect = rect;
    call.objBrush = brush;
}

void OxPaintLog::DrawLine(const OxPoint3DI& from, const OxPoint3DI& to, bool antiAlias) {
    Call& call = Record(KindLine);
    call.objFrom = from;
    call.objTo = to;
    call.blnAntiAlias = antiAlias;
}

void OxPaintLog::DrawText(const std::string& text, const OxPoint3DI& topLeft, bool antiAlias) {
    Call& call = Record(KindText);
    call.strText = text;
    call.objFrom = topLeft;
    call.blnAntiAlias = antiAlias;
}

void OxPaintLog::DrawBitmap(const OxBitmap& bitmap, const OxRectI& target) {
    Call& call = Record(KindBitmap);
    call.objRect = target;
    call.intBitmapWidth = bitmap.Width();
    call.intBitmapHeight = bitmap.Height();
}

void OxPaintLog::Translate(int dx, int dy) {
    Call& call = Record(KindTranslate);
    call.objFrom = OxPoint3DI(dx, dy);
    // From origin (0, 0), Translate(10, 5) then Translate(3, 0) leaves a second record with
    // objFrom (3, 0) and objOrigin (10, 5); later records carry (13, 5).
    m_objOrigin = OxPoint3DI(m_objOrigin.Get_intX() + dx, m_objOrigin.Get_intY() + dy);
}

void OxPaintLog::SetClip(const OxRectI& rect) {
    Call& call = Record(KindClip);
    call.objRect = rect;
    call.blnClip = true;
}

void OxPaintLog::ClearClip() { Record(KindClip); }

int OxPaintLog::TextWidth(const std::string& text) { return 7 * static_cast<int>(text.size()); }

int OxPaintLog::TextHeight() { return 14; }

std::vector<OxPaintLog::Call> OxPaintLog::Calls(Kind kind) const {
    std::vector<Call> calls;
    for (const Call& call : m_arrCalls)
        if (call.enmKind == kind)
            calls.push_back(call);
    return calls;
}

// Drops the records but keeps pen, brush and origin, so later calls are still stamped with them.
void OxPaintLog::Clear() { m_arrCalls.clear(); }

} // namespace OX::OxGui
