#pragma once
// OxPaintLog: a paint device that draws nothing and records every call an OxPainter makes (pen, brush,
// rectangle, fill, line, polygon, text, bitmap, translation, clip), so that tests check painting geometry
// exactly:
//
//     OxPaintLog log;
//     OxPainter painter(log);
//     view.OnPaint(&painter);
//     for (const auto& call : log.Calls(OxPaintLog::KindRect)) ... call.objRect, call.objBrush ...
//
// Each drawing call is stamped with the pen, brush and origin in effect. The log owns its records.

#include "OxPaintDevice.h"

#include <string>
#include <vector>

namespace OX::OxGui {

class OxPaintLog : public OxPaintDevice {
public:
    enum Kind {
        KindPen,
        KindBrush,
        KindRect,
        KindFill,
        KindLine,
        KindText,
        KindBitmap,
        KindTranslate,
        KindClip,
        KindPolygon
    };

    struct Call {
        Kind enmKind = KindPen;
        /// The pen in effect after the call (for KindPen: the pen just set).
        OX::OxCore::OxPen objPen;
        /// The brush in effect after the call; for KindFill and KindPolygon the brush the fill used.
        OX::OxCore::OxBrush objBrush;
        /// KindRect, KindFill, KindClip: the rectangle as given (KindClip: all zero when the clip was
        /// cleared); KindBitmap: the target.
        OX::OxCore::OxRectI objRect;
        /// KindLine: the first end; KindText: the top-left corner; KindTranslate: (dx, dy).
        OX::OxCore::OxPoint3DI objFrom;
        /// KindLine: the second end.
        OX::OxCore::OxPoint3DI objTo;
        /// The sum of the translations made before the call.
        OX::OxCore::OxPoint3DI objOrigin;
        /// KindPolygon: its corners.
        std::vector<OX::OxCore::OxPoint3DI> arrPoints;
        /// KindText: the text.
        std::string strText;
        bool blnAntiAlias = false;
        /// KindClip: true when a clip was set, false when it was cleared.
        bool blnClip = false;
        /// KindBitmap: its size.
        int intBitmapWidth = 0;
        int intBitmapHeight = 0;
    };

    OxPaintLog() = default;

    void SetPen(const OX::OxCore::OxPen& pen) override;
    void SetBrush(const OX::OxCore::OxBrush& brush) override;
    void DrawRect(const OX::OxCore::OxRectI& rect, bool antiAlias) override;
    void FillRect(const OX::OxCore::OxRectI& rect, const OX::OxCore::OxBrush& brush) override;
    void DrawLine(const OX::OxCore::OxPoint3DI& from, const OX::OxCore::OxPoint3DI& to,
                  bool antiAlias) override;
    void FillPolygon(const std::vector<OX::OxCore::OxPoint3DI>& points,
                     const OX::OxCore::OxBrush& brush) override;
    void DrawText(const std::string& text, const OX::OxCore::OxPoint3DI& topLeft, bool antiAlias) override;
    void DrawBitmap(const OxBitmap& bitmap, const OX::OxCore::OxRectI& target) override;
    void Translate(int dx, int dy) override;
    void SetClip(const OX::OxCore::OxRectI& rect) override;
    void ClearClip() override;
    /// A fixed pitch instead of a font's: 7 pixels a byte of text, lines of 14 pixels (nothing is recorded).
    int TextWidth(const std::string& text) override;
    int TextHeight() override;

    /// Every call in order.
    const std::vector<Call>& Get_arrCalls() const { return m_arrCalls; }
    /// The calls of one kind, in order.
    std::vector<Call> Calls(Kind kind) const;
    void Clear();

private:
    Call& Record(Kind kind);

    OX::OxCore::OxPen m_objPen;
    OX::OxCore::OxBrush m_objBrush;
    OX::OxCore::OxPoint3DI m_objOrigin;
    std::vector<Call> m_arrCalls;
};

} // namespace OX::OxGui
