#include "OxBitmap.h"

#include "OxQtImageFile.h"
#include "OxQtWidget.h"

#include <QImage>
#include <QString>
#include <QThreadPool>

#include <cstring>
#include <new>
#include <utility>

namespace OX::OxGui {

using OX::OxCore::OxColor;
using OX::OxCore::OxRectI;

/// The pixels of one image, shared by every bitmap that shows it.
struct OxBitmap::Pixels {
    QImage objImage;    ///< ARGB32, not premultiplied
    QImage objDrawable; ///< premultiplied copy of objImage; null when every pixel is opaque
    bool blnOpaque = true;

    /// The pixels of image (any format), or null for a null image. Where memory runs out, Qt gives a null
    /// image; so does this.
    static SharedPixels Make(QImage image) {
        if (image.isNull())
            return nullptr;
        try {
            auto pixels = std::make_shared<Pixels>();
            const bool alpha = image.hasAlphaChannel();
            if (image.format() == QImage::Format_RGB32) {
                // Every pixel of an RGB32 image reads 0xffRRGGBB: the pixels are ARGB32 pixels as they
                // stand, kept where they are (in the program's image for a baked resource).
                pixels->objImage = std::move(image);
                pixels->objImage.reinterpretAsFormat(QImage::Format_ARGB32);
            } else {
                pixels->objImage = std::move(image).convertToFormat(QImage::Format_ARGB32);
            }
            if (alpha)
                pixels->blnOpaque = OxQtImageFile::AllOpaque(pixels->objImage);
            if (!pixels->blnOpaque)
                pixels->objDrawable = pixels->objImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (pixels->objImage.isNull() || (!pixels->blnOpaque && pixels->objDrawable.isNull()))
                return nullptr;
            return pixels;
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
};

namespace {

/// Ends the life of the share of pixels that an image drawn from them held.
template <typename Shared> void ReleaseShare(void* share) { delete static_cast<Shared*>(share); }

} // namespace

const OxBitmap::Pixels* OxBitmap::Ready() const {
    return m_futPixels.valid() ? m_futPixels.get().get() : nullptr;
}

void OxBitmap::SetReady(SharedPixels pixels) {
    std::promise<SharedPixels> ready;
    ready.set_value(std::move(pixels));
    m_futPixels = ready.get_future().share();
    m_intLoadedID = 0;
}

int OxBitmap::Load() {
    QImage image = OxQtImageFile::Read(QStringLiteral(":/bitmaps/%1.px").arg(m_intResourceID));
    if (image.isNull())
        image = OxQtImageFile::Read(QStringLiteral(":/bitmaps/%1.bmp").arg(m_intResourceID));
    SetReady(Pixels::Make(std::move(image)));
    if (IsNull())
        return 0;
    m_intLoadedID = m_intResourceID;
    return 1;
}

int OxBitmap::ScaleBitmap(const OxRectI& rect) {
    const int width = rect.Width() < 0 ? -rect.Width() : rect.Width();
    const int height = rect.Height() < 0 ? -rect.Height() : rect.Height();
    if (IsNull() || width == 0 || height == 0)
        return 0;
    if (m_intLoadedID != 0) {
        QImage baked = OxQtImageFile::Read(
            QStringLiteral(":/bitmaps/%1-%2x%3.px").arg(m_intLoadedID).arg(width).arg(height));
        if (baked.width() == width && baked.height() == height) {
            SetReady(Pixels::Make(std::move(baked)));
            return 1;
        }
    }
    // The thread reads a share of the source, which nothing changes. Qt spreads a scale over the threads
    // of its pool unless it runs on one of them: on one, it leaves the other processors to the caller.
    QImage source = Ready()->objImage;
    auto result = std::make_shared<std::promise<SharedPixels>>();
    m_futPixels = result->get_future().share();
    m_intLoadedID = 0;
    QThreadPool::globalInstance()->start([result, source = std::move(source), width, height] {
        result->set_value(
            Pixels::Make(source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    });
    return 1;
}

int OxBitmap::Width() const { return IsNull() ? 0 : Ready()->objImage.width(); }

int OxBitmap::Height() const { return IsNull() ? 0 : Ready()->objImage.height(); }

OxColor OxBitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return OxColor(0, 0, 0, 0);
    const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(Ready()->objImage.constScanLine(y))[x];
    return OxColor((argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff, argb >> 24);
}

void OxBitmap::SetPixels(int width, int height, const std::vector<std::uint32_t>& pixels) {
    QImage image;
    if (width > 0 && height > 0 && pixels.size() == static_cast<std::size_t>(width) * height)
        image = QImage(width, height, QImage::Format_ARGB32);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), pixels.data() + static_cast<std::size_t>(y) * width, rowBytes);
    SetReady(Pixels::Make(std::move(image)));
}

QImage OxQtAccess::BitmapImage(const OxBitmap& bitmap) {
    return bitmap.IsNull() ? QImage() : bitmap.Ready()->objImage;
}

QImage OxQtAccess::BitmapDrawable(const OxBitmap& bitmap) {
    using Shared = OxBitmap::SharedPixels;
    if (bitmap.IsNull())
        return QImage();
    const Shared& pixels = bitmap.m_futPixels.get();
    if (!pixels->blnOpaque)
        return pixels->objDrawable;
    // Opaque ARGB32 pixels are RGB32 pixels as they stand: the image reads them in place and holds a
    // share of them until it goes.
    const QImage& argb = pixels->objImage;
    return QImage(argb.constBits(), argb.width(), argb.height(), argb.bytesPerLine(), QImage::Format_RGB32,
                  &ReleaseShare<Shared>, new Shared(pixels));
}

void OxQtAccess::SetBitmapImage(OxBitmap& bitmap, const QImage& image) {
    bitmap.SetReady(OxBitmap::Pixels::Make(image));
}

} // namespace OX::OxGui
