#pragma once
// OxQtImageFile (internal to the toolkit): reads an image file (a resource or a file on disk) as the
// toolkit's bitmaps and window icons do, and writes the toolkit's own baked form of an image. Bitmap and
// PNG files, told by their first bytes, are read by Qt's own readers without looking for image plugins,
// which take longer to load than such an image takes to read; a baked file is read without decoding at
// all; any other file, or one that only starts like these, is read by whatever reader Qt finds for it.
//
// A baked file holds the pixels as Qt holds them in memory: the 4 bytes "OXPX", then three 32-bit
// little-endian numbers (the form, 0 for every pixel opaque or 1 for pixels with alpha; the width; the
// height), then width x height 32-bit little-endian pixels 0xAARRGGBB (not premultiplied), rows top to
// bottom. A program bakes the images it shows at start when it is built; an uncompressed resource of that
// kind is then shown straight from the program's image in memory, neither decoded nor copied.

#include <QImage>
#include <QString>

namespace OX::OxGui {

class OxQtImageFile {
public:
    /// The image in the file at path; a null image when there is none or Qt cannot read it. A baked file
    /// gives an image of the format RGB32 (every pixel opaque) or ARGB32, and a null image when it is cut
    /// short or its header makes no sense.
    static QImage Read(const QString& path);
    /// True when every pixel of an ARGB32 image has the alpha 255.
    static bool AllOpaque(const QImage& argb);
    /// Writes image (not null) to path in the baked form, opaque when every pixel is. False, and path
    /// not written whole, when the file cannot be written.
    static bool WriteBaked(const QImage& image, const QString& path);
};

} // namespace OX::OxGui
