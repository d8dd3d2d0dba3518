#pragma once
// OxImageCanvas: a picture in memory, width x height opaque pixels that start white, with the painter
// that draws on it, written out as a PNG file. The canvas owns its pixels and its painter; nothing it is
// given is kept.

#include "OxColor.h"

#include <memory>
#include <string>

namespace OX::OxGui {

class OxPainter;

class OxImageCanvas {
public:
    /// A picture of width x height pixels; null (IsNull) when a side is 0 or less or the memory for its
    /// pixels could not be had.
    OxImageCanvas(int width, int height);
    ~OxImageCanvas();
    OxImageCanvas(const OxImageCanvas&) = delete;
    OxImageCanvas& operator=(const OxImageCanvas&) = delete;

    bool IsNull() const;
    int Width() const;
    int Height() const;
    /// The painter of the picture, origin at its top-left pixel; null for a null canvas and once the
    /// picture has been saved.
    OxPainter* Painter();
    /// The pixel at (x, y) as drawn so far; transparent black outside the picture.
    OX::OxCore::OxColor GetPixel(int x, int y) const;
    /// Ends the drawing and writes the picture to path as PNG, through a new file beside path that
    /// replaces path only once it is complete: a failure leaves whatever path held before. 1 when
    /// written; 0 with the reason in error.
    int SavePng(const std::string& path, std::string& error);

private:
    struct Impl;
    std::unique_ptr<Impl> m_ptrImpl;
};

} // namespace OX::OxGui
