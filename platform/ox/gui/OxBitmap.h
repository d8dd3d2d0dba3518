#pragma once
// OxBitmap: an image held by value. Its pixels never change in place: a copy shares them with the
// original until either is given new ones (Load, ScaleBitmap, SetPixels), so copying a bitmap costs no
// more than copying a pointer whatever its size. Images are found by a resource id among the Qt resources
// compiled into the program: id N is the file ":/bitmaps/N.bmp" (a program lists "N.bmp" under the prefix
// "/bitmaps" in its .qrc file). Any format Qt reads serves.
//
// A program may ship bitmap N baked (":/bitmaps/N.px", the toolkit's own form of pixels, see
// OxQtImageFile) and bitmap N scaled to W x H as ScaleBitmap scales it (":/bitmaps/N-WxH.px"), both made
// from ":/bitmaps/N.bmp" by the same code when the program is built (OxBakeBitmap): Load then takes the
// baked pixels instead of decoding the file, and ScaleBitmap of the pixels Load gave takes the scaled ones
// instead of scaling, each shown straight from the program's image in memory.
//
// Scaling takes a while and its result is rarely needed at once (a window scales its background while it
// is being built and draws it when shown): ScaleBitmap starts it on a thread of Qt's pool and returns; the
// first look at the pixels (size, a pixel, drawing) waits for it to end. Copies share the pending scale.
// Where memory runs out, the bitmap becomes null, as Qt's images do.

#include "OxColor.h"
#include "OxRectI.h"

#include <cstdint>
#include <future>
#include <memory>
#include <vector>

namespace OX::OxGui {

struct OxQtAccess;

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

    bool IsNull() const { return Ready() == nullptr; }
    int Width() const;
    int Height() const;
    /// The pixel at (x, y); transparent black (0, 0, 0, 0) outside the image.
    OX::OxCore::OxColor GetPixel(int x, int y) const;
    /// Replaces the image: width x height pixels, rows top to bottom, each pixel 0xAARRGGBB (not
    /// premultiplied). pixels must hold width x height values; otherwise the bitmap becomes null.
    void SetPixels(int width, int height, const std::vector<std::uint32_t>& pixels);

private:
    struct Pixels;
    using SharedPixels = std::shared_ptr<const Pixels>;

    /// The pixels, once a scale that runs has ended; null for a null bitmap.
    const Pixels* Ready() const;
    /// Gives the bitmap pixels that are there already.
    void SetReady(SharedPixels pixels);

    // The toolkit's conversions to and from Qt images (OxQtConvert.h) share the pixels through it.
    friend struct OxQtAccess;

    int m_intResourceID = 0;
    /// The resource id whose pixels, as Load gave them, the bitmap holds; 0 for any other pixels.
    int m_intLoadedID = 0;
    /// The pixels, shared by copies and never changed; no state at all, or null pixels, for a null bitmap.
    std::shared_future<SharedPixels> m_futPixels;
};

} // namespace OX::OxGui
