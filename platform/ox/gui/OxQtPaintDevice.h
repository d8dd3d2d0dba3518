#pragma once
// OxQtPaintDevice (internal to the toolkit): the paint device that draws pixels through a QPainter.
// The painter is not owned and must outlive the device.

#include "OxPaintDevice.h"

class QPainter;

namespace OX::OxGui {

class OxQtPaintDevice : public OxPaintDevice {
public:
    explicit OxQtPaintDevice(QPainter& painter);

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
    int TextWidth(const std::string& text) override;
    int TextHeight() override;

private:
    QPainter& m_objPainter; ///< not owned
};

} // namespace OX::OxGui
