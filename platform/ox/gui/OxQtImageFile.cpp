/*
 * Reads an image by the most direct route its first bytes allow, and writes the baked form that
 * makes the shortest routes possible. Read tries a baked resource in place, then a baked file
 * copied from a buffer, then Qt's reader for the bitmap or PNG format, and last Qt's own
 * detection. Both baked routes end in BakedImage, which checks header and size before touching a
 * pixel; once the mark is found, a malformed file gives a null image and no other reader is tried.
 */
#include "OxQtImageFile.h"

#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QResource>
#include <QSaveFile>
#include <QSysInfo>

#include <cstdint>
#include <cstring>

namespace OX::OxGui {

namespace {

constexpr char kBakedMark[4] = {'O', 'X', 'P', 'X'};
// The mark and three 32-bit numbers: 4 + 3 * 4 bytes.
constexpr qint64 kBakedHeaderSize = 16;
/// The form numbers of a baked file's header.
constexpr std::uint32_t kBakedOpaque = 0;
constexpr std::uint32_t kBakedAlpha = 1;
/// No side of a baked image is longer: the pixel count and byte count then always fit.
constexpr std::uint32_t kBakedMaxSide = 32768;

std::uint32_t Little32(const uchar* bytes) {
    // Each byte is widened first, because as an int a byte of 0x80 or more would overflow when
    // shifted by 24. The bytes 10 01 00 00 (hexadecimal) give 0x110 = 272 on any machine.
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void AppendLittle32(QByteArray& bytes, std::uint32_t value) {
    const char le[4] = {static_cast<char>(value & 0xff), static_cast<char>((value >> 8) & 0xff),
                        static_cast<char>((value >> 16) & 0xff), static_cast<char>(value >> 24)};
    bytes.append(le, 4);
}

bool IsBaked(const uchar* bytes, qint64 size) {
    // The size is tested first, so that fewer than four bytes are never compared.
    return size >= static_cast<qint64>(sizeof kBakedMark) &&
           std::memcmp(bytes, kBakedMark, sizeof kBakedMark) == 0;
}

/// The image of a baked file's bytes (see the header), or a null image. With inPlace the image reads the
/// pixels where they are, when they lie as Qt holds them; bytes must then stay as long as the image.
/// Otherwise the pixels are copied, and an opaque file with a pixel that is not opaque is refused.
QImage BakedImage(const uchar* bytes, qint64 size, bool inPlace) {
    if (size < kBakedHeaderSize || !IsBaked(bytes, size))
        return QImage();
    const std::uint32_t form = Little32(bytes + 4);
    const std::uint32_t width = Little32(bytes + 8);
    const std::uint32_t height = Little32(bytes + 12);
    if ((form != kBakedOpaque && form != kBakedAlpha) || width == 0 || height == 0 || width > kBakedMaxSide ||
        height > kBakedMaxSide)
        return QImage();
    // Computed in 64 bits: the largest image, 32768 x 32768, has 4294967296 bytes of pixels, one
    // more than 32 bits can count.
    const qint64 rowBytes = static_cast<qint64>(width) * 4;
    // The size must match exactly, so bytes left over are refused like missing ones: a 2 x 3 image
    // takes 16 + 8 * 3 = 40 bytes.
    if (size != kBakedHeaderSize + rowBytes * height)
        return QImage();
    const QImage::Format format = form == kBakedOpaque ? QImage::Format_RGB32 : QImage::Format_ARGB32;
    const uchar* pixels = bytes + kBakedHeaderSize;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // The bytes serve as they are only where a native 32-bit number is little-endian and the
    // pixels are aligned for one. The image made here borrows them, and QImage copies them before
    // any change, since they are const.
    if (inPlace && QSysInfo::ByteOrder == QSysInfo::LittleEndian &&
        reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) == 0)
        return QImage(pixels, w, h, static_cast<qsizetype>(rowBytes), format);
    QImage image(w, h, format);
    // Counting by the image's own height also covers a failed allocation: a null image has height
    // 0, so the loop is skipped and the null image returned.
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        const uchar* source = pixels + rowBytes * y;
        for (int x = 0; x < w; ++x) {
            row[x] = Little32(source + 4 * static_cast<qint64>(x));
            // Format_RGB32 expects 0xff in the top byte of each pixel.
            if (form == kBakedOpaque && (row[x] >> 24) != 0xff)
                return QImage();
        }
    }
    return image;
}

} // namespace

QImage OxQtImageFile::Read(const QString& path) {
    // An uncompressed resource lies in the program's image in memory as it is.
    const QResource resource(path.startsWith(QLatin1Char(':')) ? path : QString());
    // A compressed resource falls through to QFile, which unpacks it while reading.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression &&
        resource.data() && IsBaked(resource.data(), resource.size()))
        return BakedImage(resource.data(), resource.size(), true);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    // Peeking leaves the position at the start for whichever reader follows. Eight bytes cover the
    // PNG signature, the longest start tested for.
    const QByteArray head = file.peek(8);
    if (IsBaked(reinterpret_cast<const uchar*>(head.constData()), head.size())) {
        const QByteArray bytes = file.readAll();
        // The buffer ends with this block, so the image must have its own copy of the pixels.
        return BakedImage(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size(), false);
    }
    QByteArray format;
    if (head.startsWith("BM"))
        format = "bmp";
    else if (head.startsWith("\x89PNG\r\n\x1a\n"))
        format = "png";
    if (!format.isEmpty()) {
        QImageReader reader(&file, format);
        // With detection off, the reader tries the named format alone.
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        if (!image.isNull())
            return image;
        // The failed reader may have moved the position, and detection has to see the file from
        // its first byte.
        file.seek(0);
    }
    QImageReader reader(&file);
    return reader.read();
}

bool OxQtImageFile::AllOpaque(const QImage& argb) {
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(y));
        // The AND over a row keeps 0xff in the top byte only if every pixel has it: 0xff and 0x80
        // leave 0x80. One test per row is then enough, and an image without rows counts as opaque.
        std::uint32_t all = 0xff000000u;
        for (int x = 0; x < argb.width(); ++x)
            all &= row[x];
        if ((all & 0xff000000u) != 0xff000000u)
            return false;
    }
    return true;
}

bool OxQtImageFile::WriteBaked(const QImage& image, const QString& path) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    if (argb.isNull() || static_cast<std::uint32_t>(argb.width()) > kBakedMaxSide ||
        static_cast<std::uint32_t>(argb.height()) > kBakedMaxSide)
        return false;
    const bool opaque = AllOpaque(argb);
    QByteArray bytes;
    bytes.reserve(kBakedHeaderSize + static_cast<qint64>(argb.width()) * argb.height() * 4);
    bytes.append(kBakedMark, sizeof kBakedMark);
    AppendLittle32(bytes, opaque ? kBakedOpaque : kBakedAlpha);
    AppendLittle32(bytes, static_cast<std::uint32_t>(argb.width()));
    AppendLittle32(bytes, static_cast<std::uint32_t>(argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            AppendLittle32(bytes, row[x]);
    }
    QSaveFile file(path);
    // QSaveFile collects the bytes in a temporary file and replaces path only at commit, so a
    // failure before that leaves an existing file as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace OX::OxGui
