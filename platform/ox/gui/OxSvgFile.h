#pragma once
// OxSvgFile: an SVG picture written to a file while it is drawn. It is the paint device of its own
// painter: every call becomes elements of the file at once (a rectangle the ring of its outline, one pixel
// wide whatever the pen's width, as a <path> and its fill as a <rect>; a line one <line>; a text one <text>),
// so nothing of the drawing is held in memory, however large the picture. Coordinates are whole pixels, so
// the picture covers the pixels an image of it covers. The text goes into a new file beside the target,
// which replaces the target only when Finish succeeds; a picture never finished leaves the target as it
// was. Owns its painter and its file.

#include "OxPaintDevice.h"

#include <memory>
#include <string>

namespace OX::OxGui {

class OxPainter;

class OxSvgFile : public OxPaintDevice {
public:
    OxSvgFile();
    /// An open picture that was not finished is dropped (its new file removed).
    ~OxSvgFile() override;

    /// Starts a picture of width x height pixels (one SVG user unit a pixel) with title as its title,
    /// written towards path. 1 when started; 0 with the reason in error (nothing is written then).
    int Open(const std::string& path, int width, int height, const std::string& title, std::string& error);
    /// The painter of the picture, origin at its top-left corner; null when no picture is open.
    OxPainter* Painter();
    /// Ends the picture and puts the file in place of the target. 1 when done; 0 with the reason in error
    /// (the target then keeps what it held before).
    int Finish(std::string& error);

    // The paint device (called by the painter). Pixels as OxPainter describes them: a rectangle covers left
    // .. right - 1, a line joins the centres of its end pixels.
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
    /// Measured with the application's font, which the text elements name.
    int TextWidth(const std::string& text) override;
    int TextHeight() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_ptrImpl;
};

} // namespace OX::OxGui
