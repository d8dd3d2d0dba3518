#pragma once
// OxBitmap: an image held by value (its pixels are owned and copied with it). Images are found by a
// resource id among the Qt resources compiled into the program: id N is the file ":/bitmaps/N.bmp" (a
// program lists "N.bmp" under the prefix "/bitmaps" in its .qrc file). Any format Qt reads serves.

#include "OxColor.h"
#include "OxRectI.h"

#include <cstdint>
#include <vector>

namespace OX::OxGui {

class OxBitmap {
public:
    /// A null bitmap (0 x 0) with resource id 0.
    OxBitmap() = default;

    void Set_intResourceID(int id) { m_intResourceID = id; }
    int Get_intResourceID() const { return m_intResourceID; }
    /// Loads the image of the resource id (see the header comment). Returns 1 when loaded; otherwise 0
    /// and the bitmap is null.
    int Load();
    /// Scales the image smoothly to rect's width x height. Returns 1 when scaled; 0 (nothing changes)
    /// for a null bitmap or a rectangle without area.
    int ScaleBitmap(const OX::OxCore::OxRectI& rect);

    bool IsNull() const { return m_intWidth == 0 || m_intHeight == 0; }
    int Width() const { return m_intWidth; }
    int Height() const { return m_intHeight; }
    /// The pixel at (x, y); transparent black (0, 0, 0, 0) outside the image.
    OX::OxCore::OxColor GetPixel(int x, int y) const;
    /// Rows top to bottom, each pixel 0xAARRGGBB (not premultiplied).
    const std::vector<std::uint32_t>& Get_arrPixels() const { return m_arrPixels; }
    /// Replaces the image. pixels must hold width x height values; otherwise the bitmap becomes null.
    void SetPixels(int width, int height, std::vector<std::uint32_t> pixels);

private:
    int m_intResourceID = 0;
    int m_intWidth = 0;
    int m_intHeight = 0;
    std::vector<std::uint32_t> m_arrPixels;
};

} // namespace OX::OxGui
